// The grid's window: what it draws, how its scroll bars follow the grid, and how keys, scroll
// requests and the wheel reach the rules; with screenshots of a 7 x 2 grid and of a large grid
// scrolled to its middle in the build folder's screenshots/.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <string>
#include <vector>

#include "controls/WndMessages.h"
#include "controls/ControlIds.h"
#include "grid/GridCtrl.h"
#include "model/StdAfx.h"
#include "platform/MessageIds.h"
#include "platform/SettingsStore.h"
#include "res/Fonts.h"
#include "tests/ui/PictureChecks.h"
#include "tests/ui/UiTestUtil.h"

namespace {
// Copies only the red, green and blue of the system colour into a new opaque wxColour, so it
// compares equal with pixels read back from a wxImage, which carry no alpha.
wxColour System(wxSystemColour index)
{
    const wxColour c = wxSystemSettings::GetColour(index);
    return {c.Red(), c.Green(), c.Blue()};
}

// Narrows each COLORREF channel to unsigned char, giving the wxColour that a COLORREF set on the
// grid is expected to show in a picture.
wxColour Colour(COLORREF cr)
{
    return {static_cast<unsigned char>(RedOf(cr)), static_cast<unsigned char>(GreenOf(cr)),
            static_cast<unsigned char>(BlueOf(cr))};
}

// Where a cell of the grid lies in a picture of its top-level window.
wxRect CellInCapture(const CGridCtrl& grid, const wxTopLevelWindow& top, int nRow, int nCol)
{
    Rect rc;
    // A failed lookup is recorded but not fatal: the rectangle still goes on, possibly empty, to
    // RectInCapture.
    EXPECT_TRUE(grid.GetCellRect(nRow, nCol, rc));
    // Adds one to the width and height, the way rc.right - rc.left + 1 counts a cell's width
    // further down, so the last column and row of pixels of the cell are inside the checked
    // rectangle.
    return RectInCapture(grid, top, wxRect(rc.left, rc.top, rc.Width() + 1, rc.Height() + 1));
}

// The grid drawn through its OnDraw into a bitmap of its client size.
wxImage DrawGrid(CGridCtrl& grid)
{
    const wxSize size = grid.GetClientSize();
    // A 24-bit bitmap has no alpha, so PixelAt on the converted image gives plain RGB to compare
    // with System and wxColour values.
    wxBitmap bmp(size.x, size.y, 24);
    {
        // The memory DC lives only in this block, so the bitmap is deselected from it before
        // ConvertToImage reads the drawing.
        wxMemoryDC dc(bmp);
        grid.OnDraw(dc);
    }
    return bmp.ConvertToImage();
}

// One WM_NOTIFY the panel heard: the control id from wParam, then row, column and code from the
// GridNotify. The defaulted == lets whole vectors of notes be compared in EXPECT_EQ.
struct Notified {
    int nCtrlId;
    int nRow;
    int nCol;
    int nCode;
    friend bool operator==(const Notified&, const Notified&) = default;
};

class GridCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The frame owns the panel and every grid made on it, so destroying the frame in TearDown
        // frees them all.
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(20, 20), wxSize(560, 420));
        m_pPanel = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(560, 420));
        // A fixed panel colour keeps the area around the grid the same in every capture.
        m_pPanel->SetBackgroundColour(wxColour(227, 228, 238));
        // The panel is each grid's parent, so the grid's notifications arrive here; each is
        // appended in the order sent, which KeysMoveTheFocusAndTheOwnerHearsOfIt checks.
        BindMessage(m_pPanel, WM_NOTIFY, [this](WPARAM wParam, LPARAM lParam) {
            const auto* pNotify = reinterpret_cast<const GridNotify*>(lParam);
            m_notes.push_back({int(wParam), pNotify->iRow, pNotify->iColumn, pNotify->hdr.code});
            return LRESULT(0);
        });
    }
    void TearDown() override
    {
        // Destroy on a top-level window only queues the deletion; pumping the pending events lets
        // it happen before the next test starts.
        m_pFrame->Destroy();
        PumpPendingEvents();
    }

    // Every grid gets id 2724, which the notes, button events and menu checks expect. A failed
    // Create is recorded, yet the pointer is still returned.
    CGridCtrl* MakeGrid(int nRows, int nCols, int nFixedRows, int nFixedCols, const wxRect& rc)
    {
        auto* pGrid = new CGridCtrl(nRows, nCols, nFixedRows, nFixedCols);
        EXPECT_TRUE(pGrid->Create(rc, m_pPanel, 2724));
        return pGrid;
    }

    // Sends a key-down with only the key code and Ctrl state straight to the grid's handler, so no
    // window needs the keyboard focus.
    static void Key(CGridCtrl* pGrid, int nKey, bool bCtrl = false)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = nKey;
        event.SetControlDown(bCtrl);
        event.SetEventObject(pGrid);
        pGrid->GetEventHandler()->ProcessEvent(event);
    }
    // nPos matters only for thumb-track and thumb-release events; line and bottom requests leave
    // it 0.
    static void Scroll(CGridCtrl* pGrid, wxEventType type, int nOrient, int nPos = 0)
    {
        wxScrollWinEvent event(type, nPos, nOrient);
        event.SetEventObject(pGrid);
        pGrid->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    std::vector<Notified> m_notes;
};

// The stored-preset manager's layout: numbers and names of six presets.
CGridCtrl* LayOutPresets(CGridCtrl* pGrid)
{
    // Sets the font first, so the default row height follows it before any row is measured.
    pGrid->SetFont(MakeFont("Arial", 16, 400));
    pGrid->SetColumnWidth(1, 262);
    pGrid->SetRowResize(false);
    pGrid->SetSingleRowSelection(true);
    pGrid->SetEditable(false);
    // Six names for rows 1 to 6. The empty third and the long fourth are there on purpose: the
    // title-tip test needs a name wider than a 120-pixel column.
    const char* names[] = {"Rock", "流行音乐", "", "Jazz club with a very long name", "Live", "Talk"};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 2; ++c) {
            GridItem item;
            item.row = r;
            item.col = c;
            item.mask = ITEM_TEXT | ITEM_FORMAT;
            item.nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
            // Row 0 holds the headings and column 0 the row number; for example row 4, column 1
            // gives names[3], "Jazz club with a very long name".
            item.strText = r == 0 ? (c == 0 ? "No." : "Name") : c == 0 ? std::to_string(r) : names[r - 1];
            pGrid->SetItem(item);
        }
    // Selects both cells of row 1, so the pictures show that whole row highlighted.
    pGrid->SetSelectedRange(1, 0, 1, 1);
    pGrid->SetGridLineColour(ColorRef(51, 153, 255));
    pGrid->SetFocusCell(1, 1);
    return pGrid;
}
}  // namespace

TEST_F(GridCtrlTest, SevenByTwoPresetGridDrawsHeadingsLinesAndTheSelectedRow)
{
    CGridCtrl* pGrid = MakeGrid(7, 2, 1, 1, wxRect(10, 10, 300, 200));
    LayOutPresets(pGrid);
    const int nRowHeight = pGrid->GetRowHeight(1);
    const int w = pGrid->GetFixedColumnWidth();
    // The grid is sized to the fixed column, the 262-pixel name column and seven rows, plus two
    // pixels.
    pGrid->SetSize(wxSize(w + 262 + 2, 7 * nRowHeight + 2));
    m_pFrame->Show();
    // The picture shows the grid's lines in their colour, the selected row highlighted and a
    // name inside its cell in the grid's text colour.
    const wxImage shot = CaptureWindow(*m_pFrame);
    EXPECT_TRUE(SaveScreenshot(shot, "grid_7x2"));
    // A tolerance of 0 asks for the exact colour somewhere in the rectangle.
    EXPECT_TRUE(ShowsColour(shot, RectInCapture(*pGrid, *m_pFrame), Colour(pGrid->GetGridLineColour()), 0));
    EXPECT_TRUE(ShowsColour(shot, CellInCapture(*pGrid, *m_pFrame, 1, 1), System(wxSYS_COLOUR_HIGHLIGHT), 0));
    EXPECT_FALSE(ShowsColour(shot, CellInCapture(*pGrid, *m_pFrame, 2, 1), System(wxSYS_COLOUR_HIGHLIGHT), 0));
    EXPECT_TRUE(ShowsTextIn(shot, CellInCapture(*pGrid, *m_pFrame, 2, 1), Colour(pGrid->GetTextColour()), 40, 1));

    const wxImage image = DrawGrid(*pGrid);
    const int h = pGrid->GetFixedRowHeight();
    // h + nRowHeight - 1 is the last pixel row of the first scrolling row, where its bottom grid
    // line is drawn.
    EXPECT_EQ(PixelAt(image, w + 20, h + nRowHeight - 1), wxColour(51, 153, 255));  // horizontal line
    // Column 1 is 262 wide, so w + 261 is its last pixel column, where the vertical line lies.
    EXPECT_EQ(PixelAt(image, w + 261, h + 5), wxColour(51, 153, 255));               // vertical line
    // Three pixels into the focus cell lands inside it, clear of its lines and any frame.
    EXPECT_EQ(PixelAt(image, w + 3, h + 3), System(wxSYS_COLOUR_HIGHLIGHT));        // the focus row, selected
    EXPECT_EQ(PixelAt(image, w + 3, h + nRowHeight + 3), System(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(PixelAt(image, w + 10, 5), System(wxSYS_COLOUR_3DFACE));              // a heading
    // The heading of the focus column is sunken: its top edge is dark, the other heading's light.
    EXPECT_EQ(PixelAt(image, w + 10, 0), System(wxSYS_COLOUR_3DDKSHADOW));
    EXPECT_EQ(PixelAt(image, 10, 0), System(wxSYS_COLOUR_3DHIGHLIGHT));
}

TEST_F(GridCtrlTest, LargeGridScrolledToItsMiddle)
{
    // All 200,000 texts are set before Create, so the window is first drawn with them.
    auto* pGrid = new CGridCtrl(10000, 20, 1, 1);
    for (int r = 0; r < 10000; ++r)
        for (int c = 0; c < 20; ++c)
            pGrid->SetItemText(r, c, r == 0 ? "C" + std::to_string(c) : c == 0 ? std::to_string(r) : "R" + std::to_string(r) + "C" + std::to_string(c));
    ASSERT_TRUE(pGrid->Create(wxRect(0, 0, 540, 400), m_pPanel, 2724));
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    const CGridScrollBar& bar = pGrid->GetScrollBar(SB_VERT);
    // A thumb track to half the bar's maximum, then its release, is how a drag to the middle
    // arrives; the top row is allowed within 10 of row 5000.
    Scroll(pGrid, wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL, bar.GetMax() / 2);
    Scroll(pGrid, wxEVT_SCROLLWIN_THUMBRELEASE, wxVERTICAL, bar.GetMax() / 2);
    const int nTop = pGrid->GetTopLeftScrollCell().row;
    EXPECT_NEAR(nTop, 5000, 10);
    // The window's own wx scroll values mirror the grid's CGridScrollBar: same position, a range
    // one more than its maximum, and a thumb equal to its page.
    EXPECT_EQ(pGrid->GetScrollPos(wxVERTICAL), bar.GetPos());
    EXPECT_EQ(pGrid->GetScrollRange(wxVERTICAL), bar.GetMax() + 1);
    EXPECT_EQ(pGrid->GetScrollThumb(wxVERTICAL), bar.GetPage());
    // The picture shows the grid drawn and the text of the top row in view inside its first cell,
    // in the grid's text colour.
    const wxImage shot = CaptureWindow(*m_pFrame);
    EXPECT_TRUE(SaveScreenshot(shot, "grid_large_middle"));
    EXPECT_TRUE(IsDrawn(shot, RectInCapture(*pGrid, *m_pFrame)));
    EXPECT_TRUE(ShowsTextIn(shot, CellInCapture(*pGrid, *m_pFrame, nTop, 1), Colour(pGrid->GetTextColour()), 40, 1));
}

TEST_F(GridCtrlTest, ScrollBarsFollowTheGridAndGoWhenAllFits)
{
    CGridCtrl* pGrid = MakeGrid(40, 8, 1, 1, wxRect(0, 0, 300, 200));
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    // One line down moves by exactly one row height vertically and one column width horizontally,
    // as the next two checks expect.
    Scroll(pGrid, wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL);
    Scroll(pGrid, wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL);
    EXPECT_EQ(pGrid->GetScrollPosition(SB_VERT), pGrid->GetRowHeight(1));
    EXPECT_EQ(pGrid->GetScrollPosition(SB_HORZ), pGrid->GetColumnWidth(1));
    EXPECT_EQ(pGrid->GetScrollPos(wxVERTICAL), pGrid->GetScrollPosition(SB_VERT));
    EXPECT_EQ(pGrid->GetScrollPos(wxHORIZONTAL), pGrid->GetScrollPosition(SB_HORZ));
    Scroll(pGrid, wxEVT_SCROLLWIN_BOTTOM, wxVERTICAL);
    // Scrolling to the bottom stops at the bar's limit, which leaves the last row, 39, fully
    // visible.
    EXPECT_EQ(pGrid->GetScrollPos(wxVERTICAL), pGrid->GetScrollBar(SB_VERT).GetLimit());
    EXPECT_EQ(pGrid->GetFullyVisibleCellRange().GetMaxRow(), 39);
    // Shrinking to three rows and two columns fits everything in the window, so the vertical
    // maximum drops to 0 and the thumb covers the whole range.
    pGrid->SetRowCount(3);
    pGrid->SetColumnCount(2);
    EXPECT_EQ(pGrid->GetScrollBar(SB_VERT).GetMax(), 0);
    EXPECT_GE(pGrid->GetScrollThumb(wxVERTICAL), pGrid->GetScrollRange(wxVERTICAL));  // nothing to scroll
}

TEST_F(GridCtrlTest, KeysMoveTheFocusAndTheOwnerHearsOfIt)
{
    CGridCtrl* pGrid = MakeGrid(5, 4, 1, 1, wxRect(0, 0, 400, 200));
    pGrid->SetItemText(2, 1, "Rock");
    // SetFocusCell itself notifies FOCUS_CHANGED at (1,1). The key moves after it give
    // FOCUS_CHANGING with the cell being left, and Delete gives CELL_CLEARED at the cell it
    // empties.
    pGrid->SetFocusCell(1, 1);
    Key(pGrid, WXK_DOWN);
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos(2, 1));
    Key(pGrid, WXK_DELETE);
    EXPECT_EQ(pGrid->GetItemText(2, 1), "");
    Key(pGrid, WXK_TAB);
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos(2, 2));
    EXPECT_EQ(m_notes, (std::vector<Notified>{{2724, 1, 1, GRIDN_FOCUS_CHANGED},
                                              {2724, 1, 1, GRIDN_FOCUS_CHANGING},
                                              {2724, 2, 1, GRIDN_CELL_CLEARED},
                                              {2724, 2, 1, GRIDN_FOCUS_CHANGING}}));
    // Ctrl+A selects every non-fixed cell: rows 1 to 4, columns 1 to 3.
    Key(pGrid, 'A', true);
    EXPECT_EQ(pGrid->GetSelectedRange(), CGridCellRange(1, 1, 4, 3));
    // End keeps the focus column, 2, and goes to the last row, 4.
    Key(pGrid, WXK_END);
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos(4, 2));
}

TEST_F(GridCtrlTest, TheWheelScrollsTheLinesTheSettingsGive)
{
    // The wheel setting is written before the grid is made and removed right after, so the grid
    // keeps the value it read while being made, as GetWheelLines shows.
    Settings().WriteString("Control Panel/Desktop", "WheelScrollLines", "2");
    CGridCtrl* pGrid = MakeGrid(40, 3, 1, 1, wxRect(0, 0, 300, 200));
    Settings().DeleteValue("Control Panel/Desktop", "WheelScrollLines");
    EXPECT_EQ(pGrid->GetWheelLines(), 2);
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // A rotation of -120 with a delta of 120 is one notch down; with 2 lines per notch it scrolls
    // two row heights.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    pGrid->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(pGrid->GetScrollPosition(SB_VERT), 2 * pGrid->GetRowHeight(1));
    EXPECT_EQ(pGrid->GetScrollPos(wxVERTICAL), 2 * pGrid->GetRowHeight(1));
}

TEST_F(GridCtrlTest, AFontSetsTheDefaultSizesAndEveryCellsFont)
{
    CGridCtrl* pGrid = MakeGrid(3, 2, 1, 1, wxRect(0, 0, 300, 200));
    const int nOldHeight = pGrid->GetRowHeight(1);
    pGrid->SetFont(MakeFont("Arial", 24, 700));
    const GridFont& font = pGrid->GetFontDescription();
    EXPECT_EQ(*pGrid->GetItemFont(2, 1), font);
    EXPECT_GT(pGrid->GetMargin(), 0);
    EXPECT_GE(pGrid->GetDefaultRowHeight(), 24 + 2 * pGrid->GetMargin());
    // A new font changes the default height, but a row that already exists keeps its height; only
    // row 3, added afterwards, takes the new default.
    EXPECT_EQ(pGrid->GetRowHeight(1), nOldHeight);
    pGrid->SetRowCount(4);
    EXPECT_EQ(pGrid->GetRowHeight(3), pGrid->GetDefaultRowHeight());
}

TEST_F(GridCtrlTest, FocusLooksAndTheSamePictureWithoutDoubleBuffering)
{
    CGridCtrl* pGrid = MakeGrid(4, 3, 1, 1, wxRect(0, 0, 300, 150));
    pGrid->SetFocusCell(2, 2);
    Rect rc;
    ASSERT_TRUE(pGrid->GetCellRect(2, 2, rc));
    wxImage image = DrawGrid(*pGrid);
    // An editable grid frames its focus cell in black; five pixels down its left edge lies on that
    // frame, while three pixels in is still the window colour.
    EXPECT_EQ(PixelAt(image, rc.left, rc.top + 5), *wxBLACK);  // the focus frame of an editable grid
    EXPECT_EQ(PixelAt(image, rc.left + 3, rc.top + 3), System(wxSYS_COLOUR_WINDOW));
    pGrid->SetItemBackColour(1, 1, ColorRef(200, 10, 10));
    ASSERT_TRUE(pGrid->GetCellRect(1, 1, rc));
    image = DrawGrid(*pGrid);
    EXPECT_EQ(PixelAt(image, rc.left + 3, rc.top + 3), wxColour(200, 10, 10));

    m_pFrame->Show();
    const wxImage buffered = CaptureWindow(*m_pFrame);
    EXPECT_TRUE(ShowsColour(buffered, CellInCapture(*pGrid, *m_pFrame, 1, 1), wxColour(200, 10, 10), 0));
    // The same frame captured again without double buffering must match the buffered picture byte
    // for byte.
    pGrid->SetDoubleBuffering(false);
    pGrid->Refresh();
    const wxImage direct = CaptureWindow(*m_pFrame);
    ASSERT_EQ(buffered.GetSize(), direct.GetSize());
    // The byte count is width × height × 3, because wxImage keeps packed RGB.
    EXPECT_EQ(0, memcmp(buffered.GetData(), direct.GetData(), size_t(buffered.GetWidth()) * buffered.GetHeight() * 3));
}

TEST_F(GridCtrlTest, DragImageIsTheFocusCell)
{
    CGridCtrl* pGrid = MakeGrid(4, 3, 1, 1, wxRect(0, 0, 300, 150));
    wxPoint hot;
    // With no focus cell there is nothing to drag, and the bitmap returned is not OK.
    EXPECT_FALSE(pGrid->CreateDragImage(&hot).IsOk());
    pGrid->SetFocusCell(1, 1);
    const wxBitmap bmp = pGrid->CreateDragImage(&hot);
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetWidth(), pGrid->GetColumnWidth(1));
    // The hot spot is the bottom-right pixel of the dragged cell: its width - 1 and height - 1.
    EXPECT_EQ(hot, wxPoint(pGrid->GetColumnWidth(1) - 1, pGrid->GetRowHeight(1) - 1));
}

TEST_F(GridCtrlTest, PresetMenuIsInTheLanguageOfTheGridsMaking)
{
    const char* const expected[2][3] = {
        {"Load Machine Preset(&E)", "Save As Machine Preset(&I)", "Delete Machine Preset(&D)"},
        {"加载 机器预置场景(&E)", "另存为 机器预置场景(&I)", "删除 机器预置场景(&D)"}};
    for (const int nChinese : {0, 1}) {
        // The language flag is read while the grid is made; it is reset at once, and the menu
        // keeps the language it was made in.
        g_bChinese = nChinese;
        CGridCtrl* pGrid = MakeGrid(7, 2, 1, 1, wxRect(0, 0, 300, 200));
        g_bChinese = 0;
        wxMenu& menu = pGrid->GetPresetMenu();
        ASSERT_EQ(menu.GetMenuItemCount(), 3u);
        // The menu's order is load, save as, delete, which is not the order of their ids.
        const int ids[] = {714, 713, 715};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu.FindItemByPosition(i)->GetId(), WxId(ids[i]));
            EXPECT_EQ(menu.FindItemByPosition(i)->GetItemLabel(), wxString::FromUTF8(expected[nChinese][i]));
        }
    }
}

namespace {
// Sets only the position and the left-button state; every other field of the mouse event keeps its
// default.
void Mouse(wxWindow* pWnd, wxEventType type, const wxPoint& pt, bool bLeftDown = false)
{
    wxMouseEvent event(type);
    event.SetPosition(pt);
    event.SetLeftDown(bLeftDown);
    event.SetEventObject(pWnd);
    pWnd->GetEventHandler()->ProcessEvent(event);
}

wxPoint InCell(const CGridCtrl& grid, int nRow, int nCol)
{
    Rect rc;
    EXPECT_TRUE(grid.GetCellRect(nRow, nCol, rc));
    // Five pixels in from the cell's top-left corner, clear of its grid lines.
    return {rc.left + 5, rc.top + 5};
}
}  // namespace

TEST_F(GridCtrlTest, ARightClickSelectsTheRowAndTheChosenCommandReachesTheOwner)
{
    CGridCtrl* pGrid = LayOutPresets(MakeGrid(7, 2, 1, 1, wxRect(10, 10, 300, 200)));
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    struct Heard {
        CGridCellPos menuCell;
        CGridCellRange selected;
    };
    std::vector<Heard> heard;
    m_pPanel->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { heard.push_back({pGrid->GetMenuCell(), pGrid->GetSelectedRange()}); },
        WxId(713));
    wxWindow* pOwner = nullptr;
    wxString strDelete;
    // The handler stands in for showing the popup, so no modal menu blocks the test; it records
    // the owner and the delete label, then sends the Save As command to the owner as a chosen item
    // would.
    pGrid->SetPopupHandler([&](wxMenu& menu, wxWindow& owner, const wxPoint&) {
        pOwner = &owner;
        strDelete = menu.GetLabel(WxId(715));
        // The user picks "Save As Machine Preset".
        wxCommandEvent chosen(wxEVT_MENU, WxId(713));
        owner.ProcessWindowEvent(chosen);
    });

    // A right click in column 0 of row 3 selects that row's name cell (3,1), clears the focus
    // cell, and records the clicked cell (3,0) as the menu cell.
    Mouse(pGrid, wxEVT_RIGHT_DOWN, InCell(*pGrid, 3, 0));
    EXPECT_EQ(pOwner, m_pPanel);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].menuCell, CGridCellPos(3, 0));
    EXPECT_EQ(heard[0].selected, CGridCellRange(3, 1, 3, 1));
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos());
    EXPECT_EQ(strDelete, "Delete Machine Preset(&D)");
    // When the menu is done the grid is left in no mouse mode.
    EXPECT_EQ(pGrid->GetMouseMode(), MOUSE_NONE);

    // The delete command reads in the language of the moment the menu opens.
    g_bChinese = 1;
    // The flag is 1 only around this click, which shows the delete label is read when the menu
    // opens, not when the grid was made.
    Mouse(pGrid, wxEVT_RIGHT_DOWN, InCell(*pGrid, 5, 1));
    g_bChinese = 0;
    EXPECT_EQ(strDelete, wxString::FromUTF8("删除 机器预置场景(&D)"));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].menuCell, CGridCellPos(5, 1));

    // The heading row opens no menu.
    Mouse(pGrid, wxEVT_RIGHT_DOWN, InCell(*pGrid, 0, 1));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GridCtrlTest, ClicksAndDoubleClicksReachTheGridAndItsOwner)
{
    CGridCtrl* pGrid = LayOutPresets(MakeGrid(7, 2, 1, 1, wxRect(10, 10, 300, 200)));
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    int nClicks = 0;
    // Counts only button events with the grid's id, so other controls on the panel do not add to
    // it.
    m_pPanel->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { nClicks += event.GetId() == WxId(2724); });
    m_notes.clear();
    const wxPoint pt = InCell(*pGrid, 4, 0);
    // A press in column 0 moves the focus to the row's name cell (4,1), as in the right-click
    // test.
    Mouse(pGrid, wxEVT_LEFT_DOWN, pt, true);
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos(4, 1));
    Mouse(pGrid, wxEVT_LEFT_UP, pt);
    Mouse(pGrid, wxEVT_LEFT_DCLICK, pt, true);
    Mouse(pGrid, wxEVT_LEFT_UP, pt);
    // Pumped so events the grid queued arrive before the count is checked.
    PumpPendingEvents();
    EXPECT_EQ(nClicks, 2);
    // The double-click note carries the clicked cell (4,0), not the focus cell.
    EXPECT_EQ(m_notes.back(), (Notified{2724, 4, 0, NM_DBLCLK}));
    EXPECT_FALSE(pGrid->HasCapture());
}

TEST_F(GridCtrlTest, TheTitleTipShowsACutOffTextOverItsCell)
{
    CGridCtrl* pGrid = LayOutPresets(MakeGrid(7, 2, 1, 1, wxRect(10, 10, 300, 200)));
    // At 120 pixels the long fourth name is cut off, while "Rock" still fits.
    pGrid->SetColumnWidth(1, 120);
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    CTitleTip* pTip = pGrid->GetTitleTip();
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->IsShown());

    Mouse(pGrid, wxEVT_MOTION, InCell(*pGrid, 1, 1));  // "Rock" fits
    EXPECT_FALSE(pTip->IsShown());
    Mouse(pGrid, wxEVT_MOTION, InCell(*pGrid, 4, 1));
    ASSERT_TRUE(pTip->IsShown());
    EXPECT_EQ(pTip->GetText(), "Jazz club with a very long name");
    Rect rc;
    ASSERT_TRUE(pGrid->GetCellRect(4, 1, rc));
    const wxRect rcTip = pTip->GetScreenRect();
    const wxPoint cellOnScreen = pGrid->ClientToScreen(wxPoint(rc.left, rc.top));
    EXPECT_EQ(rcTip.GetTop(), cellOnScreen.y);
    // The tip lies over the cell's top edge, its text starts one margin in from the cell's left,
    // and it is wider than the cell so the whole name shows.
    EXPECT_EQ(rcTip.GetLeft(), cellOnScreen.x + pGrid->GetMargin());
    EXPECT_GT(rcTip.GetWidth(), rc.right - rc.left + 1);

    // The pointer leaving the tip hides it; so does a press on it, which reaches the grid.
    Mouse(pTip, wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
    EXPECT_FALSE(pTip->IsShown());
    Mouse(pGrid, wxEVT_MOTION, InCell(*pGrid, 4, 1));
    ASSERT_TRUE(pTip->IsShown());
    // A press on the tip hides it and reaches the grid, which moves the focus to that cell; the
    // release that follows ends the press.
    Mouse(pTip, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
    EXPECT_FALSE(pTip->IsShown());
    EXPECT_EQ(pGrid->GetFocusCell(), CGridCellPos(4, 1));
    Mouse(pGrid, wxEVT_LEFT_UP, InCell(*pGrid, 4, 1));

    // Off for a grid made without title tips.
    auto* pPlain = new CGridCtrl(3, 2, 1, 1);
    // Title tips are turned off before Create, and the grid then has no tip window at all.
    pPlain->EnableTitleTips(false);
    ASSERT_TRUE(pPlain->Create(wxRect(10, 220, 200, 80), m_pPanel, 2725));
    EXPECT_EQ(pPlain->GetTitleTip(), nullptr);
}
