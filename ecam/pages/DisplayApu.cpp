#include "ecam/pages/DisplayApu.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayApu QX-P-0001-03-1519 DisplayApu.cpp $Revision: 1.1 $",
    "%Z% DisplayApu QX-P-0001-03-1519 DisplayApuInit.cpp $Revision: 1.1 $",
    "%Z% DisplayApu QX-P-0001-03-1519 DisplayApuUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayApu QX-P-0001-03-1519 DisplayApu.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayApu", kRevisions);
} // namespace

DisplayApu::DisplayApu() = default;

void DisplayApu::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    GenBox.RegisterRevision();
    N1Gauge.RegisterRevision();
    EgtGauge.RegisterRevision();
    A320EgtGauge.RegisterRevision();
    Bleed.RegisterRevision();
}
