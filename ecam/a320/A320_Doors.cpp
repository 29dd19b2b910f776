#include "ecam/a320/A320_Doors.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% A320_Doors QX-P-0001-09 Doors.cpp $Revision: 1.1 $",
    "%Z% A320_Doors QX-P-0001-09 Doors.h $Revision: 1.1 $",
    "%Z% A320_Doors QX-P-0001-09 DoorsInit.cpp $Revision: 1.1 $",
    "%Z% A320_Doors QX-P-0001-09 DoorsUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_Doors", kRevisions);

// The door id of each box: left column 0, 2, 4, 6; right column 1, 3, 5, 7; the cargo doors 8 and
// 9, the small right door 10 and the door 11 on the centre line at the nose.
constexpr int32_t kDoorIds[A320_Doors::kDoorBoxes] = {0, 2, 4, 6, 1, 3, 5, 7, 8, 9, 10, 11};
} // namespace

A320_Doors::A320_Doors() = default;

A320_Doors::~A320_Doors() = default;

void A320_Doors::RegisterRevision()
{
    g_revisions.Register();
}

int32_t A320_Doors::DoorIdOf(int box)
{
    return kDoorIds[Clamped(box)];
}

bool A320_Doors::IsHidden(int32_t aircraftType, int32_t doorId)
{
    if (doorId == 4 || doorId == 5) {
        return true;
    }
    switch (aircraftType) {
    case 10:
    case 13: return doorId == 2 || doorId == 3;
    case 12:
    case 14: return doorId == 2 || doorId == 3 || doorId == 10;
    default: return false;
    }
}

int32_t A320_Doors::ExitPairs(int32_t aircraftType)
{
    return aircraftType == 10 || aircraftType == 11 || aircraftType == 13 ? 2 : 1;
}

const char* A320_Doors::OpenText(int32_t doorId, bool left)
{
    if (doorId == 8 || doorId == 9) {
        return left ? "CARGO - - - -" : "- - - -  CARGO";
    }
    return left ? "CABIN - - - -" : "- - - -  CABIN";
}
