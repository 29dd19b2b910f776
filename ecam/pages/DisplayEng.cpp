#include "ecam/pages/DisplayEng.h"

#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% DisplayEng QX-P-0001-03-0000 DisplayEng.cpp $Revision: 1.1 $",
    "%Z% DisplayEng QX-P-0001-03-0000 DisplayEngInit.cpp $Revision: 1.1 $",
    "%Z% DisplayEng QX-P-0001-03-0000 DisplayEngUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayEng", kRevisions);
} // namespace

DisplayEng::DisplayEng() : PressureFactor(kPsiPerBar) {}

DisplayEng::~DisplayEng() = default;

void DisplayEng::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}
