/*
 * Draws a linear deviation scale and an index that moves along it. SetScale stores the limits,
 * SetUpPositions turns them and the item's rectangle into pixel positions, and the drawing methods
 * only read what those two left. A scale changed later therefore keeps the old pixels per unit
 * until the next placement. Positions are worked out along and across the axis, and At swaps them
 * for a vertical scale, so one geometry serves both orientations.
 */
#include "pfd/PfdDev.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <algorithm>

namespace {
const char* const kRevisions[] = {
    "%Z% PfdDev QX-P-0001-03-1171 PfdDev.cpp $Revision: 1.4 $",
    "%Z% PfdDev QX-P-0001-03-1171 PfdDev.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("PfdDev", kRevisions);
} // namespace

PfdDev::PfdDev() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

PfdDev::~PfdDev() = default;

void PfdDev::DrawOutline() { DrawRedOutline(); }

void PfdDev::SetScale(double lower, double upper, double divisions)
{
    Lower = lower;
    Upper = upper;
    Span = upper - lower;
    // At least one division keeps the step finite: limits of -2 and 2 with 4 divisions give 1, and
    // 0 divisions count as 1, giving 4. Drawing uses neither value.
    Divisions = std::clamp(divisions, 1.0, 100.0);
    Step = Span / Divisions;
}

void PfdDev::SetUpPositions()
{
    M = ScaleValue(8);
    F = ScaleValue(8);
    Vertical = Option2 != 0;
    const int32_t length = Vertical ? PixelHeight : PixelWidth;
    const int32_t q = length / 4;
    // A zero span gives 0, which holds the index at the centre. With 200 pixels and limits of -2
    // and 2 this is 50 pixels per unit, so the dots below, 50 and 100 pixels from the centre,
    // stand at 1 and 2 units.
    PixelsPerUnit = Span != 0.0 ? length / Span : 0.0;
    const int32_t side = 2 * M;
    if (Vertical) {
        AxisCentre = (Rect.top + Rect.bottom) / 2;
        CrossLine = Rect.left + 2 * M;
        ZeroLine = {Rect.left + M, AxisCentre, Rect.right - M, AxisCentre};
    } else {
        AxisCentre = (Rect.left + Rect.right) / 2;
        CrossLine = Rect.top + 2 * M;
        ZeroLine = {AxisCentre, Rect.top + M, AxisCentre, Rect.bottom - M};
    }
    const int32_t offsets[4] = {-2 * q, -q, q, 2 * q};
    for (int32_t i = 0; i < 4; ++i) {
        const plat::Point c = At(AxisCentre + offsets[i], CrossLine);
        Dots[i] = {c.x - side / 2, c.y - side / 2, c.x + side / 2, c.y + side / 2};
    }
    RightEdge = Rect.right;
}

plat::Point PfdDev::At(int32_t along, int32_t across) const
{
    return Vertical ? plat::Point{across, along} : plat::Point{along, across};
}

void PfdDev::Draw(double value, bool show)
{
    DrawScale();
    if (show) {
        DrawIndex(value);
    }
}

void PfdDev::DrawByStatus(float value, int32_t status, bool hideScale)
{
    if (status == 6) {
        return;
    }
    if (!hideScale) {
        DrawScale();
    }
    if (status != 1) {
        DrawIndex(value);
    }
}

void PfdDev::DrawScaled(float value, int32_t status, double factor)
{
    DrawScale();
    if (status == 0) {
        DrawIndex(value * factor);
    }
}

void PfdDev::DrawWithIndex(double value) { Draw(value, true); }

void PfdDev::DrawScale()
{
    if (Surface == nullptr) {
        return;
    }
    if (!CircleIndex) {
        // The dots take whatever brush is selected, as the surface leaves it.
        for (const plat::Rect& dot : Dots) {
            Surface->DrawEllipse(&dot, ThinLineWidth, EcamWhite);
        }
    }
    Surface->DrawLine(&ZeroLine, ScaleValue(10), EcamYellow);
}

void PfdDev::DrawIndex(double value)
{
    if (Surface == nullptr) {
        return;
    }
    // NaN stays NaN through the clamp and lands on the centre through the saturating conversion.
    const double clamped = std::clamp(value, Lower, Upper);
    // Zero units is the axis centre whatever the limits are, so the ends of the range meet the
    // outer dots only when Lower is -Upper.
    const int32_t p = plat::SaturatingAdd(AxisCentre, plat::SaturateToInt(clamped * PixelsPerUnit));
    if (CircleIndex && Vertical) {
        // Filled with the current brush, black on the PFD.
        const plat::Rect circle{RightEdge - M, p - M, RightEdge + M, p + M};
        Surface->DrawEllipse(&circle, ThickLineWidth, EcamMagenta);
        return;
    }
    // A circle request on a horizontal scale ends in the diamond, even when the rectangle was
    // asked for too.
    if (RectangleIndex && !CircleIndex) {
        const int32_t across = plat::SaturateToInt((Vertical ? 2.5 : 2.0) * F);
        const int32_t along = plat::SaturateToInt(1.5 * F);
        const plat::Point a = At(p - along, CrossLine - across);
        const plat::Point b = At(p + along, CrossLine + across);
        const plat::Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        Surface->DrawRectangle(&box, ThickLineWidth, EcamMagenta);
        return;
    }
    // The raw value goes along because the clamped position no longer tells whether a limit was
    // passed.
    DrawDiamond(p, value);
}

void PfdDev::DrawDiamond(int32_t p, double value)
{
    const plat::Point before = At(p - 3 * M, CrossLine);
    const plat::Point after = At(p + 3 * M, CrossLine);
    const plat::Point side1 = At(p, CrossLine - 2 * M);
    const plat::Point side2 = At(p, CrossLine + 2 * M);
    const bool beyondUpper = value > Upper;
    const bool beyondLower = value < Lower;
    const auto edge = [&](const plat::Point& a, const plat::Point& b) {
        const LineRecord line{a.x, a.y, b.x, b.y};
        Surface->DrawLine(&line, ThickLineWidth, EcamMagenta);
    };
    // Past a limit only the half pointing away from the scale is left: with limits of -2 and 2, a
    // value of 2.5 sits at the upper end and draws just the two edges to after.
    if (!beyondLower) {
        edge(side1, after);
        edge(side2, after);
    }
    if (!beyondUpper) {
        edge(side1, before);
        edge(side2, before);
    }
}
