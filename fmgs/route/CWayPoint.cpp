#include "fmgs/route/CWayPoint.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4211:01 WayPoint.cpp $Revision: 1.9 $",
    "%Z% RouteManager QX4211:02 WayPoint.h $Revision: 1.7 $",
    "%Z% RouteManager QX4211:03 WayPointNames.cpp $Revision: 1.3 $",
    "%Z% RouteManager QX4211:04 WayPointAccess.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4211:05 WayPointAltitude.cpp $Revision: 1.5 $",
    "%Z% RouteManager QX4211:06 WayPointSpeed.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4211:07 WayPointRta.cpp $Revision: 1.2 $",
    "%Z% RouteManager QX4211:08 WayPointHold.cpp $Revision: 1.3 $",
    "%Z% RouteManager QX4211:09 WayPointLegs.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("WayPoint", kRevisions);

// A record handed in may come from a snapshot line or a procedure file: its texts are ended
// inside their fields before anything prints them.
void TerminateTexts(waypoint& record)
{
    record.ident[sizeof(record.ident) - 1] = '\0';
    record.eta_text[sizeof(record.eta_text) - 1] = '\0';
    record.airway[sizeof(record.airway) - 1] = '\0';
}
} // namespace

void CWayPoint::RegisterRevision()
{
    g_revisions.Register();
    CHoldPatern::RegisterRevision();
}

CWayPoint::CWayPoint()
{
    Reset();
    ClearRecord();
    Hold.Reset();
    Nav.aux_index = -1;
    Reset();
}

CWayPoint::~CWayPoint() = default;

void CWayPoint::ClearRecord()
{
    Nav = waypoint{};
}

void CWayPoint::Reset()
{
    ClearRecord();
    PredAlt = 0.0;
    ConstraintMiss = 0.0;
    LegStraightStart = LegStraightEnd = 0.0;
    LegWindowStart = LegWindowEnd = 0.0;
    SpdConstraint = 0.0;
    SpdConstraintIsMach = 0;
    Efob = GroundSpeed = 0.0;
    WindSpd = WindDir = WindComponent = 0.0;
    legTas = 0.0;
    LegFuel = VertSpeed = FullDistToNext = 0.0;
    OffsetChanged = 0;
    MagVar = 0.0;
    DistToGo = 0.0;
    StepStartAlt = 0.0;
    RtaSet = 0;
    InboundCourse = 0.0;
    TurnFromPpos = 0;
    CourseRefKept = 0;
    TgtIsMach = 0;
    Valid = IsFrom = IsTo = 0;
    AltTerminationGiven = ManualTerminationGiven = LegTurnGiven = 0;
    AltTerminationFt = ManualHeadingInt = 0;
    AltTerminationM = LegHeading = 0.0;
    LegTurnDir = 0;
    SmallTurn = 0;
    memset(TextBuffer, 0, sizeof(TextBuffer));

    Nav.aux_index = -1;
    Nav.pof = POF_UNKNOWN;
    Nav.alt_constraint = NO_CSTR;
    PrevAltConstraint = NO_CSTR;
    Nav.from_procedure = 0;
    ConstraintAlt = kNoConstraintAlt;
    StepAlt = -1.0;
    StepRef = -1;
    StepId = -1;
    HoldId = -1;
}

void CWayPoint::SetFromNavRecord(const waypoint& record)
{
    Nav = record;
    TerminateTexts(Nav);
    Valid = 1;
    if (Nav.type == SID_WAYPOINT || Nav.type == V2_WAYPOINT) {
        Nav.pof = POF_CLIMB;
    }
    Nav.tgt_vtas = 0.0;
    Nav.turn_distance = 0.0;
    if (Nav.type == STANDARD_WAYPOINT) {
        SetAltConstraint(NO_CSTR);
        Nav.from_procedure = 0;
    }
    SafeCopy(OrigIdent, Nav.ident, kIdentSize);
    Nav.orig_lat = Nav.lat;
    Nav.orig_lon = Nav.lon;
}

void CWayPoint::MakePlain()
{
    Nav.type = STANDARD_WAYPOINT;
    memset(&Nav.tail, 0, sizeof(Nav.tail));
}

void CWayPoint::SetFromRunway(bool isEnd, const waypoint& record)
{
    SafeCopy(Nav.ident, record.ident, kIdentSize);
    Nav.lat = record.lat;
    Nav.lon = record.lon;
    Nav.course = record.course;
    memcpy(Nav.tail.RunwayValues, record.tail.RunwayValues, sizeof(Nav.tail.RunwayValues));
    Nav.type = isEnd ? END_RWY_WAYPOINT : RUNWAY_WAYPOINT;
    Nav.pof = POF_RUNWAY;
    SafeCopy(OrigIdent, Nav.ident, kIdentSize);
    Nav.orig_lat = Nav.lat;
    Nav.orig_lon = Nav.lon;
}

bool CWayPoint::CopyFrom(const CWayPoint* other)
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    const uint16_t ownId = Nav.unique_id;
    Nav = other->Nav;
    Nav.unique_id = ownId;
    PredAlt = other->PredAlt;
    ConstraintMiss = other->ConstraintMiss;
    ConstraintAlt = other->ConstraintAlt;
    LegStraightStart = other->LegStraightStart;
    LegStraightEnd = other->LegStraightEnd;
    LegWindowStart = other->LegWindowStart;
    LegWindowEnd = other->LegWindowEnd;
    SpdConstraint = other->SpdConstraint;
    SpdConstraintIsMach = other->SpdConstraintIsMach;
    StepId = other->StepId;
    StepAlt = other->StepAlt;
    StepRef = other->StepRef;
    TgtIsMach = other->TgtIsMach;
    Efob = other->Efob;
    GroundSpeed = other->GroundSpeed;
    WindSpd = other->WindSpd;
    WindDir = other->WindDir;
    WindComponent = other->WindComponent;
    legTas = other->legTas;
    LegFuel = other->LegFuel;
    VertSpeed = other->VertSpeed;
    FullDistToNext = other->FullDistToNext;
    OffsetChanged = other->OffsetChanged;
    MagVar = other->MagVar;
    Valid = other->Valid;
    AltTerminationGiven = other->AltTerminationGiven;
    ManualTerminationGiven = other->ManualTerminationGiven;
    LegTurnGiven = other->LegTurnGiven;
    AltTerminationFt = other->AltTerminationFt;
    ManualHeadingInt = other->ManualHeadingInt;
    AltTerminationM = other->AltTerminationM;
    LegHeading = other->LegHeading;
    LegTurnDir = other->LegTurnDir;
    SmallTurn = other->SmallTurn;
    if (IsHold()) {
        Hold.CopyFrom(&other->Hold);
    }
    return true;
}

bool CWayPoint::GetNavRecord(waypoint& out) const
{
    if (Valid == 0) {
        return false;
    }
    out = Nav;
    return true;
}
