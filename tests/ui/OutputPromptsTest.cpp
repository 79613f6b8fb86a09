// The two questions of the output page's map commands: the output map reset prompt and the
// left/right link dialog, their answers by button, Enter, Escape and the close box, and their
// texts in both languages.
#include <gtest/gtest.h>
#include <wx/radiobut.h>

#include <functional>
#include <string>

#include "controls/FontStatic.h"
#include "model/StdAfx.h"
#include "pages/All_Link_Dlg.h"
#include "pages/All_Link_DlgIds.h"
#include "pages/ReMap_Dlg.h"
#include "pages/ReMap_DlgIds.h"
#include "platform/MessageBox.h"
#include "tests/support/ModalAnswer.h"
#include "tests/ui/PictureChecks.h"
#include "tests/ui/UiTestUtil.h"

namespace {

// TearDown puts g_bChinese back to 0, so a test that switched to Chinese leaves none of the later
// tests in it, whatever order they run in.
class OutputPrompts : public testing::Test {
protected:
    void TearDown() override
    {
        g_bChinese = 0;
        PumpPendingEvents();
    }
};
}  // namespace

TEST_F(OutputPrompts, ResetPromptAnswersByButtonKeyAndCloseBox)
{
    struct Case {
        Answer answer;
        int nChoice;
    };
    // Button1 and Enter answer "Emptied" (1). Button2, Escape and the close box all come back as
    // 0. The Default button has no Answer of its own and is pressed below by its id.
    for (const Case c : {Case{Answer::Button1, 1}, {Answer::Button2, 0}, {Answer::Enter, 1}, {Answer::Escape, 0},
                         {Answer::CloseBox, 0}}) {
        SCOPED_TRACE(int(c.answer));
        CReMap_Dlg dlg;
        // The lambda answers the dialog while it is open; m_nChoice is read only after RunModal
        // has returned.
        RunModal<CReMap_Dlg>(dlg, [&](CReMap_Dlg& d) { Give(d, c.answer); });
        EXPECT_EQ(dlg.m_nChoice, c.nChoice);
    }
    CReMap_Dlg dlg;
    // Pressing IDC_DEFAULT gives the third choice, 2.
    RunModal<CReMap_Dlg>(dlg, [](CReMap_Dlg& d) { Press(d, ReMap_DlgIds::IDC_DEFAULT); });
    EXPECT_EQ(dlg.m_nChoice, 2);
}

// Each picture shows the question drawn inside its box, the Chinese one other than the English.
TEST_F(OutputPrompts, ResetPromptSpeaksTheLanguageInForceWhenItOpens)
{
    wxImage shots[2];
    wxRect rcQuestion;
    for (const bool bChinese : {false, true}) {
        SCOPED_TRACE(bChinese ? "Chinese" : "English");
        // This is set before the dialog is built, because its texts follow the language in force
        // when it opens.
        g_bChinese = bChinese ? 1 : 0;
        CReMap_Dlg dlg;
        RunModal<CReMap_Dlg>(dlg, [&](CReMap_Dlg& d) {
            EXPECT_EQ(d.GetTitle(), wxString::FromUTF8(bChinese ? "提示" : "Prompting"));
            EXPECT_EQ(Label(d, ReMap_DlgIds::IDC_QUESTION),
                      wxString::FromUTF8(bChinese ? "输出配置清空或恢复默认" : "The output map emptied or restore default"));
            EXPECT_EQ(Label(d, 1), wxString::FromUTF8(bChinese ? "清空" : "Emptied"));
            EXPECT_EQ(Label(d, ReMap_DlgIds::IDC_DEFAULT), wxString::FromUTF8(bChinese ? "默认" : "Default"));
            EXPECT_EQ(Label(d, 2), wxString::FromUTF8(bChinese ? "取消" : "Cancel"));
            // The shots are indexed by the bool: 0 holds the English picture, 1 the Chinese.
            const wxImage& shot = shots[bChinese] = CaptureWindow(d);
            EXPECT_TRUE(SaveScreenshot(shot, std::string("output_map_reset_") + (bChinese ? "cn" : "en")));
            // rcQuestion is overwritten on each pass, so the check after the loop uses the Chinese
            // pass's rectangle for both pictures.
            rcQuestion = RectInCapture(*d.FindWindow(WxId(ReMap_DlgIds::IDC_QUESTION)), d);
            // The text must be black within 40 per channel and stay 1 pixel clear of its box's
            // edges, so a question cut off by its box fails.
            EXPECT_TRUE(ShowsTextIn(shot, rcQuestion, *wxBLACK, 40, 1));
            // Escape ends the modal run, so the next language gets a fresh dialog.
            Give(d, Answer::Escape);
        });
    }
    EXPECT_TRUE(DifferIn(shots[0], shots[1], rcQuestion));
}

// OK at once copies left into right (0); the other radio button, then OK, right into left (1).
TEST_F(OutputPrompts, LinkDialogReturnsTheChosenDirection)
{
    CAll_Link_Dlg first;
    // Button1 is OK; with no radio button touched, the direction stays at left to right (0).
    EXPECT_EQ(RunModal<CAll_Link_Dlg>(first, [](CAll_Link_Dlg& d) { Give(d, Answer::Button1); }), IDOK);
    EXPECT_EQ(first.m_nDirection, 0);

    CAll_Link_Dlg second;
    const int nResult = RunModal<CAll_Link_Dlg>(second, [](CAll_Link_Dlg& d) {
        // SetValue sends no wxEVT_RADIOBUTTON, so the click event is also built and processed
        // here, as a real click would send it.
        auto* pRadio = dynamic_cast<wxRadioButton*>(d.FindWindow(WxId(All_Link_DlgIds::IDC_RIGHT_TO_LEFT)));
        ASSERT_NE(pRadio, nullptr);
        pRadio->SetValue(true);
        wxCommandEvent click(wxEVT_RADIOBUTTON, pRadio->GetId());
        click.SetEventObject(pRadio);
        // SetInt(1) marks the event as the button being checked.
        click.SetInt(1);
        pRadio->ProcessWindowEvent(click);
        // Enter answers OK, here after the direction has changed to right to left.
        Give(d, Answer::Enter);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(second.m_nDirection, 1);

    // Cancel, Escape and the close box must each return IDCANCEL; the direction is not checked for
    // these.
    for (const Answer answer : {Answer::Button2, Answer::Escape, Answer::CloseBox}) {
        CAll_Link_Dlg dlg;
        // Streaming the answer's number names the failing case in the message.
        EXPECT_EQ(RunModal<CAll_Link_Dlg>(dlg, [&](CAll_Link_Dlg& d) { Give(d, answer); }), IDCANCEL)
            << int(answer);
    }
}

// Each picture shows the note drawn inside its box; the note and the first choice differ between
// the languages.
TEST_F(OutputPrompts, LinkDialogSpeaksTheLanguageInForceWhenItOpens)
{
    wxImage shots[2];
    wxRect rcNote;
    wxRect rcChoice;
    for (const bool bChinese : {false, true}) {
        SCOPED_TRACE(bChinese ? "Chinese" : "English");
        g_bChinese = bChinese ? 1 : 0;
        CAll_Link_Dlg dlg;
        RunModal<CAll_Link_Dlg>(dlg, [&](CAll_Link_Dlg& d) {
            using namespace All_Link_DlgIds;
            EXPECT_EQ(d.GetTitle(), wxString::FromUTF8(bChinese ? "提示" : "Prompting"));
            EXPECT_EQ(Label(d, IDC_NOTE), wxString::FromUTF8(bChinese ? "联调前需要同步左右通道的数据,\n请选择同步方式"
                                                                       : "Need to synchronize the data transfer, \nplease select sync mode"));
            EXPECT_EQ(Label(d, IDC_LEFT_TO_RIGHT), wxString::FromUTF8(bChinese ? "从左复制到右" : "Copy from left to right"));
            EXPECT_EQ(Label(d, IDC_RIGHT_TO_LEFT), wxString::FromUTF8(bChinese ? "从右复制到左" : "Copy from right to left "));
            EXPECT_EQ(Label(d, 1), wxString::FromUTF8(bChinese ? "确定" : "OK"));
            EXPECT_EQ(Label(d, 2), wxString::FromUTF8(bChinese ? "取消" : "Cancel"));
            // The same indexing is used as in the reset prompt: 0 for English, 1 for Chinese.
            const wxImage& shot = shots[bChinese] = CaptureWindow(d);
            EXPECT_TRUE(SaveScreenshot(shot, std::string("output_link_lr_") + (bChinese ? "cn" : "en")));
            rcNote = RectInCapture(*d.FindWindow(WxId(IDC_NOTE)), d);
            // Both rectangles come from the Chinese pass, as they are overwritten on each pass.
            rcChoice = RectInCapture(*d.FindWindow(WxId(IDC_LEFT_TO_RIGHT)), d);
            EXPECT_TRUE(ShowsTextIn(shot, rcNote, *wxBLACK, 40, 1));
            // Button2 cancels, so nothing is chosen while the picture is being checked.
            Give(d, Answer::Button2);
        });
    }
    EXPECT_TRUE(DifferIn(shots[0], shots[1], rcNote));
    // The first choice's label changes with the language as well, so its area must differ too, and
    // not only the note.
    EXPECT_TRUE(DifferIn(shots[0], shots[1], rcChoice));
}
