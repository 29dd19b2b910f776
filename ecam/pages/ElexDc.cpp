#include "ecam/pages/ElexDc.h"

#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% ElexDc QX-P-0001-03-0000 ElexDc.cpp $Revision: 1.1 $",
    "%Z% ElexDc QX-P-0001-03-0000 ElexDcInit.cpp $Revision: 1.1 $",
    "%Z% ElexDc QX-P-0001-03-0000 ElexDcUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("ElexDc", kRevisions);
} // namespace

ElexDc::ElexDc() = default;

ElexDc::~ElexDc() = default;

void ElexDc::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Batteries[Bat1].RegisterRevision();
    Lines[Dc1ToTr1].RegisterRevision();
    Buses[Dc1].RegisterRevision();
    SupplyTriangles[Tr1].RegisterRevision();
}

void ElexDc::WriteTestPattern()
{
    if (PageData == nullptr) {
        return;
    }
    SdElecDcView& dc = PageData->ElecDc;
    dc.BatCharging[0] = 1;
    dc.BatCharging[1] = 0;
    dc.Connections = kTestPatternBits;
}
