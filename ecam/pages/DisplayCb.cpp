#include "ecam/pages/DisplayCb.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayCb QX-P-0001-03-1527 DisplayCb.cpp $Revision: 1.1 $",
    "%Z% DisplayCb QX-P-0001-03-1527 DisplayCbInit.cpp $Revision: 1.1 $",
    "%Z% DisplayCb QX-P-0001-03-1527 DisplayCbUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayCb QX-P-0001-03-1527 DisplayCb.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayCb", kRevisions);
} // namespace

DisplayCb::DisplayCb() = default;

void DisplayCb::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}
