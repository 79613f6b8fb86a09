// The update-link thread's poll and the view's firmware-update connections, against the emulated
// processor: a processor that is not there, one that comes later, a Quit while a try runs, the
// abort and the end of an update. Periods and waits are shortened; the poll's own tests step its
// clock.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "link/FirmwareUpdate.h"
#include "link/LinkState.h"
#include "link/UpData_Thread.h"
#include "link/UpdateConnect.h"
#include "model/CommandFrame.h"
#include "model/StdAfx.h"
#include "platform/LinkLock.h"
#include "platform/MessageIds.h"
#include "platform/UsbInUseList.h"
#include "tests/support/FirmwareFiles.h"
#include "tests/support/LinkRig.h"
#include "tests/support/ManualWaitClock.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProgressRecorder.h"

using namespace std::chrono_literals;

namespace {

constexpr WndHandle DIALOG = 11;
constexpr auto WAIT = kWaitBound;
constexpr auto PERIOD = 10ms;
constexpr int PAST_THE_END = 100;  // periods let pass once the poll is over: no try may come in them

std::vector<PostedMessage> Reconnects(const CMessageRecorder& posted)
{
    std::vector<PostedMessage> found;
    for (const PostedMessage& m : posted.Posted())
        if (m.nMsg == WM_UPDATE_RECONNECT)
            found.push_back(m);
    return found;
}

// Lets n periods pass on the poll's clock and waits until the thread waits on it again: every
// try due by then has been made, and no other comes until the clock moves.
bool Step(CManualWaitClock& clock, int nPeriods)
{
    clock.Advance(nPeriods * PERIOD);
    return clock.WaitForWaiters();
}

}  // namespace

TEST(UpdateLinkThread, GivesUpAfterTwentyQuietTriesAndAFinalOne)
{
    CMessageRecorder posted;
    CManualWaitClock clock;
    std::vector<int> tries;
    std::mutex mutex;
    CUpData_Thread thread(DIALOG, [&](int bRetry) {
        std::lock_guard lock(mutex);
        tries.push_back(bRetry);
        return 0;
    }, clock);
    thread.StartTimer(PERIOD);
    ASSERT_TRUE(Step(clock, CUpData_Thread::QUIET_TRIES));
    EXPECT_TRUE(Reconnects(posted).empty());  // the quiet tries tell nothing
    ASSERT_TRUE(Step(clock, 1));
    ASSERT_TRUE(Step(clock, PAST_THE_END));  // the poll is over: no try follows the final one
    std::lock_guard lock(mutex);
    ASSERT_EQ(tries.size(), 21u);
    EXPECT_EQ(std::count(tries.begin(), tries.end(), 1), 20);
    EXPECT_EQ(tries.back(), 0);
    const std::vector<PostedMessage> results = Reconnects(posted);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].hWnd, DIALOG);
    EXPECT_EQ(results[0].wParam, 0u);
    EXPECT_EQ(results[0].lParam, 0);
}

TEST(UpdateLinkThread, AProcessorThatComesLaterIsOpenedAtTheNextTick)
{
    CMessageRecorder posted;
    CManualWaitClock clock;
    std::atomic<int> nTries{0};
    CUpData_Thread thread(DIALOG, [&](int) { return ++nTries >= 4 ? 1 : 0; }, clock);
    thread.StartTimer(PERIOD);
    ASSERT_TRUE(Step(clock, 3));
    EXPECT_EQ(nTries, 3);
    EXPECT_TRUE(Reconnects(posted).empty());
    ASSERT_TRUE(Step(clock, 1));
    ASSERT_TRUE(Step(clock, PAST_THE_END));  // the poll is over: no try follows
    EXPECT_EQ(nTries, 4);
    const std::vector<PostedMessage> results = Reconnects(posted);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].lParam, 1);
}

// Quit while a try is running: StopTimer waits for it, and no try starts afterwards. The try runs
// until the test lets it go; StopTimer waits on the poll's clock, where the test sees it wait.
TEST(UpdateLinkThread, StoppingWaitsForTheTryInProgressAndEndsThePoll)
{
    CMessageRecorder posted;
    CManualWaitClock clock;
    std::mutex mutex;
    std::condition_variable changed;
    int nTries = 0;
    bool bInTry = false;
    bool bLetGo = false;
    CUpData_Thread thread(DIALOG, [&](int) {
        std::unique_lock lock(mutex);
        ++nTries;
        bInTry = true;
        changed.notify_all();
        changed.wait(lock, [&] { return bLetGo; });
        bInTry = false;
        return 0;
    }, clock);
    thread.StartTimer(PERIOD);
    clock.Advance(PERIOD);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, WAIT, [&] { return bInTry; }));
    }
    std::atomic<bool> bStopped{false};
    bool bInTryAsStopped = false;
    std::thread stopper([&] {
        thread.StopTimer();
        std::lock_guard lock(mutex);
        bInTryAsStopped = bInTry;
        bStopped = true;
    });
    // The poll's thread is in the try: the one waiter the clock can have is StopTimer. A StopTimer
    // that does not wait ends without one, and only then does this wait take its whole bound.
    EXPECT_TRUE(clock.WaitForWaiters(1));
    EXPECT_FALSE(bStopped);
    {
        std::lock_guard lock(mutex);
        bLetGo = true;
    }
    changed.notify_all();
    stopper.join();
    EXPECT_FALSE(bInTryAsStopped);
    ASSERT_TRUE(Step(clock, PAST_THE_END));  // the poll is over: no try starts
    std::lock_guard lock(mutex);
    EXPECT_EQ(nTries, 1);
    EXPECT_TRUE(Reconnects(posted).empty());
}

class UpdateConnect : public testing::Test {
protected:
    UpdateConnect()
    {
        InitCommandFrame();
        m_rig.link.SetFirmwarePacketSource([this] { m_engine.NextFirmwarePacket(); });
        m_rig.hid.Unplug(CLinkRig::USB_PATH);  // the processor is not there yet
        g_nLinkType = LINK_USB;
    }
    ~UpdateConnect() override
    {
        m_rig.Stop();
        g_strFirmwareFile.clear();
    }
    void LoadMcuFile()
    {
        g_strFirmwareFile = m_files.Write(McuFirmwareFile(TestImage(200)));
        ASSERT_TRUE(m_engine.LoadFirmwareFile());
    }

    CMessageRecorder m_posted;
    CMessageBoxRecorder m_boxes;
    CProgressRecorder m_progress;
    CTempFirmwareFiles m_files;
    CLinkRig m_rig{LinkWay::Usb, FastUpdateTimeouts()};
    CFirmwareUpdate m_engine{m_rig.command};
    int m_nDisconnects = 0;
    CUpdateConnect m_connect{m_rig.link, m_rig.command, m_rig.net, [this] {
                                 ++m_nDisconnects;
                                 m_rig.link.CloseHidDevice();
                                 m_rig.link.ForgetUsbDevice();
                                 g_nLinkType = LINK_NONE;
                             }};
};

TEST_F(UpdateConnect, ThePollOpensAProcessorPluggedInWhileItWaitsAndTheUpdateRuns)
{
    LoadMcuFile();
    EXPECT_EQ(m_connect.ConnectUsbForUpdate(CLinkRig::USB_PATH), 0);
    CManualWaitClock clock;
    CUpData_Thread thread(DIALOG, [this](int bRetry) { return m_connect.TryReconnectForUpdate(bRetry); }, clock);
    thread.StartTimer(PERIOD);
    ASSERT_TRUE(Step(clock, 2));  // tries while it is missing
    EXPECT_EQ(thread.GetTickCount(), 2);
    EXPECT_TRUE(Reconnects(m_posted).empty());
    EXPECT_EQ(m_progress.Text(), "Connected Usb");
    m_rig.hid.Plug(CLinkRig::USB_PATH, m_rig.emulator);

    ASSERT_TRUE(Step(clock, 1));  // the next try opens it
    const std::vector<PostedMessage> results = Reconnects(m_posted);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].lParam, 1);
    EXPECT_EQ(g_bUpdating, 1);
    ASSERT_TRUE(m_posted.WaitFor(WM_UPDATE_FINISHED, 1, WAIT));
    m_connect.OnUpdateFinished(0x39);
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(m_nDisconnects, 1);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "Update successfully");
    EXPECT_EQ(m_boxes.shown[0].code, 2000);
    EXPECT_EQ(m_rig.emulator.State().firmware.nUpdates, 1);
}

TEST_F(UpdateConnect, TheFinalFailureLeavesFirmwareModeAndTellsTheUser)
{
    g_bUpdating = 1;
    EXPECT_EQ(m_connect.TryReconnectForUpdate(0), 0);
    EXPECT_TRUE(m_boxes.shown.empty());  // tries show nothing: the dialog reports on the UI thread
    m_connect.ReportReconnectFailure();
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(g_nLinkType, LINK_NONE);  // no link: the view may connect again
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].text, "Connection failure!");
    EXPECT_EQ(m_boxes.shown[0].code, 2000);
    EXPECT_EQ(m_boxes.shown[1].text, "The firmware update failed!");
    EXPECT_EQ(m_boxes.shown[1].code, 2001);

    // Over the network the status line says it and the view is told.
    m_boxes.shown.clear();
    g_nLinkType = LINK_NET;
    m_connect.ReportReconnectFailure();
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(m_progress.Text(), "The firmware update failed");
    EXPECT_EQ(m_posted.Count(WM_LINK_LOST), 1);
    EXPECT_EQ(g_nLinkType, LINK_NONE);
}

// The poll opens the processor the user chose and no other: while another copy of the program
// has it, the tries open nothing, though the path of the link closed before is current and free
// with its processor there; once the chosen one is free, the next try opens it and updates it.
TEST_F(UpdateConnect, ThePollOpensOnlyTheChosenProcessor)
{
    constexpr char CHOSEN[] = "/dev/hidraw-chosen";
    CProcessorEmulator chosen;
    m_rig.hid.Plug(CLinkRig::USB_PATH, m_rig.emulator);
    m_rig.hid.Plug(CHOSEN, chosen);
    {
        std::lock_guard lock(g_csLink);
        g_strUsbDevicePath = CLinkRig::USB_PATH;
    }
    CUsbInUseList otherCopy(m_rig.store, m_rig.strLockFolder);
    ASSERT_EQ(otherCopy.Claim(CHOSEN), LinkError::None);
    LoadMcuFile();

    EXPECT_EQ(m_connect.ConnectUsbForUpdate(CHOSEN), 0);
    EXPECT_EQ(m_connect.TryReconnectForUpdate(1), 0);
    EXPECT_EQ(m_connect.TryReconnectForUpdate(1), 0);
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(m_rig.hid.OpenCount(CLinkRig::USB_PATH), 0);
    EXPECT_EQ(m_rig.hid.OpenCount(CHOSEN), 0);

    otherCopy.Release(CHOSEN);
    ASSERT_EQ(m_connect.TryReconnectForUpdate(1), 1);
    ASSERT_TRUE(m_posted.WaitFor(WM_UPDATE_FINISHED, 1, WAIT));
    m_rig.Stop();
    m_rig.hid.Unplug(CHOSEN);  // before its processor goes
    EXPECT_EQ(chosen.State().firmware.nUpdates, 1);
    EXPECT_EQ(m_rig.hid.OpenCount(CLinkRig::USB_PATH), 0);
    EXPECT_TRUE(m_rig.emulator.Log().empty());
}

TEST_F(UpdateConnect, AbortingEndsTheWorkerAndTheLink)
{
    LoadMcuFile();
    m_rig.hid.Plug(CLinkRig::USB_PATH, m_rig.emulator);
    ASSERT_EQ(m_connect.ConnectUsbForUpdate(CLinkRig::USB_PATH), 1);
    ASSERT_TRUE(m_rig.emulator.WaitForRequests(1, WAIT));
    g_bUpdateAbort = 1;
    m_connect.AbortFirmwareUpdate();
    g_bUpdateAbort = 0;
    EXPECT_EQ(m_rig.link.GetLinkThread(), nullptr);  // nothing more is sent: the worker is gone
    EXPECT_EQ(m_rig.link.m_bOnline, 0);
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(m_nDisconnects, 1);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "The firmware update failed!");
}

TEST_F(UpdateConnect, OnlyTheEndCommandFinishesAnUpdate)
{
    g_bUpdating = 1;
    m_connect.OnUpdateFinished(0x3C);
    EXPECT_EQ(g_bUpdating, 1);
    EXPECT_EQ(m_nDisconnects, 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}
