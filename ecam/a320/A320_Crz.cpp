#include "ecam/a320/A320_Crz.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% A320_Crz QX-P-0001-09 A320_Crz.cpp $Revision: 1.1 $",
    "%Z% A320_Crz QX-P-0001-09 A320_Crz.h $Revision: 1.1 $",
    "%Z% A320_Crz QX-P-0001-09 A320_CrzInit.cpp $Revision: 1.1 $",
    "%Z% A320_Crz QX-P-0001-09 A320_CrzUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_Crz", kRevisions);
} // namespace

A320_Crz::A320_Crz() = default;

A320_Crz::~A320_Crz() = default;

void A320_Crz::RegisterRevision()
{
    g_revisions.Register();
    Cruise.RegisterRevision();
    CA320SdEng::RegisterRevision();
}
