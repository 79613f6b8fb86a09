/*
 * Writes an executable shell script that stands in for ping in the tests' settings folder, and
 * reads back the argument lines it logged for each run.
 */
#include "tests/support/FakePing.h"

#include <sys/stat.h>

#include <fstream>

#include "tests/support/TestEnvironment.h"

std::string FakePing(const std::string& name, const std::string& output, int sleep)
{
    const std::string path = ConfigFolder() + "/" + name;
    // $0 is the script's own path, so its marks land beside it.
    std::ofstream(path) << "#!/bin/sh\ntouch \"$0.ran\"\nprintf '%s\\n' \"$*\" >> \"$0.args\"\nsleep " << sleep << "\nprintf '%s\\n' '" << output << "'\n";
    chmod(path.c_str(), 0755);
    return path;
}

std::vector<std::string> FakePingArguments(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path + ".args");
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}
