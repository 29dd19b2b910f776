#include "ecam/items/DisplayEprFf.h"

#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayEprFf QX-P-0001-03-1140 DisplayEprFf.cpp $Revision: 1.1 $",
    "%Z% DisplayEprFf QX-P-0001-03-1140 DisplayEprFf.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayEprFf", kRevisions);
constexpr double kLowestShown = 1.0;
} // namespace

DisplayEprFf::DisplayEprFf() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayEprFf::SetUpPositions()
{
    ItemPercentToPoint(50, 45, Value);
    ItemPercentToPoint(35, 0, Label);
    ItemPercentToPoint(94, 10, Units);
}

void DisplayEprFf::Draw(float value, int32_t status)
{
    if (Surface == nullptr) {
        return;
    }
    DrawEngineText(Surface, Label, "FF", TextCentred | TextFont213, EcamWhite);
    DrawEngineText(Surface, Units, "KG/H", TextCentred | TextFont160, EcamCyan);
    if (status == 1) {
        DrawEngineText(Surface, Value, "XX", TextCentred | TextFont160, EcamAmber);
    } else if (static_cast<double>(value) > kLowestShown) {
        DrawEngineValue(Surface, Value, value, status, TextCentred | TextFont213);
    }
}
