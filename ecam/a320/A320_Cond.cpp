#include "ecam/a320/A320_Cond.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-a320.md).
const char* const kRevisions[] = {
    "%Z% A320_Cond QX-P-0001-09 A320_Cond.cpp $Revision: 1.1 $",
    "%Z% A320_Cond QX-P-0001-09 A320_CondInit.cpp $Revision: 1.1 $",
    "%Z% A320_Cond QX-P-0001-09 A320_CondUpdate.cpp $Revision: 1.1 $",
    "%Z% A320_Cond QX-P-0001-09 A320_Cond.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_Cond", kRevisions);
} // namespace

A320_Cond::A320_Cond() = default;

A320_Cond::~A320_Cond() = default;

void A320_Cond::RegisterRevision()
{
    g_revisions.Register();
    DisplayCond::RegisterRevision();
}

int32_t A320_Cond::HotAirStateOfCode(int32_t code)
{
    return code == 3 ? 1 : code == 4 ? 3 : 5;
}

int32_t A320_Cond::AftExtraStateOfCode(int32_t code)
{
    return code == 3 ? 1 : code == 4 ? 0 : 5;
}
