/*
 * Runs an emulated processor behind a TCP port. The constructor binds and listens, then starts Run
 * on a thread of its own. Run polls the eventfd, the listener and the current client together.
 * Received bytes go both to the emulator and to a request assembler; each whole frame is handled,
 * may be delayed or held, and its reply is sent by Serve. Calls from the test thread only set an
 * atomic flag and write the eventfd, so the worker acts on them at its next poll. m_takeMutex
 * covers each take, which lets AllTaken find a quiet moment.
 */
#include "tests/support/EmulatorTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/WaitBound.h"

namespace {
// Loops because send may take only part of the buffer; each pass moves on by what was taken.
// MSG_NOSIGNAL makes a send to a closed peer fail with an error rather than raise SIGPIPE.
void SendAll(int fd, const std::uint8_t* pBytes, std::size_t nCount)
{
    while (nCount > 0) {
        const ssize_t sent = send(fd, pBytes, nCount, MSG_NOSIGNAL);
        if (sent <= 0)
            return;  // the client went away; its next receive tells it
        pBytes += sent;
        nCount -= static_cast<std::size_t>(sent);
    }
}

// Adds 1 to the eventfd counter, which makes it readable and ends any poll on it; Run reads the
// counter back to zero.
void Wake(int fd)
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
}
}  // namespace

CEmulatorTcpServer::CEmulatorTcpServer(CProcessorEmulator& emulator, const char* szAddress, std::uint16_t nPort)
    : m_emulator(emulator)
{
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    const int one = 1;
    if (m_listenFd >= 0)
        setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(nPort);
    socklen_t length = sizeof address;
    // Each step runs only if the one before succeeded. With nPort 0 the system picks a free port,
    // and getsockname writes it back into address for Port().
    if (m_listenFd < 0 || m_wakeFd < 0 || inet_pton(AF_INET, szAddress, &address.sin_addr) != 1
        || bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_listenFd, 4) != 0
        || getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error(std::string("the emulator cannot listen on ") + szAddress);
    m_nPort = ntohs(address.sin_port);
    // The thread starts last, once both descriptors and m_nPort are set, since Run uses them all.
    m_thread = std::thread([this] { Run(); });
}

// The stop flag is set before the wake, so the woken worker sees it at its loop test and returns.
// The descriptors are closed only after join, because the worker polls them until then.
CEmulatorTcpServer::~CEmulatorTcpServer()
{
    m_bStop = true;
    Wake(m_wakeFd);
    m_thread.join();
    close(m_listenFd);
    close(m_wakeFd);
}

void CEmulatorTcpServer::SplitReplies(std::size_t nBytes, std::chrono::milliseconds gap)
{
    std::lock_guard lock(m_mutex);
    m_nPiece = nBytes;
    m_gap = gap;
}

void CEmulatorTcpServer::CloseConnection()
{
    m_bDropClient = true;
    Wake(m_wakeFd);
}

bool CEmulatorTcpServer::ResetConnection()
{
    m_bResetClient = true;
    Wake(m_wakeFd);
    // A reset connection leaves the system's table of connections: none to this port is left.
    char szPort[8];
    // /proc/net/tcp shows ports as four upper-case hex digits after a colon, e.g. port 8080 gives
    // ":1F90 ". The trailing space keeps the pattern from matching a longer field.
    std::snprintf(szPort, sizeof szPort, ":%04X ", m_nPort);
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    for (;;) {
        std::ifstream table("/proc/net/tcp");
        bool bListed = false;
        for (std::string strLine; std::getline(table, strLine);) {
            std::istringstream fields(strLine + ' ');
            std::string strSlot, strLocal, strRemote;
            fields >> strSlot >> strLocal >> strRemote;
            // Only the remote column is checked. The client's own socket lists this server's port
            // there, so the loop waits for the client's end to leave the table.
            bListed = bListed || (strRemote + ' ').find(szPort) != std::string::npos;
        }
        if (!bListed)
            return true;
        // Polls every 5 ms and returns false once kWaitBound has passed with the connection still
        // listed.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool CEmulatorTcpServer::Pause(std::chrono::milliseconds time) const
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
        if (m_bStop || m_bDropClient)
            return false;
        // The time left is worked out again after each wake, so an early wake neither shortens nor
        // lengthens the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return true;
        pollfd pfd{m_wakeFd, POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(left.count()));
    }
}

void CEmulatorTcpServer::ReleaseReplies()
{
    m_bHoldReplies = false;
    Wake(m_wakeFd);
}

bool CEmulatorTcpServer::AwaitRelease() const
{
    while (m_bHoldReplies) {
        if (m_bStop || m_bDropClient)
            return false;
        pollfd pfd{m_wakeFd, POLLIN, 0};
        // No time-out: only a wake lets the loop look at the flags again.
        poll(&pfd, 1, -1);
    }
    return true;
}

void CEmulatorTcpServer::Serve(int fd, const EmuOutput& output)
{
    std::size_t nPiece = 0;
    std::chrono::milliseconds gap{0};
    {
        std::lock_guard lock(m_mutex);
        // Read once under m_mutex, so a reply goes out with one piece size throughout. A piece
        // size of 0 means the whole reply as one piece.
        nPiece = m_nPiece == 0 ? output.bytes.size() : m_nPiece;
        gap = m_gap;
    }
    // E.g. a 10-byte reply in pieces of 4 goes as 4, 4 and 2 bytes, with `gap` before the second
    // and third. A stop or drop during a gap leaves the rest unsent. An empty reply never enters
    // the loop.
    for (std::size_t i = 0; i < output.bytes.size(); i += nPiece) {
        if (i > 0 && !Pause(gap))
            return;
        SendAll(fd, output.bytes.data() + i, std::min(nPiece, output.bytes.size() - i));
    }
}

bool CEmulatorTcpServer::AllTaken()
{
    // With this lock held the worker is not handling anything. A zero-time poll that finds no
    // pending connection and no unread client bytes shows that all has been taken. With no client,
    // m_client is -1, which poll ignores.
    std::lock_guard lock(m_takeMutex);
    pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_client, POLLIN, 0}};
    return poll(fds, 2, 0) == 0;
}

void CEmulatorTcpServer::Run()
{
    CEmuRequestAssembler assembler;
    std::vector<std::uint8_t> lastFrame;  // the last request taken, on any connection
    bool bFirstOfConnection = false;
    auto drop = [this] {
        if (m_client >= 0)
            close(m_client);
        m_client = -1;
    };
    while (!m_bStop) {
        // Each pass serves one source only, in order of priority: wake, then a new connection,
        // then client bytes.
        pollfd fds[3] = {{m_wakeFd, POLLIN, 0}, {m_listenFd, POLLIN, 0}, {m_client, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0)
            continue;
        // The lock spans the whole handling, including the waits in Pause and AwaitRelease, so
        // AllTaken blocks until that handling ends.
        std::lock_guard lock(m_takeMutex);
        if (fds[0].revents != 0) {
            std::uint64_t count = 0;
            // Reading resets the counter, so the next poll blocks again.
            [[maybe_unused]] const ssize_t got = read(m_wakeFd, &count, sizeof count);
            if (m_bDropClient.exchange(false))
                drop();
            if (m_bResetClient.exchange(false) && m_client >= 0) {
                // A zero linger time makes close send a reset rather than an orderly shutdown.
                const linger abortive{1, 0};
                setsockopt(m_client, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
                drop();
            }
            continue;
        }
        if (fds[1].revents != 0) {
            const int accepted = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                drop();
                m_client = accepted;
                const int one = 1;
                setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                // A new connection replaces the old one. The assembler is reset so no partial
                // frame carries over.
                assembler.Reset();
                // Set for every connection after the first, so its first frame is compared with
                // the last frame taken before it.
                bFirstOfConnection = ++m_nConnections > 1;
            }
            continue;
        }
        if (m_client < 0 || fds[2].revents == 0)
            continue;
        std::uint8_t buffer[1024];
        const ssize_t count = recv(m_client, buffer, sizeof buffer, 0);
        if (count <= 0) {
            drop();
            continue;
        }
        m_emulator.Receive(std::span(buffer, static_cast<std::size_t>(count)));
        for (const auto& frame : assembler.Feed(std::span(buffer, static_cast<std::size_t>(count)))) {
            // std::exchange clears the flag on the first frame, so only that frame can count as
            // resumed. E.g. a client that reconnects and resends its unanswered request adds one
            // to m_nResumed.
            if (std::exchange(bFirstOfConnection, false) && frame == lastFrame)
                ++m_nResumed;
            lastFrame = frame;
            const EmuOutput output = m_emulator.Handle(frame);
            if (output.bClose || output.bWifiReset) {
                drop();  // a reset WiFi module answers nothing and drops its client
                break;
            }
            // A stop or drop during the delay or hold gives up the remaining frames of this
            // receive.
            if (!Pause(output.delay) || !AwaitRelease())
                break;
            Serve(m_client, output);
        }
    }
    // The final close also happens under the lock, so AllTaken never reads m_client while it
    // changes.
    std::lock_guard lock(m_takeMutex);
    drop();
}
