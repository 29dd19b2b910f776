#include "ecam/a320/A320_Press.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-a320.md).
const char* const kRevisions[] = {
    "%Z% A320_Press QX-P-0001-09 A320_Press.cpp $Revision: 1.1 $",
    "%Z% A320_Press QX-P-0001-09 A320_PressInit.cpp $Revision: 1.1 $",
    "%Z% A320_Press QX-P-0001-09 A320_PressUpdate.cpp $Revision: 1.1 $",
    "%Z% A320_Press QX-P-0001-09 A320_Press.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_Press", kRevisions);
} // namespace

A320_Press::A320_Press() = default;

A320_Press::~A320_Press() = default;

void A320_Press::RegisterRevision()
{
    g_revisions.Register();
    DisplayCabPressure::RegisterRevision();
}
