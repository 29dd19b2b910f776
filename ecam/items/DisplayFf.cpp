#include "ecam/items/DisplayFf.h"

#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayFf QX-P-0001-03-1139 DisplayFf.cpp $Revision: 1.1 $",
    "%Z% DisplayFf QX-P-0001-03-1139 DisplayFf.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayFf", kRevisions);
} // namespace

DisplayFf::DisplayFf() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayFf::SetUpPositions() { ItemPercentToPoint(50, 0, Value); }

void DisplayFf::Draw(float value, int32_t status)
{
    DrawEngineValue(Surface, Value, value, status, TextCentred | TextFont213);
}
