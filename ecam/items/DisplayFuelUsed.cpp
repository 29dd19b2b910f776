#include "ecam/items/DisplayFuelUsed.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayFuelUsed QX-P-0001-03-1147 DisplayFuelUsed.cpp $Revision: 1.1 $",
    "%Z% DisplayFuelUsed QX-P-0001-03-1147 v $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayFuelUsed", kRevisions);
} // namespace

DisplayFuelUsed::DisplayFuelUsed() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayFuelUsed::SetUpPositions()
{
    ItemPercentToPoint(50, 0, Anchor);
    plat::Rect rect;
    CalculateRectangle(rect);
}

void DisplayFuelUsed::Draw(float value, int32_t status)
{
    if (Surface == nullptr) {
        return;
    }
    ValueRecord record;
    record.X = Anchor.x;
    record.Y = Anchor.y;
    // A fuel used below zero is no number.
    record.Value = HostValue::NonNegative(value);
    record.Status = status;
    record.Background = EcamBlack;
    record.Flags = TextCentred | TextFont213;
    record.LineColour = EcamWhite;
    Surface->DrawValueRecord(&record);
}

void DisplayFuelUsed::DrawA320(float value, int32_t status, bool small)
{
    if (Surface == nullptr) {
        return;
    }
    plat::Colour colour = EcamGreen;
    switch (status) {
    case 0:
    case 3: break;
    case 4: colour = EcamAmber; break;
    case 5: colour = EcamRed; break;
    default: return;
    }
    const std::optional<int32_t> shown = HostValue::Truncated(HostValue::NonNegative(value));
    if (!shown) {
        SafeSprintf(Text, kTextSize, "%s", "XX");
        colour = EcamAmber;
    } else {
        SafeSprintf(Text, kTextSize, "%d", *shown);
    }
    TextRecord record;
    record.X = Anchor.x;
    record.Y = Anchor.y;
    record.Text = Text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = TextCentred | TextFont213;
    Surface->DrawTextRecordLowered(&record, status == 3 && small);
}
