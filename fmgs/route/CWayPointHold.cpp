// The waypoint's hold. Every change of the hold's geometry is copied into the record's tail, where
// the navigation display and the snapshot read it.
#include "fmgs/route/CWayPoint.h"

#include "base/text/TextFunctions.h"

#include <cstring>

void CWayPoint::CopyHoldDisplay()
{
    Hold.CopyDisplayBlock(Nav.tail.Hold);
}

void CWayPoint::DefineHold(const HoldDefinition& definition, bool turnLeft)
{
    Hold.Define(definition, turnLeft);
    CopyHoldDisplay();
}

void CWayPoint::DefineHold(const HoldDefinition& definition)
{
    Hold.Define(definition);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldDescription(double course, double legTime, double speed, double lat, double lon,
                                   const char* name)
{
    HoldDefinition definition{course, legTime, speed, lat, lon, {}};
    SafeCopy(definition.Name, name != nullptr ? name : "", sizeof(definition.Name));
    DefineHold(definition);
}

void CWayPoint::InitialiseHold(double speed)
{
    Hold.SetSpeed(speed);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldCourse(int32_t degrees)
{
    Hold.SetInboundCourse(static_cast<double>(degrees));
    CopyHoldDisplay();
}

void CWayPoint::SetHoldCourseDeg(double degrees)
{
    Hold.SetInboundCourse(degrees);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldTurn(bool left)
{
    Hold.SetTurnDirection(left);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldTime(double seconds)
{
    Hold.SetLegTime(seconds);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldDefinition(bool left, double course)
{
    Hold.SetDefinition(left, course + MagVar);
    CopyHoldDisplay();
}

void CWayPoint::RestoreHoldDefaults()
{
    Hold.RestoreDefaults();
    CopyHoldDisplay();
}

void CWayPoint::SetHoldState(int32_t state)
{
    Hold.SetState(state);
}

void CWayPoint::SetHoldExitArmed(uint8_t flag)
{
    Hold.SetExitArmed(flag);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldPhase(int32_t value)
{
    Hold.SetPhase(value);
    CopyHoldDisplay();
}

void CWayPoint::SetHoldFlag(uint8_t flag)
{
    Hold.SetFlag(flag);
    CopyHoldDisplay();
}

void CWayPoint::ActivateHold()
{
    if (IsHold()) {
        Hold.SetActive();
    }
}

int32_t CWayPoint::GetHoldInboundCourse() const
{
    return IsHold() ? Hold.GetInboundCourseInt() : -1;
}

double CWayPoint::GetHoldTime() const
{
    return IsHold() ? Hold.GetLegTime() : -1.0;
}

double CWayPoint::GetHoldLegLength() const
{
    return IsHold() ? Hold.GetLegLength() : -1.0;
}

const char* CWayPoint::GetHoldTurnText()
{
    if (!IsHold()) {
        return nullptr;
    }
    SafeCopy(NameBuffer, Hold.IsTurnLeft() ? "L" : "R", kNameBufferSize);
    return NameBuffer;
}

int32_t CWayPoint::GetHoldTurn() const
{
    return Hold.IsTurnLeft() ? 1 : 0;
}

bool CWayPoint::IsHoldModified() const
{
    return Hold.IsModified();
}

const char* CWayPoint::GetHoldText() const
{
    return Hold.GetText();
}

double CWayPoint::GetHoldTurnRadius() const
{
    return Hold.GetTurnRadius();
}

int32_t CWayPoint::GetHoldState() const
{
    return Hold.GetState();
}

bool CWayPoint::IsActiveHold() const
{
    return IsHold() && Hold.IsActive();
}

bool CWayPoint::IsHoldInProgress() const
{
    return IsActiveHold() && Hold.GetState() != 0;
}
