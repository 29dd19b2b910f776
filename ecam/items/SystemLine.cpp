/*
 * Three set-up calls turn their different inputs into pixel end points in Line and hand over to
 * Finish, which stores the surface, sizes the strokes and arrow heads from the scale and
 * straightens the line. One of them has to run before drawing. Plain line draws funnel through
 * DrawWidth, while the arrow draws add a chevron at the end picked by the coordinates.
 */
#include "ecam/items/SystemLine.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

#include <algorithm>

namespace {
const char* const kRevisions[] = {
    "%Z% SystemLine QX-P-0001-03-1103 SystemLine.cpp $Revision: 1.2 $",
    "%Z% SystemLine QX-P-0001-03-1103 SystemLine.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("SystemLine", kRevisions);
} // namespace

SystemLine::SystemLine() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SystemLine::Initialise(const SystemLinePixels& s)
{
    Line = LineRecord{s.X1, s.Y1, s.X2, s.Y2};
    Finish(s.Scale, s.Vertical != 0, s.Surface);
}

void SystemLine::InitialiseWithOffset(const SystemLineOffset& s)
{
    // The sums saturate because a signed overflow would be undefined; a far-off end point sticks
    // at the integer limit instead of wrapping to the other side.
    Line = LineRecord{plat::SaturatingAdd(s.X1, s.OriginX), plat::SaturatingAdd(s.Y1, s.OriginY),
                      plat::SaturatingAdd(s.X2, s.OriginX), plat::SaturatingAdd(s.Y2, s.OriginY)};
    Finish(s.Scale, s.Vertical != 0, s.Surface);
}

void SystemLine::InitialiseByPercent(const SystemLinePercent& s)
{
    Line = LineRecord{PercentToPixel(s.X1, s.Scale, s.OriginX), PercentToPixel(s.Y1, s.Scale, s.OriginY),
                      PercentToPixel(s.X2, s.Scale, s.OriginX), PercentToPixel(s.Y2, s.Scale, s.OriginY)};
    Finish(s.Scale, s.Vertical != 0, s.Surface);
}

void SystemLine::Finish(double scale, bool vertical, BaseDisplay* surface)
{
    Vertical = vertical;
    Surface = surface;
    SetLineWidths(scale);
    SetArrowSize(scale);
    // Only the second end moves: a vertical line from (10, 20) to (14, 80) becomes (10, 20) to
    // (10, 80). This runs after the conversion to pixels, so rounding cannot leave a slant.
    if (Vertical) {
        Line.X2 = Line.X1;
    } else {
        Line.Y2 = Line.Y1;
    }
}

int32_t SystemLine::PercentToPixel(double percent, double scale, int32_t origin)
{
    // With percent 25, scale 0.5 and origin 10 this gives 0.25 x 400 = 100, then 110. The fraction
    // is dropped before the origin is added, so moving the origin never changes a line's length by
    // a pixel, short of saturation.
    return plat::SaturatingAdd(origin, plat::SaturateToInt(percent / 100.0 * (kPageUnits * scale)));
}

// Vertical, the surface and the widths stay as the last set-up left them, so the arrow draws still
// go by the old orientation. A later set-up overwrites these points.
void SystemLine::SetEndPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Line = LineRecord{x1, y1, x2, y2}; }

void SystemLine::GetEndPoints(int32_t out[4]) const
{
    out[0] = Line.X1;
    out[1] = Line.Y1;
    out[2] = Line.X2;
    out[3] = Line.Y2;
}

void SystemLine::SetArrowSize(double scale)
{
    // The comparisons are strict: a scale of exactly 0.75 gets the middle size and exactly 0.5 the
    // smallest.
    if (scale > 0.75) {
        ArrowLength = 20;
        ArrowHalfWidth = 18;
    } else if (scale > 0.5) {
        ArrowLength = 12;
        ArrowHalfWidth = 8;
    } else {
        ArrowLength = 8;
        ArrowHalfWidth = 5;
    }
}

plat::Colour SystemLine::StatusColour(int32_t status)
{
    switch (status) {
    case 0: return EcamGreen;
    case 1: return EcamBlack;
    case 4: return EcamAmber;
    case 5: return EcamRed;
    default: return EcamMagenta;
    }
}

void SystemLine::DrawWidth(plat::Colour colour, int32_t width)
{
    if (Surface != nullptr) {
        Surface->DrawLine(&Line, width, colour);
    }
}

void SystemLine::Draw(plat::Colour colour) { DrawWidth(colour, ThinLineWidth); }

void SystemLine::DrawIf(plat::Colour colour, bool show)
{
    if (show) {
        Draw(colour);
    }
}

void SystemLine::DrawIfFlags(plat::Colour colour, uint16_t bits, uint16_t mask)
{
    // Comparing with the mask demands all its bits: bits 5 with mask 4 draws, but with mask 6 the
    // result is 4 and nothing is drawn.
    if ((bits & mask) == mask) {
        Draw(colour);
    }
}

void SystemLine::DrawIfThick(plat::Colour colour, bool show, bool thick)
{
    if (show) {
        DrawWidth(colour, thick ? ThickLineWidth : ThinLineWidth);
    }
}

void SystemLine::DrawStatus(int32_t status) { Draw(StatusColour(status)); }

void SystemLine::DrawArrowUp(plat::Colour colour)
{
    if (Surface == nullptr || !Vertical) {
        return;
    }
    Draw(colour);
    // Page y grows downwards, so the smaller y is the upper end whichever end point was given
    // first.
    Surface->DrawChevronUp(Line.X2, std::min(Line.Y1, Line.Y2), ThinLineWidth, ArrowLength, ArrowHalfWidth, colour);
}

void SystemLine::DrawArrowDown(plat::Colour colour)
{
    if (Surface == nullptr || !Vertical) {
        return;
    }
    Draw(colour);
    Surface->DrawChevronDown(Line.X2, std::max(Line.Y1, Line.Y2), ThinLineWidth, ArrowLength, ArrowHalfWidth, colour);
}

void SystemLine::DrawArrowLeft(plat::Colour colour)
{
    if (Surface == nullptr || Vertical) {
        return;
    }
    Draw(colour);
    Surface->DrawChevronLeft(std::min(Line.X1, Line.X2), Line.Y2, ThinLineWidth, ArrowLength, ArrowHalfWidth, colour);
}

void SystemLine::DrawArrowRight(plat::Colour colour)
{
    if (Surface == nullptr || Vertical) {
        return;
    }
    Draw(colour);
    Surface->DrawChevronRight(std::max(Line.X1, Line.X2), Line.Y2, ThinLineWidth, ArrowLength, ArrowHalfWidth, colour);
}
