#include "ecam/pages/DisplayBleed.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayBleed QX-P-0001-03-1526 DisplayBleed.cpp $Revision: 1.1 $",
    "%Z% DisplayBleed QX-P-0001-03-1526 DisplayBleedInit.cpp $Revision: 1.1 $",
    "%Z% DisplayBleed QX-P-0001-03-1526 DisplayBleedUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayBleed QX-P-0001-03-1526 DisplayBleed.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayBleed", kRevisions);
} // namespace

DisplayBleed::DisplayBleed() = default;

DisplayBleed::~DisplayBleed() = default;

void DisplayBleed::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}
