/*
 * Tests for the program's stand-alone dialogs: the message box's buttons, answers, captions and
 * self-closing; how messages reach it from the link code and from other threads; the exit prompt,
 * about box and warning; the transfer display; and the data monitor. Most tests pass a callback to
 * RunModal, which inspects the open dialog and then answers it. Timed behaviour runs on a
 * CManualTimerClock, so time moves only when a test calls Advance. g_bChinese, g_bTransferring,
 * g_pProgramDlg and the message box handler are globals, so each test that sets one puts it back
 * before it ends.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <cstring>
#include <functional>
#include <thread>

#include "app/MessageBox.h"
#include "app/MsgBox.h"
#include "app/SaveDataDlg.h"
#include "app/VersionDlg.h"
#include "app/WarnDlg.h"
#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "link/DisplayDlg.h"
#include "link/LinkState.h"
#include "link/LockDataDlg.h"
#include "model/DataDefine.h"
#include "model/StdAfx.h"
#include "platform/MessageBox.h"
#include "tests/support/ModalAnswer.h"
#include "tests/ui/ManualTimerClock.h"
#include "tests/ui/UiTestUtil.h"

namespace {
// Callers pass the template's numbers (1 for OK, 2 for Cancel), which WxId maps to the dialog's
// window ids. The lookup result is dereferenced at once, so the number must name a child of the
// dialog.
bool Shown(wxDialog& dlg, int nId)
{
    return dlg.FindWindow(WxId(nId))->IsShown();
}

// Shared base for these tests. Tests switch g_bChinese to 1, so it is reset after each one.
// Pending events are pumped so that destroyed windows and leftover CallAfter work finish before
// the next test starts.
class Dialogs : public testing::Test {
protected:
    void TearDown() override
    {
        g_bChinese = 0;
        PumpPendingEvents();
    }
};
}  // namespace

TEST_F(Dialogs, MessageBoxButtonsAndAnswersByType)
{
    struct Case {
        unsigned nType;
        Answer answer;
        int nResult;
        bool bOkShown, bCancelShown;
        const char* szOk;  // labels of the shown buttons, English then Chinese
        const char* szCancel;
        const char* szOkCn;
        const char* szCancelCn;
    };
    // Each row pairs a box type and a simulated answer with the expected return value. For
    // example, MB_OK answered with Escape still returns IDOK, MB_YESNO answered with Escape
    // returns IDNO, and MB_CANCELONLY hides OK and turns Enter into IDCANCEL.
    const Case cases[] = {
        {MB_OK, Answer::Button1, IDOK, true, false, "OK", "Cancel", "确定", "取消"},
        {MB_OK, Answer::Escape, IDOK, true, false, "OK", "Cancel", "确定", "取消"},
        {MB_OK, Answer::Enter, IDOK, true, false, "OK", "Cancel", "确定", "取消"},
        {MB_OKCANCEL, Answer::Button1, IDOK, true, true, "OK", "Cancel", "确定", "取消"},
        {MB_OKCANCEL, Answer::Button2, IDCANCEL, true, true, "OK", "Cancel", "确定", "取消"},
        {MB_OKCANCEL, Answer::CloseBox, IDCANCEL, true, true, "OK", "Cancel", "确定", "取消"},
        {MB_YESNO, Answer::Button1, IDYES, true, true, "YES", "NO", "是", "否"},
        {MB_YESNO, Answer::Enter, IDYES, true, true, "YES", "NO", "是", "否"},
        {MB_YESNO, Answer::Escape, IDNO, true, true, "YES", "NO", "是", "否"},
        {MB_YESNO, Answer::Button2, IDNO, true, true, "YES", "NO", "是", "否"},
        {MB_CANCELONLY, Answer::Button2, IDCANCEL, false, true, "OK", "Quit", "确定", "退出"},
        {MB_CANCELONLY, Answer::Enter, IDCANCEL, false, true, "OK", "Quit", "确定", "退出"},
        // An icon flag changes nothing: the buttons and answers of the type stand.
        {MB_OK | MB_ICONSTOP, Answer::Enter, IDOK, true, false, "OK", "Cancel", "确定", "取消"},
        {MB_YESNO | 0x20, Answer::Button1, IDYES, true, true, "YES", "NO", "是", "否"},
        // Types the program does not use keep the template's buttons: OK 1, Cancel 2.
        {3, Answer::Button1, IDOK, true, true, "OK", "Cancel", "OK", "Cancel"},
        {3, Answer::Escape, IDCANCEL, true, true, "OK", "Cancel", "OK", "Cancel"},
    };
    for (bool bChinese : {false, true}) {
        // g_bChinese is assigned the bool, so it holds 0 or 1.
        g_bChinese = bChinese;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.nType << " answer " << int(c.answer) << " chinese " << bChinese);
            // Code 0 keeps the caption passed here, as MessageBoxCaptionsByCode shows.
            CMessageBox box("text", c.nType, "Tarvi", 0);
            const int nResult = RunModal<CMessageBox>(box, [&](CMessageBox& dlg) {
                EXPECT_EQ(Shown(dlg, 1), c.bOkShown);
                EXPECT_EQ(Shown(dlg, 2), c.bCancelShown);
                // Only the labels of shown buttons are checked, so the Cancel columns of the MB_OK
                // rows are never read.
                if (c.bOkShown) {
                    EXPECT_EQ(Label(dlg, 1), wxString::FromUTF8(bChinese ? c.szOkCn : c.szOk));
                }
                if (c.bCancelShown) {
                    EXPECT_EQ(Label(dlg, 2), wxString::FromUTF8(bChinese ? c.szCancelCn : c.szCancel));
                }
                Give(dlg, c.answer);
            });
            EXPECT_EQ(nResult, c.nResult);
        }
    }
}

TEST_F(Dialogs, MessageBoxOneButtonIsCentred)
{
    for (unsigned nType : {MB_OK, MB_CANCELONLY}) {
        CMessageBox box("text", nType, "Tarvi", 0);
        RunModal<CMessageBox>(box, [&](CMessageBox& dlg) {
            wxWindow* pButton = dlg.FindWindow(nType == MB_OK ? wxID_OK : wxID_CANCEL);
            const int nLeft = pButton->GetPosition().x;
            // GetRight is the last pixel inside the button, so the extra 1 turns nRight into the
            // gap to the client edge. The tolerance of 1 allows an odd pixel left over when the
            // width does not split evenly.
            const int nRight = dlg.GetClientSize().x - pButton->GetRect().GetRight() - 1;
            EXPECT_NEAR(nLeft, nRight, 1);
            Give(dlg, Answer::Escape);
        });
    }
}

TEST_F(Dialogs, MessageBoxCaptionsByCode)
{
    struct Case {
        int nCode;
        const char* szEnglish;
        const char* szChinese;
        bool bCloses;
    };
    // Codes -2 to -5 give a fixed caption in either language. 2000 and 2001 follow the language
    // and close by themselves. 5000 keeps the caller's caption but still closes. 0 and -7 keep the
    // caption and stay open.
    const Case cases[] = {
        {0, "Tarvi", "Tarvi", false},
        {-2, "提示", "提示", false},
        {-3, "Prompting", "Prompting", false},
        {-4, "警告", "警告", false},
        {-5, "Warning", "Warning", false},
        {2000, "Prompting", "提示", true},
        {2001, "Warning", "警告", true},
        {5000, "Tarvi", "Tarvi", true},
        {-7, "Tarvi", "Tarvi", false},  // a negative code never closes the box
    };
    // A box that closes itself does so on a clock that stands still here, so it is still open
    // however long it takes to show.
    CManualTimerClock clock;
    for (bool bChinese : {false, true}) {
        g_bChinese = bChinese;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << c.nCode << " chinese " << bChinese);
            CMessageBox box("text", MB_OK, "Tarvi", c.nCode);
            RunModal<CMessageBox>(box, [&](CMessageBox& dlg) {
                EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8(bChinese ? c.szChinese : c.szEnglish));
                // Each box is then answered with Escape, so a self-closing box ends the same way
                // as the others.
                EXPECT_EQ(dlg.IsClosingByItself(), c.bCloses);
                Give(dlg, Answer::Escape);
            });
        }
    }
}

TEST_F(Dialogs, MessageBoxWithCode2001ClosesItselfAfterTwoSecondsAsItsCancelAnswer)
{
    for (unsigned nType : {MB_OK, MB_YESNO}) {
        CManualTimerClock clock;
        CMessageBox box("Connection failure!", nType, "Tarvi", 2001);
        // CallAfter runs inside DoModal's event loop, so the clock advances while the box is
        // modal. At exactly 2000 ms the box is still open, and one millisecond later it has
        // closed.
        wxTheApp->CallAfter([&] {
            clock.Advance(2000);
            EXPECT_TRUE(box.IsModal());
            clock.Advance(1);
            EXPECT_FALSE(box.IsModal());
        });
        // The self-close gives the type's cancel answer: IDOK for MB_OK, which has no other
        // button, and IDNO for MB_YESNO.
        EXPECT_EQ(box.DoModal(), nType == MB_OK ? IDOK : IDNO);
    }
}

TEST_F(Dialogs, SetMessageUsesTheProgramsTitle)
{
    CMessageBox box;
    // A box built empty and filled by SetMessage with code 0 takes the caption "Tarvi", which is
    // not among the passed arguments.
    box.SetMessage("text", MB_OK, 0, 0);
    RunModal<CMessageBox>(box, [](CMessageBox& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Tarvi");
        Give(dlg, Answer::Button1);
    });
}

TEST_F(Dialogs, MessagesOfTheLinkCodeReachTheMessageBox)
{
    // Routes the link code's message calls to CMessageBox. The caption argument "ignored" is
    // overridden by code -3, which gives "Prompting".
    InstallMessageBox();
    wxTheApp->CallAfter([] {
        CMessageBox* pBox = CMessageBox::GetActive();
        // A failed ASSERT here only leaves the lambda. The box would then stay unanswered, and the
        // test would not return.
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->GetTitle(), "Prompting");
        Give(*pBox, Answer::Button1);
    });
    EXPECT_EQ(ShowMessage(nullptr, "Whether Restore All EQ?", "ignored", MB_YESNO, 0, -3), IDYES);
    // Clears the handler so later tests do not route messages through it.
    SetMessageBoxHandler(nullptr);
}

// A box asked for on another thread returns at once, unanswered, and shows on the UI thread.
TEST_F(Dialogs, AMessageFromAnotherThreadShowsLaterOnTheUiThread)
{
    InstallMessageBox();
    int nAnswer = 0;
    // The call is made and joined off the UI thread, so it returns IDNO unanswered. No box is
    // active yet, because showing it waits for the UI thread's event loop.
    std::thread([&] { nAnswer = AfxMessageBox("Connection failure!", MB_YESNO, CAPTION_PROMPT_EN); }).join();
    EXPECT_EQ(nAnswer, IDNO);
    EXPECT_EQ(CMessageBox::GetActive(), nullptr);
    wxString strShown;
    wxTheApp->CallAfter([&strShown] {
        CMessageBox* pBox = CMessageBox::GetActive();
        ASSERT_NE(pBox, nullptr);
        // 1001 is the child that holds the message text.
        strShown = pBox->GetDlgItem(1001)->GetLabel();
        Give(*pBox, Answer::Button1);
    });
    // SettleUntil keeps pumping events until the deferred box has shown and been read.
    EXPECT_TRUE(SettleUntil([&] { return !strShown.empty(); }));
    EXPECT_EQ(strShown, "Connection failure!");
    SetMessageBoxHandler(nullptr);
}

TEST_F(Dialogs, TimedMessageIsAnsweredAfterASecond)
{
    InstallMessageBox();
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "owner");
    auto* pTimed = new CMsgBox;
    // The box is created twice on the same owner. Afterwards it still carries the fixed window
    // name and stays hidden until a message is shown.
    pTimed->CreateHidden(pFrame);
    pTimed->CreateHidden(pFrame);
    EXPECT_EQ(pTimed->GetName(), "{62BAB41D-B6BB-402C-89EF-5B86830DF68C}");
    EXPECT_FALSE(pTimed->IsShown());
    CManualTimerClock clock;
    wxTheApp->CallAfter([&clock] {
        // At 999 ms a box is still active, and at 1000 ms it answers itself, so ShowTimedMessage
        // returns only once the second has passed. No box is active afterwards.
        clock.Advance(999);
        EXPECT_NE(CMessageBox::GetActive(), nullptr);
        clock.Advance(1);
    });
    pTimed->ShowTimedMessage("Load WIFI factory default success");
    EXPECT_EQ(CMessageBox::GetActive(), nullptr);
    SetMessageBoxHandler(nullptr);
    delete pFrame;
}

TEST_F(Dialogs, ExitPromptAnswersSaveLeaveOrStay)
{
    struct Case {
        int nButton;  // 0: Escape
        int nResult;
    };
    // 0 stands for Escape, which gives IDCANCEL, the same result as button 2. Button 2790 is No.
    for (const Case& c : {Case{1, IDYES}, Case{2790, IDNO}, Case{2, IDCANCEL}, Case{0, IDCANCEL}}) {
        SCOPED_TRACE(c.nButton);
        CSaveData_Dlg dlg;
        const int nResult = RunModal<CSaveData_Dlg>(dlg, [&](CSaveData_Dlg& d) {
            if (c.nButton == 0)
                SendKey(d, WXK_ESCAPE);
            else
                Press(d, c.nButton);
        });
        EXPECT_EQ(nResult, c.nResult);
    }
    g_bChinese = 1;
    CSaveData_Dlg dlg;
    RunModal<CSaveData_Dlg>(dlg, [](CSaveData_Dlg& d) {
        EXPECT_EQ(d.GetTitle(), wxString::FromUTF8("提示"));
        EXPECT_EQ(Label(d, 1), wxString::FromUTF8("是"));
        EXPECT_EQ(Label(d, 2790), wxString::FromUTF8("否"));
        EXPECT_EQ(Label(d, 2), wxString::FromUTF8("取消"));
        // 2774 is the prompt's question text.
        EXPECT_EQ(Label(d, 2774), wxString::FromUTF8("是否保存当前场景文件?"));
        Press(d, 1);
    });
}

TEST_F(Dialogs, AboutBoxShowsTheVersionsAndEndsTheUpdateFlag)
{
    // An empty device version gives the label "Device version " with its trailing space. The
    // dialog clears g_bUpdating when it ends.
    std::memset(g_szDeviceVersion, 0, sizeof g_szDeviceVersion);
    g_bUpdating = 1;
    CVersionDlg dlg;
    const int nResult = RunModal<CVersionDlg>(dlg, [](CVersionDlg& d) {
        EXPECT_EQ(Label(d, 1877), "Device version ");
        EXPECT_EQ(Label(d, 1875), "Software version VOVA-CV1.01(F)");
        EXPECT_EQ(d.GetTitle(), "About");
        // 1874 is the button that ends the dialog, and DoModal returns that id.
        Press(d, 8802);  // Help does nothing
        EXPECT_TRUE(d.IsModal());
        Press(d, 1874);
    });
    EXPECT_EQ(nResult, 1874);
    EXPECT_EQ(g_bUpdating, 0);

    g_bChinese = 1;
    // Only the first 12 bytes are copied, so the trailing X never reaches the buffer. The buffer
    // is cleared again at the end so later tests see an empty version.
    std::memcpy(g_szDeviceVersion, " ZIRE-RI1.00X", 12);
    CVersionDlg chinese;
    RunModal<CVersionDlg>(chinese, [](CVersionDlg& d) {
        EXPECT_EQ(Label(d, 1877), wxString::FromUTF8("设备版本 ZIRE-RI1.0"));
        EXPECT_EQ(Label(d, 1875), wxString::FromUTF8("软件版本 VOVA-CV1.01"));
        EXPECT_EQ(Label(d, 1874), wxString::FromUTF8("退出"));
        Press(d, 1874);
    });
    std::memset(g_szDeviceVersion, 0, sizeof g_szDeviceVersion);
}

TEST_F(Dialogs, WarningShowsItsTextAndAQuitButton)
{
    CWarnDlg dlg("Not connected devices");
    const int nResult = RunModal<CWarnDlg>(dlg, [](CWarnDlg& d) {
        // 2753 holds the warning text passed to the constructor, and button 1 is labelled Quit and
        // returns 1.
        EXPECT_EQ(Label(d, 2753), "Not connected devices");
        EXPECT_EQ(Label(d, 1), "Quit");
        Press(d, 1);
    });
    EXPECT_EQ(nResult, 1);
}

namespace {
class DisplayDlg : public Dialogs {
protected:
    // Each test gets a fresh owner frame and a display dialog created on it. Because the clock is
    // a member, it exists before SetUp creates the dialog.
    void SetUp() override
    {
        m_pOwner = new wxFrame(nullptr, wxID_ANY, "view");
        m_pDisplay = new CDisplayDlg(m_pOwner);
        m_pDisplay->Create(m_pOwner);
    }
    void TearDown() override
    {
        // Clears the transfer flag before the owner frame is deleted.
        g_bTransferring = 0;
        delete m_pOwner;
        Dialogs::TearDown();
    }
    void Tick() { m_clock.Advance(200); }  // the dialog ticks every 200 ms

    CManualTimerClock m_clock;
    wxFrame* m_pOwner = nullptr;
    CDisplayDlg* m_pDisplay = nullptr;
};
}  // namespace

TEST_F(DisplayDlg, ShowsWhileATransferRunsAndEndsWithTheEndText)
{
    g_bTransferring = 1;
    // Showing a transfer disables the owner. Each tick toggles the label colour while
    // g_bTransferring stays set.
    m_pDisplay->ShowTransfer(false);
    EXPECT_TRUE(m_pDisplay->IsShown());
    EXPECT_FALSE(m_pOwner->IsEnabled());
    EXPECT_EQ(m_pDisplay->Label()->GetLabel(), "Data transmission");
    Tick();
    const wxColour first = m_pDisplay->Label()->GetTextColor();
    Tick();
    EXPECT_NE(m_pDisplay->Label()->GetTextColor(), first);  // the label blinks blue and red
    g_bTransferring = 0;
    // The first tick after the flag clears hides the dialog, enables the owner again and sets the
    // end text.
    Tick();
    EXPECT_FALSE(m_pDisplay->IsShown());
    EXPECT_TRUE(m_pOwner->IsEnabled());
    EXPECT_EQ(m_pDisplay->Label()->GetLabel(), "End of data transmission");
}

TEST_F(DisplayDlg, ADisconnectHidesAtOnceWithoutTheEndText)
{
    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(false);
    // HideTransfer acts at once, without waiting for a tick, and leaves the running text in place.
    m_pDisplay->HideTransfer();
    EXPECT_FALSE(m_pDisplay->IsShown());
    EXPECT_TRUE(m_pOwner->IsEnabled());
    EXPECT_EQ(m_pDisplay->Label()->GetLabel(), "Data transmission");
}

// A transfer can end before the X server has shown its window (a busy X server, a short
// transfer): the window stays hidden once the server's late word that it showed comes, and the
// next transfer shows it again.
TEST_F(DisplayDlg, AHideBeforeTheXServerShowedItStaysHidden)
{
    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(false);
    g_bTransferring = 0;
    m_pDisplay->HideTransfer();
    // SettleXServer lets the late notice that the window was shown arrive after the hide. The hide
    // must still hold.
    SettleXServer();
    EXPECT_FALSE(m_pDisplay->IsShown());
    EXPECT_TRUE(m_pOwner->IsEnabled());

    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(false);
    EXPECT_TRUE(SettleShown(*m_pDisplay));
}

TEST_F(DisplayDlg, TheUserCannotCloseIt)
{
    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(false);
    // While a transfer runs, the close box, Enter and Escape are all ignored.
    m_pDisplay->Close();
    SendKey(*m_pDisplay, WXK_RETURN);
    SendKey(*m_pDisplay, WXK_ESCAPE);
    EXPECT_TRUE(m_pDisplay->IsShown());
}

TEST_F(DisplayDlg, FactoryResetCreepsUpThenStaysFullBeforeHiding)
{
    m_pDisplay->SetFactoryResetMode();
    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(true);  // the Advanced dialog is not open: the owner is disabled
    EXPECT_FALSE(m_pOwner->IsEnabled());
    EXPECT_EQ(m_pDisplay->Label()->GetLabel(), "Load factory defaults");
    EXPECT_EQ(m_pDisplay->GetTitle(), "Advanced");
    // 200 ticks of 200 ms make 40 s. The bar creeps up but stops at 108 while the transfer lasts,
    // short of the full 110.
    for (int i = 0; i < 200; ++i)
        Tick();
    EXPECT_EQ(m_pDisplay->Bar()->GetPos(), 108);

    g_bTransferring = 0;
    int nTicks = 0;
    // The cap of 50 ends the loop if the dialog never hides, so the count check fails instead of
    // the test hanging.
    while (m_pDisplay->IsShown() && nTicks < 50) {
        Tick();
        ++nTicks;
        EXPECT_EQ(m_pDisplay->Bar()->GetPos(), 110);
    }
    EXPECT_EQ(nTicks, 13);  // to the full bar, 11 more ticks, then the end: about 2.6 s
    EXPECT_EQ(m_pDisplay->Label()->GetLabel(), "Load factory default success");
    // Hiding also leaves factory reset mode, so the next transfer is an ordinary one.
    EXPECT_FALSE(m_pDisplay->IsFactoryReset());
    EXPECT_TRUE(m_pOwner->IsEnabled());
}

// The window a transfer disabled is the one enabled again, whatever opened or closed meanwhile.
TEST_F(DisplayDlg, HideEnablesTheWindowShowDisabled)
{
    // g_pProgramDlg is null when the transfer shows, so the owner is the window that gets disabled
    // and remembered.
    g_bTransferring = 1;
    m_pDisplay->ShowTransfer(true);  // no preset manager: the owner stands in
    EXPECT_FALSE(m_pOwner->IsEnabled());
    auto* pManager = new wxFrame(nullptr, wxID_ANY, "presets");
    pManager->Disable();  // disabled by something else: not the transfer's to enable
    g_pProgramDlg = pManager;
    // The manager registered after the show is left disabled. Only the remembered owner is enabled
    // again.
    m_pDisplay->HideTransfer();
    EXPECT_TRUE(m_pOwner->IsEnabled());
    EXPECT_FALSE(pManager->IsEnabled());
    g_pProgramDlg = nullptr;
    delete pManager;
}

TEST_F(DisplayDlg, ModalLikeTransfersDisableThePresetManagerWhileItExists)
{
    auto* pManager = new wxFrame(nullptr, wxID_ANY, "presets");
    g_pProgramDlg = pManager;
    g_bTransferring = 1;
    // With a manager registered, the manager is disabled instead of the owner.
    m_pDisplay->ShowTransfer(true);
    EXPECT_FALSE(pManager->IsEnabled());
    EXPECT_TRUE(m_pOwner->IsEnabled());
    // The registration is cleared and the frame deleted before the hide, and the hide still ends
    // the display.
    g_pProgramDlg = nullptr;  // the manager closed meanwhile
    delete pManager;
    m_pDisplay->HideTransfer();
    EXPECT_FALSE(m_pDisplay->IsShown());
}

TEST_F(Dialogs, MonitorLogsAppendAndClear)
{
    auto* pMonitor = new CLockDataDlg;
    pMonitor->Create(nullptr);
    EXPECT_FALSE(pMonitor->IsShown());
    // Each write entry is stored with a "\r\n" ending.
    pMonitor->AppendWriteLog("6B 6B", false, true);
    EXPECT_EQ(pMonitor->WriteLog()->GetValue(), "6B 6B\r\n");
    pMonitor->AppendReadLog("51", true, false);
    // A read entry gets a delay annotation, opened after the text and closed by " )".
    EXPECT_TRUE(pMonitor->ReadLog()->GetValue().StartsWith(wxString::FromUTF8("51 (延时(秒)=")));
    EXPECT_TRUE(pMonitor->ReadLog()->GetValue().EndsWith(" )"));
    // 1222 is the clear button, which empties both logs.
    wxCommandEvent clear(wxEVT_BUTTON, WxId(1222));
    pMonitor->ProcessWindowEvent(clear);
    EXPECT_TRUE(pMonitor->WriteLog()->GetValue().empty());
    EXPECT_TRUE(pMonitor->ReadLog()->GetValue().empty());
    pMonitor->Destroy();
}
