#include "ecam/pages/DisplayCruise.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayCruise QX-P-0001-03-1530 DisplayCruise.cpp $Revision: 1.1 $",
    "%Z% DisplayCruise QX-P-0001-03-1530 DisplayCruiseInit.cpp $Revision: 1.1 $",
    "%Z% DisplayCruise QX-P-0001-03-1530 DisplayCruiseUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayCruise QX-P-0001-03-1530 DisplayCruise.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayCruise", kRevisions);
} // namespace

DisplayCruise::DisplayCruise() = default;

void DisplayCruise::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}
