#include "ecam/items/FuelOutline.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% FuelOutline QX-P-0001-03-1142 FuelOutline.cpp $Revision: 1.1 $",
    "%Z% FuelOutline QX-P-0001-03-1142 FuelOutline.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("FuelOutline", kRevisions);

// End points in percent of the item's width and height, inside a margin of 5: the bottom line at
// 55, its ends rising to 47, the top at 37; the four slanted dividers start 1.5 and 3 off their
// top points on the bottom line, and the two short marks stand 7 inside the outer ones.
constexpr double kFuelOutlinePoints[FuelOutline::kLines][4] = {
    {5, 55, 95, 55},       {5, 55, 5, 47},        {95, 55, 95, 47},       {21.5, 55, 20, 42},
    {37, 55, 40, 37},      {63, 55, 60, 37},      {78.5, 55, 80, 42},     {27, 40.9, 27, 45.9},
    {73, 40.9, 73, 45.9},  {5, 47, 20, 42},       {20, 42, 40, 37},       {40, 37, 60, 37},
    {60, 37, 80, 42},      {80, 42, 95, 47},
};
} // namespace

FuelOutline::FuelOutline() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void FuelOutline::SetUpPositions()
{
    for (int i = 0; i < kLines; ++i) {
        plat::Point a;
        plat::Point b;
        ItemPercentToPoint(kFuelOutlinePoints[i][0], kFuelOutlinePoints[i][1], a);
        ItemPercentToPoint(kFuelOutlinePoints[i][2], kFuelOutlinePoints[i][3], b);
        Lines[i] = LineRecord{a.x, a.y, b.x, b.y};
    }
    plat::Rect rect;
    CalculateRectangle(rect);
}

void FuelOutline::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    for (const LineRecord& line : Lines) {
        Surface->DrawLine(&line, ThickLineWidth, EcamWhite);
    }
}
