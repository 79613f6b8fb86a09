#pragma once
// The processor's WiFi module for the tests: a TCP listener (on 127.0.0.1 at a free port unless
// told otherwise) that serves one connection at a time (a new one replaces the old) on a thread of its own. Received
// bytes are gathered into request frames for the emulator and every reply goes back whole, or
// in pieces when the test asks for it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "tests/support/ProcessorEmulator.h"

class CEmulatorTcpServer {
public:
    explicit CEmulatorTcpServer(CProcessorEmulator& emulator, const char* szAddress = "127.0.0.1",
                                std::uint16_t nPort = 0);
    ~CEmulatorTcpServer();
    CEmulatorTcpServer(const CEmulatorTcpServer&) = delete;
    CEmulatorTcpServer& operator=(const CEmulatorTcpServer&) = delete;

    std::uint16_t Port() const { return m_nPort; }
    int Connections() const { return m_nConnections.load(); }  // accepted so far
    // The connections, after the first, that began with the request the one before had taken last:
    // a client that gave up on a reply (lost, closed on, or too late for it) sends its request again.
    int Resumed() const { return m_nResumed.load(); }
    // Sends each later reply in pieces of nBytes, `gap` apart (0: whole).
    void SplitReplies(std::size_t nBytes, std::chrono::milliseconds gap);
    // Closes the current connection, as the module does when it drops a client.
    void CloseConnection();
    // Replies to the requests taken from now on wait until ReleaseReplies, then go in their order.
    void HoldReplies() { m_bHoldReplies = true; }
    void ReleaseReplies();
    // Resets the current connection now (an abortive close) and waits until the client's end has
    // taken the reset, which the system may deliver later on a busy machine: its next send fails
    // then. False when that did not come within the wait bound.
    bool ResetConnection();
    // Every connection made to it and every byte sent to it so far has been taken: accepted,
    // gathered and answered. Once the client has stopped, nothing more of it is on its way.
    bool AllTaken();

private:
    void Run();
    void Serve(int fd, const EmuOutput& output);
    bool Pause(std::chrono::milliseconds time) const;  // false when the server is stopping
    bool AwaitRelease() const;  // likewise

    CProcessorEmulator& m_emulator;
    int m_listenFd = -1;
    int m_wakeFd = -1;  // eventfd: stop, or close or reset the connection
    std::uint16_t m_nPort = 0;
    std::atomic<int> m_nConnections{0};
    std::atomic<int> m_nResumed{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bDropClient{false};
    std::atomic<bool> m_bHoldReplies{false};
    std::atomic<bool> m_bResetClient{false};
    std::mutex m_mutex;
    std::mutex m_takeMutex;  // held while a connection or bytes are taken
    int m_client = -1;       // the connection served (m_takeMutex)
    std::size_t m_nPiece = 0;
    std::chrono::milliseconds m_gap{0};
    std::thread m_thread;
};
