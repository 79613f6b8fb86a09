// The main view against the processor emulator, over the in-memory USB backend and over TCP on
// 127.0.0.1: connecting by itself, the version rule, the read-back, the preset batches, the
// device-state commands' frames, the connect button and its menus, and processors that fail in
// the middle of a batch.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/menu.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

#include "app/HalvekView.h"
#include "app/VersionDlg.h"
#include "app/ViewIds.h"
#include "app/MainFrm.h"
#include "controls/BitButton.h"
#include "controls/ControlIds.h"
#include "controls/FileDialogST.h"
#include "controls/ShowLink.h"
#include "controls/WndMessages.h"
#include "controls/XPButton.h"
#include "link/DisplayDlg.h"
#include "link/FirmwareCommands.h"
#include "link/LinkState.h"
#include "model/ChannelGroups.h"
#include "model/CommandFrame.h"
#include "model/DataDefine.h"
#include "model/HalvekDoc.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/Music_InData.h"
#include "model/StdAfx.h"
#include "pages/OutputDlg.h"
#include "pages/OutputDlgIds.h"
#include "platform/DeviceChange.h"
#include "platform/LinkLock.h"
#include "platform/LinkLockWaiting.h"
#include "platform/MessageIds.h"
#include "platform/SettingsStore.h"
#include "platform/UsbInUseList.h"
#include "res/SkinPaint.h"
#include "tests/support/EmulatedHid.h"
#include "tests/support/EmulatorTcpServer.h"
#include "tests/support/FakePing.h"
#include "tests/support/FrameBytes.h"
#include "tests/support/LinkRig.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ProcessorEmulator.h"
#include "tests/ui/PictureChecks.h"
#include "tests/ui/ReadBackHeld.h"
#include "tests/ui/UiTestUtil.h"
#include "tests/ui/ViewOnLink.h"

using namespace std::chrono_literals;

namespace {

class ViewOnEitherLink : public ViewOnLink, public testing::WithParamInterface<LinkWay> {
protected:
    void SetUp() override { Start(GetParam()); }
};

}  // namespace

// At start-up the view opens the processor by itself (USB at once, the network when the link
// check finds it), checks its version, reads the stored names, the device state and the current
// preset, and then polls the meters.
TEST_P(ViewOnEitherLink, ConnectsByItselfReadsThePresetAndPollsTheMeters)
{
    ASSERT_TRUE(WaitSynced()) << "lamp: " << LampText();
    EXPECT_FALSE(dynamic_cast<CShow_Link*>(m_pView->GetDlgItem(2776))->IsBlinking());
    EXPECT_EQ(dynamic_cast<CXPButton*>(m_pView->GetDlgItem(1413))->CurrentBitmap(), 8743);
    EXPECT_EQ(std::string(g_szDeviceVersion, 11), "ZIRE-RI1.00");
    EXPECT_EQ(g_nLinkType, GetParam() == LinkWay::Usb ? LINK_USB : LINK_NET);
    if (GetParam() == LinkWay::Usb) {
        EXPECT_EQ(UsbDevicesInUse(), std::vector<std::string>{kUsbPath});
    }

    // What was asked, in order, meter polls of the idle moments left out: hello, version, the six
    // stored names, items 0, 52, 2, 5, 6, the current preset's 14 blocks.
    std::vector<EmuRequest> log;
    for (const EmuRequest& r : m_emulator.Log())
        if (r.byBlock != emu::BLOCK_SYSTEM || r.byIndex != emu::ITEM_STATUS)
            log.push_back(r);
    ASSERT_GE(log.size(), 27u);
    EXPECT_EQ(log[0].byIndex, emu::ITEM_HELLO);
    EXPECT_EQ(log[1].byIndex, emu::ITEM_VERSION);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(log[std::size_t(1 + p)].byIndex, emu::ITEM_NAME);
        EXPECT_EQ(log[std::size_t(1 + p)].byPreset, p);
    }
    const int items[] = {0, 52, 2, 5, 6};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(log[std::size_t(8 + i)].byIndex, items[i]);
    for (int i = 0; i < 14; ++i) {
        const EmuRequest& r = log[std::size_t(13 + i)];
        EXPECT_EQ(r.byClass, emu::READ);
        EXPECT_EQ(r.byBlock, i < 6 ? emu::BLOCK_MUSIC : emu::BLOCK_OUTPUT);
        EXPECT_EQ(r.byIndex, i < 6 ? i : i - 6);
        EXPECT_EQ(r.bySub, emu::WHOLE_BLOCK);
    }

    // The PC now holds the processor's preset and device state.
    const EmuState state = m_emulator.State();
    EXPECT_EQ(std::memcmp(g_liveImage.m_music, state.images[0].data() + emu::MUSIC_OFFSET,
                          emu::MUSIC_SIZE * emu::MUSIC_CHANNELS),
              0);
    for (int c = 0; c < OUTPUT_CHANNELS; ++c) {
        const std::size_t nBase = emu::OUTPUT_OFFSET + std::size_t(c) * emu::OUTPUT_SIZE + OUT_GROUP_BASE * 8;
        EXPECT_EQ(m_pView->m_pData->GetOutData(c)->GetDelay(), Int16At(state.images[0], nBase + 4)) << c;
    }
    const InputSettings input = g_inputSettings;
    EXPECT_EQ(std::memcmp(&input, state.input.data(), 8), 0);
    EXPECT_EQ(g_byCurPreset, state.byCurPreset);
    // The current preset came from stored preset 1: its name is the live name.
    EXPECT_EQ(dynamic_cast<CBitButton*>(m_pView->GetDlgItem(2770))->GetLabel(), "Preset 1");
    EXPECT_TRUE(SettleUntil([] { return !g_pDisplayDlg->IsShown(); }));
    EXPECT_TRUE(m_pView->IsEnabled());

    // An idle link polls the meters.
    const auto polls = [this] {
        int n = 0;
        for (const EmuRequest& r : m_emulator.Log())
            n += r.byClass == emu::READ && r.byBlock == emu::BLOCK_SYSTEM && r.byIndex == emu::ITEM_STATUS;
        return n;
    };
    EXPECT_TRUE(SettleUntil([&] { return polls() >= 5; }));
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();

    // The connected window: the connect button's connected face in teal, and the lamp's text and
    // the preset's name drawn inside their boxes.
    if (GetParam() == LinkWay::Usb) {
        EXPECT_TRUE(SaveScreenshot(CaptureWindow(*m_pFrame), "main_window_connected"));
        const wxImage shot = CaptureWindow(*m_pFrame);
        const auto place = [&](int nId) { return RectInCapture(*m_pView->GetDlgItem(nId), *m_pFrame); };
        EXPECT_TRUE(ShowsColour(shot, place(1413), skin::kTeal));
        EXPECT_TRUE(ShowsTextIn(shot, place(2776), *wxWHITE, 40, 2));
        EXPECT_TRUE(ShowsTextIn(shot, place(2770), *wxWHITE, 40, 2));
    }
}

// Reading all presets (command 726) asks for the file, reads the 84 blocks of the six stored
// presets into the stored images and then writes the file; the progress dialog disables the
// view meanwhile and enables it again.
TEST_P(ViewOnEitherLink, ReadingAllPresetsReads84BlocksThenWritesTheFile)
{
    ASSERT_TRUE(WaitSynced());
    const std::string strFile = (std::filesystem::temp_directory_path() / ("tarvi-all-" + std::to_string(getpid()))).string();
    std::filesystem::remove(strFile + ".TarviAC1");
    CFileDialogST::SetTestAnswer([&](const CFileDialogST&) -> std::optional<std::string> { return strFile; });
    m_emulator.ClearLog();
    Command(m_pView, 726);
    EXPECT_EQ(g_bTransferring, 1);
    EXPECT_TRUE(g_pDisplayDlg->IsShown());
    EXPECT_FALSE(m_pView->IsEnabled());
    ASSERT_TRUE(SettleUntil([&] { return std::filesystem::exists(strFile + ".TarviAC1"); }));
    EXPECT_TRUE(SettleUntil([] { return !g_pDisplayDlg->IsShown(); }));
    EXPECT_TRUE(m_pView->IsEnabled());

    int nBlocks = 0;
    for (const EmuRequest& r : m_emulator.Log()) {
        if (r.byClass != emu::READ || r.byBlock == emu::BLOCK_SYSTEM)
            continue;
        const int nPreset = 1 + nBlocks / 14, nInPreset = nBlocks % 14;
        EXPECT_EQ(r.byPreset, nPreset);
        EXPECT_EQ(r.byBlock, nInPreset < 6 ? emu::BLOCK_MUSIC : emu::BLOCK_OUTPUT);
        EXPECT_EQ(r.byIndex, nInPreset < 6 ? nInPreset : nInPreset - 6);
        EXPECT_EQ(r.bySub, emu::WHOLE_BLOCK);
        ++nBlocks;
    }
    EXPECT_EQ(nBlocks, 84);
    const EmuState state = m_emulator.State();
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(std::memcmp(g_devImages[p - 1].m_music, state.images[std::size_t(p)].data() + emu::MUSIC_OFFSET,
                              emu::MUSIC_SIZE * emu::MUSIC_CHANNELS + emu::OUTPUT_SIZE * emu::OUTPUT_CHANNELS),
                  0)
            << p;
    }
    EXPECT_TRUE(m_boxes.shown.empty());
    std::filesystem::remove(strFile + ".TarviAC1");
}

// Writing all presets: the master switch goes off first, everything follows, and the last two
// frames give the input settings and the master switch back as they were.
TEST_P(ViewOnEitherLink, WritingAllPresetsSendsEverythingBetweenTheMuteAndTheRestore)
{
    ASSERT_TRUE(WaitSynced());
    ASSERT_EQ(g_masterSettings.Get().m_byMasterOn, 1);
    for (int p = 0; p < STORED_PRESETS; ++p)
        std::memset(g_devImages[p].m_out[3].m_group[0].m_by, 0x40 + p, 8);
    m_emulator.ClearLog();
    {
        std::lock_guard lock(g_csLink);
        m_pView->WriteAllPresets();
    }
    EXPECT_EQ(g_masterSettings.Get().m_byMasterOn, 1);
    // The live preset's name, asked for by the read-back, may still go out before the batch.
    std::vector<EmuRequest> before;
    std::vector<EmuRequest> writes;
    ASSERT_TRUE(SettleUntil([&] {
        before.clear();
        writes.clear();
        for (const EmuRequest& r : m_emulator.Log()) {
            if (r.byClass != emu::WRITE)
                continue;
            if (writes.empty() && !(IsWrite(r, emu::BLOCK_SYSTEM, emu::ITEM_MASTER) && r.payload[6] == 0))
                before.push_back(r);
            else
                writes.push_back(r);
        }
        return writes.size() >= 108 && TransferShownOver();
    }));
    for (const EmuRequest& r : before)
        EXPECT_TRUE(IsWrite(r, emu::BLOCK_SYSTEM, emu::ITEM_NAME));
    ASSERT_GE(writes.size(), 108u);
    EXPECT_TRUE(IsWrite(writes[0], emu::BLOCK_SYSTEM, emu::ITEM_MASTER));
    EXPECT_EQ(writes[0].payload[6], 0);
    EXPECT_TRUE(IsWrite(writes[1], emu::BLOCK_SYSTEM, emu::ITEM_ROLES));
    for (std::size_t i = 2; i < 106; ++i)
        EXPECT_FALSE(IsWrite(writes[i], emu::BLOCK_SYSTEM, emu::ITEM_MASTER)) << i;
    EXPECT_TRUE(IsWrite(writes[106], emu::BLOCK_SYSTEM, emu::ITEM_INPUT));
    EXPECT_TRUE(IsWrite(writes[107], emu::BLOCK_SYSTEM, emu::ITEM_MASTER));
    EXPECT_EQ(writes[107].payload[6], 1);
    const EmuState state = m_emulator.State();
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(state.images[std::size_t(p)][emu::OUTPUT_OFFSET + 3 * emu::OUTPUT_SIZE], 0x40 + p - 1) << p;
    EXPECT_EQ(state.master[6], 1);
}

INSTANTIATE_TEST_SUITE_P(Link, ViewOnEitherLink, testing::Values(LinkWay::Usb, LinkWay::Net), LinkWayName);

namespace {
// A processor that holds a reply until the test lets it go (EmuFault::Held): the worker waits for
// it as long as a test waits for what must come.
class ViewWithAHeldReply : public ViewOnLink, public testing::WithParamInterface<LinkWay> {
protected:
    void SetUp() override
    {
        CNetOptions network = GetParam() == LinkWay::Net ? LoopbackNetwork() : NoNetwork();
        network.tcp.receive = kWaitBound;
        Start(GetParam(), true, FastLinkTimeouts(), network);
    }
};
}  // namespace

// The about box opened while the link worker stores a version reply shows the version whole: it
// reads the version under the link lock, which the worker holds from the version read until the
// reply is stored. The processor holds its reply until the box waits for the lock, so a box that
// read without it would show the version forgotten before.
TEST_P(ViewWithAHeldReply, TheAboutBoxReadsTheVersionTheWorkerIsStoring)
{
    ASSERT_TRUE(WaitSynced());
    struct LetGo {
        CProcessorEmulator& emulator;
        ~LetGo()
        {
            emulator.ClearFaults();
            emulator.ReleaseHeld();
        }
    } letGo{m_emulator};
    for (int i = 0; i < 3; ++i) {
        ForgetDeviceVersion();
        m_emulator.InjectFault(EmuFault::Held, 1, EmuRequestOf(BLOCK_SYSTEM, SYS_VERSION));
        {
            std::lock_guard lock(g_csLink);
            m_pView->m_command.AddSendData(MakeReadSystemFrame(SYS_VERSION, 0));
        }
        ASSERT_TRUE(m_emulator.WaitHeld(kWaitBound));  // the worker is in the version read
        auto* pAbout = new CVersionDlg;
        {
            std::jthread reply([this](std::stop_token made) {
                WaitUntil([&] { return made.stop_requested() || LinkLockWaiting() > 0; });
                m_emulator.ReleaseHeld();
            });
            pAbout->Create(m_pFrame);
        }
        EXPECT_EQ(pAbout->FindWindow(WxId(1877))->GetLabel(), "Device version ZIRE-RI1.00");
        pAbout->Destroy();
        // The version is checked again and the current preset read back.
        ASSERT_TRUE(SettleUntil([this] { return QueueCount() == 0; }));
        ASSERT_TRUE(WaitSynced());
    }
}

INSTANTIATE_TEST_SUITE_P(Link, ViewWithAHeldReply, testing::Values(LinkWay::Usb, LinkWay::Net), LinkWayName);

namespace {
// A processor that acknowledges the version read without its version.
class ViewAwaitingAVersion : public ViewOnLink, public testing::WithParamInterface<LinkWay> {
protected:
    void SetUp() override
    {
        m_emulator.InjectFault(EmuFault::BareAck, EMU_ALWAYS, EmuRequestOf(emu::BLOCK_SYSTEM, emu::ITEM_VERSION));
        Start(GetParam());
    }
};

// The handshake's own time with the fixture's link times: its two frames, each with its reply time
// and resends.
std::chrono::milliseconds HandshakeTime(LinkWay way)
{
    const CLinkTimeouts timeouts = FastLinkTimeouts();
    return way == LinkWay::Usb
        ? 2 * 2 * timeouts.usbReplyLimit
        : 2 * CLinkController::NET_MAX_ATTEMPTS * (timeouts.netReplyWindow + timeouts.netReconnectPause);
}
}  // namespace

// Fault mended: a processor that answered the version read with a bare acknowledgement left no
// version to decide, its meter polls kept the link alive, and the transfer window kept the view
// disabled for good: no page button, no Disconnect, no close button. Past the handshake's own time
// (its two frames, each with its reply time and resends) the link ends as a failed connect, with
// its message, and the view is usable again.
TEST_P(ViewAwaitingAVersion, ALinkWithoutItsVersionEndsWithinTheHandshakesTime)
{
    const auto limit = HandshakeTime(GetParam());
    ASSERT_TRUE(SettleUntil([this] {
        for (const EmuRequest& r : m_emulator.Log())
            if (r.byBlock == emu::BLOCK_SYSTEM && r.byIndex == emu::ITEM_VERSION && r.answer == EmuAnswer::Ack)
                return true;
        return false;
    }));
    ASSERT_TRUE(WaitTwoPolls(m_emulator));  // the link lives on
    m_versionClock.Advance(limit.count() - 1);
    PumpPendingEvents();
    EXPECT_TRUE(Connected());
    EXPECT_TRUE(g_pDisplayDlg->IsShown());
    EXPECT_FALSE(m_pView->IsEnabled());
    EXPECT_TRUE(m_boxes.shown.empty());

    m_versionClock.Advance(1);
    ASSERT_TRUE(WaitDisconnected());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Connection failure!"});
    EXPECT_EQ(LampText(), "Not connected devices");
    EXPECT_TRUE(m_pView->IsEnabled());
    EXPECT_FALSE(g_pDisplayDlg->IsShown());
}

// The version wait ends with the version's acceptance: a link whose version was accepted lives on
// however long after the wait's bound, polled, with no message. The wait's clock is moved far
// past the bound, as a long session moves the real one.
TEST_P(ViewOnEitherLink, AnAcceptedLinkOutlivesTheVersionWaitsBound)
{
    ASSERT_TRUE(WaitSynced());
    EXPECT_EQ(m_versionClock.Running(), 0u);  // no wait is left running for a link already accepted
    m_versionClock.Advance(10 * HandshakeTime(GetParam()).count());
    PumpPendingEvents();
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();
    ASSERT_TRUE(Connected()) << "lamp: " << LampText();
    ASSERT_TRUE(WaitTwoPolls(m_emulator));
    EXPECT_TRUE(Connected());
    EXPECT_TRUE(m_pView->IsEnabled());
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Link, ViewAwaitingAVersion, testing::Values(LinkWay::Usb, LinkWay::Net), LinkWayName);

namespace {
// A processor that refuses, falls silent, goes away or answers with a reply of another kind at the
// current preset's output 3.
class ViewOnFailingLink : public ViewOnLink, public testing::WithParamInterface<std::tuple<LinkWay, EmuFault>> {
protected:
    void SetUp() override
    {
        m_emulator.InjectFault(std::get<1>(GetParam()), EMU_ALWAYS, EmuRequestOf(emu::BLOCK_OUTPUT, 3));
        Start(std::get<0>(GetParam()));
    }
};

std::string FailureName(const testing::TestParamInfo<std::tuple<LinkWay, EmuFault>>& info)
{
    const char* szFault = std::get<1>(info.param) == EmuFault::Refuse ? "Refuses"
        : std::get<1>(info.param) == EmuFault::Drop                    ? "FallsSilent"
        : std::get<1>(info.param) == EmuFault::OtherKind               ? "AnswersAnotherKind"
                                                                       : "Disappears";
    return std::string(std::get<0>(info.param) == LinkWay::Usb ? "Usb" : "Net") + szFault;
}
}  // namespace

// The link ends with one connection failure; the PC keeps its own preset (the blocks that did
// arrive are not applied), nothing stays queued and the progress dialog is gone.
TEST_P(ViewOnFailingLink, AFailureMidBatchEndsTheLinkAndKeepsThePcData)
{
    const std::int16_t nDelayBefore = m_pView->m_pData->GetOutData(0)->GetDelay();
    // The batch has reached the failing block. The transfer flag would tell it only for a moment:
    // on a busy machine the link may start and fail within one turn of the event loop.
    ASSERT_TRUE(SettleUntil([this] { return std::ranges::any_of(m_emulator.Log(), EmuRequestOf(emu::BLOCK_OUTPUT, 3)); }));
    ASSERT_TRUE(WaitDisconnected());
    PumpPendingEvents();  // the worker is gone: what it posted is handled, and nothing more comes
    EXPECT_EQ(Texts(), std::vector<std::string>{"Connection failure!"});
    EXPECT_EQ(m_boxes.shown.front().code, 2000);
    EXPECT_EQ(LampText(), "Not connected devices");
    EXPECT_EQ(g_bSynced, 0);
    EXPECT_EQ(g_bTransferring, 0);
    EXPECT_EQ(QueueCount(), 0);
    EXPECT_FALSE(g_pDisplayDlg->IsShown());
    EXPECT_TRUE(m_pView->IsEnabled());
    EXPECT_EQ(m_pView->m_pData->GetOutData(0)->GetDelay(), nDelayBefore);
    EXPECT_TRUE(UsbDevicesInUse().empty());
}

INSTANTIATE_TEST_SUITE_P(Link, ViewOnFailingLink,
                         testing::Combine(testing::Values(LinkWay::Usb, LinkWay::Net),
                                          testing::Values(EmuFault::Refuse, EmuFault::Drop, EmuFault::Close,
                                                          EmuFault::OtherKind)),
                         FailureName);

namespace {
class ViewOnNet : public ViewOnLink {
protected:
    void SetUp() override { Start(LinkWay::Net); }
};

int LostReplies(const CProcessorEmulator& emulator)
{
    int n = 0;
    for (const EmuRequest& r : emulator.Log())
        n += r.answer == EmuAnswer::Silent;
    return n;
}

std::int16_t DelayAt(const EmuState& state, int nOutput)
{
    return Int16At(state.images[0], emu::OUTPUT_OFFSET + std::size_t(nOutput) * emu::OUTPUT_SIZE + OUT_GROUP_BASE * 8 + 4);
}
}  // namespace

// A meter poll whose replies are lost three times in a row is sent again after silent reconnects:
// the window says "Connected" all along, and every edit made meanwhile, queued or only marked as
// changed, reaches the processor, with no new handshake or read-back.
TEST_F(ViewOnNet, EditsMadeWhileRepliesAreLostAllReachTheProcessor)
{
    ASSERT_TRUE(WaitSynced());
    m_emulator.ClearLog();
    const int nConnections = m_pServer->Connections();
    const int nResumed = m_pServer->Resumed();
    constexpr int LOST = CLinkController::NET_MAX_ATTEMPTS - 1;
    m_emulator.InjectFault(EmuFault::Drop, LOST, EmuRequestOf(emu::BLOCK_SYSTEM, emu::ITEM_STATUS));
    bool bAlwaysConnected = true;
    for (int n = 1; n <= LOST; ++n) {
        ASSERT_TRUE(SettleUntil([&] {
            bAlwaysConnected = bAlwaysConnected && Connected();
            return LostReplies(m_emulator) >= n;
        }));
        m_pView->m_pData->GetOutData(n - 1)->SetDelay(static_cast<std::int16_t>(100 + n));
        if (n == 2) {
            g_masterSettings.SetField(&MasterSettings::m_wVolume, 0x1234);
            m_pView->SendSystemItem(SYS_MASTER);
        }
    }
    ASSERT_TRUE(SettleUntil([&] {
        bAlwaysConnected = bAlwaysConnected && Connected();
        const EmuState state = m_emulator.State();
        return DelayAt(state, 0) == 101 && DelayAt(state, 1) == 102 && DelayAt(state, 2) == 103 &&
            state.master[0] == 0x34 && state.master[1] == 0x12;
    }));
    ASSERT_TRUE(WaitTwoPolls(m_emulator));  // a drop or a failure report would come first
    EXPECT_TRUE(bAlwaysConnected && Connected());
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();
    // A reconnect for each lost reply, and one more for a reply slow enough to be taken for lost:
    // each sends the request it gave up on again.
    EXPECT_GE(m_pServer->Connections(), nConnections + LOST);
    EXPECT_EQ(m_pServer->Connections() - nConnections, m_pServer->Resumed() - nResumed);
    for (const EmuRequest& r : m_emulator.Log())
        EXPECT_NE(r.byIndex, emu::ITEM_HELLO);
}

namespace {
class ViewWithConnectButton : public ViewOnLink {
protected:
    // The entries ("text=command") of the menu the connect button opens; none when it opens
    // nothing. whileOpen runs while the menu is open.
    std::vector<std::string> PressConnect(const std::function<void()>& whileOpen = {})
    {
        std::vector<std::string> labels;
        m_pView->SetPopupHandler([&](wxMenu& menu, const wxPoint&) {
            labels = Labels(menu);
            if (whileOpen)
                whileOpen();
        });
        wxWindow* pButton = m_pView->GetDlgItem(1413);
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        m_pView->ProcessWindowEvent(click);
        m_pView->SetPopupHandler({});
        return labels;
    }

    static std::vector<std::string> Labels(wxMenu& menu)
    {
        std::vector<std::string> labels;
        for (wxMenuItem* pItem : menu.GetMenuItems())
            labels.push_back(pItem->GetItemLabelText().utf8_string() + "=" + std::to_string(CtrlId(pItem->GetId())));
        return labels;
    }
};

class ViewOnUsb : public ViewWithConnectButton {
protected:
    void SetUp() override { Start(LinkWay::Usb, false); }
    void ExpectCommandsRefusedInReadBack(bool bRepliesTaken);
};

// The frames the view queued since the last call, taken out of the queue (no worker runs).
std::vector<std::vector<BYTE>> TakeQueued(CKTVCommand& command)
{
    std::lock_guard lock(g_csLink);
    std::vector<std::vector<BYTE>> frames;
    while (CSendData* p = command.GetHead()) {
        frames.emplace_back(p->GetBuffer(), p->GetBuffer() + p->GetLength());
        command.RemoveHead();
    }
    return frames;
}

// A frame from its header bytes (class to length, as hex text) and its payload.
std::vector<BYTE> Frame(const std::string& strHeader, const BYTE* pPayload, std::size_t nLength)
{
    std::vector<BYTE> body = HexBytes(strHeader);
    body.insert(body.end(), pPayload, pPayload + nLength);
    return Framed(body);
}

std::string Hex(const std::vector<BYTE>& bytes)
{
    return HexText(bytes.data(), static_cast<int>(bytes.size()));
}

std::vector<std::string> Hex(const std::vector<std::vector<BYTE>>& frames)
{
    std::vector<std::string> texts;
    for (const auto& f : frames)
        texts.push_back(Hex(f));
    return texts;
}
}  // namespace

// A processor plugged in while nothing is connected is connected at once; pressing the connect
// button while connected disconnects without a message; plugging in again connects again.
TEST_F(ViewOnUsb, APluggedInProcessorIsConnectedAndTheButtonDisconnectsSilently)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    EXPECT_FALSE(m_pView->IsOnline());
    m_hid.Plug(kUsbPath, m_emulator);
    ASSERT_TRUE(WaitSynced());
    EXPECT_TRUE(PressConnect().empty());
    EXPECT_FALSE(m_pView->IsOnline());
    EXPECT_EQ(LampText(), "Not connected devices");
    EXPECT_EQ(dynamic_cast<CXPButton*>(m_pView->GetDlgItem(1413))->CurrentBitmap(), 8753);
    EXPECT_EQ(dynamic_cast<CBitButton*>(m_pView->GetDlgItem(2770))->GetLabel(), "");
    EXPECT_TRUE(UsbDevicesInUse().empty());
    EXPECT_TRUE(m_boxes.shown.empty());

    // The button connects the one free processor again.
    EXPECT_TRUE(PressConnect().empty());
    EXPECT_TRUE(WaitSynced());
}

// The version rule: the product line must match (else silence), the generation too (else the
// range message, empty when only character 6 differs); a refused processor is disconnected and
// its version blanked.
TEST_F(ViewOnUsb, AProcessorOfAnotherGenerationOrProductIsRefused)
{
    struct Case {
        const char* szVersion;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"ZIRE-RI2.00", {" If software version is lower than the device version, only the software at version, "
                         "VOVA_CV2.01 to VOVA_CV2.99, can be connected with this device."}},
        {"ZIRE-RX1.00", {""}},
        {"ZIRF-RI1.00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szVersion);
        m_boxes.shown.clear();
        ForgetDeviceVersion();
        m_emulator.Edit([&](EmuState& s) { s.strVersion = c.szVersion; });
        m_hid.Plug(kUsbPath, m_emulator);
        ASSERT_TRUE(SettleUntil([] {
            std::lock_guard lock(g_csLink);  // the worker stores the version under it
            return g_szDeviceVersion[0] == ' ';
        }));
        ASSERT_TRUE(WaitDisconnected());
        EXPECT_EQ(Texts(), c.texts);
        if (!c.texts.empty()) {
            EXPECT_EQ(m_boxes.shown.front().code, -5);
        }
        EXPECT_EQ(std::string(g_szDeviceVersion, 12), std::string(12, ' '));
        EXPECT_EQ(QueueCount(), 0);
        EXPECT_EQ(g_bSynced, 0);
        m_hid.Unplug(kUsbPath);
        PumpPendingEvents();  // the removal of a processor already let go
    }
}

// Fault mended: a name set while no link was open (here a preset file's title) went to the next
// processor when the window was busy as its link opened: the worker wrote it into the current
// preset right after the version read, before the view had checked the version, so a refused
// processor got it too. Opening a link now drops every mark, and nothing is written before the
// version is accepted: a command given meanwhile (an input choice, a preset stored) is refused
// with a message, and the input shown stays the one the processor has. The window thread is
// held until the processor has answered the handshake and the worker has made two passes more.
TEST_F(ViewOnUsb, NothingSetOfflineIsSentAndNothingIsWrittenBeforeTheVersionIsAccepted)
{
    const auto writes = [this](const std::function<bool(const EmuRequest&)>& which) {
        std::vector<std::string> found;
        for (const EmuRequest& r : m_emulator.Log())
            if (r.byClass == emu::WRITE && which(r))
                found.push_back(HexText(r.bytes.data(), static_cast<int>(r.bytes.size())));
        return found;
    };
    const auto any = [](const EmuRequest&) { return true; };
    // The read-back gives the processor its own live name back once; a mark left from offline
    // would write it again, or write the PC's name.
    const std::vector<std::uint8_t> ownName = {'S', 't', 'a', 'g', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto namesWritten = [this] {
        std::vector<std::vector<std::uint8_t>> names;
        for (const EmuRequest& r : m_emulator.Log())
            if (IsWrite(r, emu::BLOCK_SYSTEM, emu::ITEM_NAME) && r.byPreset == 0)
                names.push_back(r.payload);
        return names;
    };
    // The quick input button checked, which shows the active input (0: none, -1: more than one).
    const auto shownInput = [this] {
        int nShown = 0;
        for (const auto& [nButton, nInput] : {std::pair{IDC_INPUT_HILEVEL, 1}, {IDC_INPUT_PHONE, 2}, {IDC_INPUT_AUX, 3}})
            if (dynamic_cast<CBitButton*>(m_pView->GetDlgItem(nButton))->GetCheck())
                nShown = nShown == 0 ? nInput : -1;
        return nShown;
    };
    // The processor has the input the window shows; its live name is its current preset's.
    const int nProcessorInput = g_nCurInput;
    ASSERT_NE(nProcessorInput, 2);
    ASSERT_EQ(shownInput(), nProcessorInput);
    m_emulator.Edit([](EmuState& s) {
        const InputSettings input = g_inputSettings;
        std::memcpy(s.input.data(), &input, s.input.size());
    });
    m_emulator.Edit([&](EmuState& s) { std::copy(ownName.begin(), ownName.end(), s.images[s.byCurPreset].begin()); });
    m_hid.Plug(kUsbPath, m_emulator);  // connected below, before its arrival is taken
    for (const auto& [szVersion, bAccepted] : {std::pair{"ZIRE-RI1.00", true}, {"ZIRE-RI2.00", false}}) {
        SCOPED_TRACE(szVersion);
        m_emulator.Edit([&](EmuState& s) { s.strVersion = szVersion; });
        m_pView->ShowPresetName("Party");
        m_emulator.ClearLog();
        m_boxes.shown.clear();
        ASSERT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
        EXPECT_EQ(g_bSendName, 0);
        m_pView->SelectMusicInput(2, 1);
        EXPECT_EQ(shownInput(), nProcessorInput);
        EXPECT_EQ(g_nCurInput, nProcessorInput);
        m_pView->WritePreset(3, 0);
        EXPECT_EQ(Texts(), std::vector<std::string>(2, "Connecting to the processor, please wait"));
        ASSERT_TRUE(m_emulator.WaitForRequests(4, kWaitBound));
        EXPECT_EQ(writes(any), std::vector<std::string>{});
        if (bAccepted) {
            ASSERT_TRUE(WaitSynced());
            ASSERT_TRUE(WaitTwoPolls(m_emulator));  // a mark left would go once the read-back is through
            EXPECT_EQ(namesWritten(), std::vector<std::vector<std::uint8_t>>{ownName});
            EXPECT_EQ(shownInput(), nProcessorInput);
            EXPECT_EQ(writes([](const EmuRequest& r) {
                          return r.byPreset == 3 || (r.byBlock == BLOCK_SYSTEM && r.byIndex == SYS_INPUT);
                      }),
                      std::vector<std::string>{});
            m_pView->DisconnectLink();
        } else {
            ASSERT_TRUE(WaitDisconnected());
            EXPECT_EQ(writes(any), std::vector<std::string>{});
        }
    }
}

// Fault mended: a mode button clicked while a new link waited for its processor's version (seconds
// with one that answers slowly) showed the new mode, and its write was dropped; the read-back does
// not read the mode table, so window and processor disagreed for good. Until the version is
// decided the transfer window is up and the view takes no input; a click that arrives anyway is
// refused with a message, and the shown mode stays the processor's. The window thread is held
// from the link's open to the click, so the version cannot be accepted before it.
TEST_F(ViewOnUsb, AModeClickedBeforeTheVersionIsAcceptedIsRefusedAndTheShownModeStaysTheProcessors)
{
    const auto clickMode = [this](int nMode) {
        wxWindow* pButton = m_pView->GetDlgItem(IDC_MODE1 + nMode);
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->ProcessWindowEvent(click);
    };
    // The current mode's button is the one unchecked.
    const auto shownMode = [this] {
        int nShown = -1;
        for (int i = 0; i < 4; ++i)
            if (!dynamic_cast<CXPButton*>(m_pView->GetDlgItem(IDC_MODE1 + i))->GetCheck())
                nShown = nShown == -1 ? i : -2;
        return nShown;
    };
    const auto processorMode = [this] { return int(m_emulator.State().modeTable[64]); };
    m_hid.Plug(kUsbPath, m_emulator);  // connected below, before its arrival is taken
    ASSERT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
    EXPECT_TRUE(g_pDisplayDlg->IsShown());
    EXPECT_FALSE(m_pView->IsEnabled());
    clickMode(2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Connecting to the processor, please wait"});
    EXPECT_EQ(shownMode(), 0);
    ASSERT_TRUE(WaitSynced());
    EXPECT_TRUE(m_pView->IsEnabled());
    EXPECT_EQ(shownMode(), processorMode());

    // Once the version is accepted the mode goes.
    clickMode(2);
    EXPECT_EQ(shownMode(), 2);
    EXPECT_TRUE(SettleUntil([&] { return processorMode() == 2; }));
    EXPECT_EQ(m_boxes.shown.size(), 1u);
}

// An output EQ reset and a factory reset, each given in a new link's read-back: at once after the
// version's acceptance, or (bRepliesTaken) once the view has taken every reply of the read-back but
// its last read's, the processor's roles among them. Each is refused with its message, and the
// window ends showing what the processor holds: nothing but the read-back's live name is written.
void ViewOnUsb::ExpectCommandsRefusedInReadBack(bool bRepliesTaken)
{
    constexpr std::size_t kGain = emu::OUTPUT_OFFSET + 2;  // output 1, band 1
    constexpr int kGainPos = 240;
    m_pView->m_pData->PackAll();
    m_emulator.Edit([](EmuState& s) {
        std::memcpy(s.images[0].data() + emu::OUTPUT_OFFSET, g_liveImage.m_out, sizeof g_liveImage.m_out);
        s.images[0][kGain] = (400 + kGainPos) & 0xFF;
        s.images[0][kGain + 1] = (400 + kGainPos) >> 8;
        s.roles = {1, 7, 0, 0, 0, 0, 0, 0};
    });
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"output EQ reset", [this] { Press(*m_pView->m_pageOutput, OutputDlgIds::IDC_RESET_EQ); }},
        {"factory reset", [this] { m_pView->SendSystemItem(SYS_FACTORY_RESET, 0); }},
    };
    m_hid.Plug(kUsbPath, m_emulator);  // connected below, before its arrival is taken
    m_boxes.answer = IDYES;
    g_nCurOutput = 0;
    for (const auto& [szCommand, give] : commands) {
        SCOPED_TRACE(szCommand);
        ForgetDeviceVersion();
        m_emulator.ClearLog();
        m_boxes.shown.clear();
        for (int i = 0; i < OUTPUT_CHANNELS; ++i)
            m_pView->m_pData->GetOutData(i)->SetRoleOnly(0);
        ASSERT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
        ASSERT_TRUE(AcceptVersionHoldingTheReadBack(*m_pView));
        std::vector<PostedMessage> lastRead;
        if (bRepliesTaken) {
            lastRead = HandleReadBackUpToItsLastRead(*m_pView);
            ASSERT_FALSE(lastRead.empty()) << "the read-back's last read was not answered";
            EXPECT_EQ(m_pView->m_pData->GetOutData(1)->GetRole(), 7);
        }
        give();
        ASSERT_FALSE(m_boxes.shown.empty());
        EXPECT_EQ(m_boxes.shown.back().text, "Connecting to the processor, please wait");
        for (const PostedMessage& msg : lastRead)
            PostMessage(m_pView, msg.nMsg, msg.wParam, msg.lParam);
        ASSERT_TRUE(WaitSynced());
        ASSERT_TRUE(WaitTwoPolls(m_emulator));
        for (const EmuRequest& r : m_emulator.Log())
            EXPECT_TRUE(r.byClass != emu::WRITE || (r.byBlock == emu::BLOCK_SYSTEM && r.byIndex == emu::ITEM_NAME))
                << HexText(r.bytes.data(), static_cast<int>(r.bytes.size()));
        const EmuState processor = m_emulator.State();
        EXPECT_EQ(processor.nWifiResets, 0);
        EXPECT_EQ(Int16At(processor.images[0], kGain), 400 + kGainPos);
        EXPECT_EQ(m_pView->m_pData->GetOutData(0)->GetBand(0)->GetGainPos(), kGainPos);
        m_pView->DisconnectLink();
    }
}

// Fault mended: a command that writes, given in a new link's read-back (seconds with a processor
// that answers slowly) from a question or a dialog open since before, reached the processor behind
// the read-back's reads, whose replies then put the processor's old values in the window: after an
// output EQ reset the window showed the read-back's bands while the processor held flat ones, and
// a factory reset left the window with the values the processor had before it. Each is refused
// now as in the version wait, with its message, and the window ends showing what the processor
// holds. The window thread is held from the version's acceptance to the command, so the read-back's
// end cannot be taken before it.
TEST_F(ViewOnUsb, ACommandGivenInANewLinksReadBackIsRefusedAndTheWindowShowsTheProcessor)
{
    ExpectCommandsRefusedInReadBack(false);
}

// The read-back ends with its last read, not with an earlier reply: a command given once the view
// has taken the processor's settings and every other reply, with the last read still unanswered, is
// refused as at the read-back's start.
TEST_F(ViewOnUsb, ACommandGivenBeforeTheReadBacksLastReadIsTakenIsRefusedAndTheWindowShowsTheProcessor)
{
    ExpectCommandsRefusedInReadBack(true);
}

// The end a closed link's read-back posted, taken only in the next link's read-back, ends nothing:
// the next link goes on connecting, a command given then is refused, and its own read-back ends it.
TEST_F(ViewOnUsb, AReadBackEndLeftByAClosedLinkEndsNotTheNextOnesReadBack)
{
    m_hid.Plug(kUsbPath, m_emulator);  // connected below, before its arrival is taken
    ForgetDeviceVersion();
    ASSERT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
    ASSERT_TRUE(AcceptVersionHoldingTheReadBack(*m_pView));
    const std::optional<PostedMessage> firstEnd = TakeReadBackEnd(*m_pView);
    ASSERT_TRUE(firstEnd) << "the first link's read-back did not end";
    m_pView->DisconnectLink();

    ForgetDeviceVersion();
    m_emulator.ClearLog();
    ASSERT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
    ASSERT_TRUE(AcceptVersionHoldingTheReadBack(*m_pView));
    SendMessage(m_pView, firstEnd->nMsg, firstEnd->wParam, firstEnd->lParam);
    EXPECT_TRUE(m_pView->m_link.IsConnecting());
    EXPECT_TRUE(g_pDisplayDlg->IsShown());
    m_pView->SendSystemItem(SYS_FACTORY_RESET, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Connecting to the processor, please wait"});
    ASSERT_TRUE(WaitSynced());
    ASSERT_TRUE(WaitTwoPolls(m_emulator));
    EXPECT_EQ(m_emulator.State().nWifiResets, 0);
    for (const EmuRequest& r : m_emulator.Log())
        EXPECT_TRUE(r.byClass != emu::WRITE || (r.byBlock == emu::BLOCK_SYSTEM && r.byIndex == emu::ITEM_NAME))
            << HexText(r.bytes.data(), static_cast<int>(r.bytes.size()));
}

// Fault mended: the "Custom" notice the worker posts after the first edit was taken after the link
// had closed: the cleared preset name showed "Custom" offline and the name was marked for the next
// processor.
TEST_F(ViewOnUsb, ACustomNoticeLeftByAClosedLinkChangesNothing)
{
    m_hid.Plug(kUsbPath, m_emulator);
    ASSERT_TRUE(WaitSynced());
    m_pView->m_pData->GetOutData(0)->SetLevel(123);
    // The worker sends the edit, then renames the live preset and posts the notice, which the
    // window has not taken when the link closes.
    ASSERT_TRUE(WaitUntil([this] {
        const EmuImage image = m_emulator.State().images[0];
        return std::string(image.begin(), image.begin() + 6) == "Custom";
    }));
    m_pView->DisconnectLink();
    PumpPendingEvents();
    EXPECT_EQ(dynamic_cast<CBitButton*>(m_pView->GetDlgItem(2770))->GetLabel(), "");
    EXPECT_EQ(g_bSendName, 0);
}

// Unplugging the open processor says so once and leaves nothing connected; unplugging it while
// an update has just sent the apply command does not (the worker opens it again). After an
// update is over, the apply command it last sent no longer hides a removal.
TEST_F(ViewOnUsb, UnpluggingTheProcessorIsReportedUnlessAnUpdateExpectsIt)
{
    m_hid.Plug(kUsbPath, m_emulator);
    ASSERT_TRUE(WaitSynced());
    g_nLastFwCommand = FW_HEX_APPLY;  // left from an update that has ended
    m_hid.Unplug(kUsbPath);
    ASSERT_TRUE(WaitDisconnected());
    PumpPendingEvents();  // the worker is gone: what it posted is handled, and nothing more comes
    EXPECT_EQ(Texts(), std::vector<std::string>{"Connection failure!"});
    EXPECT_EQ(LampText(), "Not connected devices");
    EXPECT_TRUE(UsbDevicesInUse().empty());

    m_boxes.shown.clear();
    m_hid.Plug(kUsbPath, m_emulator);
    ASSERT_TRUE(WaitSynced());
    g_bUpdating = 1;  // an update that just sent the apply command
    g_nLastFwCommand = FW_HEX_APPLY;
    PostDeviceChange(GetWndHandle(m_pView), DBT_DEVICEREMOVECOMPLETE, kUsbPath);
    PumpPendingEvents();  // the removal is handled: the link must not end
    EXPECT_TRUE(m_pView->IsOnline());
    EXPECT_EQ(g_bUsbOpen, 0);
    EXPECT_TRUE(m_boxes.shown.empty());
    g_bUpdating = 0;
}

// With nothing free and no network there is nothing to open; with two free processors and the
// network reachable the button offers both and the address; one choice connects it.
TEST_F(ViewOnUsb, TheConnectButtonOffersWhatCanBeOpened)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    EXPECT_TRUE(PressConnect().empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{"No connection can be opened"});

    CProcessorEmulator second;
    m_hid.SetNotifyWnd(0);  // plugged without an arrival: the button must find them
    m_hid.Plug(kUsbPath, m_emulator);
    m_hid.Plug(kUsbPath2, second);
    // The link check finds no adapter here and would clear the reachable flag set below.
    m_pView->m_netSocket.StopLinkCheck(1);
    m_pView->m_netSocket.m_bReachable = 1;
    EXPECT_EQ(PressConnect(), (std::vector<std::string>{"USB1=6600", "USB2=6601", "10.10.100.254=733"}));

    // One free processor and the network: the connect menu, its network entry titled WIFI.
    g_knownUsbPaths.clear();
    m_pView->OnConnectUsbChoice(6600);  // no list any more: nothing happens
    EXPECT_FALSE(m_pView->IsOnline());
    m_hid.Unplug(kUsbPath2);
    EXPECT_EQ(PressConnect(), (std::vector<std::string>{"USB=732", "WIFI=733"}));
    m_pView->m_netSocket.m_bReachable = 0;
    m_pView->OnConnectUsbChoice(6600);
    EXPECT_TRUE(WaitSynced());
    m_boxes.shown.clear();
    EXPECT_TRUE(PressConnect().empty());  // disconnects

    // The menu's USB entry that fails leaves no link type behind: the network may connect next.
    m_hid.DenyAccess(kUsbPath, EMU_ALWAYS);
    m_pView->OnConnectMenuUsb();
    EXPECT_EQ(g_nLinkType, LINK_NONE);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, g_strUsbAccessEn);
}

// The pop-up is made while nothing is connected; while it is open the view connects a processor
// plugged in by itself. Choosing the other processor then changes nothing: the link stays with
// the first, nothing reaches the second, no message. The first is let go at the disconnect, for
// this copy and any other, and the second can be chosen then.
TEST_F(ViewOnUsb, AUsbChoiceAfterTheViewConnectedByItselfChangesNothing)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    CProcessorEmulator second;
    m_hid.SetNotifyWnd(0);  // plugged without an arrival: the button finds them
    m_hid.Plug(kUsbPath, m_emulator);
    m_hid.Plug(kUsbPath2, second);
    m_hid.DelayOpen(kUsbPath2, 200ms);  // the worker makes its passes while the choice would open it
    const auto usbPath = [] {
        std::lock_guard lock(g_csLink);
        return g_strUsbDevicePath;
    };
    EXPECT_EQ(PressConnect([&] {
                  PostDeviceChange(GetWndHandle(m_pView), DBT_DEVICEARRIVAL, kUsbPath);
                  ASSERT_TRUE(WaitSynced());
                  Command(m_pView, 6601);
              }),
              (std::vector<std::string>{"USB1=6600", "USB2=6601"}));
    EXPECT_TRUE(WaitTwoPolls(m_emulator));  // still polled, and what the choice posted is handled
    EXPECT_TRUE(Connected());
    EXPECT_EQ(usbPath(), kUsbPath);
    EXPECT_EQ(m_hid.OpenCount(kUsbPath2), 0);
    EXPECT_TRUE(second.Log().empty());
    EXPECT_EQ(UsbDevicesInUse(), std::vector<std::string>{kUsbPath});
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();

    EXPECT_TRUE(PressConnect().empty());  // disconnects
    EXPECT_TRUE(UsbDevicesInUse().empty());
    EXPECT_TRUE(CUsbInUseList().IsFree(kUsbPath));  // another copy may take it

    EXPECT_EQ(PressConnect([this] { Command(m_pView, 6601); }), (std::vector<std::string>{"USB1=6600", "USB2=6601"}));
    ASSERT_TRUE(WaitSynced());
    EXPECT_EQ(usbPath(), kUsbPath2);
    EXPECT_FALSE(second.Log().empty());
    EXPECT_EQ(UsbDevicesInUse(), std::vector<std::string>{kUsbPath2});
    EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();
    EXPECT_TRUE(PressConnect().empty());  // the second processor is let go before it goes
    m_hid.Unplug(kUsbPath2);
}

namespace {
// The processor on the network, and USB processors the test plugs.
class ViewOnNetAndUsb : public ViewWithConnectButton {
protected:
    void SetUp() override
    {
        Start(LinkWay::Net);
        m_hid.SetNotifyWnd(0);  // plugged without an arrival: the button finds them
    }
};
}  // namespace

// A USB choice, from the connect menu or the pop-up, made after the network link opened by
// itself while the menu was open, changes nothing: the network link stays, with its link type, no
// USB processor is opened, and the connect button closes the network link.
TEST_F(ViewOnNetAndUsb, AUsbChoiceAfterTheNetworkConnectedByItselfChangesNothing)
{
    struct Case {
        const char* name;
        int nProcessors;
        std::vector<std::string> labels;
        int nChoice;
    };
    const Case cases[] = {
        {"the connect menu's USB entry", 1, {"USB=732", "WIFI=733"}, 732},
        {"the pop-up's first processor", 2, {"USB1=6600", "USB2=6601", "127.0.0.1=733"}, 6600},
    };
    CProcessorEmulator usb[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitSynced());
        for (int i = 0; i < c.nProcessors; ++i)
            m_hid.Plug(i == 0 ? kUsbPath : kUsbPath2, usb[i]);
        EXPECT_TRUE(PressConnect().empty());  // disconnects
        // The link check would connect the network again at any moment: here it does so while
        // the menu is open.
        m_pView->m_netSocket.StopLinkCheck(1);
        m_pView->m_netSocket.m_bReachable = 1;
        EXPECT_EQ(PressConnect([&] {
                      PostMessage(m_pView, WM_NET_AVAILABLE, 0, 0);
                      ASSERT_TRUE(WaitSynced());
                      Command(m_pView, c.nChoice);
                  }),
                  c.labels);
        EXPECT_TRUE(WaitTwoPolls(m_emulator));  // still polled, and what the choice posted is handled
        EXPECT_TRUE(Connected());
        EXPECT_EQ(g_nLinkType, LINK_NET);
        EXPECT_EQ(m_hid.OpenCount(kUsbPath) + m_hid.OpenCount(kUsbPath2), 0);
        EXPECT_TRUE(UsbDevicesInUse().empty());
        EXPECT_TRUE(m_boxes.shown.empty()) << Texts().front();

        EXPECT_TRUE(PressConnect().empty());  // disconnects
        EXPECT_FALSE(m_pView->m_netSocket.IsOpen());
        EXPECT_EQ(g_bNetLink, 0);
        EXPECT_EQ(g_nLinkType, LINK_NONE);
        for (int i = 0; i < c.nProcessors; ++i)
            m_hid.Unplug(i == 0 ? kUsbPath : kUsbPath2);
        PostMessage(m_pView, WM_NET_AVAILABLE, 0, 0);  // the network connects again
    }
}

// Each device-state command queues exactly its frames, in order, byte for byte (headers from
// the protocol: class, device 1, preset, block, index, group, link, 0, length); with no link it
// queues nothing.
TEST_F(ViewOnUsb, DeviceStateCommandsQueueTheirFramesByteForByte)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    CKTVCommand& command = m_pView->m_command;
    CKTV_Data& data = *m_pView->m_pData;
    const std::string kMasterOff = "A1 01 00 09 05 00 00 00 0800 3C 00 00 00 00 00 00 00";
    const std::string kMasterOn = "A1 01 00 09 05 00 00 00 0800 3C 00 00 00 00 00 01 00";
    const auto framed = [](const std::string& strBody) { return Hex(Framed(HexBytes(strBody))); };
    const auto block = [](int nBlock, int nChannel, int nLink) {
        const bool bMusic = nBlock == BLOCK_MUSIC;
        const BYTE* pBlock = bMusic ? g_liveImage.m_music[nChannel].m_group[0].m_by : g_liveImage.m_out[nChannel].m_group[0].m_by;
        char szHeader[64];
        std::snprintf(szHeader, sizeof szHeader, "A1 01 00 %02X %02X 00 %02X 00 %s", nBlock, nChannel, nLink,
                      bMusic ? "2001" : "2801");
        return Hex(Frame(szHeader, pBlock, bMusic ? sizeof(MusicBlock) : sizeof(OutputBlock)));
    };

    // Without a link nothing is queued.
    m_pView->SendMusicChannelBlock(3);
    m_pView->SendSystemItem(SYS_MODE_TABLE, 0);
    m_pView->SetMasterItemPending(1);
    EXPECT_EQ(g_bSendMaster, 0);
    EXPECT_TRUE(TakeQueued(command).empty());

    m_pView->m_link.m_bOnline = 1;  // a link without a worker: the queue stays as filled
    g_nLinkType = LINK_USB;

    // Mode 2 (button "2"): the whole mode table with the mode in byte 64; the same mode again
    // sends nothing.
    wxWindow* pMode2 = m_pView->GetDlgItem(2067);
    wxCommandEvent click(wxEVT_BUTTON, pMode2->GetId());
    m_pView->ProcessWindowEvent(click);
    m_pView->ProcessWindowEvent(click);
    {
        const auto frames = TakeQueued(command);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(reinterpret_cast<const BYTE*>(&g_modeTable)[64], 1);
        EXPECT_EQ(Hex(frames[0]),
                  Hex(Frame("A1 01 00 09 40 00 00 00 4200", reinterpret_cast<const BYTE*>(&g_modeTable), 66)));
    }

    // Input "Phone" while the processor reports no active input: item 5 first, then item 2.
    g_masterSettings.SetField(&MasterSettings::m_byNoInput, 1);
    wxCommandEvent phone(wxEVT_BUTTON, m_pView->GetDlgItem(2827)->GetId());
    m_pView->ProcessWindowEvent(phone);
    EXPECT_EQ(Hex(TakeQueued(command)), (std::vector<std::string>{framed(kMasterOn), framed("A1 01 00 09 02 00 00 00 0800 02 00 03 00 FF 00 00 02")}));

    // Music input 3 again: master off, its basic group switched off, the block, the basic group
    // with the switch back, master on.
    CMusic_InData& music = *data.GetMusicData(3);
    music.SetOn(1);
    music.SetPolarity(1);
    music.SetDelay(0x0102);
    music.SetLevel(0x0304);
    g_liveImage.m_music[3].m_group[MUSIC_GROUP_BASE].m_by[0] = 0x55;  // the processor's byte stays
    m_pView->SendMusicChannelBlock(3);
    {
        const auto frames = TakeQueued(command);
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(Hex(frames[0]), framed(kMasterOff));
        EXPECT_EQ(Hex(frames[1]), framed("A1 01 00 03 03 1F 00 00 0800 55 01 01 00 02 01 04 03"));
        EXPECT_EQ(frames[2].size(), 16u + 288u);
        EXPECT_EQ(Hex(std::vector<BYTE>(frames[2].begin(), frames[2].begin() + 14)), "6B 6B 6B EE A1 01 00 03 03 00 00 00 20 01");
        EXPECT_EQ(frames[2][14 + MUSIC_GROUP_BASE * 8 + 3], 0);  // the block went with the channel off
        EXPECT_EQ(Hex(frames[3]), framed("A1 01 00 03 03 1F 00 00 0800 55 01 01 01 02 01 04 03"));
        EXPECT_EQ(Hex(frames[4]), framed(kMasterOn));
        EXPECT_EQ(music.GetOn(), 1);
        EXPECT_EQ(music.GetBaseChanged(), 0);
    }

    // Output 4 again: no master bracket.
    m_pView->SendOutputChannelBlock(4);
    {
        const auto frames = TakeQueued(command);
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0][8], 4);
        EXPECT_EQ(frames[0][9], OUT_GROUP_BASE);
        EXPECT_EQ(frames[0][14], 0);  // switched off
        EXPECT_EQ(Hex(std::vector<BYTE>(frames[1].begin(), frames[1].begin() + 14)), "6B 6B 6B EE A1 01 00 04 04 00 00 00 28 01");
        EXPECT_EQ(frames[1][14 + OUT_GROUP_BASE * 8], 0);  // the block went with the output off
        EXPECT_EQ(frames[2][14], 1);  // and back on
    }

    // A speaker role for output 2: the roles item and its crossover inside the bracket.
    g_roleStates.m_byOutRole[2] = 7;
    g_byDevRoles[2] = 7;
    m_pView->SendOutputRoles(2, 0);
    {
        const auto frames = TakeQueued(command);
        ASSERT_EQ(frames.size(), 4u);
        EXPECT_EQ(Hex(frames[0]), framed(kMasterOff));
        EXPECT_EQ(Hex(frames[1]), framed("A1 01 00 09 06 00 00 00 0800 06 0C 07 12 16 17 00 00"));
        EXPECT_EQ(Hex(frames[2]), Hex(Frame("A1 01 00 04 02 20 00 00 0800",
                                            g_liveImage.m_out[2].m_group[OUT_GROUP_CROSSOVER].m_by, 8)));
        EXPECT_EQ(data.GetOutData(2)->GetRole(), 7);
        EXPECT_EQ(Hex(frames[3]), framed(kMasterOn));
    }

    // Pasting into a tweeter: a high-pass below 1000 Hz becomes 1000 Hz and a low-pass below
    // 1000 Hz 20000 Hz; the block goes inside the bracket.
    {
        CrossoverGroup g;
        data.GetOutData(0)->GetCrossoverGroup(g);
        g.m_wHpfFreq = 500;
        g.m_wLpfFreq = 800;
        g.m_byHpfSlope = 8;
        data.GetOutData(0)->SetCrossoverGroup(g);
    }
    g_roleStates.m_byOutRole[1] = 7;
    m_pView->PasteOutputChannel(0, 1);
    {
        CrossoverGroup g;
        data.GetOutData(1)->GetCrossoverGroup(g);
        EXPECT_EQ(g.m_wHpfFreq, 1000);
        EXPECT_EQ(g.m_wLpfFreq, 20000);
        const auto frames = TakeQueued(command);
        EXPECT_EQ(Hex(frames), (std::vector<std::string>{framed(kMasterOff), block(BLOCK_OUTPUT, 1, 0), framed(kMasterOn)}));
    }

    // Linking left and right with two pairs in use: two blocks between the bracket, the targets
    // linked to their sources.
    for (auto& pair : g_lrPairsLeftFirst)
        pair = {0, 0, 0};
    g_lrPairsLeftFirst[0] = {0, 1, 1};
    g_lrPairsLeftFirst[2] = {4, 5, 1};
    g_nCurOutput = 5;
    EXPECT_EQ(m_pView->LinkOutputPairs(0), 1);
    EXPECT_EQ(g_outLinks.m_nGroup[1], 0);
    EXPECT_EQ(g_outLinks.m_nGroup[5], 4);
    EXPECT_EQ(Hex(TakeQueued(command)), (std::vector<std::string>{framed(kMasterOff), block(BLOCK_OUTPUT, 1, 1),
                                                                   block(BLOCK_OUTPUT, 5, 1), framed(kMasterOn)}));
    EXPECT_EQ(m_pView->LinkOutputPairs(2), 0);  // not a direction
    EXPECT_TRUE(TakeQueued(command).empty());

    // Resetting the bands of an output resets the output linked to it too.
    m_pView->ResetLinkedOutputFreqs(5);
    EXPECT_EQ(Hex(TakeQueued(command)), (std::vector<std::string>{framed(kMasterOff), block(BLOCK_OUTPUT, 5, 1),
                                                                   block(BLOCK_OUTPUT, 4, 1), framed(kMasterOn)}));
    m_pView->UnlinkAllOutputs();
    EXPECT_EQ(g_outLinks.m_nGroup[5], 5);
    EXPECT_TRUE(TakeQueued(command).empty());

    m_pView->ResetMusicChannelFreqs(2);
    EXPECT_EQ(Hex(TakeQueued(command)), (std::vector<std::string>{framed(kMasterOff), block(BLOCK_MUSIC, 2, 0), framed(kMasterOn)}));

    // Deleting the current stored preset: its name, then "no current preset".
    std::memcpy(g_devImages[2].m_szName, "Stage\0\0\0\0\0\0\0\0\0\0\0", 16);
    g_byCurPreset = 3;
    m_pView->SendPresetNameAndClearCurrent(3);
    EXPECT_EQ(Hex(TakeQueued(command)),
              (std::vector<std::string>{framed("A1 01 03 09 00 00 00 00 1000 53 74 61 67 65 00 00 00 00 00 00 00 00 00 00 00"),
                                        framed("A1 01 00 09 34 00 00 00 0100 00")}));

    // The factory reset waits long for its answer and shows the progress in its own mode.
    m_pView->SendSystemItem(SYS_FACTORY_RESET, 0);
    {
        std::lock_guard lock(g_csLink);
        ASSERT_NE(command.GetHead(), nullptr);
        EXPECT_EQ(command.GetHead()->IsLongWait(), 1);
    }
    EXPECT_EQ(Hex(TakeQueued(command)), std::vector<std::string>{framed("A1 01 00 09 41 00 00 00 0800 00 00 00 00 00 00 00 00")});
    EXPECT_EQ(g_bTransferring, 1);
    EXPECT_TRUE(g_pDisplayDlg->IsShown());
    EXPECT_TRUE(g_pDisplayDlg->IsFactoryReset());

    m_pView->SetMasterItemPending(1);
    EXPECT_EQ(g_bSendMaster, 1);
    m_pView->m_link.m_bOnline = 0;
    g_nLinkType = LINK_NONE;
    g_pDisplayDlg->HideTransfer();
}

// The title of a one-preset file as the preset name: at most 13 bytes of the processor's code
// page (12 when a two-byte character would be cut); only its ASCII part goes to the processor,
// "Custom" when there is none.
TEST_F(ViewOnUsb, AFileTitleBecomesThePresetName)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    struct Case {
        const char* szTitle;
        const char* szShown;
        const char* szDevice;
    };
    const Case cases[] = {
        {"Party", "Party", "Party"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", "ABCDEFGHIJKLM"},  // byte 11 ASCII: the 13th byte is not shown
        {"ABCDEFGHIJK大厅", "ABCDEFGHIJK大", "ABCDEFGHIJK"},  // byte 11 is a lead byte: 13 bytes
        {"ABCDEFGHIJKL大", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // half a character is never shown
        {"大厅", "大厅", "Custom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szTitle);
        m_pView->ShowPresetName(c.szTitle);
        auto* pButton = dynamic_cast<CBitButton*>(m_pView->GetDlgItem(2770));
        EXPECT_EQ(pButton->GetLabel(), wxString::FromUTF8(c.szShown));
        EXPECT_TRUE(pButton->GetCheck());
        EXPECT_EQ(std::string(g_liveImage.m_szName), c.szDevice);
        EXPECT_EQ(g_bSendName, 1);
    }
}

// Receiving the output roles while the output map is locked unlocks it; a repeated role is
// cleared and the corrected roles go back to the processor.
TEST_F(ViewOnUsb, ReceivedRolesUnlockTheOutputMapAndLoseRepeats)
{
    ASSERT_TRUE(SettleShown(*m_pFrame));
    m_emulator.Edit([](EmuState& s) { s.roles = {6, 6, 15, 18, 22, 23, 0, 0}; });
    g_bOutMapLocked = 1;
    m_hid.Plug(kUsbPath, m_emulator);
    ASSERT_TRUE(WaitSynced());
    EXPECT_EQ(g_bOutMapLocked, 0);
    EXPECT_EQ(g_byDevRoles[1], 0);
    EXPECT_EQ(g_roleStates.m_byOutRole[1], 0);
    EXPECT_TRUE(SettleUntil([this] { return m_emulator.State().roles[1] == 0; }));
}
