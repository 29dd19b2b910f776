#include "ecam/items/SdOutFlow.h"

#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdOutFlow QX-P-0001-03 SdOutFlow.cpp $Revision: 1.1 $",
    "%Z% SdOutFlow QX-P-0001-03 SdOutFlow.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdOutFlow", kRevisions);

// The dial is half as large again as the item and lowered by half the growth, which puts its
// centre on the item's bottom edge.
constexpr double kDialFactor = 1.5;
constexpr double kScaleTop = 10.0;
constexpr SdTextStyle kLegendStyle{1, 1, 0, 0};

plat::Rect SquareAround(plat::Point c, int32_t half) { return plat::Rect{c.x - half, c.y - half, c.x + half, c.y + half}; }
} // namespace

SdOutFlow::SdOutFlow() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdOutFlow::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    PlacePart(Gauge, *this, 100.0 * kDialFactor, 100.0 * kDialFactor, 0.0, (kDialFactor - 1.0) * 50.0);
    Gauge.SetScale(DisplayDial::OutflowValve, 0.0, kScaleTop);
    for (const double mark : {0.0, 2.5, 5.0, 7.5}) {
        Gauge.AddMark(mark, 0, 10.0, EcamWhite);
    }
    Gauge.UseThickArc();
    Gauge.UseThickMarks();
    PlacePart(Location, *this, 5, 5, 0, -20, true);
    Location.SetText(Label, kLegendStyle);
    PlacePart(Manual, *this, 5, 5, 0, -45, true);
    Manual.SetText("MAN", kLegendStyle);
    plat::Point bottom;
    plat::Point right;
    plat::Point top;
    Gauge.GetBottomCentre(bottom);
    Gauge.GetRightCentre(right);
    Gauge.GetTopCentre(top);
    const plat::Point c{bottom.x, right.y};
    const int32_t s6 = ScaleValue(6);
    LineA = LineRecord{c.x, c.y, Rect.right, c.y};
    LineB = LineRecord{Rect.left, c.y, Rect.right, c.y};
    CircleP = SquareAround(c, s6);
    CircleQ = SquareAround(top, s6);
}

void SdOutFlow::SetLocation(uint32_t aft)
{
    SafeCopy(Label, aft != 0 ? "AFT" : "FWD", kLabelSize);
    Location.SetText(Label, kLegendStyle);
    Manual.SetText("MAN", kLegendStyle);
}

void SdOutFlow::DrawForm(double opening, plat::Colour needle, bool label, bool manual)
{
    if (Surface == nullptr) {
        return;
    }
    // Blanks whatever the page drew along the valve's base line.
    Surface->DrawLine(&LineB, ThickLineWidth, EcamBlack);
    Gauge.DrawValueArc(DialDrawRecord{HostValue::HeldToScale(opening * kScaleTop, 0.0, kScaleTop), needle, needle});
    if (label) {
        Location.Draw(EcamWhite);
    }
    if (manual) {
        Manual.Draw(EcamGreen);
    }
    Surface->DrawLine(&LineA, ThinLineWidth, EcamWhite);
    Surface->DrawEllipse(&CircleP, ThinLineWidth, EcamWhite);
    Surface->DrawEllipse(&CircleQ, ThickLineWidth, EcamAmber);
}

void SdOutFlow::Draw(double opening, uint8_t manual) { DrawForm(opening, EcamGreen, true, manual != 0); }

void SdOutFlow::DrawA320(double opening, uint8_t manual, uint8_t showLabel, uint8_t valveOk)
{
    DrawForm(opening, valveOk != 0 ? EcamGreen : EcamAmber, showLabel != 0, manual != 0);
}

void SdOutFlow::DrawWithoutManual(double opening) { DrawForm(opening, EcamGreen, true, false); }
