#include "ecam/pages/DisplayDoors.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayDoors QX-P-0001-03-1531 DisplayDoors.cpp $Revision: 1.1 $",
    "%Z% DisplayDoors QX-P-0001-03-1531 DisplayDoorsInit.cpp $Revision: 1.1 $",
    "%Z% DisplayDoors QX-P-0001-03-1531 DisplayDoorsUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayDoors QX-P-0001-03-1531 DisplayDoors.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayDoors", kRevisions);
} // namespace

DisplayDoors::DisplayDoors() = default;

void DisplayDoors::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}

const char* DisplayDoors::OpenText(int door)
{
    const int d = Clamped(door);
    if (IsCargoDoor(d)) {
        return IsLeftDoor(d) ? "CARGO - - - -" : "- - - -  CARGO";
    }
    return IsLeftDoor(d) ? "CABIN - - - -" : "- - - -  CABIN";
}
