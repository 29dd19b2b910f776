// Procedure-leg terminations from the SID and STAR reader, and the values one waypoint hands to
// another.
#include "fmgs/route/CWayPoint.h"

namespace {
constexpr double kMetresPerFoot = 0.3048000000012192;
}

void CWayPoint::SetAltTermination(int32_t feet)
{
    AltTerminationM = feet * kMetresPerFoot;
    AltTerminationFt = feet;
    AltTerminationGiven = 1;
    Termination = LegTermination{kAltTermination, 0, AltTerminationM, 0.0};
    Nav.marked = 1;
}

void CWayPoint::SetManualTermination(int32_t heading, int32_t mode)
{
    ManualTerminationGiven = 1;
    ManualHeadingInt = heading;
    LegHeading = heading;
    LegTurnDir = mode;
    Termination = LegTermination{kManualTermination, mode, 0.0, static_cast<double>(heading)};
}

void CWayPoint::SetLegTurnDirection(int32_t direction)
{
    LegTurnGiven = 1;
    LegTurnDir = direction;
}

void CWayPoint::ClearLegTurn()
{
    LegTurnGiven = 0;
    LegTurnDir = 0;
}

void CWayPoint::InheritStep(CWayPoint* target) const
{
    if (target == nullptr) {
        return;
    }
    target->StepAlt = StepAlt;
    target->StepRef = StepRef;
    target->StepId = StepId;
}

void CWayPoint::InheritTgtAlt(CWayPoint* target) const
{
    if (target != nullptr) {
        target->Nav.tgt_alt = Nav.tgt_alt;
    }
}

void CWayPoint::InheritSpeed(CWayPoint* target) const
{
    if (target == nullptr) {
        return;
    }
    target->Nav.tgt_ias_spd = Nav.tgt_ias_spd;
    target->TgtIsMach = TgtIsMach;
    target->WindComponent = WindComponent;
    target->GroundSpeed = GroundSpeed;
    target->WindSpd = WindSpd;
    target->WindDir = WindDir;
    target->Nav.tgt_vtas = Nav.tgt_vtas;
}

void CWayPoint::InheritPhase(CWayPoint* target) const
{
    if (target != nullptr) {
        target->Nav.pof = Nav.pof;
    }
}
