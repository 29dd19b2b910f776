#include "ecam/pages/ElexAc.h"

#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% ElexAc QX-P-0001-03-0000 ElexAc.cpp $Revision: 1.1 $",
    "%Z% ElexAc QX-P-0001-03-0000 ElexAcInit.cpp $Revision: 1.1 $",
    "%Z% ElexAc QX-P-0001-03-0000 ElexAcUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("ElexAc", kRevisions);
} // namespace

ElexAc::ElexAc() = default;

ElexAc::~ElexAc() = default;

void ElexAc::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Generators[Gen1].RegisterRevision();
    Lines[Gen1Feeder].RegisterRevision();
    Buses[Ac1].RegisterRevision();
    TrTriangles[Tr1].RegisterRevision();
    ExtBoxes[ExtB].RegisterRevision();
}
