#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/Trace.h"

namespace {
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The open descriptor names a regular file no larger than nMaxBytes, ready for blocking reads.
// Anything else sets errno (0 for a file too large, as a read past the bound does).
bool IsReadableFile(int fd, const std::string& strPath, std::size_t nMaxBytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        Trace("Not a regular file, not read: %s\n", strPath.c_str());
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > nMaxBytes) {
        errno = 0;
        return false;
    }
    const int nFlags = ::fcntl(fd, F_GETFL);
    return nFlags >= 0 && ::fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK) == 0;
}
}  // namespace

bool ReadWholeFile(const std::string& strPath, std::string& bytes, std::size_t nMaxBytes)
{
    bytes.clear();
    // Without O_NONBLOCK the open of a fifo waits for a writer that may never come.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool bOk = IsReadableFile(fd, strPath, nMaxBytes);
    char buffer[4096];
    while (bOk) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // A file that grows while it is read stops at the bound.
        if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > nMaxBytes) {
            bOk = false;
            break;
        }
        if (count == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    const int nErrno = errno;
    ::close(fd);
    errno = nErrno;
    if (!bOk)
        bytes.clear();
    return bOk;
}

bool WriteFileReplacing(const std::string& strPath, std::string_view bytes)
{
    // A short name in the target's folder: the target's own name may already be as long as the
    // file system allows, and a rename within one folder replaces the target in one step.
    const std::size_t nSlash = strPath.rfind('/');
    std::string strTemp = strPath.substr(0, nSlash == std::string::npos ? 0 : nSlash + 1) + ".tarvi-XXXXXX";
    const int fd = ::mkostemp(strTemp.data(), O_CLOEXEC);
    if (fd < 0) {
        Trace("Cannot create a file beside %s: %s\n", strPath.c_str(), std::strerror(errno));
        return false;
    }
    // mkostemp makes the file private: a file saved over keeps its permissions, a new one gets
    // those of a document.
    struct stat old {};
    const mode_t mode = ::stat(strPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool bOk = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    bOk = ::close(fd) == 0 && bOk;
    if (bOk && ::rename(strTemp.c_str(), strPath.c_str()) == 0)
        return true;
    Trace("Cannot save %s: %s\n", strPath.c_str(), std::strerror(errno));
    ::unlink(strTemp.c_str());
    return false;
}
