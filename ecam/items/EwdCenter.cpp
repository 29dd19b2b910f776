#include "ecam/items/EwdCenter.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"

#include <algorithm>

namespace {
const char* const kRevisions[] = {
    "%Z% EwdCenter QX-P-0001-03-1137 EwdCenter.cpp $Revision: 1.2 $",
    "%Z% EwdCenter QX-P-0001-03-1137 EwdCenter.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("EwdCenter", kRevisions);

// Item percentages of the label points, in the order of EwdCenter::LabelPoint.
constexpr struct {
    double X;
    double Y;
} kPoints[] = {{50, 10}, {50, 10}, {50, 30}, {50, 48}, {50, 58}, {50, 48}, {50, 46}, {50, 56}, {50, 43}, {50, 50}};
static_assert(sizeof(kPoints) / sizeof(kPoints[0]) == EwdCenter::kLabelPoints);

constexpr int32_t kUnitsOffset = 30;
// The pointer lines: inner end (35, 30) and outer end (85, 40) from the label point, both sides.
constexpr int32_t kPointerInnerX = 35;
constexpr int32_t kPointerInnerY = 30;
constexpr int32_t kPointerOuterX = 85;
constexpr int32_t kPointerOuterY = 40;
constexpr int32_t kPointerClearance = 6;
} // namespace

EwdCenter::EwdCenter() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void EwdCenter::SetUpPositions()
{
    unitsOffset = ScaleValue(kUnitsOffset);
    for (int32_t i = 0; i < kLabelPoints; ++i) {
        ItemPercentToPoint(kPoints[i].X, kPoints[i].Y, points[i]);
    }
}

plat::Point EwdCenter::GetLabelPoint(int32_t index) const
{
    return index >= 0 && index < kLabelPoints ? points[index] : plat::Point{};
}

void EwdCenter::DrawGroup(int32_t point, const char* name, const char* units)
{
    const plat::Point at = points[point];
    work = TextRecord{};
    work.X = at.x;
    work.Y = at.y;
    work.Text = name;
    work.Background = EcamBlack;
    work.Colour = EcamWhite;
    work.Flags = TextCentred | TextFont213;
    work.LineColour = EcamWhite;
    Surface->DrawTextRecord(&work);
    if (units == nullptr) {
        return;
    }
    unitsWork = plat::Point{at.x, at.y + unitsOffset};
    work.X = unitsWork.x;
    work.Y = unitsWork.y;
    work.Text = units;
    work.Colour = EcamCyan;
    work.Flags = TextCentred | TextFont160;
    Surface->DrawTextRecord(&work);
}

void EwdCenter::DrawPointerLines(int32_t point, const char* units)
{
    const plat::Point at = points[point];
    // The lines start clear of the units under the label: "LBS/HR" is wider than their gap.
    const int32_t clear = Surface->GetTextWidth(160, units) / 2 + ScaleValue(kPointerClearance);
    const int32_t inner = std::max(ScaleValue(kPointerInnerX), clear);
    const int32_t outer = inner + ScaleValue(kPointerOuterX - kPointerInnerX);
    for (const int32_t side : {-1, 1}) {
        const LineRecord line{at.x + side * inner, at.y + ScaleValue(kPointerInnerY), at.x + side * outer,
                              at.y + ScaleValue(kPointerOuterY)};
        Surface->DrawLine(&line, ThinLineWidth, EcamWhite);
    }
}

void EwdCenter::DrawForMode(uint32_t mode, uint8_t unitsFlag)
{
    if (Surface == nullptr || mode > kLabelledN2Mode) {
        return;
    }
    const char* ffUnits = unitsFlag != 0 ? "LBS/HR" : "KG/HR";
    // The A330 N1 layout has N1 gauges at the top and no EPR, and its N2 and fuel-flow readouts
    // in two rows: each label sits level with what it names.
    const bool n1Layout = mode == 1 || mode == 3;
    const bool topN1 = n1Layout || mode == 5;
    if (!topN1) {
        DrawGroup(EprPoint, "EPR", nullptr);
    }
    DrawGroup(EgtPoint, "EGT", Surface->CelsiusMarker);
    DrawGroup(topN1 ? N1TopPoint : N1Point, "N1", "%");
    // The A330 EPR layouts label each N3 or N2 readout at its side, and the A320-family EPR layout
    // B each N2 readout under its N1 gauge: a second "N2" here would name nothing, or the N3.
    const bool labelledReadouts = mode == 0 || mode == 2 || mode == kLabelledN2Mode;
    if (!labelledReadouts) {
        const int32_t n2 = n1Layout ? N2RowPoint : mode == 5 ? N2HighPoint : N2Point;
        DrawGroup(n2, "N2", "%");
        DrawPointerLines(n2, "%");
    }
    if (topN1) {
        const int32_t ff = n1Layout ? FfRowPoint : FfLowPoint;
        DrawGroup(ff, "FF", ffUnits);
        DrawPointerLines(ff, ffUnits);
    }
}
