/*
 * Tests a button that drops down a list of choices, plus a plainer drop button. SetUp builds a
 * frame and a panel, then records each WM_DROPLIST_SELECT and WM_BUTTON_HOVER the panel receives.
 * It then creates the combo with its faces, text layout and drop list, fills in four items and
 * selects the first. Tests send synthetic mouse events straight to the control or its list. They
 * then check whether the list is dropped, the label, the selection, the recorded messages and
 * pixels of the drawn face. TearDown destroys the frame, pumps events so it is really gone, and
 * resets the language flag that Screenshots changes.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <utility>
#include <vector>

#include "controls/ComBoxBtn.h"
#include "controls/DropBtn.h"
#include "controls/WndMessages.h"
#include "model/StdAfx.h"
#include "platform/MessageIds.h"
#include "res/Fonts.h"
#include "res/SkinPaint.h"
#include "res/WinStyles.h"
#include "tests/ui/PictureChecks.h"
#include "tests/ui/TestSkins.h"
#include "tests/ui/UiTestUtil.h"

namespace {
// Expected as the wParam of every WM_DROPLIST_SELECT the combo sends to the panel.
constexpr int kListId = 77;
// Expected as the lParam of WM_BUTTON_HOVER.
constexpr int kButtonId = 3101;

class ComBoxBtn : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestSkins();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "combo", wxPoint(40, 40), wxSize(300, 300));
        m_pPanel = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(300, 300));
        m_pFrame->Show();
        // Each message is stored in arrival order with wParam and lParam cast to long, so tests
        // can compare plain pairs; the handler returns 0.
        for (unsigned nMsg : {WM_DROPLIST_SELECT, WM_BUTTON_HOVER})
            BindMessage(m_pPanel, nMsg, [this, nMsg](WPARAM wParam, LPARAM lParam) {
                m_received.push_back({nMsg, {static_cast<long>(wParam), static_cast<long>(lParam)}});
                return LRESULT(0);
            });
        m_pCombo = new CComBoxBtn;
        // The rect asks for 60x20, yet the first test expects the control's size to be the face
        // bitmap's.
        ASSERT_TRUE(m_pCombo->Create(m_pPanel, kButtonId, wxRect(20, 20, 60, 20), BS_PUSHBUTTON));
        m_pCombo->SetBitmaps(kFaceNormal, kFaceHover);
        m_pCombo->SetDisabledBitmap(kFaceDisabled);
        const ComboTextLayout layout{2, 10, DT_CENTER};
        m_pCombo->SetTextLayout(&layout);
        // With this on, a disabled combo's label reads "NULL" whatever item is chosen.
        m_pCombo->SetNullWhenDisabled(true);
        ASSERT_TRUE(m_pCombo->CreateDropList(m_pPanel, kListId));
        // Emptied before adding, so the list holds exactly the four items that the popup height
        // check counts on.
        m_pCombo->ResetContent();
        for (const char* sz : {"LR", "BW", "BS", "Off"})
            m_pCombo->AddString(sz);
        m_pCombo->SetCurSel(0);
    }
    void TearDown() override
    {
        // A top-level window's Destroy is deferred; pumping lets the frame and its children go
        // before the next test.
        m_pFrame->Destroy();
        PumpPendingEvents();
        // Screenshots switches the language on; later tests expect English.
        g_bChinese = 0;
    }

    // Dereferenced without checks; SetUp has asserted that CreateDropList succeeded.
    CDropListWnd& Popup() { return *m_pCombo->GetDropList(); }
    CDropListBox& List() { return *Popup().GetListBox(); }

    // Sends only a press at (10,10) inside the face, with no release; a press alone toggles the
    // list.
    void Click()
    {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(wxPoint(10, 10));
        m_pCombo->ProcessWindowEvent(down);
    }
    // A rotation of -120 with a delta of 120 is one step to the next index (0 becomes 1), and +120
    // is one step back. Pumping delivers the selection messages the step sends.
    void Wheel(int nRotation)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = nRotation;
        wheel.m_wheelDelta = 120;
        m_pCombo->ProcessWindowEvent(wheel);
        PumpPendingEvents();
    }
    // Keeps the order of arrival, e.g. three wheel steps give {{77,1},{77,3},{77,2}}.
    std::vector<std::pair<long, long>> Received(unsigned nMsg) const
    {
        std::vector<std::pair<long, long>> params;
        for (const auto& [n, p] : m_received)
            if (n == nMsg)
                params.push_back(p);
        return params;
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    CComBoxBtn* m_pCombo = nullptr;
    // Each entry holds the message id, then (wParam, lParam).
    std::vector<std::pair<unsigned, std::pair<long, long>>> m_received;
};
}  // namespace

TEST_F(ComBoxBtn, FirstClickOpensTheListUnderTheButtonAndTheNextClosesIt)
{
    EXPECT_EQ(m_pCombo->GetSize(), wxSize(kFaceWidth, kFaceHeight));  // the face's size
    EXPECT_FALSE(Popup().IsDropped());
    Click();
    ASSERT_TRUE(Popup().IsDropped());
    const wxRect rcButton(m_pCombo->ClientToScreen(wxPoint(0, 0)), m_pCombo->GetClientSize());
    const wxRect rcPopup = Popup().GetScreenRect();
    // wxRect::GetBottom is y+height-1, so the popup starts on the button's last row rather than
    // below it.
    EXPECT_EQ(rcPopup.GetTop(), rcButton.GetBottom());
    EXPECT_EQ(rcPopup.GetLeft(), rcButton.GetLeft());
    EXPECT_EQ(rcPopup.GetHeight(), 4 * List().GetItemHeight() + 1);  // from the button's last line
    EXPECT_EQ(rcPopup.GetWidth(), kFaceWidth);  // as wide as the button when the list was made
    Click();
    EXPECT_FALSE(Popup().IsDropped());
}

// Fault mended: the list closed only when it lost the focus, which a popup window never has
// here; a press on another control, or on another page's button, left it open over the window.
// A press outside the list and its button, or the program losing the activation, closes it; a
// press in the list leaves it to the list.
TEST_F(ComBoxBtn, APressElsewhereOrLeavingTheProgramClosesTheList)
{
    // A bare child of the panel, freed with the frame.
    auto* pOther = new wxWindow(m_pPanel, wxID_ANY, wxPoint(150, 150), wxSize(40, 20));
    // The position is left at its default; only the event's type and the window it comes from
    // differ between cases.
    const auto press = [](wxWindow& wnd, wxEventType type) {
        wxMouseEvent down(type);
        down.SetEventObject(&wnd);
        wnd.ProcessWindowEvent(down);
    };
    const auto deactivate = [] {
        wxActivateEvent leave(wxEVT_ACTIVATE_APP, false);
        wxTheApp->ProcessEvent(leave);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool bCloses;
    };
    const Case cases[] = {
        {"left press on another control", [&] { press(*pOther, wxEVT_LEFT_DOWN); }, true},
        {"right press on the page", [&] { press(*m_pPanel, wxEVT_RIGHT_DOWN); }, true},
        {"the program deactivated", deactivate, true},
        {"a press in the list", [&] { press(List(), wxEVT_MIDDLE_DOWN); }, false},
    };
    // A case that leaves the list open is closed by a second click, so every case starts with the
    // list closed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click();
        ASSERT_TRUE(Popup().IsDropped());
        c.act();
        PumpPendingEvents();
        EXPECT_EQ(Popup().IsDropped(), !c.bCloses);
        if (Popup().IsDropped())
            Click();
    }
    Click();  // the button opens it again
    EXPECT_TRUE(Popup().IsDropped());
    Click();
    EXPECT_FALSE(Popup().IsDropped());
}

TEST_F(ComBoxBtn, ChoiceInTheListShowsItAndPostsItToTheParent)
{
    Click();
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // A y of 2*itemHeight+2 falls 2 px inside row 2, "BS".
    click.SetPosition(wxPoint(10, 2 * List().GetItemHeight() + 2));
    List().ProcessWindowEvent(click);
    PumpPendingEvents();
    EXPECT_FALSE(Popup().IsDropped());
    EXPECT_EQ(m_pCombo->GetLabel(), "BS");
    EXPECT_EQ(m_pCombo->GetCurSel(), 2);
    EXPECT_EQ(List().GetPrevSel(), 2);
    EXPECT_EQ(Received(WM_DROPLIST_SELECT), (std::vector<std::pair<long, long>>{{kListId, 2}}));
}

TEST_F(ComBoxBtn, WheelStepsThroughTheItemsAndAnnouncesEachStep)
{
    Wheel(-120);
    EXPECT_EQ(m_pCombo->GetCurSel(), 1);
    EXPECT_EQ(m_pCombo->GetLabel(), "BW");
    m_pCombo->SetCurSel(3);
    // From index 3 the downward step sends 3 again, and the upward step then sends 2: hence the
    // expected {1, 3, 2}.
    Wheel(-120);  // at the last item: the same index again
    Wheel(120);
    EXPECT_EQ(Received(WM_DROPLIST_SELECT), (std::vector<std::pair<long, long>>{{kListId, 1}, {kListId, 3}, {kListId, 2}}));
}

TEST_F(ComBoxBtn, WheelOverAnEmptyListPostsNothing)
{
    // With no items the wheel has nothing to select, in either direction.
    m_pCombo->ResetContent();
    Wheel(-120);
    Wheel(120);
    EXPECT_TRUE(Received(WM_DROPLIST_SELECT).empty());
}

TEST_F(ComBoxBtn, DisabledButtonShowsNullAndEnablingShowsTheItemAgain)
{
    m_pCombo->SetCurSel(1);
    m_pCombo->EnableWindow(false);
    EXPECT_EQ(PixelAt(DrawToImage(*m_pCombo), kMarkerX, kMarkerY), FaceMarker(kFaceDisabled));
    // Selecting while disabled keeps the "NULL" label; enabling then shows item 2, "BS".
    m_pCombo->SetCurSel(2);
    EXPECT_EQ(m_pCombo->GetLabel(), "NULL");
    m_pCombo->EnableWindow(true);
    EXPECT_EQ(m_pCombo->GetLabel(), "BS");
    EXPECT_EQ(PixelAt(DrawToImage(*m_pCombo), kMarkerX, kMarkerY), FaceMarker(kFaceNormal));
}

TEST_F(ComBoxBtn, HoverShowsTheHoverFaceAndNotifiesWithTheListOpen)
{
    // The expected notice below carries -1 as wParam and the button id as lParam.
    m_pCombo->SetHoverNotify(true);
    Click();
    ASSERT_TRUE(Popup().IsDropped());
    wxMouseEvent move(wxEVT_MOTION);
    // A point inside the face, so the control takes the mouse as over it.
    move.SetPosition(wxPoint(12, 8));
    m_pCombo->ProcessWindowEvent(move);
    EXPECT_TRUE(m_pCombo->IsHover());
    EXPECT_EQ(PixelAt(DrawToImage(*m_pCombo), kMarkerX, kMarkerY), FaceMarker(kFaceHover));
    EXPECT_EQ(Received(WM_BUTTON_HOVER), (std::vector<std::pair<long, long>>{{-1, kButtonId}}));
    m_pCombo->ProcessWindowEvent(move);  // the same point again: no second notice
    EXPECT_EQ(Received(WM_BUTTON_HOVER).size(), 1u);
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    m_pCombo->ProcessWindowEvent(leave);
    EXPECT_FALSE(m_pCombo->IsHover());
}

TEST_F(ComBoxBtn, PlainDropButtonTogglesItsListAndPostsTheChoice)
{
    // Parented to the panel and freed with the frame.
    auto* pDrop = new CDropBtn;
    ASSERT_TRUE(pDrop->Create(m_pPanel, wxRect(120, 20, 100, 22), wxNullColour, wxNullColour, wxNullColour,
                              wxNullColour, nullptr, 3102));
    CDropListBox& list = *pDrop->GetDropList()->GetListBox();
    list.AddString("One");
    list.AddString("Two");
    EXPECT_EQ(PixelAt(DrawToImage(*pDrop), 2, 2), wxColour(255, 217, 205));
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    pDrop->ProcessWindowEvent(down);
    ASSERT_TRUE(pDrop->GetDropList()->IsDropped());
    EXPECT_EQ(pDrop->GetDropList()->GetScreenRect().GetHeight(), 2 * list.GetItemHeight() + 1);
    wxMouseEvent pick(wxEVT_LEFT_DOWN);
    // itemHeight+2 falls in row 1, "Two"; the id 3102 passed to Create comes back as wParam.
    pick.SetPosition(wxPoint(10, list.GetItemHeight() + 2));
    list.ProcessWindowEvent(pick);
    PumpPendingEvents();
    EXPECT_EQ(pDrop->GetLabel(), "Two");
    EXPECT_EQ(Received(WM_DROPLIST_SELECT), (std::vector<std::pair<long, long>>{{3102, 1}}));
}

// Buttons and open lists on the page ground, in both languages, for a person to look at: the
// enabled and disabled faces where the buttons are, the chosen item's name on the enabled one in
// its language, and the highlighted row of the list.
TEST_F(ComBoxBtn, Screenshots)
{
    // Indexed by bChinese: 0 for English, 1 for Chinese.
    wxImage sheets[2];
    wxRect rcButton;
    for (const bool bChinese : {false, true}) {
        SCOPED_TRACE(bChinese ? "Chinese" : "English");
        g_bChinese = bChinese;
        m_pCombo->ResetContent();
        const char* items[] = {"Linkwitz-Riley", "Bessel", "Butterworth", "OFF"};
        const char* itemsCn[] = {"林克维茨", "贝塞尔", "巴特沃斯", "关"};
        for (int i = 0; i < 4; ++i)
            m_pCombo->AddString(wxString::FromUTF8(bChinese ? itemsCn[i] : items[i]));
        m_pCombo->SetFonts(LabelFont(13), LabelFont(13));
        m_pCombo->SetCurSel(2);

        // The enabled face is drawn at (10,10) and the disabled one at (130,10), on the page
        // background.
        wxBitmap sheet(260, 200, 24);
        wxMemoryDC dc(sheet);
        skin::PaintPageGround(dc, wxRect(0, 0, 260, 200));
        dc.DrawBitmap(wxBitmap(DrawToImage(*m_pCombo)), 10, 10);
        m_pCombo->EnableWindow(false);
        dc.DrawBitmap(wxBitmap(DrawToImage(*m_pCombo)), 130, 10);
        m_pCombo->EnableWindow(true);
        // The list is sized to four rows at the button's width and drawn into its own bitmap. It
        // is placed at 10+kFaceHeight-1 so that, like the dropped popup, it starts on the button's
        // last row.
        List().SetSize(kFaceWidth, 4 * List().GetItemHeight());
        List().SetSelection(1);
        wxBitmap list(List().GetClientSize());
        {
            wxMemoryDC listDc(list);
            List().Draw(listDc);
        }
        dc.DrawBitmap(list, 10, 10 + kFaceHeight - 1);
        // Releases the sheet from the memory DC before it is converted to an image.
        dc.SelectObject(wxNullBitmap);
        const wxImage& shot = sheets[bChinese] = sheet.ConvertToImage();
        EXPECT_TRUE(SaveScreenshot(shot, bChinese ? "combo_button_cn" : "combo_button_en"));
        // Kept from the last pass to compare the two sheets after the loop.
        rcButton = wxRect(wxPoint(10, 10), m_pCombo->GetClientSize());
        // A 3x3 box centred on the marker pixel of a face drawn at x.
        const auto marker = [](int x) { return wxRect(x + kMarkerX - 1, 10 + kMarkerY - 1, 3, 3); };
        EXPECT_TRUE(ShowsColour(shot, marker(10), FaceMarker(kFaceNormal)));
        EXPECT_TRUE(ShowsColour(shot, marker(130), FaceMarker(kFaceDisabled)));
        EXPECT_TRUE(ShowsTextIn(shot, rcButton, *wxWHITE, 40, 2));
        EXPECT_TRUE(ShowsColour(shot, wxRect(wxPoint(10, 10 + kFaceHeight - 1), list.GetSize()), skin::kTeal, 0));
    }
    // The button's area must differ between the languages, which shows that the label changed.
    EXPECT_TRUE(DifferIn(sheets[0], sheets[1], rcButton));
}
