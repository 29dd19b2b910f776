#include "ecam/items/DisplayN3.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayN3 QX-P-0001-03-1140 DisplayN3.cpp $Revision: 1.1 $",
    "%Z% DisplayN3 QX-P-0001-03-1140 DisplayN3.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayN3", kRevisions);
constexpr double kDisplayN3LowestShown = 2.0;
constexpr double kDisplayN3GreyLimit = 36.0;
} // namespace

DisplayN3::DisplayN3() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayN3::SetUpPositions()
{
    ItemPercentToPoint(50, 45, Value);
    ItemPercentToPoint(40, 0, Label);
    ItemPercentToPoint(80, 0, Units);
    const int32_t left = Value.x - ScaleValue(20);
    const int32_t top = Value.y - ScaleValue(5);
    GreyBox = plat::Rect{left, top, left + ScaleValue(50), top + ScaleValue(40)};
}

void DisplayN3::Draw(float value, int32_t status) { DrawWithLabel(value, status, "N3"); }

void DisplayN3::DrawWithLabel(float value, int32_t status, const char* label)
{
    if (Surface == nullptr) {
        return;
    }
    DrawEngineText(Surface, Label, label != nullptr ? label : "", TextCentred | TextFont213, EcamWhite);
    DrawEngineText(Surface, Units, "%", TextCentred | TextFont213, EcamCyan);
    if (status == 1) {
        DrawEngineText(Surface, Value, "XX", TextCentred | TextFont160, EcamAmber);
        return;
    }
    if (static_cast<double>(value) < kDisplayN3LowestShown) {
        return;
    }
    const bool grey = static_cast<double>(value) <= kDisplayN3GreyLimit;
    if (grey) {
        Surface->FillRectangle(&GreyBox, EcamDarkGrey);
    }
    DrawEngineValue(Surface, Value, value, status, TextCentred | TextFont213 | ValueTenths,
                    grey ? EcamDarkGrey : EcamBlack);
}
