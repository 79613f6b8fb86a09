#include "tests/support/FilesNoLoadTakes.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tests/support/WaitBound.h"

namespace {
void MakeSocket(const std::string& strPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (strPath.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + strPath);
    std::memcpy(address.sun_path, strPath.c_str(), strPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bBound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the socket's node stays
    if (!bBound)
        throw std::runtime_error("cannot make a socket at " + strPath);
}
}  // namespace

// Every name has an extension, so a file dialog's answer reaches the load as it is; the devices are
// reached through links of such names.
CFilesNoLoadTakes::CFilesNoLoadTakes(const std::string& strFolder) : m_strFifo(strFolder + "/chosen.fifo")
{
    namespace fs = std::filesystem;
    const auto path = [&](const char* szName) { return strFolder + "/chosen." + szName; };
    const auto linkTo = [&](const char* szName, const char* szTarget) {
        fs::create_symlink(szTarget, path(szName));
        return path(szName);
    };
    if (::mkfifo(m_strFifo.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make a fifo at " + m_strFifo);
    MakeSocket(path("socket"));
    m_notRegular = {{"a fifo", m_strFifo}, {"a socket", path("socket")}, {"a device node", linkTo("null", "/dev/null")}};

    fs::create_directory(path("folder"));
    std::ofstream(path("large")).close();
    fs::resize_file(path("large"), 200u << 20);  // sparse: takes no room on the disk
    m_all = m_notRegular;
    m_all.insert(m_all.end(), {{"a folder", path("folder")},
                               {"/dev/zero", linkTo("zero", "/dev/zero")},
                               {"/dev/urandom", linkTo("urandom", "/dev/urandom")},
                               {"a symlink loop", linkTo("loop", path("loop").c_str())},
                               {"a file of 200 MB", path("large")},
                               {"a file deleted after its choice", path("deleted")}});
}

bool CFilesNoLoadTakes::Returns(const std::function<void()>& fnLoad) const
{
    std::mutex mutex;
    std::condition_variable returned;
    bool bReturned = false;
    bool bReleased = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        // Only a load waiting for a writer takes the whole bound.
        while (!returned.wait_for(lock, kWaitBound, [&] { return bReturned; })) {
            // Without O_NONBLOCK this open would wait too; it succeeds only while a reader has the fifo open.
            const int fd = ::open(m_strFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                bReleased = true;
                ::close(fd);
            }
        }
    });
    fnLoad();
    {
        std::lock_guard lock(mutex);
        bReturned = true;
    }
    returned.notify_one();
    watch.join();
    return !bReleased;
}
