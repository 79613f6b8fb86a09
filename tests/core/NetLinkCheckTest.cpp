// The network object: connecting only to a reachable processor, receives that never pass a
// failure off as bytes, and the link check with the real adapters and ping on the loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <semaphore>
#include <thread>

#include "link/LinkState.h"
#include "link/Net_Socket.h"
#include "model/StdAfx.h"
#include "platform/MessageIds.h"
#include "tests/support/EmulatorTcpServer.h"
#include "tests/support/FakePing.h"
#include "tests/support/FrameBytes.h"
#include "tests/support/LinkRig.h"
#include "tests/support/ManualWaitClock.h"
#include "tests/support/MessageRecorder.h"

using namespace std::chrono_literals;

namespace {

constexpr WndHandle VIEW = 5;

class NetSocket : public testing::Test {
protected:
    NetSocket() : m_server(m_emulator)
    {
        ResetLinkGlobals();
        g_pNotifyWnd = VIEW;
        std::lock_guard lock(g_csEndpoint);
        g_strDeviceIP = "127.0.0.1";
        g_nDevicePort = m_server.Port();
    }
    ~NetSocket() override
    {
        ResetLinkGlobals();
        g_pNotifyWnd = 0;
    }

    static CNetOptions QuickCheck()
    {
        CNetOptions options;
        options.checkPeriod = 50ms;
        options.checkPause = 50ms;
        options.tcp.receive = 200ms;
        options.ping.bound = kWaitBound;  // a ping that answers is never given up on a busy machine
        return options;
    }
    // Stops the check on a thread of its own and waits for the stop to return, with the check's
    // clock standing still. When it does not, the clock lets the check's pause pass, so the stop
    // can end; false then.
    static bool StopsWhileTheClockStandsStill(CNet_Socket& net, CManualWaitClock& clock, int bKeepThread,
                                             std::chrono::milliseconds pause)
    {
        std::atomic<bool> bStopped{false};
        std::thread stopper([&] {
            net.StopLinkCheck(bKeepThread);
            bStopped = true;
        });
        const bool bInTime = WaitUntil([&] { return bStopped.load(); });
        if (!bInTime)
            clock.Advance(pause);
        stopper.join();
        return bInTime;
    }
    CMessageRecorder m_posted;
    CProcessorEmulator m_emulator;
    CEmulatorTcpServer m_server;
};

TEST_F(NetSocket, ConnectsOnlyToAReachableProcessor)
{
    CNet_Socket net(QuickCheck());
    EXPECT_EQ(net.Connect(), 0);
    EXPECT_FALSE(net.IsOpen());
    net.m_bReachable = 1;
    EXPECT_EQ(net.Connect(), 1);
    EXPECT_TRUE(net.IsOpen());
}

TEST_F(NetSocket, AClosedConnectionIsAnErrorNeverAByteCount)
{
    CNet_Socket net(QuickCheck());
    net.m_bReachable = 1;
    ASSERT_EQ(net.Connect(), 1);
    int nCount = 0;
    EXPECT_EQ(net.Receive(nCount), LinkError::TimedOut);
    EXPECT_EQ(nCount, -1);
    ASSERT_EQ(net.SetReceiveTimeout(kWaitBound), 1);  // what must come now is never taken for lost

    const std::vector<BYTE> poll = Framed({0xA2, 0x01, 0, 0x09, 0x03, 0, 0, 0, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(net.Send(poll.data(), static_cast<int>(poll.size())), 1);
    ASSERT_EQ(net.Receive(nCount), LinkError::None);
    EXPECT_EQ(nCount, 16 + 16);  // the status reply: 14 meter bytes, the input and the source

    m_server.CloseConnection();
    EXPECT_EQ(net.Receive(nCount), LinkError::Closed);
    EXPECT_EQ(nCount, -1);
}

TEST_F(NetSocket, TheLinkCheckFindsTheProcessorOnTheLoopback)
{
    CNet_Socket net(QuickCheck());  // the machine's adapters and its ping
    net.StartLinkCheck();
    ASSERT_TRUE(m_posted.WaitFor(WM_NET_AVAILABLE, 1, kWaitBound));
    EXPECT_EQ(net.m_bReachable, 1);  // already when the view hears of it, so its connect may ask
    const int nChecks = net.LinkChecksBegun();
    // Two more checks through: a reachable processor is not pinged again.
    ASSERT_TRUE(WaitUntil([&] { return net.LinkChecksBegun() >= nChecks + 3; }));
    net.StopLinkCheck(1);
    EXPECT_EQ(m_posted.Count(WM_NET_AVAILABLE), 1);
    EXPECT_FALSE(net.IsLinkCheckRunning());
}

TEST_F(NetSocket, WithoutAnAdapterInTheSubnetTheProcessorIsNeverPinged)
{
    CNetOptions options = QuickCheck();
    options.adapters = [] { return std::vector<NetAdapter>{{"eth0", "192.168.1.7", "255.255.255.0"}}; };
    options.ping.strProgram = FakePing("never-pinged", "ttl=64");
    CNet_Socket net(options);
    net.m_bReachable = 1;
    net.StartLinkCheck();
    ASSERT_TRUE(WaitUntil([&] { return net.LinkChecksBegun() >= 3; }));  // two checks through
    net.StopLinkCheck(0);
    EXPECT_EQ(net.m_bReachable, 0);
    EXPECT_EQ(m_posted.Count(WM_NET_AVAILABLE), 0);
    EXPECT_FALSE(std::filesystem::exists(options.ping.strProgram + ".ran"));
}

TEST_F(NetSocket, AFinishedFirmwareUpdateIsGivenTimeBeforeTheProcessorIsOffered)
{
    CNetOptions options = QuickCheck();
    options.updateFinishedPause = 300ms;
    options.ping.strProgram = FakePing("answers", "ttl=64");
    CNet_Socket net(options);
    g_bUpdateFinished = 1;
    const auto start = std::chrono::steady_clock::now();
    net.StartLinkCheck();
    ASSERT_TRUE(m_posted.WaitFor(WM_NET_AVAILABLE, 1, kWaitBound));
    EXPECT_GE(std::chrono::steady_clock::now() - start, options.checkPeriod + options.updateFinishedPause);
    EXPECT_EQ(g_bUpdateFinished, 0);
}

// The stop ends the check's pause: on a clock that stands still the pause never ends by itself.
TEST_F(NetSocket, StoppingTheCheckEndsItsPausesAtOnce)
{
    CManualWaitClock clock;  // outlives the network object, whose check waits on it
    CNetOptions options = QuickCheck();
    options.checkPeriod = 0ms;  // the check begins as soon as it is started
    options.checkPause = 10s;
    options.adapters = [] { return std::vector<NetAdapter>{}; };
    options.pCheckClock = &clock;
    CNet_Socket net(options);
    net.StartLinkCheck();
    ASSERT_TRUE(WaitUntil([&] { return net.LinkChecksBegun() >= 1; }));
    ASSERT_TRUE(clock.WaitForWaiters());  // the check pauses, no adapter reaching the processor
    EXPECT_TRUE(StopsWhileTheClockStandsStill(net, clock, 0, options.checkPause));
    EXPECT_FALSE(net.IsLinkCheckRunning());
}

// The view stops the check right after a network connect and waits for it: the wait ends when
// the check does, with no step of its own on the check's clock (a polling step used to keep the
// read-back waiting 50 ms). The test holds each check in its look at the adapters until the stop
// waits for it, five times.
TEST_F(NetSocket, StoppingTheCheckWaitsOnlyForTheCheckToEnd)
{
    CManualWaitClock clock;  // outlives the network object, whose check waits on it
    std::binary_semaphore looking{0}, lookEnds{0};
    CNetOptions options = QuickCheck();
    options.checkPeriod = 0ms;  // the check begins as soon as it is started
    options.adapters = [&] {
        looking.release();
        lookEnds.acquire();
        return std::vector<NetAdapter>{};
    };
    options.pCheckClock = &clock;
    CNet_Socket net(options);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        net.StartLinkCheck();
        ASSERT_TRUE(looking.try_acquire_for(kWaitBound));
        std::atomic<bool> bStopped{false};
        std::thread stopper([&] {
            net.StopLinkCheck(1);
            bStopped = true;
        });
        const bool bWaits = clock.WaitForWaiters();  // the stop, the check being held
        lookEnds.release();
        const bool bInTime = WaitUntil([&] { return bStopped.load(); });
        if (!bInTime)
            clock.Advance(1h);  // wakes a stop that waits on the clock, so that it can end
        stopper.join();
        ASSERT_TRUE(bWaits);
        ASSERT_TRUE(bInTime) << "the stop did not return when the check ended";
        EXPECT_FALSE(net.IsLinkCheckRunning());
    }
}

}  // namespace
