#pragma once
// What a screenshot test checks in its picture, so that it fails when the drawing breaks: that an
// area is drawn at all, that a control's face sits where the control is, that a text is drawn
// inside its box, and that two pictures differ where they must. Each reads the pixels of the one
// rectangle where that must show, and each fails when what it looks for is not drawn there, not
// only when nothing is: a bare face with its border, a few stray pixels of the ink's colour or a
// drawing missing from one of two pictures do not pass.
#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "tests/ui/UiTestUtil.h"

// Where a child window lies in CaptureWindow's picture of its top-level window.
inline wxRect RectInCapture(const wxWindow& wnd, const wxTopLevelWindow& top)
{
    return {top.ScreenToClient(wnd.GetScreenPosition()), wnd.GetSize()};
}

// Where a rectangle of a child window's client area (a graph's plot, a list's cell) lies in
// CaptureWindow's picture of its top-level window.
inline wxRect RectInCapture(const wxWindow& wnd, const wxTopLevelWindow& top, const wxRect& rc)
{
    return {top.ScreenToClient(wnd.ClientToScreen(rc.GetPosition())), rc.GetSize()};
}

namespace picture {

inline std::string Text(const wxRect& rc)
{
    return "(" + std::to_string(rc.x) + ", " + std::to_string(rc.y) + ", " + std::to_string(rc.width) + " x " +
           std::to_string(rc.height) + ")";
}

// The pixel's colour as one number, to count colours by.
inline unsigned long Key(const wxImage& image, int x, int y)
{
    return (static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
           (static_cast<unsigned long>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
}

// How far the pixel lies from the colour: the largest difference of a channel.
inline int Distance(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::max({std::abs(image.GetRed(x, y) - colour.Red()), std::abs(image.GetGreen(x, y) - colour.Green()),
                     std::abs(image.GetBlue(x, y) - colour.Blue())});
}

inline bool Near(const wxImage& image, int x, int y, const wxColour& colour, int nTolerance)
{
    return Distance(image, x, y, colour) <= nTolerance;
}

// The ink of the smallest text drawn: about one small glyph, in pixels.
constexpr int MIN_INK = 12;
// How far a pixel must lie from the background to be part of a drawing rather than of a shaded
// face.
constexpr int STANDS_OUT = 32;

// The colour most of the area's pixels (taken every nStep pixels) have: its background.
inline wxColour Background(const wxImage& image, const wxRect& rc, int nStep = 1)
{
    std::map<unsigned long, int> counts;
    for (int y = rc.GetTop(); y <= rc.GetBottom(); y += nStep)
        for (int x = rc.GetLeft(); x <= rc.GetRight(); x += nStep)
            ++counts[Key(image, x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {static_cast<unsigned char>(most->first >> 16), static_cast<unsigned char>(most->first >> 8),
            static_cast<unsigned char>(most->first)};
}

// Whether the rectangle lies inside the picture, with the failure saying where it lies if not.
inline testing::AssertionResult Inside(const wxImage& image, const wxRect& rc)
{
    if (rc.IsEmpty() || !wxRect(image.GetSize()).Contains(rc))
        return testing::AssertionFailure() << picture::Text(rc) << " is not inside the " << image.GetWidth() << " x "
                                           << image.GetHeight() << " picture";
    return testing::AssertionSuccess();
}

}  // namespace picture

// The area shows a drawing rather than a bare face: leaving out a border of 3 pixels, the pixels
// sampled every nStep pixels hold at least nColours colours, and at least 2 in 100 of them stand
// out from the area's background (a flat, shaded or merely bordered face has next to none; a
// plot's grid and curves, a bar's fill or a page's controls have more).
inline testing::AssertionResult IsDrawn(const wxImage& image, const wxRect& rc, int nColours = 4, int nStep = 5)
{
    if (auto inside = picture::Inside(image, rc); !inside)
        return inside;
    constexpr int BORDER = 3;
    constexpr int MIN_PERCENT = 2;
    const wxRect rcFace = rc.width > 2 * BORDER && rc.height > 2 * BORDER ? wxRect(rc).Deflate(BORDER) : rc;
    const wxColour background = picture::Background(image, rcFace, nStep);
    std::set<unsigned long> colours;
    int nSamples = 0;
    int nOut = 0;
    for (int y = rcFace.GetTop(); y <= rcFace.GetBottom(); y += nStep)
        for (int x = rcFace.GetLeft(); x <= rcFace.GetRight(); x += nStep) {
            colours.insert(picture::Key(image, x, y));
            ++nSamples;
            nOut += picture::Distance(image, x, y, background) > picture::STANDS_OUT;
        }
    if (static_cast<int>(colours.size()) < nColours || nOut * 100 < nSamples * MIN_PERCENT)
        return testing::AssertionFailure() << "no drawing in " << picture::Text(rc) << ": " << colours.size()
                                           << " colour(s), " << nOut << " of " << nSamples
                                           << " samples standing out from its background";
    return testing::AssertionSuccess();
}

// Some pixel of the area is the colour, within nTolerance in each channel: a face or a mark of
// that colour is drawn there.
inline testing::AssertionResult ShowsColour(const wxImage& image, const wxRect& rc, const wxColour& colour,
                                            int nTolerance = 6)
{
    if (auto inside = picture::Inside(image, rc); !inside)
        return inside;
    for (int y = rc.GetTop(); y <= rc.GetBottom(); ++y)
        for (int x = rc.GetLeft(); x <= rc.GetRight(); ++x)
            if (picture::Near(image, x, y, colour, nTolerance))
                return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no pixel of RGB(" << int(colour.Red()) << ", " << int(colour.Green()) << ", "
                                       << int(colour.Blue()) << ") in " << picture::Text(rc);
}

// A text in the ink colour (within nTolerance in each channel) is drawn inside the box: its ink
// covers at least a small glyph's pixels and less than half the box (a face of the ink's colour is
// no text), and keeps nClear pixels clear of the box's edges (a text cut off by its box runs into
// an edge).
inline testing::AssertionResult ShowsTextIn(const wxImage& image, const wxRect& rcBox, const wxColour& ink,
                                            int nTolerance, int nClear = 0)
{
    if (auto inside = picture::Inside(image, rcBox); !inside)
        return inside;
    wxRect rcInk;
    int nInk = 0;
    for (int y = rcBox.GetTop(); y <= rcBox.GetBottom(); ++y)
        for (int x = rcBox.GetLeft(); x <= rcBox.GetRight(); ++x)
            if (picture::Near(image, x, y, ink, nTolerance)) {
                ++nInk;
                rcInk = rcInk.IsEmpty() ? wxRect(x, y, 1, 1) : rcInk.Union(wxRect(x, y, 1, 1));
            }
    if (nInk < picture::MIN_INK || 2 * nInk >= rcBox.width * rcBox.height)
        return testing::AssertionFailure() << "no text in " << picture::Text(rcBox) << " (" << nInk
                                           << " pixels of ink in " << picture::Text(rcInk) << ")";
    if (!wxRect(rcBox).Deflate(nClear).Contains(rcInk))
        return testing::AssertionFailure() << "the text's ink " << picture::Text(rcInk) << " comes within " << nClear
                                           << " px of the edge of " << picture::Text(rcBox);
    return testing::AssertionSuccess();
}

// The two pictures show different drawings inside the area (the same area of both): each shows
// there, where the other differs, at least a small glyph's pixels standing out from its own
// background (each row's own, as a heading's shading changes from row to row). A few differing
// pixels, or a drawing missing from one picture, do not pass.
inline testing::AssertionResult DifferIn(const wxImage& first, const wxImage& second, const wxRect& rc)
{
    if (auto inside = picture::Inside(first, rc); !inside)
        return inside;
    if (auto inside = picture::Inside(second, rc); !inside)
        return inside;
    int nFirst = 0;
    int nSecond = 0;
    for (int y = rc.GetTop(); y <= rc.GetBottom(); ++y) {
        const wxRect rcRow(rc.x, y, rc.width, 1);
        const wxColour firstBack = picture::Background(first, rcRow);
        const wxColour secondBack = picture::Background(second, rcRow);
        for (int x = rc.GetLeft(); x <= rc.GetRight(); ++x) {
            if (picture::Near(first, x, y, PixelAt(second, x, y), picture::STANDS_OUT))
                continue;
            nFirst += picture::Distance(first, x, y, firstBack) > picture::STANDS_OUT;
            nSecond += picture::Distance(second, x, y, secondBack) > picture::STANDS_OUT;
        }
    }
    if (nFirst < picture::MIN_INK || nSecond < picture::MIN_INK)
        return testing::AssertionFailure() << "the pictures do not show different drawings in " << picture::Text(rc)
                                           << " (" << nFirst << " and " << nSecond
                                           << " pixels of drawing where they differ)";
    return testing::AssertionSuccess();
}
