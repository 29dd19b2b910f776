#include "nd/DisplayNav.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayNav QX-P-0001-03-1002 DisplayNav.cpp $Revision: 1.1 $ ",
    "%Z% DisplayNav QX-P-0001-03-1002 DisplayNav.h $Revision: 1.1 $ ",
    "%Z% DisplayNav QX-P-0001-03-1002 DisplayNavInit.cpp $Revision: 1.1 $ ",
    "%Z% DisplayNav QX-P-0001-03-1002 CNavPageUpdate.cpp $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("DisplayNav", kRevisions);
} // namespace

DisplayNav::DisplayNav() = default;

DisplayNav::~DisplayNav() = default;

void DisplayNav::RegisterRevision()
{
    g_revisions.Register();
    Rose.RegisterRevision();
    Map.RegisterRevision();
}
