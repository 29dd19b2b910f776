#include "nd/DisplayArch.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayArch QX-P-0001-03-1002 DisplayArch.cpp $Revision: 1.1 $ ",
    "%Z% DisplayArch QX-P-0001-03-1002 DisplayArch.h $Revision: 1.1 $ ",
    "%Z% DisplayArch QX-P-0001-03-1002 DisplayArchInit.cpp $Revision: 1.1 $ ",
    "%Z% DisplayArch QX-P-0001-03-1002 CArchPageUpdate.cpp $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("DisplayArch", kRevisions);
} // namespace

DisplayArch::DisplayArch() = default;

DisplayArch::~DisplayArch() = default;

void DisplayArch::RegisterRevision()
{
    g_revisions.Register();
    Rose.RegisterRevision();
    Map.RegisterRevision();
}
