/*
 * Tests of the drawn static controls: labels, links, lamps, group boxes and the gradient progress
 * bar. Each control is made on the fixture's panel, drawn through its Draw into a memory bitmap,
 * and judged by the colours of chosen pixels or by counts of pixels near a colour. Small
 * subclasses override one hook (DrawNow, SetLabel, OpenLink) to count or record calls instead of
 * acting. Only the lamp screen test shows the frame and compares what the screen shows with what
 * Draw makes.
 */
#include <wx/settings.h>

#include <cstring>
#include <thread>

#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/SkinBackground.h"
#include "controls/SLamp.h"
#include "controls/SxGroupBox.h"
#include "res/WinStyles.h"
#include "tests/ui/ControlTestFixture.h"

namespace {
// Counts the pixels of a colour (within a small tolerance) in a rectangle.
int CountPixels(const wxImage& image, const wxRect& rc, const wxColour& colour, int nTolerance = 40)
{
    // The loops stop before GetBottom() and GetRight(), which are y + height - 1 and x + width -
    // 1, so the last row and column are never counted: for (0, 0, 200, 20) that is 199 × 19 = 3781
    // pixels.
    int n = 0;
    for (int y = rc.y; y < rc.GetBottom(); ++y)
        for (int x = rc.x; x < rc.GetRight(); ++x) {
            const wxColour c = PixelAt(image, x, y);
            // The distance is the sum of the three channel differences, and the comparison adds 1
            // or 0; a tolerance of 0 counts exact matches only.
            n += std::abs(c.Red() - colour.Red()) + std::abs(c.Green() - colour.Green()) +
                     std::abs(c.Blue() - colour.Blue()) <=
                 nTolerance;
        }
    return n;
}

// Counts each draw instead of drawing, so the test sees how often a level change asks for one.
class CCountingLamp : public CSLamp {
public:
    int nDraws = 0;

protected:
    void DrawNow() override { ++nDraws; }
};

class CCountingStatic : public CTransparentStatic {
public:
    int nSets = 0;
    // Counts the call and still passes it on, so the label really changes.
    void SetLabel(const wxString& strLabel) override
    {
        ++nSets;
        CTransparentStatic::SetLabel(strLabel);
    }
};

class CRecordingLink : public CHyLink {
public:
    std::vector<wxString> opened;

protected:
    // Records the target instead of opening it.
    void OpenLink(const wxString& strTarget) override { opened.push_back(strTarget); }
};

// A page whose ground is a skin bitmap with a colour per quarter.
class CSkinnedPage : public wxPanel, public ISkinBackground {
public:
    // The bitmap's rows 0 to 99 are one colour and rows 100 to 199 the other, so a child's
    // position decides which it shows.
    explicit CSkinnedPage(wxWindow* pParent) : wxPanel(pParent, wxID_ANY, {0, 0}, {200, 200}), m_bmp(200, 200, 24)
    {
        wxMemoryDC dc(m_bmp);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(10, 20, 30)));
        dc.DrawRectangle(0, 0, 200, 100);
        dc.SetBrush(wxBrush(wxColour(200, 100, 50)));
        dc.DrawRectangle(0, 100, 200, 100);
    }
    const wxBitmap& GetSkinBackground() const override { return m_bmp; }

private:
    wxBitmap m_bmp;
};
}  // namespace

TEST_F(ControlTest, StaticsOnAnInnerPanelPaintTheirSliceOfThePagesSkin)
{
    auto* pPage = new CSkinnedPage(m_pPanel);
    auto* pInner = new wxPanel(pPage, wxID_ANY, {20, 80}, {150, 100});
    auto* pStatic = new CTransparentStatic;
    // Static row 2 is page row 92, in the upper colour; row 15 is page row 105, in the lower.
    pStatic->Create(pInner, 1894, wxRect(10, 10, 60, 20));  // page rows 90 to 109
    const wxImage image = DrawToImage(*pStatic);
    EXPECT_EQ(PixelAt(image, 5, 2), wxColour(10, 20, 30));
    EXPECT_EQ(PixelAt(image, 5, 15), wxColour(200, 100, 50));
}

TEST_F(ControlTest, FontStaticStyleChangesOnlyWithANewColour)
{
    auto* pLabel = Make<CFontStatic>(1433, wxRect(0, 0, 200, 24), "Data transmission");
    pLabel->SetFontStyle("", 20, *wxBLACK, 0x80);  // same colour: height only
    EXPECT_EQ(pLabel->GetFontSize(), 20);
    EXPECT_TRUE(pLabel->IsCentred());
    EXPECT_FALSE(pLabel->IsRightAligned());
    // A different colour switches the label from centred to right-aligned.
    pLabel->SetFontStyle("", 18, wxColour(0, 0, 128), 0x80);
    EXPECT_TRUE(pLabel->IsRightAligned());
    EXPECT_FALSE(pLabel->IsCentred());

    pLabel->SetBkColor(wxColour(230, 230, 230));
    const wxImage image = DrawToImage(*pLabel);
    EXPECT_EQ(PixelAt(image, 1, 1), wxColour(230, 230, 230));
    // Tolerance 120 allows for anti-aliased text edges; the text must show in the right half and
    // not in the left 40 pixels.
    EXPECT_GT(CountPixels(image, wxRect(100, 0, 100, 24), wxColour(0, 0, 128), 120), 5);  // right-aligned text
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 40, 24), wxColour(0, 0, 128), 120), 0);
}

TEST_F(ControlTest, FontStaticValueShowsTheOffsetValueWithItsSuffix)
{
    auto* pLabel = Make<CFontStatic>(1, wxRect(0, 0, 100, 20));
    pLabel->SetValueFormat(0, 0, 60, " dB");
    // 72 less the 60 passed to SetValueFormat gives the 12 shown.
    pLabel->SetValue(72);
    EXPECT_EQ(pLabel->GetLabel(), "12 dB");
}

TEST_F(ControlTest, TransparentStaticSetsTheSameTextOnce)
{
    auto* pStatic = new CCountingStatic;
    pStatic->Create(m_pPanel, 1875, wxRect(0, 0, 100, 20));
    // Creating the control may already set a label, so only calls after this count.
    const int nAtCreation = pStatic->nSets;
    pStatic->SetText("Device version ");
    pStatic->SetText("Device version ");
    EXPECT_EQ(pStatic->nSets - nAtCreation, 1);
}

TEST_F(ControlTest, HyperlinkTurnsRedUnderTheMouseAndOpensOnlyARealTarget)
{
    auto* pLink = new CRecordingLink;
    pLink->Create(m_pPanel, 1895, wxRect(0, 0, 180, 20), SS_LEFT, "https://www.tarvi.example");
    EXPECT_TRUE(pLink->GetCursor().IsSameAs(HandCursor()));
    Mouse(pLink, wxEVT_MOTION, {10, 10});
    EXPECT_TRUE(pLink->IsHovering());
    EXPECT_GT(CountPixels(DrawToImage(*pLink), wxRect(0, 0, 180, 20), wxColour(255, 0, 0), 60), 5);
    // x 300 lies outside the 180-wide link, so hovering ends and the mouse capture is let go.
    Mouse(pLink, wxEVT_MOTION, {300, 10});
    EXPECT_FALSE(pLink->IsHovering());
    EXPECT_FALSE(pLink->HasCapture());
    EXPECT_EQ(CountPixels(DrawToImage(*pLink), wxRect(0, 0, 180, 20), wxColour(255, 0, 0), 60), 0);

    // The first click opens the target; after the label becomes blanks, the second click opens
    // nothing, so one target is recorded.
    Mouse(pLink, wxEVT_LEFT_UP, {10, 10});
    pLink->SetLabel("  ");
    Mouse(pLink, wxEVT_LEFT_UP, {10, 10});
    EXPECT_EQ(pLink->opened, std::vector<wxString>{"https://www.tarvi.example"});
}

TEST_F(ControlTest, MuteIndicatorShowsOffInRedOnGrey)
{
    auto* pMute = Make<CMuteStatic>(1, wxRect(0, 0, 60, 24));
    EXPECT_EQ(PixelAt(DrawToImage(*pMute), 1, 1), wxColour(100, 105, 109));
    pMute->SetState(false);
    const wxImage image = DrawToImage(*pMute);
    // Off turns the dark grey ground lighter and draws red text on it.
    EXPECT_EQ(PixelAt(image, 1, 1), wxColour(200, 202, 205));
    EXPECT_GT(CountPixels(image, wxRect(0, 0, 60, 24), wxColour(255, 0, 0), 60), 5);
}

TEST_F(ControlTest, LampStripLightsByCodeAndDrawsOnlyChanges)
{
    auto* pLamp = new CCountingLamp;
    pLamp->Create(m_pPanel, 2010, wxRect(0, 0, 130, 14));
    // By the checks below, 0x45 lights lamps 0 to 4 green and lamp 9 amber.
    pLamp->SetLevel(0x45);
    const int nDraws = pLamp->nDraws;
    // One draw for one change of level; repeating the same level must not draw.
    EXPECT_EQ(nDraws, 1);
    pLamp->SetLevel(0x45);
    EXPECT_EQ(pLamp->nDraws, nDraws);

    // 130 pixels: lamps 10 wide, 11 apart; lamp i starts at 11 i.
    const wxImage image = DrawToImage(*pLamp);
    const wxColour green(0, 200, 51), unlit(102, 102, 102);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // x = 11 i + 5 is the middle of lamp i, y 7 the middle of the 14-pixel height.
        EXPECT_EQ(PixelAt(image, 11 * i + 5, 7), i < 5 ? green : unlit);
    }
    EXPECT_EQ(PixelAt(image, 11 * 9 + 5, 7), wxColour(255, 204, 74));
    EXPECT_EQ(PixelAt(image, 11 * 10 + 5, 7), unlit);
    // Lamp 11 starts at x 121, so x 126 still falls inside the 130-pixel strip.
    EXPECT_EQ(PixelAt(image, 11 * 11 + 5, 7), unlit);  // the twelfth lamp, cut at the edge
    EXPECT_EQ(PixelAt(image, 10, 7), wxColour(127, 127, 127));  // the gap between lamps
    EXPECT_EQ(PixelAt(image, 5, 0), wxColour(127, 127, 127));   // the ground above the lamps

    pLamp->SetLevel(0x7C);  // bar code 12 keeps the bar; all three single lamps on
    pLamp->SetLevel(0x0C);  // and off again
    // After 0x0C the bar is still lamps 0 to 4, while the three single lamps are off again.
    EXPECT_TRUE(pLamp->IsLit(4));
    EXPECT_FALSE(pLamp->IsLit(5));
    for (int i : {9, 10, 11})
        EXPECT_FALSE(pLamp->IsLit(i));
    pLamp->Clear();
    const int nAfterClear = pLamp->nDraws;
    pLamp->SetLevel(0);  // nothing changed, yet Clear leaves a repaint pending
    EXPECT_EQ(pLamp->nDraws, nAfterClear + 1);
}

// A strip whose lamps change draws them itself, at once: no window beneath it paints (under GTK 3
// a repaint would run every parent's paint), and the screen shows what the strip's paint draws.
TEST_F(ControlTest, LampStripDrawsItsChangesOnTheScreenWithoutAnyPaint)
{
    // Placed at (20, 20) so the strip is drawn over part of the panel's ground.
    auto* pLamp = Make<CSLamp>(2010, wxRect(20, 20, 130, 14));
    int nPaints = 0;
    // Both the panel and the strip count their paints; Skip lets the normal painting go on.
    for (wxWindow* pWnd : std::initializer_list<wxWindow*>{m_pPanel, pLamp})
        pWnd->Bind(wxEVT_PAINT, [&nPaints](wxPaintEvent& event) {
            ++nPaints;
            event.Skip();
        });
    m_pFrame->Show();
    ASSERT_TRUE(SettleShown(*m_pFrame));
    ASSERT_TRUE(SettleUntil([&] { return nPaints >= 2; }));  // the panel's first paint and the strip's
    for (const int nCode : {0x45, 0x7C, 0x03}) {
        SCOPED_TRACE(nCode);
        nPaints = 0;
        pLamp->SetLevel(nCode);
        m_pFrame->Update();  // a repaint asked for is run now: a paint must not come
        EXPECT_EQ(nPaints, 0);
        // The screen's client pixels must equal Draw's output byte for byte.
        const wxImage screen = ScreenPixels(*pLamp);
        const wxImage drawn = DrawToImage(*pLamp);
        // Equal sizes make the memcmp length valid for both images: width × height × 3 RGB bytes.
        ASSERT_EQ(screen.GetSize(), drawn.GetSize());
        EXPECT_EQ(std::memcmp(screen.GetData(), drawn.GetData(), std::size_t(drawn.GetWidth()) * drawn.GetHeight() * 3), 0);
    }
}

TEST_F(ControlTest, GroupBoxDisabledDrawsTheDefaultLinesAndNoCaption)
{
    auto* pGroup = Make<CSxGroupBox>(1, wxRect(0, 0, 200, 100), "Update");
    pGroup->SetLineColors(wxColour(255, 0, 0), wxColour(0, 0, 255));
    pGroup->SetTextColor(wxColour(0, 160, 0));
    const wxImage enabled = DrawToImage(*pGroup);
    // Enabled, the red line colour covers more than 100 pixels and the green caption shows in the
    // top-left corner.
    EXPECT_GT(CountPixels(enabled, wxRect(0, 0, 200, 100), wxColour(255, 0, 0), 10), 100);
    EXPECT_GT(CountPixels(enabled, wxRect(0, 0, 80, 20), wxColour(0, 160, 0), 60), 3);

    pGroup->Disable();
    const wxImage disabled = DrawToImage(*pGroup);
    EXPECT_EQ(CountPixels(disabled, wxRect(0, 0, 200, 100), wxColour(255, 0, 0), 10), 0);
    EXPECT_EQ(CountPixels(disabled, wxRect(0, 0, 80, 20), wxColour(0, 160, 0), 60), 0);
    // Disabled, the lines are drawn exactly in the system's 3D shadow colour.
    EXPECT_GT(CountPixels(disabled, wxRect(0, 0, 200, 100), wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW), 0), 100);
}

TEST_F(ControlTest, GroupBoxTakesOnlyKnownAlignmentsAndStyles)
{
    // BS_CENTER chooses centred alignment; the unknown alignment 5 falls back to left, the unknown
    // style 99 to etched.
    auto* pGroup = Make<CSxGroupBox>(1, wxRect(0, 0, 200, 100), "", BS_CENTER);
    EXPECT_EQ(pGroup->GetAlignment(), CSxGroupBox::kCentre);
    pGroup->SetAlignment(5);
    EXPECT_EQ(pGroup->GetAlignment(), CSxGroupBox::kLeft);
    pGroup->SetBoxStyle(99);
    EXPECT_EQ(pGroup->GetBoxStyle(), CSxGroupBox::kEtched);
    auto* pFramed = Make<CSxGroupBox>(2, wxRect(0, 0, 200, 100), "", 0, WS_EX_STATICEDGE);
    EXPECT_EQ(pFramed->GetBoxRect(), wxRect(1, 2, 197, 96));
}

namespace {
class ProgressBar : public ControlTest {
protected:
    // The grey ground marks every pixel the bar leaves unfilled.
    CGradientProgressCtrl* MakeBar(int nWidth = 200, unsigned nStyle = 0)
    {
        auto* pBar = Make<CGradientProgressCtrl>(2777, wxRect(0, 0, nWidth, 20), "", nStyle);
        pBar->SetBkColor(wxColour(128, 128, 128));
        return pBar;
    }
    const wxColour m_grey{128, 128, 128};
};
}  // namespace

TEST_F(ProgressBar, AtTheLowerBoundShowsOnlyTheBackground)
{
    CGradientProgressCtrl* pBar = MakeBar();
    const wxImage image = DrawToImage(*pBar);
    // At position 0 nothing is filled, so every counted pixel is grey: 4000 - 200 - 20 + 1 = 3781,
    // the count CountPixels makes.
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 200, 20), m_grey, 0), 200 * 20 - 200 - 20 + 1);
    // A position below the range is kept as given, yet still fills nothing.
    pBar->SetPos(-5);
    EXPECT_EQ(pBar->GetPos(), -5);
    EXPECT_EQ(PixelAt(DrawToImage(*pBar), 0, 0), m_grey);
}

TEST_F(ProgressBar, ClampsAtTheUpperBoundAndShowsAWholePercent)
{
    CGradientProgressCtrl* pBar = MakeBar();
    // 150 is held at the upper bound 100; a whole percent prints without decimals, any other with
    // two.
    pBar->SetPos(150);
    EXPECT_EQ(pBar->GetPos(), 100);
    EXPECT_EQ(pBar->PercentText(), "100 %");
    pBar->SetPos(40);
    EXPECT_EQ(pBar->PercentText(), "40.00 %");
    pBar->SetRange(0, 3);
    pBar->SetPos(1);
    // 1 of the range 0 to 3 is 33.33 percent.
    EXPECT_EQ(pBar->PercentText(), "33.33 %");
    pBar->SetPos(3);
    const wxImage image = DrawToImage(*pBar);
    // Bands are 200/255 pixels: band 0 has no pixel, band 1 covers x = 0, the last band x = 199.
    EXPECT_EQ(PixelAt(image, 0, 10), wxColour(254, 0, 1));
    EXPECT_EQ(PixelAt(image, 199, 10), wxColour(1, 0, 254));
}

TEST_F(ProgressBar, UncoversTheGradientUpToTheBandHoldingThePosition)
{
    CGradientProgressCtrl* pBar = MakeBar();
    pBar->SetRange(0, 4);
    pBar->SetPos(1);  // extent 50 of 200; 255 bands of 200/255 pixels
    const wxImage image = DrawToImage(*pBar);
    EXPECT_EQ(PixelAt(image, 0, 10), wxColour(254, 0, 1));
    EXPECT_NE(PixelAt(image, 49, 10), m_grey);
    EXPECT_NE(PixelAt(image, 50, 10), m_grey);  // band 63 spans 49.4 to 50.2: drawn whole
    EXPECT_EQ(PixelAt(image, 51, 10), m_grey);
    EXPECT_EQ(PixelAt(image, 150, 10), m_grey);
    const wxColour c = PixelAt(image, 25, 10);  // a quarter of the way from red to blue
    // x 25 falls near band 25 × 255 / 200 ≈ 32, so red has fallen and blue risen by about 32.
    EXPECT_NEAR(c.Red(), 255 - 32, 3);
    EXPECT_NEAR(c.Blue(), 32, 3);
}

TEST_F(ProgressBar, AVerticalBarFillsFromTheTop)
{
    auto* pBar = Make<CGradientProgressCtrl>(1, wxRect(0, 0, 20, 200), "", PBS_VERTICAL);
    pBar->SetBkColor(m_grey);
    // 50 of 100 fills rows 0 to 99 from the top; row 190 stays grey.
    pBar->SetPos(50);
    const wxImage image = DrawToImage(*pBar);
    EXPECT_EQ(PixelAt(image, 10, 0), wxColour(254, 0, 1));
    EXPECT_EQ(PixelAt(image, 10, 190), m_grey);
}

TEST_F(ProgressBar, AWorkerMovesTheBarByPostingWithoutTouchingTheWindow)
{
    CGradientProgressCtrl* pBar = MakeBar();
    // The worker reaches the bar only through IProgressBar; each SetPos stores the position at
    // once and posts its repaint.
    IProgressBar* pTarget = pBar;
    std::thread worker([pTarget] {
        for (int i = 1; i <= 30; ++i)
            pTarget->SetPos(i);
    });
    worker.join();
    EXPECT_EQ(pBar->GetPos(), 30);
    PumpPendingEvents();  // the posted repaints arrive on the UI thread
    // 30 of 100 fills to x 60, so x 20 is coloured once the posted repaints are handled.
    EXPECT_NE(PixelAt(DrawToImage(*pBar), 20, 10), m_grey);
}
