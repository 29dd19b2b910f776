#include "ecam/items/DisplayN2.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayN2 QX-P-0001-03-1140 DisplayN2.cpp $Revision: 1.1 $",
    "%Z% DisplayN2 QX-P-0001-03-1140 DisplayN2.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayN2", kRevisions);
constexpr double kDisplayN2LowestShown = 2.0;
constexpr double kGreyLimit = 36.0;
constexpr double kGreyLimitA320 = 56.0;
constexpr int32_t kFieldHeight = 35;
} // namespace

DisplayN2::DisplayN2() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayN2::SetUpPositions()
{
    ItemPercentToPoint(50, 0, Value);
    Background = plat::Rect{Rect.left, Rect.top, Rect.right, Rect.top + ScaleValue(kFieldHeight)};
}

void DisplayN2::DrawOnField(float value, int32_t status, double greyLimit)
{
    const bool grey = static_cast<double>(value) <= greyLimit;
    if (grey) {
        Surface->FillRectangle(&Background, EcamDarkGrey);
    }
    DrawEngineValue(Surface, Value, value, status, TextCentred | TextFont213 | ValueTenths,
                    grey ? EcamDarkGrey : EcamBlack);
}

void DisplayN2::Draw(float value, int32_t status)
{
    if (Surface == nullptr || static_cast<double>(value) < kDisplayN2LowestShown || status == 1) {
        return;
    }
    DrawOnField(value, status, kGreyLimit);
}

void DisplayN2::DrawA320(float value, int32_t status)
{
    if (Surface == nullptr || status == 6) {
        return;
    }
    if (status == 1) {
        DrawEngineText(Surface, Value, "XX", TextCentred | TextFont213, EcamAmber, EcamAmber);
        return;
    }
    DrawOnField(value, status, kGreyLimitA320);
}
