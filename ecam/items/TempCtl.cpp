/*
 * Placement sets up the dial and the value as parts of this item and derives the line and legend
 * positions from the placed dial. Draw then uses those stored positions, adding the value and
 * legends according to their switches.
 */
#include "ecam/items/TempCtl.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% TempCtl QX-P-0001-03 TempCtl.cpp $Revision: 1.1 $",
    "%Z% TempCtl QX-P-0001-03 TempCtl.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("TempCtl", kRevisions);

constexpr int32_t kLegendFont = 160;
} // namespace

TempCtl::TempCtl() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void TempCtl::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    // The dial has to be placed first: its centre and top are read back below to position the
    // lines and legends.
    PlaceSquareDial(Gauge, *this);
    Gauge.SetScale(DisplayDial::TopThird, 0.0, 100.0);
    Gauge.ShowIndex(30.0);
    PlacePart(Value, *this, 5, 5, 0, 0, true);
    Value.SetFormat(SdValueStyle{0, 0, 0, 1});
    plat::Point centre;
    Gauge.GetCentre(centre);
    plat::Point bottom;
    GetBottomCentre(bottom);
    CentreLine = LineRecord{centre.x, centre.y, bottom.x, bottom.y};
    plat::Point dialTop;
    Gauge.GetTopCentre(dialTop);
    // The tick starts on the dial's top and points outwards: a top at y 40 with a scaled length of
    // 8 gives 40 to 32.
    TopIndex = LineRecord{centre.x, dialTop.y, centre.x, dialTop.y - ScaleValue(8)};
    // Both legends lie outside the item rectangle, so neighbouring items must leave room at the
    // sides.
    ColdPoint = plat::Point{Rect.left - ScaleValue(12), centre.y - ScaleValue(10)};
    HotPoint = plat::Point{Rect.right + ScaleValue(8), centre.y - ScaleValue(10)};
}

void TempCtl::Draw(float value, float needle, plat::Colour centreLineColour)
{
    if (Surface == nullptr) {
        return;
    }
    Gauge.DrawDial(DialDrawRecord{needle, EcamWhite, EcamGreen});
    // Hiding the value leaves the needle unaffected, as the two are separate inputs.
    if (ValueShown) {
        Value.DrawNormalValue(value);
    }
    Surface->DrawLine(&CentreLine, ThinLineWidth, centreLineColour);
    Surface->DrawLine(&TopIndex, ThinLineWidth, EcamWhite);
    if (HotLabel) {
        Surface->DrawTextAt(HotPoint.x, HotPoint.y, "H", EcamBlack, EcamWhite, kLegendFont);
    }
    if (ColdLabel) {
        Surface->DrawTextAt(ColdPoint.x, ColdPoint.y, "C", EcamBlack, EcamWhite, kLegendFont);
    }
}
