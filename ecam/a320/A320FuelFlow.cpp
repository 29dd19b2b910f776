/*
 * Draws the fuel-flow label, the units and one engine's value per Update call, so showing both
 * engines takes two calls, each of which repeats the label and units at the same points.
 */
#include "ecam/a320/A320FuelFlow.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320FuelFlow QX-P-0001-03-9105 A320FuelFlow.cpp $Revision: 1.1 $",
    "%Z% A320FuelFlow QX-P-0001-03-9105 A320FuelFlow.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320FuelFlow", kRevisions);
constexpr int32_t kA320FuelFlowFailedStatus = 1;
} // namespace

A320FuelFlow::A320FuelFlow() : BaseDisplayItem(kRevisions[0], kRevisions[1]) {}

void A320FuelFlow::RegisterRevision() { g_revisions.Register(); }

void A320FuelFlow::SetUpPositions()
{
    // Engine 0 sits at 20 percent of the item width and engine 1 at 80, either side of the label
    // and units.
    ItemPercentToPoint(20, 50, Values[0]);
    ItemPercentToPoint(80, 50, Values[1]);
    ItemPercentToPoint(30, 15, Label);
    ItemPercentToPoint(65, 20, UnitsPoint);
}

void A320FuelFlow::Update(int32_t engine, float value, int32_t status, uint8_t lbs)
{
    DrawEngineText(Surface, Label, "F.F.", TextCentred | TextFont213, EcamWhite);
    DrawEngineText(Surface, UnitsPoint, lbs != 0 ? "LBS/HR" : "KG/HR", TextCentred | TextFont160, EcamCyan);
    const plat::Point at = GetValuePoint(engine);
    // The failed status returns before the number is drawn, so value is ignored.
    if (status == kA320FuelFlowFailedStatus) {
        DrawEngineText(Surface, at, " XX ", TextCentred | TextFont213, EcamAmber);
        return;
    }
    DrawEngineValue(Surface, at, value, status, TextCentred | TextFont213);
}
