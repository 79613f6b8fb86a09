#pragma once
// Paths a person may choose that no file load of the program reads, whatever the file's kind,
// made in a folder of the test's own: what is not a regular file (a fifo, a socket, device nodes,
// a folder), a symlink loop, a file far larger than any of the program's and one deleted after its
// choice.
#include <functional>
#include <string>
#include <vector>

struct ChosenFile {
    std::string strWhat;
    std::string strPath;
};

class CFilesNoLoadTakes {
public:
    explicit CFilesNoLoadTakes(const std::string& strFolder);

    // A fifo, a socket and a device node (/dev/null, through a link).
    const std::vector<ChosenFile>& NotRegular() const { return m_notRegular; }
    // Those and every other path above.
    const std::vector<ChosenFile>& All() const { return m_all; }

    // Runs fnLoad on this thread; true when it returned by itself. A load still running after the
    // tests' wait bound waits in the open of the fifo for a writer: the fifo's write end is opened
    // then, which ends that wait, so the test fails instead of hanging.
    bool Returns(const std::function<void()>& fnLoad) const;

private:
    std::string m_strFifo;
    std::vector<ChosenFile> m_notRegular;
    std::vector<ChosenFile> m_all;
};
