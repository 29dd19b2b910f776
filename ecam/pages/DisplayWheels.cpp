#include "ecam/pages/DisplayWheels.h"

#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% DisplayWheels QX-P-0001-03-0000 DisplayWheels.cpp $Revision: 1.1 $",
    "%Z% DisplayWheels QX-P-0001-03-0000 DisplayWheelsInit.cpp $Revision: 1.1 $",
    "%Z% DisplayWheels QX-P-0001-03-0000 DisplayWheelsUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayWheels", kRevisions);
} // namespace

DisplayWheels::DisplayWheels() = default;

DisplayWheels::~DisplayWheels() = default;

void DisplayWheels::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    SpoilerRow.RegisterRevision();
    Wheels[0].RegisterRevision();
    Units[0].RegisterRevision();
    Gears[0].RegisterRevision();
    Texts[0].RegisterRevision();
    Doors[0].RegisterRevision();
}

uint32_t DisplayWheels::SpoilerState(const SdWheelView::Spoiler& spoiler)
{
    if (spoiler.Available == 0) {
        return 2;
    }
    return spoiler.Extended != 0 ? 0 : 1;
}
