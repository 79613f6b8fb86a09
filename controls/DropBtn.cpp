/*
 * Implements a drop button whose click opens a popup holding an owner-drawn virtual list. The text
 * and record of each row live in CDropListItems; the list box copies their count into wxVListBox
 * through SyncCount and draws every row from them. While shown, the popup is registered as a
 * global event filter and hides on presses elsewhere or when the program is deactivated. A click,
 * or a key selection, goes through OnSelChange, which sends WM_DROPLIST_SELECT to the button. The
 * button then sets its label, posts its id and the index to its parent, and stores the index as
 * the list's remembered selection.
 */
#include "controls/DropBtn.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>

#include "controls/ControlIds.h"
#include "controls/GdiConvert.h"
#include "controls/WinText.h"
#include "controls/WndMessages.h"
#include "platform/MessageIds.h"
#include "res/Fonts.h"
#include "res/WinStyles.h"

namespace {
constexpr int kTextLeft = 4;   // text area: from x = 4 to the right edge - 5
constexpr int kTextRight = 5;
constexpr int kRuleGap = 2;    // between a header's text and its rule, and the rule and the edge

}  // namespace

CDropListBox::CDropListBox(CDropListWnd* pPopup, wxWindow* pParent)
    : wxVListBox(pParent, WxId(ID), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxVSCROLL),
      m_pPopup(pPopup)
{
    // Uses the same colour as the default row fill, so the area below the last row matches the
    // rows.
    SetBackgroundColour(m_clrBack);
    Bind(wxEVT_MOTION, &CDropListBox::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CDropListBox::OnLeftDown, this);
    Bind(wxEVT_LISTBOX, &CDropListBox::OnKeySelect, this);
    Bind(wxEVT_KILL_FOCUS, &CDropListBox::OnKillFocus, this);
}

// wxVListBox knows only a row count, so every change to m_items must be followed by this call, or
// the box shows a stale number of rows.
void CDropListBox::SyncCount()
{
    SetItemCount(static_cast<size_t>(m_items.GetCount()));
    Refresh();
}

int CDropListBox::AddString(const wxString& strText)
{
    bool bSelectPrev = false;
    const int nIndex = m_items.AddString(strText.utf8_string(), bSelectPrev);
    m_pCurItem = &m_items.GetAt(nIndex)->item;
    SyncCount();
    // The model asks, through bSelectPrev, for the remembered selection to be selected again; this
    // happens after SyncCount because the box can only select an index within its count.
    if (bSelectPrev)
        SetSelection(m_items.GetPrevSel());
    return nIndex;
}

int CDropListBox::InsertString(int nIndex, const wxString& strText)
{
    // The model returns the index it actually used, and the record and the return value both
    // follow that index.
    nIndex = m_items.InsertString(nIndex, strText.utf8_string());
    m_pCurItem = &m_items.GetAt(nIndex)->item;
    SyncCount();
    return nIndex;
}

int CDropListBox::AddGroupString(int nGroup, const wxString& strText, const wxColour& clrText,
                                 const wxColour& clrHighlight)
{
    const int nIndex = m_items.AddGroupString(nGroup, strText.utf8_string(), FromWx(clrText), FromWx(clrHighlight));
    // A negative index means the model added nothing, so the record pointer and the count stay as
    // they were.
    if (nIndex >= 0) {
        m_pCurItem = &m_items.GetAt(nIndex)->item;
        SyncCount();
    }
    return nIndex;
}

int CDropListBox::DeleteString(int nIndex)
{
    const int nLeft = m_items.DeleteString(nIndex);
    // A negative result means nothing was deleted; otherwise the record pointer, which points into
    // the entries, is dropped.
    if (nLeft >= 0) {
        m_pCurItem = nullptr;
        SyncCount();
    }
    return nLeft;
}

void CDropListBox::ResetContent()
{
    m_items.ResetContent();
    m_pCurItem = nullptr;
    SyncCount();
}

wxString CDropListBox::GetText(int nIndex) const
{
    const auto* pEntry = m_items.GetAt(nIndex);
    // An index with no entry gives an empty string.
    return pEntry != nullptr ? wxString::FromUTF8(pEntry->strText) : wxString();
}

void CDropListBox::SetListFont(const wxFont& font)
{
    // The height is the font's character height measured in a client DC, and OnMeasureItem then
    // returns it for every row; RefreshAll makes the box relayout with it.
    if (m_bFontSet || !font.IsOk())
        return;
    m_bFontSet = true;
    m_fontItem = font;
    m_fontHeader = font.Bold();
    SetFont(font);
    wxClientDC dc(this);
    dc.SetFont(font);
    m_nItemHeight = dc.GetCharHeight();
    RefreshAll();
}

void CDropListBox::SetBackColour(const wxColour& colour)
{
    m_clrBack = colour;
    SetBackgroundColour(colour);
    Refresh();
}

void CDropListBox::SetHighlightColour(const wxColour& colour)
{
    m_clrHighlight = colour;
    Refresh();
}

wxCoord CDropListBox::OnMeasureItem(size_t) const
{
    // Every row has the same height: 16 until SetListFont succeeds.
    return m_nItemHeight;
}

void CDropListBox::OnDrawBackground(wxDC&, const wxRect&, size_t) const
{
    // DrawEntry paints the whole item, highlight included.
}

void CDropListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    DrawEntry(dc, rect, static_cast<int>(n));
}

void CDropListBox::DrawEntry(wxDC& dc, const wxRect& rect, int nIndex) const
{
    const auto* pEntry = m_items.GetAt(nIndex);
    if (pEntry == nullptr)
        return;
    // Set while drawing from a const method, which is why m_pCurItem is mutable.
    m_pCurItem = &pEntry->item;
    const DropListItem& item = pEntry->item;
    // A selected header is never highlighted.
    const bool bHighlight = IsSelected(static_cast<size_t>(nIndex)) && !item.bHeader;
    // Grows the row by one pixel on each side, e.g. (0,16,100,16) becomes (-1,15,102,18), and the
    // outline uses the back colour so it blends into the ground.
    const wxRect rc = wxRect(rect).Inflate(1);
    dc.SetPen(wxPen(m_clrBack));
    dc.SetBrush(wxBrush(bHighlight ? m_clrHighlight : m_clrBack));
    dc.DrawRectangle(rc);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWx(bHighlight ? item.clrHighlightText : item.clrText));
    // For a row at x 0 and 100 wide, GetRight is 99, so the text area starts at x 4 and is 99-5-4
    // = 90 wide.
    const wxRect text(kTextLeft, rect.y, rect.GetRight() - kTextRight - kTextLeft, rect.height);
    const wxString strText = wxString::FromUTF8(pEntry->strText);
    if (item.bHeader) {
        // Falls back to a bold copy of the window's font when SetListFont never took effect.
        dc.SetFont(m_fontHeader.IsOk() ? m_fontHeader : GetFont().Bold());
        const wxSize size = dc.GetTextExtent(strText);
        // The label sits in a box only as wide as its text, so it starts at x 4. For text 40 wide
        // the box spans x 4 to 43, and the rule at its vertical middle runs from x 46 to two
        // pixels short of the client width.
        const wxRect own(text.x, text.y, size.GetWidth(), text.height);
        dc.DrawLabel(strText, own, wxALIGN_CENTER);
        const int y = own.y + own.height / 2;
        dc.SetPen(wxPen(ToWx(item.clrText)));
        dc.DrawLine(own.GetRight() + 1 + kRuleGap, y, GetClientSize().GetWidth() - kRuleGap, y);
    } else {
        dc.SetFont(m_fontItem.IsOk() ? m_fontItem : GetFont());
        // Ordinary items are centred and get an ellipsis when they are too wide.
        DrawWinText(dc, strText, text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
    }
}

void CDropListBox::Draw(wxDC& dc)
{
    dc.SetBrush(wxBrush(m_clrBack));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    // Rows are placed relative to the first visible row: with row 3 first and a height of 16, row
    // 5 is drawn at y 32. The end is capped at the model's count.
    const int nFirst = static_cast<int>(GetVisibleRowsBegin());
    const int nEnd = std::min(static_cast<int>(GetVisibleRowsEnd()), m_items.GetCount());
    for (int i = nFirst; i < nEnd; ++i)
        DrawEntry(dc, wxRect(0, (i - nFirst) * m_nItemHeight, GetClientSize().GetWidth(), m_nItemHeight), i);
}

void CDropListBox::OnMouseMove(wxMouseEvent& event)
{
    const int nItem = VirtualHitTest(event.GetPosition().y);
    // Hover moves the highlight so it follows the pointer; if no choice is made, OnSelChange later
    // puts the remembered selection back.
    if (nItem != wxNOT_FOUND && nItem != GetSelection())
        SetSelection(nItem);  // no notification, as the mouse only points
}

void CDropListBox::OnLeftDown(wxMouseEvent& event)
{
    // Presses below the last row are ignored. Because the event is not skipped, the box's own
    // click handling does not run, and the click reaches the popup only through this handler.
    const int nItem = VirtualHitTest(event.GetPosition().y);
    if (nItem == wxNOT_FOUND)
        return;
    SetSelection(nItem);
    // Screen coordinates let the popup test the point against its screen rectangle.
    m_pPopup->OnSelChange(ClientToScreen(event.GetPosition()));
}

void CDropListBox::OnKeySelect(wxCommandEvent&)
{
    // A key selection has no click point, so the current mouse position is used: it counts as a
    // choice only while the pointer is over the popup.
    m_pPopup->OnSelChange(wxGetMousePosition());
}

void CDropListBox::OnKillFocus(wxFocusEvent& event)
{
    m_pPopup->Hide();
    // Skip lets the default focus handling run as well.
    event.Skip();
}

CDropListWnd::CDropListWnd(wxWindow* pOwner) : wxPopupWindow(pOwner, wxBORDER_NONE), m_pOwner(pOwner)
{
    m_pList = new CDropListBox(this, this);
    Bind(wxEVT_SIZE, &CDropListWnd::OnSize, this);
    // Calls the base Show, so the override, and with it the filter registration, is bypassed while
    // m_bShown is still false.
    wxPopupWindow::Show(false);
}

CDropListWnd::~CDropListWnd()
{
    // Unregisters the filter if the popup is still shown, so the global filter list does not keep
    // a pointer to a destroyed object.
    if (m_bShown)
        RemoveFilter(this);
}

bool CDropListWnd::Show(bool bShow)
{
    // The filter is added or removed only on a real change: a repeated Show(true) never adds it
    // twice, and hiding a hidden popup removes nothing. Hide goes through this override too.
    if (bShow != m_bShown) {
        if (bShow)
            AddFilter(this);
        else
            RemoveFilter(this);
    }
    m_bShown = bShow;
    return wxPopupWindow::Show(bShow);
}

// The popup closes after the event has gone its way: the filters are being walked, and the
// press may be a choice elsewhere that should act as ever. A press on the button is the button's
// own: it closes the list itself.
int CDropListWnd::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    bool bClose = false;
    // A press closes the popup only when it comes from a window that is neither the button nor the
    // popup or something inside it; a press whose object is not a window never closes it.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
        auto* pWnd = dynamic_cast<wxWindow*>(event.GetEventObject());
        bClose = pWnd != nullptr && pWnd != m_pOwner && !IsDescendant(pWnd);
    } else if (type == wxEVT_ACTIVATE_APP) {
        bClose = !static_cast<wxActivateEvent&>(event).GetActive();
    }
    if (bClose)
        CallAfter([this] { Hide(); });
    // Every event continues normally; the filter only watches.
    return Event_Skip;
}

wxRect CDropListWnd::ShowUnder(wxWindow* pButton, int nWidth, int nHeightLimit)
{
    const wxRect rcButton(pButton->ClientToScreen(wxPoint(0, 0)), pButton->GetClientSize());
    const int nDisplay = wxDisplay::GetFromWindow(pButton);
    // Uses the work area of the display that shows the button, or the first display when none is
    // found. DropListRect decides the placement and height from the item count and item height.
    const wxRect work = wxDisplay(nDisplay != wxNOT_FOUND ? static_cast<unsigned>(nDisplay) : 0).GetClientArea();
    const Rect rc = DropListRect(FromWx(rcButton), nWidth, m_pList->Items().GetCount(), m_pList->GetItemHeight(),
                                 nHeightLimit, FromWx(work));
    const wxRect rcPopup = ToWx(rc);
    // The size is set before Show, so through OnSize the list already fills the popup when it
    // appears.
    SetSize(rcPopup);
    Show();
    return rcPopup;
}

void CDropListWnd::OnSize(wxSizeEvent& event)
{
    m_pList->SetSize(GetClientSize());
    event.Skip();
}

void CDropListWnd::OnSelChange(const wxPoint& ptScreen)
{
    const int nSel = m_pList->GetSelection();
    const auto* pEntry = m_pList->Items().GetAt(nSel);
    // With no selection, or a header selected, the popup stays open and nothing changes.
    if (pEntry == nullptr || pEntry->item.bHeader)
        return;
    const bool bInside = GetScreenRect().Contains(ptScreen);
    Hide();
    // Sent synchronously, so the button's label and the remembered selection are updated before
    // this returns. Otherwise the remembered selection is restored when it is below the item
    // count; e.g. a remembered 2 with 5 items selects row 2 again.
    if (bInside)
        SendMessage(m_pOwner, WM_DROPLIST_SELECT, static_cast<WPARAM>(nSel), 0);
    else if (m_pList->GetPrevSel() < m_pList->Items().GetCount())
        m_pList->SetSelection(m_pList->GetPrevSel());
}

CDropBtn::CDropBtn()
{
    Bind(wxEVT_MOTION, &CDropBtn::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CDropBtn::OnLeftDown, this);
    // A double-click goes to the same handler, so a quick second press toggles the list instead of
    // being lost.
    Bind(wxEVT_LEFT_DCLICK, &CDropBtn::OnLeftDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDropBtn::OnCaptureLost, this);
}

bool CDropBtn::Create(wxWindow* pParent, const wxRect& rc, const wxColour& clrFace, const wxColour& clrHover,
                      const wxColour& clrText, const wxColour& clrUnused, const wxFont* pFont, int nId)
{
    // An invalid face colour replaces the hover colour too, even when a valid hover colour was
    // given.
    const bool bDefaultFace = !clrFace.IsOk();
    m_clrFace = bDefaultFace ? wxColour(255, 217, 205) : clrFace;
    m_clrHover = bDefaultFace ? wxColour(233, 228, 255) : clrHover;
    m_clrText = clrText.IsOk() ? clrText : wxColour(0, 255, 0);
    m_clrUnused = clrUnused.IsOk() ? clrUnused : *wxBLACK;
    m_font = pFont != nullptr && pFont->IsOk() ? *pFont : MakeFont("Arial", 15, 400);
    m_nId = nId;
    // The colours and font are stored before the window exists; if creation fails, no popup is
    // made.
    if (!CDrawnControl::Create(pParent, nId, rc))
        return false;
    m_pDropList = new CDropListWnd(this);
    // SetListFont keeps only its first font, so this font stays the list's font.
    m_pDropList->GetListBox()->SetListFont(m_font);
    // The popup's WM_DROPLIST_SELECT carries the index in wParam; the handler's return becomes the
    // message result.
    BindMessage(this, WM_DROPLIST_SELECT,
                [this](WPARAM wParam, LPARAM) { return LRESULT(OnDropListSelect(static_cast<int>(wParam))); });
    return true;
}

void CDropBtn::DrawArrow(wxDC& dc, const wxRect& rc)
{
    // The arrow scales with the width of "M" in the DC's font, so Draw must set m_font first. With
    // an M width of 10, a height of 30 and a right edge of 99, the points are (87,12), (97,12) and
    // (92,17).
    const int nSize = dc.GetTextExtent(wxS("M")).GetWidth();
    const int x = rc.GetRight() - nSize - 2;
    const int y = rc.y + (rc.height - nSize / 2) / 2;
    const wxPoint points[] = {{x, y}, {x + nSize, y}, {x + nSize / 2, y + nSize / 2}};
    dc.SetPen(wxPen(m_clrText));
    dc.SetBrush(wxBrush(m_clrText));
    dc.DrawPolygon(3, points);
}

void CDropBtn::Draw(wxDC& dc)
{
    const wxRect rc(GetClientSize());
    dc.SetPen(wxPen(m_clrText));
    dc.SetBrush(wxBrush(m_bHover ? m_clrHover : m_clrFace));
    dc.DrawRectangle(rc);
    dc.SetFont(m_font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_clrText);
    const int nArrow = dc.GetTextExtent(wxS("M")).GetWidth();
    // The text starts at x 5 and leaves room for the arrow plus 4: a 100-wide button with an M
    // width of 10 gets 81.
    DrawWinText(dc, GetLabel(), wxRect(5, 0, rc.width - 5 - nArrow - 4, rc.height),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    DrawArrow(dc, rc);
}

void CDropBtn::ShowDropList()
{
    m_pDropList->ShowUnder(this, GetClientSize().GetWidth(), LIST_HEIGHT_LIMIT);
    // Focus goes to the list, so its keys and the focus-loss close apply.
    m_pDropList->GetListBox()->SetFocus();
}

int CDropBtn::OnDropListSelect(int nIndex)
{
    CDropListBox* pList = m_pDropList->GetListBox();
    SetLabel(pList->GetText(nIndex));
    Refresh();
    // Posted, not sent, so the parent handles the choice after the popup's send has returned;
    // wParam carries the button's id and lParam the index.
    PostMessage(GetParent(), WM_DROPLIST_SELECT, static_cast<WPARAM>(m_nId), nIndex);
    pList->SetPrevSel(nIndex);
    return 1;
}

void CDropBtn::OnMouseMove(wxMouseEvent& event)
{
    // Capturing the mouse on entry lets motion outside the button still arrive here, so leaving is
    // detected and the capture is released.
    const bool bInside = wxRect(GetClientSize()).Contains(event.GetPosition());
    if (bInside != m_bHover) {
        m_bHover = bInside;
        if (bInside)
            TakeMouse();
        else
            FreeMouse();
        Refresh();
    }
    event.Skip();
}

void CDropBtn::OnLeftDown(wxMouseEvent&)
{
    // A press on the button is not closed by the popup's filter, so this toggle is the only thing
    // that closes the list from the button.
    if (m_pDropList->IsDropped())
        m_pDropList->Hide();
    else
        ShowDropList();
}

void CDropBtn::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Once capture is taken away no leaving motion will arrive, so the hover state is cleared
    // here.
    m_bHover = false;
    Refresh();
}
