#include "nd/DisplayPlan.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayPlan QX-P-0001-03-1624 DisplayPlan.cpp $Revision: 1.1 $ ",
    "%Z% DisplayPlan QX-P-0001-03-1624 DisplayPlan.h $Revision: 1.1 $ ",
    "%Z% DisplayPlan QX-P-0001-03-1624 DisplayPlanInit.cpp $Revision: 1.1 $ ",
    "%Z% DisplayPlan QX-P-0001-03-1624 CPlanPageUpdate.cpp $Revision: 1.4 $ ",
};
CRevisionGroup g_revisions("DisplayPlan", kRevisions);
} // namespace

DisplayPlan::DisplayPlan() = default;

DisplayPlan::~DisplayPlan() = default;

void DisplayPlan::RegisterRevision()
{
    g_revisions.Register();
    Rose.RegisterRevision();
    Map.RegisterRevision();
}
