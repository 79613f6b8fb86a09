// The main view after a firmware update attempt that ended without a link, over USB and over the
// network: the poll gave up, or Quit ended its wait. When the processor comes back it is connected
// as ever: plugged in, found by the network link check, and by the connect button. An update whose
// processor cannot be told apart from another after the apply command ends told, never written.
#include <gtest/gtest.h>

#include <tuple>

#include "app/HalvekView.h"
#include "app/ViewIds.h"
#include "controls/FontStatic.h"
#include "link/LinkState.h"
#include "link/UpData_Thread.h"
#include "link/UpgradeDlg.h"
#include "model/StdAfx.h"
#include "platform/MessageIds.h"
#include "tests/support/FirmwareFiles.h"
#include "tests/support/ManualWaitClock.h"
#include "tests/ui/ViewOnLink.h"

using namespace std::chrono_literals;

namespace {

enum class AttemptEnd { PollGivesUp, QuitWhileWaiting };

class ViewAfterUpdateAttempt : public ViewOnLink,
                               public testing::WithParamInterface<std::tuple<LinkWay, AttemptEnd>> {
protected:
    void SetUp() override
    {
        g_strFirmwareFile = m_files.Write(McuFirmwareFile(TestImage(200)));
        Start(Way(), false, FastUpdateTimeouts());
    }
    void TearDown() override
    {
        delete m_pDlg;
        ViewOnLink::TearDown();
        g_strFirmwareFile.clear();
    }
    LinkWay Way() const { return std::get<0>(GetParam()); }

    // The update dialog over the view, its poll on a clock the test moves.
    CUpgradeDlg& OpenUpdateDialog()
    {
        m_pDlg = new CUpgradeDlg(*m_pView);
        m_pDlg->SetPollPeriod(POLL);
        m_pDlg->SetPollClock(m_pollClock);
        m_pDlg->Create(m_pView);
        m_pDlg->Show();
        return *m_pDlg;
    }
    // Lets n periods of the poll pass and waits until it waits again: every try due by then has
    // been made.
    bool StepPoll(int nPeriods)
    {
        m_pollClock.Advance(nPeriods * POLL);
        return m_pollClock.WaitForWaiters();
    }
    static void Click(wxWindow& parent, int nId)
    {
        wxWindow* pButton = parent.FindWindow(WxId(nId));
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->ProcessWindowEvent(click);
        PumpPendingEvents();
    }
    std::string Tip() const { return m_pDlg->Tip()->GetLabel().utf8_string(); }

    static constexpr auto POLL = 10ms;
    CManualWaitClock m_pollClock;
    CTempFirmwareFiles m_files;
    CUpgradeDlg* m_pDlg = nullptr;
};

std::string AttemptName(const testing::TestParamInfo<std::tuple<LinkWay, AttemptEnd>>& info)
{
    return std::string(std::get<0>(info.param) == LinkWay::Usb ? "Usb" : "Net") +
        (std::get<1>(info.param) == AttemptEnd::PollGivesUp ? "PollGivesUp" : "QuitWhileWaiting");
}

}  // namespace

TEST_P(ViewAfterUpdateAttempt, TheProcessorThatComesBackIsConnected)
{
    // The processor is there but cannot be opened: over USB this user may not open it, on the
    // network it went away while connected.
    if (Way() == LinkWay::Usb) {
        m_hid.SetNotifyWnd(0);
        m_hid.Plug(kUsbPath, m_emulator);
        m_hid.DenyAccess(kUsbPath, EMU_ALWAYS);
        m_hid.SetNotifyWnd(GetWndHandle(m_pView));
    } else {
        ASSERT_TRUE(WaitSynced());
        m_pServer.reset();
        ASSERT_TRUE(WaitDisconnected());
    }
    m_boxes.shown.clear();

    CUpgradeDlg& dlg = OpenUpdateDialog();
    Click(dlg, CUpgradeDlg::IDC_UPDATE);
    ASSERT_EQ(g_bUpdateWaiting, 1);
    if (std::get<1>(GetParam()) == AttemptEnd::PollGivesUp) {
        ASSERT_TRUE(StepPoll(CUpData_Thread::QUIET_TRIES + 1));  // the quiet tries and the final one
        ASSERT_TRUE(SettleUntil([this] { return Tip() == "固件更新失败"; }));
        ASSERT_TRUE(SettleUntil([this] { return m_boxes.shown.size() >= 2; }));  // the view's part comes posted
        EXPECT_EQ(Texts(), (std::vector<std::string>{"Connection failure!", Way() == LinkWay::Usb
                                                          ? "The firmware update failed!"
                                                          : "The firmware update failed"}));
    } else {
        ASSERT_TRUE(StepPoll(1));
        ASSERT_TRUE(SettleUntil([this] { return Tip().starts_with("Connected "); }));  // a try failed
    }
    Click(dlg, CUpgradeDlg::IDC_QUIT);
    ASSERT_FALSE(dlg.IsShown());
    EXPECT_EQ(g_bUpdateWaiting, 0);
    EXPECT_FALSE(m_pView->IsOnline());

    // The processor comes back and is connected by itself.
    if (Way() == LinkWay::Usb) {
        m_hid.DenyAccess(kUsbPath, 0);
        m_hid.Unplug(kUsbPath);
        m_hid.Plug(kUsbPath, m_emulator);
    } else {
        m_pServer = std::make_unique<CEmulatorTcpServer>(m_emulator);
        {
            std::lock_guard lock(g_csEndpoint);
            g_nDevicePort = m_pServer->Port();
        }
        PostMessage(GetWndHandle(m_pView), WM_NET_AVAILABLE, 0, 0);  // as the link check does
    }
    ASSERT_TRUE(WaitSynced()) << "lamp: " << LampText();

    // The connect button disconnects and connects again.
    Click(*m_pView, IDC_CONNECT);
    ASSERT_TRUE(WaitDisconnected());
    Click(*m_pView, IDC_CONNECT);
    EXPECT_TRUE(WaitSynced()) << "lamp: " << LampText();
}

INSTANTIATE_TEST_SUITE_P(Link, ViewAfterUpdateAttempt,
                         testing::Combine(testing::Values(LinkWay::Usb, LinkWay::Net),
                                          testing::Values(AttemptEnd::PollGivesUp, AttemptEnd::QuitWhileWaiting)),
                         AttemptName);

namespace {

// The update dialog over the view connected to its processor on USB.
class ViewUpdatingOnUsb : public ViewOnLink {
protected:
    void SetUp() override
    {
        g_strFirmwareFile = m_files.Write(McuFirmwareFile(TestImage(200)));
        Start(LinkWay::Usb, true, FastUpdateTimeouts());
    }
    void TearDown() override
    {
        delete m_pDlg;
        ViewOnLink::TearDown();
        m_hid.SetOnReenumerate({});
        g_strFirmwareFile.clear();
    }

    CTempFirmwareFiles m_files;
    CProcessorEmulator m_other;
    CUpgradeDlg* m_pDlg = nullptr;
};

}  // namespace

// After the apply command the processor leaves the bus, and while it is away another is plugged
// in: two new nodes, and neither is known to be the processor being updated. Neither is opened or
// written to; the update ends with its failure and the reason, never a success. A later failed
// connect tells its own reason.
TEST_F(ViewUpdatingOnUsb, TwoNewProcessorsAfterTheApplyCommandGetNothingAndTheUserIsTold)
{
    static constexpr char RETURNED[] = "/dev/hidraw-emulated-after-apply";
    static constexpr char OTHER[] = "/dev/hidraw-another";
    ASSERT_TRUE(WaitSynced());
    m_hid.SetReenumeration(RETURNED, 0ms);
    m_hid.SetOnReenumerate([this](const std::string&) { m_hid.Plug(OTHER, m_other); });
    m_boxes.shown.clear();

    m_pDlg = new CUpgradeDlg(*m_pView);
    m_pDlg->Create(m_pView);
    m_pDlg->Show();
    wxWindow* pUpdate = m_pDlg->FindWindow(WxId(CUpgradeDlg::IDC_UPDATE));
    wxCommandEvent click(wxEVT_BUTTON, pUpdate->GetId());
    pUpdate->ProcessWindowEvent(click);
    ASSERT_TRUE(SettleUntil([this] { return m_boxes.shown.size() >= 2 && !m_pView->IsOnline(); }));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"The firmware update failed", g_strUsbAmbiguousEn}));
    EXPECT_TRUE(SettleUntil([this] { return m_pDlg->Tip()->GetLabel() == "The firmware update failed"; }));
    for (const char* szPath : {RETURNED, OTHER}) {
        EXPECT_EQ(m_hid.OpenAttempts(szPath), 0) << szPath;
        EXPECT_TRUE(m_hid.WrittenReports(szPath).empty()) << szPath;
    }
    EXPECT_TRUE(m_other.Log().empty());
    EXPECT_EQ(m_emulator.State().firmware.nUpdates, 0);

    m_hid.Unplug(RETURNED);
    m_hid.Unplug(OTHER);
    m_boxes.shown.clear();
    Command(m_pView, ID_CONNECT_USB);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Connection failure!"}));
}
