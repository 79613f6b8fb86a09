#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {
std::string g_processFolder;
std::string g_folder;

std::string MakeFolder(const std::filesystem::path& inside)
{
    std::string pattern = (inside / "tarvi-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary settings folder");
    return pattern;
}

void UseFolder(const std::string& strFolder)
{
    g_folder = strFolder;
    setenv("XDG_CONFIG_HOME", g_folder.c_str(), 1);
}

void RemoveProcessFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(g_processFolder, ec);
}
}  // namespace

void UseFreshConfigFolder()
{
    g_processFolder = MakeFolder(std::filesystem::temp_directory_path());
    UseFolder(g_processFolder);
    // What the toolkit keeps of the file chooser (its recent files, its own settings) stays in
    // the process too. GLib reads both once, at first use.
    setenv("XDG_DATA_HOME", g_processFolder.c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    std::atexit(RemoveProcessFolder);
}

const std::string& ConfigFolder()
{
    return g_folder;
}

void EnterFreshTestConfigFolder()
{
    UseFolder(MakeFolder(g_processFolder));
}

void LeaveTestConfigFolder()
{
    UseFolder(g_processFolder);
}
