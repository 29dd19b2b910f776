#include "nd/DisplayIls.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayIls QX-P-0001-03-1002 DisplayIls.cpp $Revision: 1.1 $ ",
    "%Z% DisplayIls QX-P-0001-03-1002 DisplayIls.h $Revision: 1.1 $ ",
    "%Z% DisplayIls QX-P-0001-03-1002 DisplayIlsInit.cpp $Revision: 1.1 $ ",
    "%Z% DisplayIls QX-P-0001-03-1002 CIlsPageUpdate.cpp $Revision: 1.3 $ ",
};
CRevisionGroup g_revisions("DisplayIls", kRevisions);
} // namespace

DisplayIls::DisplayIls() = default;

DisplayIls::~DisplayIls() = default;

void DisplayIls::RegisterRevision()
{
    g_revisions.Register();
    Rose.RegisterRevision();
    Deviation.RegisterRevision();
    Station.RegisterRevision();
}
