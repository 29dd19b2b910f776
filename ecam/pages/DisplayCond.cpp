#include "ecam/pages/DisplayCond.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayCond QX-P-0001-03-1528 DisplayCond.cpp $Revision: 1.1 $",
    "%Z% DisplayCond QX-P-0001-03-1528 DisplayCondInit.cpp $Revision: 1.1 $",
    "%Z% DisplayCond QX-P-0001-03-1528 DisplayCondUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayCond QX-P-0001-03-1528 DisplayCond.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayCond", kRevisions);
} // namespace

DisplayCond::DisplayCond() = default;

DisplayCond::~DisplayCond() = default;

void DisplayCond::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}

int32_t DisplayCond::ValveStateFromCode(int32_t code, bool closedIsNormal)
{
    switch (code) {
    case 1: return 0;
    case 2: return closedIsNormal ? 1 : 4;
    case 4: return 1;
    default: return 5;
    }
}
