// The firmware update dialog driven as a person would (buttons, popup choices, Quit, keys), with
// the real update engine, connections and link worker behind it and the emulated processor at the
// other end. The main view is stood in for by a window that takes its posted messages.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/WndMessages.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkState.h"
#include "link/ProgressTarget.h"
#include "link/UpData_Thread.h"
#include "link/UpdateConnect.h"
#include "link/UpgradeDlg.h"
#include "model/CommandFrame.h"
#include "model/StdAfx.h"
#include "platform/Event.h"
#include "platform/MessageBox.h"
#include "platform/MessageIds.h"
#include "platform/UsbInUseList.h"
#include "tests/support/FilesNoLoadTakes.h"
#include "tests/support/FirmwareFiles.h"
#include "tests/support/LinkRig.h"
#include "tests/support/ManualWaitClock.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/ui/UiTestUtil.h"

using namespace std::chrono_literals;

namespace {

constexpr auto POLL = 10ms;
constexpr int PAST_THE_END = 100;  // poll periods let pass once the poll is over: no try may come in them

// The network as each test sets it: the link check, which the link starts whenever it stops, would
// overwrite on its own clock the reachability a test gave, so it never comes in a test. The ping
// of a connect must come.
CNetOptions ReachabilityTheTestSets()
{
    CNetOptions options;
    options.checkPeriod = std::chrono::hours(24);
    options.ping.bound = kWaitBound;
    return options;
}

// The main view's part, over the rig's link.
class CTestView : public IUpgradeView {
public:
    explicit CTestView(CLinkRig& rig)
        : m_rig(rig), m_engine(rig.command), m_connect(rig.link, rig.command, rig.net, [this] { Disconnect(); })
    {
        rig.link.SetFirmwarePacketSource([this] {
            if (!fnBeforePacket || fnBeforePacket())
                m_engine.NextFirmwarePacket();
        });
    }
    int ChooseFirmwareFile() override { return 0; }
    int LoadFirmwareFile() override { return m_engine.LoadFirmwareFile(); }
    int DisconnectLink() override
    {
        if (m_rig.link.m_bOnline) {
            m_rig.link.StopLinkThread(1);
            Disconnect();
        }
        return 0;
    }
    int FindHidDevices() override { return m_rig.link.FindHidDevices(); }
    int IsUsbPathHeldByAnotherCopy(const std::string& strPath) override
    {
        return m_rig.link.IsUsbPathHeldByAnotherCopy(strPath);
    }
    int IsNetworkReachable() override { return m_rig.net.m_bReachable; }
    int ConnectUsbForUpdate(const std::string& strPath) override { return m_connect.ConnectUsbForUpdate(strPath); }
    int ConnectNetworkForUpdate() override { return m_connect.ConnectNetworkForUpdate(); }
    int TryReconnectForUpdate(int bRetry) override
    {
        ++nTries;
        return m_connect.TryReconnectForUpdate(bRetry);
    }
    void ReportReconnectFailure() override { m_connect.ReportReconnectFailure(); }
    void AbortFirmwareUpdate(bool bTell) override
    {
        if (fnOnAbort)
            fnOnAbort();
        m_connect.AbortFirmwareUpdate(bTell);
    }
    void OnUpdateFinished(LPARAM lParam) { m_connect.OnUpdateFinished(lParam); }

    std::atomic<int> nTries{0};
    // Runs on the worker before each firmware packet is asked for, which is given only when it
    // returns true; set before the update starts.
    std::function<bool()> fnBeforePacket;
    // Runs as the update is aborted, before the worker is stopped.
    std::function<void()> fnOnAbort;

private:
    void Disconnect()
    {
        m_rig.link.CloseHidDevice();
        m_rig.link.ForgetUsbDevice();
        m_rig.net.Close();
        g_bNetLink = 0;
        g_nLinkType = LINK_NONE;
    }

    CLinkRig& m_rig;
    CFirmwareUpdate m_engine;
    CUpdateConnect m_connect;
};

// Answers the device popup with the item whose label is given, recording the labels offered;
// whileOpen runs while the popup is open, before the answer.
class CTestUpgradeDlg : public CUpgradeDlg {
public:
    using CUpgradeDlg::CUpgradeDlg;
    std::string strPick;
    std::vector<std::string> offered;
    std::function<void()> whileOpen;

protected:
    void ShowPopup(wxMenu& menu, const wxPoint&) override
    {
        if (whileOpen)
            whileOpen();
        offered.clear();
        for (const wxMenuItem* pItem : menu.GetMenuItems()) {
            offered.push_back(pItem->GetItemLabelText().utf8_string());
            if (offered.back() == strPick) {
                wxCommandEvent event(wxEVT_MENU, pItem->GetId());
                ProcessWindowEvent(event);
            }
        }
    }
};

// Records the boxes like its base; while a yes-or-no question is open, whileAsked runs once.
class CQuestionRecorder : public CMessageBoxRecorder {
public:
    int MessageBox(const std::string& text, unsigned nType, int nCode) override
    {
        const int nAnswer = CMessageBoxRecorder::MessageBox(text, nType, nCode);
        if (nType == MB_YESNO && whileAsked)
            std::exchange(whileAsked, {})();
        return nAnswer;
    }
    std::function<void()> whileAsked;
};

// Holds the worker before the update's nth packet until it is let go, so that the update is still
// running however slowly the test goes on. An abort lets it go with no packet given from then on:
// the view stops the worker only after the abort has begun, and a worker given packets meanwhile
// could end the update on a fast network before the stop. The worker may outlive the test's scope.
struct CPacketHold {
    explicit CPacketHold(int n) : nAt(n) {}
    // False once aborted: no packet is given.
    bool BeforePacket()
    {
        if (++nAsked == nAt) {
            reached.Set();
            released.Wait();
        }
        return !bAborted;
    }
    void Abort()
    {
        bAborted = true;
        released.Set();
    }
    const int nAt;
    std::atomic<int> nAsked{0};
    std::atomic<bool> bAborted{false};
    CManualEvent reached;   // the worker is held
    CManualEvent released;  // it may go on
};

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWaitBound)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        PumpPendingEvents();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class UpgradeDlg : public testing::TestWithParam<LinkWay> {
protected:
    UpgradeDlg() : m_rig(GetParam(), FastUpdateTimeouts(), ReachabilityTheTestSets())
    {
        InitCommandFrame();
        m_pView = new wxFrame(nullptr, wxID_ANY, "view");
        BindMessage(m_pView, WM_UPDATE_FINISHED, [this](WPARAM, LPARAM lParam) {
            m_host.OnUpdateFinished(lParam);
            return 0;
        });
        g_pNotifyWnd = GetWndHandle(m_pView);
        m_rig.command.SetNotifyWnd(g_pNotifyWnd);
        g_strFirmwareFile = m_files.Write(McuFirmwareFile(TestImage(500)));
        if (GetParam() == LinkWay::Net)
            m_rig.net.m_bReachable = 1;
    }
    ~UpgradeDlg() override
    {
        if (m_pHold)
            m_pHold->released.Set();
        delete m_pDlg;
        m_pView->Destroy();
        PumpPendingEvents();
        m_rig.Stop();
        g_strFirmwareFile.clear();
        g_bChinese = 0;
        g_bUpdating = 0;
        g_bUpdateWaiting = 0;
    }
    CTestUpgradeDlg& Open()
    {
        m_pDlg = new CTestUpgradeDlg(m_host);
        m_pDlg->SetPollPeriod(POLL);
        m_pDlg->SetPollClock(m_pollClock);
        m_pDlg->Create(m_pView);
        m_pDlg->Show();
        PumpPendingEvents();
        return *m_pDlg;
    }
    void Click(int nId)
    {
        wxCommandEvent event(wxEVT_BUTTON, WxId(nId));
        m_pDlg->GetDlgItem(nId)->ProcessWindowEvent(event);
        PumpPendingEvents();
    }
    std::string Tip() const { return m_pDlg->Tip()->GetLabel().utf8_string(); }
    // The updates the processor has taken, read once it has taken one: over the network it restarts
    // at the end command and answers nothing, so the update may end here before it has read that.
    int UpdatesTaken()
    {
        PumpUntil([&] { return m_rig.emulator.State().firmware.nUpdates != 0; });
        return m_rig.emulator.State().firmware.nUpdates;
    }
    // Lets n periods of the poll pass and waits until it waits again, then handles what it
    // posted: every try due by then has been made, and no other comes until the clock moves.
    bool StepPoll(int nPeriods)
    {
        m_pollClock.Advance(nPeriods * POLL);
        const bool bWaiting = m_pollClock.WaitForWaiters();
        PumpPendingEvents();
        return bWaiting;
    }
    // The processor is found but cannot be opened: this user may not open it, or nothing listens
    // at its address.
    void DenyOpening()
    {
        if (GetParam() == LinkWay::Usb)
            m_rig.hid.DenyAccess(CLinkRig::USB_PATH, EMU_ALWAYS);
        else
            m_rig.pServer.reset();
    }
    // Update pressed while the processor cannot be opened: the dialog waits, and the poll has
    // tried twice.
    void WaitThroughTwoTries()
    {
        DenyOpening();
        Open();
        Click(CUpgradeDlg::IDC_UPDATE);
        ASSERT_EQ(g_bUpdateWaiting, 1);
        ASSERT_TRUE(StepPoll(2));
    }
    // After a Quit while waiting: the user has seen no update begin, the attempt left no link,
    // and nothing more reaches the processor.
    void ExpectNothingLeft()
    {
        EXPECT_TRUE(m_boxes.shown.empty());
        EXPECT_EQ(g_bUpdating, 0);
        EXPECT_EQ(g_bUpdateWaiting, 0);
        EXPECT_EQ(g_nLinkType, LINK_NONE);
        EXPECT_EQ(m_rig.link.GetLinkThread(), nullptr);
        EXPECT_EQ(m_rig.emulator.State().firmware.nUpdates, 0);
    }
    // The update, once it starts, holds before its nth packet until it is aborted (then it is given
    // no more) or the test ends.
    CPacketHold& HoldBeforePacket(int n)
    {
        m_pHold = std::make_shared<CPacketHold>(n);
        m_host.fnBeforePacket = [pHold = m_pHold] { return pHold->BeforePacket(); };
        m_host.fnOnAbort = [pHold = m_pHold] { pHold->Abort(); };
        return *m_pHold;
    }
    void AllowOpening()
    {
        if (GetParam() == LinkWay::Usb) {
            m_rig.hid.DenyAccess(CLinkRig::USB_PATH, 0);
            return;
        }
        m_rig.pServer = std::make_unique<CEmulatorTcpServer>(m_rig.emulator);
        std::lock_guard lock(g_csEndpoint);
        g_nDevicePort = m_rig.pServer->Port();
    }

    CManualWaitClock m_pollClock;  // the poll runs on it: a test lets its periods pass
    CMessageBoxRecorder m_boxes;
    CTempFirmwareFiles m_files;
    CLinkRig m_rig;
    CTestView m_host{m_rig};
    wxFrame* m_pView = nullptr;
    CTestUpgradeDlg* m_pDlg = nullptr;
    std::shared_ptr<CPacketHold> m_pHold;
};

}  // namespace

TEST_P(UpgradeDlg, UpdatesTheProcessorWithItsStatusLineAndBar)
{
    CTestUpgradeDlg& dlg = Open();
    EXPECT_EQ(dlg.PathEdit()->GetValue().utf8_string(), g_strFirmwareFile);
    EXPECT_EQ(g_pUpdateProgress.load(), static_cast<IProgressBar*>(dlg.Bar()));
    Click(CUpgradeDlg::IDC_UPDATE);  // one device, found at once: no popup
    EXPECT_TRUE(dlg.offered.empty());
    EXPECT_EQ(dlg.Bar()->GetRangeUpper(), g_nUpdateProgressRange);

    ASSERT_TRUE(PumpUntil([&] { return Tip() == "Update successfully"; }));
    ASSERT_TRUE(PumpUntil([&] { return g_bUpdating == 0; }));  // the view ended the update
    EXPECT_EQ(dlg.Bar()->GetPos(), dlg.Bar()->GetRangeUpper());
    EXPECT_EQ(UpdatesTaken(), 1);
    ASSERT_FALSE(m_boxes.shown.empty());
    EXPECT_EQ(m_boxes.shown.back().text, "Update successfully");
    EXPECT_EQ(m_rig.link.GetLinkThread(), nullptr);
}

// A file in a folder whose name holds bytes that are no UTF-8, as the main view's file dialog
// leaves it: the field shows those bytes escaped, and Update reads that very file.
TEST_P(UpgradeDlg, AFileInAFolderWhoseNameIsNoUtf8IsShownEscapedAndUpdates)
{
    const std::string strFolder = m_files.Folder() + "/\xFF\xFE";
    std::filesystem::create_directories(strFolder);
    std::filesystem::copy_file(g_strFirmwareFile, strFolder + "/new.bin");
    g_strFirmwareFile = strFolder + "/new.bin";
    CTestUpgradeDlg& dlg = Open();
    EXPECT_EQ(dlg.PathEdit()->GetValue().utf8_string(), m_files.Folder() + "/\\xFF\\xFE/new.bin");
    Click(CUpgradeDlg::IDC_UPDATE);
    ASSERT_TRUE(PumpUntil([&] { return Tip() == "Update successfully"; }));
    ASSERT_TRUE(PumpUntil([] { return g_bUpdating == 0; }));  // the view ended the update: its worker is gone
    EXPECT_EQ(g_strFirmwareFile, strFolder + "/new.bin");
    EXPECT_EQ(UpdatesTaken(), 1);
}

TEST_P(UpgradeDlg, ASecondUpdateWhileWaitingDoesNothing)
{
    if (GetParam() == LinkWay::Usb)
        m_rig.hid.Unplug(CLinkRig::USB_PATH);
    else
        m_rig.net.m_bReachable = 0;
    Open();
    // Nothing to open at all: told so, and nothing waits.
    Click(CUpgradeDlg::IDC_UPDATE);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "No connection can be opened");
    EXPECT_EQ(m_boxes.shown[0].code, 2000);
    EXPECT_EQ(g_bUpdateWaiting, 0);

    // A device that is found but cannot be opened: the poll runs, and Update is ignored.
    if (GetParam() == LinkWay::Usb)
        m_rig.hid.Plug(CLinkRig::USB_PATH, m_rig.emulator);
    else
        m_rig.net.m_bReachable = 1;  // reachable by ping
    DenyOpening();
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(g_bUpdateWaiting, 1);
    const std::size_t nBoxes = m_boxes.shown.size();
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(m_boxes.shown.size(), nBoxes);
    ASSERT_TRUE(StepPoll(CUpData_Thread::QUIET_TRIES));
    EXPECT_EQ(m_host.nTries, 20);
    EXPECT_EQ(g_bUpdateWaiting, 1);

    // After the twenty-first tick: the failure on the status line, and Update may be pressed again.
    ASSERT_TRUE(StepPoll(1));
    ASSERT_TRUE(PumpUntil([&] { return Tip() == "固件更新失败"; }));
    EXPECT_EQ(g_bUpdateWaiting, 0);
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(g_nLinkType, LINK_NONE);  // the view may connect again
    ASSERT_TRUE(StepPoll(PAST_THE_END));  // the poll is over: no try follows
    EXPECT_EQ(m_host.nTries, 21);
}

// Quit while the dialog waits, just after a try of the poll has opened the link: the link is
// closed again, and no update goes on after the dialog has closed.
TEST_P(UpgradeDlg, QuitWhileWaitingLeavesNoUpdateBehind)
{
    ASSERT_NO_FATAL_FAILURE(WaitThroughTwoTries());
    // The processor can be opened from now on; the next try opens it and starts the worker
    // before its result reaches the dialog. The update cannot end before Quit.
    HoldBeforePacket(1);
    AllowOpening();
    m_pollClock.Advance(POLL);
    ASSERT_TRUE(m_pollClock.WaitForWaiters());
    ASSERT_EQ(g_bUpdating, 1);

    Click(CUpgradeDlg::IDC_QUIT);
    EXPECT_FALSE(m_pDlg->IsShown());
    ASSERT_TRUE(StepPoll(PAST_THE_END));  // the poll is over: no try follows
    EXPECT_EQ(m_host.nTries, 3);
    ExpectNothingLeft();
}

// Quit while the poll still tries to open the processor: the poll ends there, and a processor
// that could be opened from then on is not.
TEST_P(UpgradeDlg, QuitWhileThePollTriesEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(WaitThroughTwoTries());
    Click(CUpgradeDlg::IDC_QUIT);
    EXPECT_FALSE(m_pDlg->IsShown());
    AllowOpening();
    ASSERT_TRUE(StepPoll(CUpData_Thread::QUIET_TRIES + PAST_THE_END));
    EXPECT_EQ(m_host.nTries, 2);
    ExpectNothingLeft();
}

TEST_P(UpgradeDlg, QuitDuringAnUpdateAsksAndAbortsOnlyOnYes)
{
    // The update is held before its third packet until the abort: it is running at both answers.
    const CPacketHold& hold = HoldBeforePacket(3);
    CTestUpgradeDlg& dlg = Open();
    Click(CUpgradeDlg::IDC_UPDATE);
    ASSERT_EQ(g_bUpdating, 1);
    ASSERT_TRUE(hold.reached.Wait(kWaitBound));

    m_boxes.answer = IDNO;
    Click(CUpgradeDlg::IDC_QUIT);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text,
              "Update is not completed, will be forced to exit the damaged equipment, whether to exit?");
    EXPECT_EQ(m_boxes.shown[0].code, -4);  // the Chinese warning caption in both languages
    EXPECT_TRUE(dlg.IsShown());
    EXPECT_EQ(g_bUpdating, 1);
    EXPECT_NE(m_rig.link.GetLinkThread(), nullptr);

    m_boxes.answer = IDYES;
    Click(CUpgradeDlg::IDC_QUIT);
    EXPECT_FALSE(dlg.IsShown());
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(g_bUpdateAbort, 0);
    EXPECT_EQ(m_rig.link.GetLinkThread(), nullptr);
    EXPECT_EQ(m_boxes.shown.back().text, "The firmware update failed!");
}

// The update ends while Quit's question is open: YES closes the dialog, and the finished update is
// not told as failed. The worker waits before its first packet until the question is open.
TEST_P(UpgradeDlg, AnUpdateThatEndsWhileQuitAsksIsNotToldAsFailed)
{
    CPacketHold& hold = HoldBeforePacket(1);
    CQuestionRecorder boxes;
    boxes.answer = IDYES;
    boxes.whileAsked = [&] {
        hold.released.Set();
        EXPECT_TRUE(PumpUntil([] { return g_bUpdating == 0; }));  // the view ended the update
    };
    CTestUpgradeDlg& dlg = Open();
    Click(CUpgradeDlg::IDC_UPDATE);
    ASSERT_EQ(g_bUpdating, 1);

    Click(CUpgradeDlg::IDC_QUIT);
    hold.released.Set();  // lets the worker go should no question have been asked
    EXPECT_FALSE(dlg.IsShown());
    std::vector<std::string> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Update is not completed, will be forced to exit the damaged equipment, whether to exit?",
                         "Update successfully"}));
    EXPECT_EQ(UpdatesTaken(), 1);
    EXPECT_EQ(g_nLinkType, LINK_NONE);
}

TEST_P(UpgradeDlg, KeysDoNotCloseItAndTheCloseBoxIsQuit)
{
    CTestUpgradeDlg& dlg = Open();
    for (int nKey : {WXK_RETURN, WXK_ESCAPE}) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = nKey;
        dlg.ProcessWindowEvent(key);
        PumpPendingEvents();
        EXPECT_TRUE(dlg.IsShown()) << nKey;
    }
    wxCloseEvent close(wxEVT_CLOSE_WINDOW);
    dlg.ProcessWindowEvent(close);
    PumpPendingEvents();
    EXPECT_FALSE(dlg.IsShown());
}

// Mended: a fifo typed as the firmware file and Update pressed froze the window until another
// program opened the fifo for writing. A fifo, a socket or a device node is refused at once with
// the file error and nothing reaches the processor; the dialog goes on answering, and the file
// typed back updates it.
TEST_P(UpgradeDlg, APathThatIsNoRegularFileIsRefusedAtOnceAndNothingIsSent)
{
    const CFilesNoLoadTakes chosen(m_files.Folder());
    const std::string strFile = g_strFirmwareFile;
    CTestUpgradeDlg& dlg = Open();
    for (const ChosenFile& file : chosen.NotRegular()) {
        SCOPED_TRACE(file.strWhat);
        m_boxes.shown.clear();
        dlg.PathEdit()->SetValue(wxString::FromUTF8(file.strPath));
        EXPECT_TRUE(chosen.Returns([&] { Click(CUpgradeDlg::IDC_UPDATE); }));
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, "Update file error!");
        EXPECT_EQ(g_bUpdating, 0);
        EXPECT_EQ(g_bUpdateWaiting, 0);
    }
    EXPECT_TRUE(m_rig.emulator.Log().empty());

    dlg.PathEdit()->SetValue(wxString::FromUTF8(strFile));
    Click(CUpgradeDlg::IDC_UPDATE);
    ASSERT_TRUE(PumpUntil([&] { return Tip() == "Update successfully"; }));
    ASSERT_TRUE(PumpUntil([] { return g_bUpdating == 0; }));  // the view ended the update: its worker is gone
    EXPECT_EQ(UpdatesTaken(), 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, UpgradeDlg, testing::Values(LinkWay::Usb, LinkWay::Net), LinkWayName);

class UpgradeDlgChoice : public UpgradeDlg {};

// One USB device and a reachable network device: the popup offers "USB" and the address, and
// the address starts the network update.
TEST_P(UpgradeDlgChoice, OneUsbDeviceAndTheNetworkAreOfferedInAPopup)
{
    CEmulatorTcpServer server(m_rig.emulator);
    {
        std::lock_guard lock(g_csEndpoint);
        g_strDeviceIP = "127.0.0.1";
        g_nDevicePort = server.Port();
    }
    m_rig.net.m_bReachable = 1;
    CTestUpgradeDlg& dlg = Open();
    dlg.strPick = "127.0.0.1";
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"USB", "127.0.0.1"}));
    EXPECT_EQ(g_nLinkType, LINK_NET);
    ASSERT_TRUE(PumpUntil([&] { return Tip() == "Update successfully"; }));
    EXPECT_EQ(server.Connections(), 1);

    // Two USB devices: numbered entries.
    ASSERT_TRUE(PumpUntil([&] { return g_bUpdating == 0; }));
    CProcessorEmulator second;
    m_rig.hid.Plug("/dev/hidraw-second", second);
    dlg.strPick.clear();
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"USB1", "USB2", "127.0.0.1"}));
    EXPECT_EQ(g_bUpdating, 0);  // cancelling the popup starts nothing
    m_rig.hid.Unplug("/dev/hidraw-second");
}

// A device that another copy of the program has is told as such when chosen: nothing is written,
// neither to it nor to the processor of the link that Update closed, whose path is still current.
TEST_P(UpgradeDlgChoice, ADeviceAnotherCopyHasIsToldAndNothingIsUpdated)
{
    constexpr char SECOND[] = "/dev/hidraw-second";
    ASSERT_TRUE(m_rig.Open());
    m_rig.Start();
    CProcessorEmulator second;
    m_rig.hid.Plug(SECOND, second);
    CUsbInUseList otherCopy(m_rig.store, m_rig.strLockFolder);
    ASSERT_EQ(otherCopy.Claim(SECOND), LinkError::None);
    CTestUpgradeDlg& dlg = Open();
    dlg.strPick = "USB2";
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"USB1", "USB2"}));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, g_strUsbBusyEn);
    EXPECT_EQ(m_boxes.shown[0].code, 2000);
    EXPECT_EQ(g_bUpdateWaiting, 0);
    EXPECT_EQ(g_nLinkType, LINK_NONE);

    ASSERT_TRUE(StepPoll(CUpData_Thread::QUIET_TRIES + PAST_THE_END));  // no poll runs: one would try in these
    EXPECT_EQ(m_host.nTries, 0);
    EXPECT_EQ(g_bUpdating, 0);
    EXPECT_EQ(m_rig.link.GetLinkThread(), nullptr);
    EXPECT_TRUE(m_rig.hid.WrittenReports(SECOND).empty());
    EXPECT_EQ(m_rig.emulator.State().firmware.loader, EmuLoader::Off);
    EXPECT_EQ(m_rig.emulator.State().firmware.nUpdates, 0);
    m_rig.hid.Unplug(SECOND);
}

// While the popup is open the view connects by itself to a processor (plugged in, say): that
// processor, chosen, is updated. This copy's own link is not another copy's; the update closes it
// before it opens the device.
TEST_P(UpgradeDlgChoice, TheDeviceThisCopyConnectedToWhileThePopupWasOpenIsUpdated)
{
    constexpr char SECOND[] = "/dev/hidraw-second";
    CProcessorEmulator second;
    m_rig.hid.Plug(SECOND, second);
    CTestUpgradeDlg& dlg = Open();
    dlg.whileOpen = [this] {
        ASSERT_TRUE(m_rig.Open());  // the first free processor, offered as USB1
        m_rig.Start();
    };
    dlg.strPick = "USB1";
    Click(CUpgradeDlg::IDC_UPDATE);
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"USB1", "USB2"}));
    ASSERT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    ASSERT_TRUE(PumpUntil([&] { return Tip() == "Update successfully"; }));
    ASSERT_TRUE(PumpUntil([&] { return g_bUpdating == 0; }));  // the view ended the update
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "Update successfully");
    EXPECT_EQ(UpdatesTaken(), 1);
    EXPECT_TRUE(m_rig.hid.WrittenReports(SECOND).empty());
    m_rig.hid.Unplug(SECOND);
}

INSTANTIATE_TEST_SUITE_P(UsbAndNetwork, UpgradeDlgChoice, testing::Values(LinkWay::Usb), LinkWayName);

TEST(UpgradeDlgTexts, ShowTheLanguageOfTheMoment)
{
    CLinkRig rig(LinkWay::Usb, FastUpdateTimeouts());
    CTestView view(rig);
    for (int bChinese : {0, 1}) {
        g_bChinese = bChinese;
        auto* pDlg = new CUpgradeDlg(view);
        pDlg->Create(nullptr);
        EXPECT_EQ(pDlg->GetTitle().utf8_string(), bChinese ? "设备固件更新" : "Device Firmware Update");
        EXPECT_EQ(pDlg->GetDlgItem(CUpgradeDlg::IDC_QUIT)->GetLabel().utf8_string(), bChinese ? "退出" : "Quit");
        EXPECT_EQ(pDlg->GetDlgItem(CUpgradeDlg::IDC_UPDATE)->GetLabel().utf8_string(), bChinese ? "更新" : "Update");
        EXPECT_EQ(pDlg->GetDlgItem(CUpgradeDlg::IDC_BROWSE)->GetLabel().utf8_string(), bChinese ? "浏览文件" : "Browse file");
        EXPECT_EQ(pDlg->GetSize(), wxSize(397, 160));
        EXPECT_FALSE(pDlg->PortList()->IsShown());
        EXPECT_TRUE(pDlg->Tip()->IsShown());
        delete pDlg;
        EXPECT_EQ(g_pUpdateProgress.load(), nullptr);
        EXPECT_EQ(g_pCurHexUpTip.load(), nullptr);
    }
    g_bChinese = 0;
}
