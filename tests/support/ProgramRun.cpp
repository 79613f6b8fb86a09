/*
 * Runs a program as a child process whose stderr goes into a pipe that the parent reads into one
 * growing string, and gives the tests helpers around such runs. The constructor copies the
 * environment, sets TARVI_TRACE only as asked, then spawns the program. WaitForLine and
 * WaitForExit both pull output through ReadSome, so the pipe stays drained while they wait. The
 * destructor kills and reaps a program that no wait saw end. The free functions look at a process
 * from outside: its windows and clicks through xdotool commands, its threads and children through
 * /proc, and whether unshare can make a network namespace.
 */
#include "tests/support/ProgramRun.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

// When pipe fails, m_pid and m_fd stay -1, so Started() is false and every later call finds
// nothing to read or wait for.
CProgramRun::CProgramRun(const std::string& strProgram, const std::vector<std::string>& args, bool bTrace)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Any TARVI_TRACE of this process is left out, so the child sees at most one, the one bTrace
    // asks for.
    std::vector<std::string> env;
    for (char** p = environ; *p != nullptr; ++p)
        if (std::strncmp(*p, "TARVI_TRACE=", 12) != 0)
            env.emplace_back(*p);
    if (bTrace)
        env.emplace_back("TARVI_TRACE=1");
    // envp and argv point into the buffers of env and argStrings, which must outlive the
    // posix_spawn call.
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{strProgram};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    // In the child only the dup2'd write end stays open, so this process is the pipe's only
    // reader.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // posix_spawn takes strProgram as a path as it stands, with no PATH search.
    if (posix_spawn(&m_pid, strProgram.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read returns 0 once the child and whatever inherited its
    // stderr are gone, which ReadSome takes as the end of the output.
    close(fds[1]);
    m_fd = fds[0];
}

CProgramRun::~CProgramRun()
{
    if (m_pid > 0 && !m_bExited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_fd >= 0)
        close(m_fd);
}

bool CProgramRun::ReadSome(int nTimeoutMs)
{
    pollfd pfd{m_fd, POLLIN, 0};
    // A timeout or poll error returns true while the pipe is open, so callers keep waiting; false
    // comes only after end of output has closed it.
    if (m_fd < 0 || poll(&pfd, 1, nTimeoutMs) <= 0)
        return m_fd >= 0;
    char buf[4096];
    const ssize_t n = read(m_fd, buf, sizeof buf);
    if (n <= 0) {
        close(m_fd);
        m_fd = -1;
        return false;
    }
    m_strOutput.append(buf, std::size_t(n));
    return true;
}

bool CProgramRun::WaitForLine(std::string_view text, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The text is sought in all output so far, so a match may span two reads and need not sit at
    // the start of a line.
    while (m_strOutput.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= end || !ReadSome(10))
            return m_strOutput.find(text) != std::string::npos;
    }
    return true;
}

std::optional<int> CProgramRun::WaitForExit(std::chrono::milliseconds limit)
{
    if (m_pid <= 0)
        return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // When the limit passes, the program is killed and reaped here and marked exited, so the
    // destructor neither kills nor waits again.
    while (waitpid(m_pid, &status, WNOHANG) != m_pid) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_bExited = true;
            return std::nullopt;
        }
        // Keep the pipe drained, so a talkative program never blocks on a full pipe.
        if (!ReadSome(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_bExited = true;
    // A program ended by SIGKILL gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void CProgramRun::Signal(int nSignal)
{
    if (m_pid > 0 && !m_bExited)
        kill(m_pid, nSignal);
}

long CProgramRun::ResidentKb() const
{
    // VmRSS is given in kB; atol skips the spaces after the colon. A pid of -1 names no file and
    // gives 0.
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string strLine;
    while (std::getline(status, strLine))
        if (strLine.rfind("VmRSS:", 0) == 0)
            return std::atol(strLine.c_str() + 6);
    return 0;
}

std::string NetworkNamespaceRunner()
{
    const char* szPath = std::getenv("PATH");
    std::stringstream folders(szPath != nullptr ? szPath : "");
    // Only the first executable unshare on PATH is tried; if it cannot run "true" in a new user
    // and network namespace, the result is empty.
    for (std::string strFolder; std::getline(folders, strFolder, ':');) {
        const std::string strFile = strFolder + "/unshare";
        if (access(strFile.c_str(), X_OK) != 0)
            continue;
        return std::system((strFile + " -rn true").c_str()) == 0 ? strFile : std::string();
    }
    return {};
}

std::string CommandOutput(const std::string& strCommand)
{
    std::string strOut;
    // A popen failure gives an empty string.
    if (FILE* pPipe = popen(strCommand.c_str(), "r")) {
        char szBuffer[256];
        while (std::fgets(szBuffer, sizeof szBuffer, pPipe) != nullptr)
            strOut += szBuffer;
        pclose(pPipe);
    }
    return strOut;
}

std::vector<ShownWindow> ShownWindowsOf(pid_t pid)
{
    std::vector<ShownWindow> windows;
    std::istringstream ids(CommandOutput("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string strId; ids >> strId;) {
        ShownWindow window{strId, CommandOutput("xdotool getwindowname " + strId + " 2>/dev/null"), 0};
        if (!window.strName.empty() && window.strName.back() == '\n')
            window.strName.pop_back();
        const std::string strGeometry = CommandOutput("xdotool getwindowgeometry --shell " + strId + " 2>/dev/null");
        // nWidth stays 0 when the geometry has no WIDTH= line.
        if (const auto nAt = strGeometry.find("WIDTH="); nAt != std::string::npos)
            window.nWidth = std::atoi(strGeometry.c_str() + nAt + 6);
        windows.push_back(window);
    }
    return windows;
}

namespace {
bool WaitForShown(pid_t pid, std::string_view name, bool bShown, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::vector<ShownWindow> windows = ShownWindowsOf(pid);
        // The list is checked at least once, even with a zero limit, then every 50 ms.
        if (std::any_of(windows.begin(), windows.end(), [&](const ShownWindow& w) { return w.strName == name; }) == bShown)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
}  // namespace

bool WaitForWindowOf(pid_t pid, std::string_view name, std::chrono::milliseconds limit)
{
    return WaitForShown(pid, name, true, limit);
}

bool WaitForNoWindowOf(pid_t pid, std::string_view name, std::chrono::milliseconds limit)
{
    return WaitForShown(pid, name, false, limit);
}

namespace {
bool ClickInWindow(const std::string& strId, int nX, int nY)
{
    return std::system(("xdotool mousemove --window " + strId + " " + std::to_string(nX) + " " + std::to_string(nY) +
                        " click 1 >/dev/null 2>&1")
                           .c_str()) == 0;
}
}  // namespace

bool ClickInWindowOf(pid_t pid, int nX, int nY)
{
    const std::vector<ShownWindow> windows = ShownWindowsOf(pid);
    // Among windows of equal width the first is taken; with no window nothing is clicked and the
    // result is false.
    const auto widest = std::max_element(windows.begin(), windows.end(),
                                         [](const ShownWindow& a, const ShownWindow& b) { return a.nWidth < b.nWidth; });
    return widest != windows.end() && ClickInWindow(widest->strId, nX, nY);
}

bool ClickInWindowNamed(pid_t pid, std::string_view name, int nX, int nY)
{
    const std::vector<ShownWindow> windows = ShownWindowsOf(pid);
    const auto named = std::find_if(windows.begin(), windows.end(), [&](const ShownWindow& w) { return w.strName == name; });
    return named != windows.end() && ClickInWindow(named->strId, nX, nY);
}

bool PressKeys(const std::string& strKeys)
{
    return std::system(("xdotool key " + strKeys + " >/dev/null 2>&1").c_str()) == 0;
}

ThreadTimes ThreadCpuSeconds(pid_t pid)
{
    ThreadTimes times;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // The error_code form leaves a missing process with an empty map rather than an exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream commFile(task.path() / "comm");
        std::ifstream schedFile(task.path() / "schedstat");
        std::string strName;
        double dNanoseconds = 0;
        // schedstat's first field is the thread's time on a processor in nanoseconds; a thread
        // that ends while being read is skipped.
        if (!std::getline(commFile, strName) || !(schedFile >> dNanoseconds))
            continue;
        // The main thread's task id equals the pid.
        if (task.path().filename() == std::to_string(pid))
            strName = "UI";
        // Threads sharing a name are summed under it.
        times[strName] += dNanoseconds / 1e9;
    }
    return times;
}

pid_t ChildOf(pid_t pid)
{
    // Only the main thread's children file is read, and only its first pid; 0 when it lists none.
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = 0;
    children >> child;
    return child;
}
