#include "ecam/pages/DisplayFuel.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% DisplayFuel QX-P-0001-03-0000 DisplayFuel.cpp $Revision: 1.1 $",
    "%Z% DisplayFuel QX-P-0001-03-0000 DisplayFuelInit.cpp $Revision: 1.1 $",
    "%Z% DisplayFuel QX-P-0001-03-0000 DisplayFuelUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayFuel", kRevisions);
} // namespace

DisplayFuel::DisplayFuel() = default;

DisplayFuel::~DisplayFuel() = default;

void DisplayFuel::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}

plat::Colour DisplayFuel::FeedColour(uint32_t code)
{
    if (code == 1) {
        return EcamGreen;
    }
    return code == 7 || code == 8 || code == 10 ? EcamAmber : 0;
}

int32_t DisplayFuel::CrossfeedState(uint32_t code, int32_t current)
{
    if (code == 3) {
        return 1;
    }
    if (code == 4) {
        return 0;
    }
    return code >= 8 && code <= 10 ? 5 : current;
}
