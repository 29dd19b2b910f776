/*
 * Draws the fuel-on-board line at three points that SetUpPositions derives from item percentages.
 * Update checks whether the value can be drawn separately from its status, so the amber bracket of
 * status 1 can appear under a number as well as under " XX ".
 */
#include "ecam/a320/A320Fob.h"

#include "ecam/items/EngineGaugeValues.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320Fob QX-P-0001-03-9106 A320Fob.cpp $Revision: 1.1 $",
    "%Z% A320Fob QX-P-0001-03-9106 A320Fob.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320Fob", kRevisions);
constexpr int32_t kDegradedStatus = 1;
constexpr int32_t kKeepColourStatus = 6;
} // namespace

A320Fob::A320Fob() : BaseDisplayItem(kRevisions[0], kRevisions[1]) {}

void A320Fob::RegisterRevision() { g_revisions.Register(); }

void A320Fob::SetUpPositions()
{
    ItemPercentToPoint(0, 10, Label);
    ItemPercentToPoint(35, 10, Value);
    ItemPercentToPoint(75, 22, UnitsPoint);
}

void A320Fob::Update(float value, int32_t status, uint8_t lbs)
{
    // The bracket calls Surface directly, so a null surface has to end the method here.
    if (Surface == nullptr) {
        return;
    }
    DrawEngineText(Surface, Label, "FOB :", TextFont213, EcamWhite);
    // A quantity its six digits cannot show is replaced by the amber "XX" of a value not available.
    if (IsDrawableFuelOnBoard(static_cast<double>(value))) {
        // Status 1 is passed on as 0 too: the number keeps its normal colour and only the bracket
        // marks it as degraded.
        DrawEngineValue(Surface, Value, value, status == kKeepColourStatus ? status : 0, TextFont213);
    } else {
        DrawEngineText(Surface, Value, " XX ", TextFont213, EcamAmber);
    }
    if (status == kDegradedStatus) {
        // The bracket starts 5 units left of the value and 2 above it, runs 35 down, then right to
        // 90 past the value, 95 in total, before scaling.
        const int32_t x = plat::SaturatingSubtract(Value.x, ScaleValue(5));
        const int32_t top = plat::SaturatingSubtract(Value.y, ScaleValue(2));
        const int32_t bottom = plat::SaturatingAdd(top, ScaleValue(35));
        const LineRecord down{x, top, x, bottom};
        const LineRecord along{x, bottom, plat::SaturatingAdd(Value.x, ScaleValue(90)), bottom};
        Surface->DrawLine(&down, 1, EcamAmber);
        Surface->DrawLine(&along, 1, EcamAmber);
    }
    DrawEngineText(Surface, UnitsPoint, lbs != 0 ? "LBS" : "KG", TextFont160, EcamCyan);
}
