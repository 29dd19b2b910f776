// The queries and setters the computer offers its owner; each reads or writes the ACT side.
#include "fmgs/computer/CDualFmc.h"

#include "base/text/TextFunctions.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstring>

// Answers the owner's questions by passing them to the ACT route, the performance manager or side
// 0's MCDU, or by reading the ACT record directly. Some calls also change state: the weight
// getters refresh copies in ActRoutePerf, and the hold query updates the hold first. Texts and
// waypoint copies are returned in buffers that belong to the computer, so a caller has to use or
// copy them before the same query is made again.
bool CDualFmc::IsAlignIrsPromptShown() const
{
    return Mcdu[0].IsAlignIrsPromptShown();
}

bool CDualFmc::GetPredictionStatus(uint32_t& mask)
{
    return ActPerformance.GetPredictionStatus(mask);
}

bool CDualFmc::HasDiscontinuity()
{
    return ActRoute.HasDiscontinuity();
}

bool CDualFmc::HasTopOfClimb()
{
    // Slot 0 is the FROM waypoint and slot 1 the TO waypoint, so a top of climb counts only while
    // it lies beyond the TO waypoint.
    return ActRoute.GetTopOfClimbSlot() > 1;
}

bool CDualFmc::HasTopOfDescent()
{
    return ActRoute.GetTopOfDescentSlot() > 1;
}

const char* CDualFmc::GetDestination()
{
    // The ident field may be full and unterminated; the extra zero byte ends it before it is
    // formatted. The result goes to a member because the local buffer is gone after the return.
    char ident[sizeof(ActRecord.DestinationIdent) + 1]{};
    memcpy(ident, ActRecord.DestinationIdent, strnlen(ActRecord.DestinationIdent, sizeof(ActRecord.DestinationIdent)));
    SafeSprintf(DestinationIdentText, sizeof(DestinationIdentText), "%s", ident);
    return DestinationIdentText;
}

void CDualFmc::SetRoutePerfFlagC(uint8_t value)
{
    ActRoutePerf.FlagC = value;
}

double CDualFmc::GetRouteDistanceA() const
{
    return ActRecord.RouteDistanceA;
}

double CDualFmc::GetDistanceToDestination() const
{
    return ActRecord.DistanceToDestination;
}

uint8_t CDualFmc::GetRouteFlagA() const
{
    return ActRecord.RouteFlagA;
}

uint8_t CDualFmc::GetRouteFlagB() const
{
    return ActRecord.RouteFlagB;
}

double CDualFmc::GetZeroFuelWeight()
{
    // The value is also stored in ActRoutePerf, which is why this getter is not const; the stored
    // copy is as old as the last call.
    ActRoutePerf.ZfwCopy = ActPerformance.GetZfw();
    return ActRoutePerf.ZfwCopy;
}

double CDualFmc::GetPerformanceValue()
{
    ActRoutePerf.PerformanceValueCopy = ActPerformance.GetWeightValue();
    return ActRoutePerf.PerformanceValueCopy;
}

bool CDualFmc::GetRouteStateFlag() const
{
    return ActRoute.GetRouteStateFlag();
}

bool CDualFmc::GetHoldFlag()
{
    // The hold is brought up to date first, so the answer reflects the present state and not that
    // of an earlier call.
    ActRoute.UpdateHoldPatern();
    return ActRoute.IsHoldExitArmed();
}

void CDualFmc::RaiseMessageFlag()
{
    Messages[0].RaiseFlag();
}

void CDualFmc::SetProgramPin()
{
    Messages[0].SetProgramPinFlag();
}

bool CDualFmc::GetDestinationPosition(Position& out) const
{
    waypoint end{};
    // Without an end waypoint the caller's position is left as it was, so the return value has to
    // be checked.
    if (!ActRoute.GetEndWayPoint(end)) {
        return false;
    }
    out = Position{end.lat, end.lon};
    return true;
}

double CDualFmc::GetGrossWeight() const
{
    return ActPerformance.GetGrossWeight();
}

double CDualFmc::GetGrossWeightCg() const
{
    return ActPerformance.GetGrossWeightCg();
}

double CDualFmc::GetFuelOnBoard() const
{
    return ActPerformance.GetFuelOnBoard();
}

double CDualFmc::GetApproachSpeed() const
{
    return ActRecord.Vapp;
}

double CDualFmc::GetAccelerationAltitude() const
{
    return ActRecord.TakeOffAccAltitude;
}

double CDualFmc::GetDestinationElevation() const
{
    return ActRecord.DestinationElevation;
}

void CDualFmc::SelectAlternateDescentGuidance()
{
    // Four parts are switched together: the guidance flag, side 0's cruise level check, the
    // performance freeze and the route's use of the FCU altitude. Nothing in this method switches
    // them back.
    UseAlternateDescentGuidance = 1;
    Mcdu[0].InhibitCrzFlCheck();
    ActPerformance.RaiseFreezeFlag();
    ActRoute.IgnoreFcuAltitude();
}

void CDualFmc::SetFmgsPhaseInput(uint32_t phase)
{
    // This changes the ACT record's copy of the host block and not shared memory, so the next
    // CopyHostInputs replaces it with the host's own phase.
    ActRecord.HostInputs.FlightPhase = phase;
}

bool CDualFmc::GetWayPointOfKinds(int32_t slot, CWayPoint* out, int32_t kindA, int32_t kindB)
{
    // A null target, an empty slot or a waypoint of another kind gives false before anything is
    // written to the target.
    if (out == nullptr) {
        return false;
    }
    CWayPoint* point = ActRoute.GetWayPoint(slot);
    if (point == nullptr || (point->GetType() != kindA && point->GetType() != kindB)) {
        return false;
    }
    return out->CopyFrom(point);
}

bool CDualFmc::GetWayPointIfMissedApproach(int32_t slot, CWayPoint* out)
{
    return GetWayPointOfKinds(slot, out, 42, 43);
}

bool CDualFmc::GetWayPointIfArrival(int32_t slot, CWayPoint* out)
{
    // A standard waypoint passes here and in the departure query, so a true result does not by
    // itself tell the two procedures apart.
    return GetWayPointOfKinds(slot, out, STAR_WAYPOINT, STANDARD_WAYPOINT);
}

bool CDualFmc::GetWayPointIfDeparture(int32_t slot, CWayPoint* out)
{
    return GetWayPointOfKinds(slot, out, SID_WAYPOINT, STANDARD_WAYPOINT);
}

const char* CDualFmc::GetDestinationName()
{
    const char* name = ActRoute.GetEndWayPointName();
    SafeSprintf(DestinationText, sizeof(DestinationText), "%s", name != nullptr ? name : "");
    return DestinationText;
}

bool CDualFmc::IsRunwayEndSequenced() const
{
    return ActRoute.IsRunwayEndSequenced();
}

bool CDualFmc::IsLocaliserSequenced() const
{
    return ActRoute.IsLocaliserSequenced();
}

void CDualFmc::SetPrintWindow(uint32_t handle)
{
    ActRecord.OwnerWindowHandle = handle;
}

void CDualFmc::SetReportFile(SettingsFileClass* file)
{
    ActRecord.DebugFile = file;
}

char* CDualFmc::SetHelpTextBuffer(char* buffer)
{
    // The pointer is kept in two places and the text is not copied, so the caller's buffer has to
    // outlive its use by the computer.
    ActRecord.HelpTextBuffer = buffer;
    KeptHelpText = buffer;
    return buffer;
}

void CDualFmc::SetOwnerValueB(uint32_t value)
{
    ActRecord.OwnerValueB = value;
}

uint32_t CDualFmc::GetCurrentPageId() const
{
    return Mcdu[0].GetCurrentPageId();
}

int32_t CDualFmc::GetNumberOfWayPoints() const
{
    return ActRoute.GetNumberOfWayPoints();
}

double CDualFmc::GetFromWayPointLatitude()
{
    const CWayPoint* point = ActRoute.GetWayPoint(0);
    // An empty plan gives 0.0, which is also a valid latitude; check the number of waypoints where
    // the difference matters.
    return point != nullptr ? point->Record().lat : 0.0;
}

double CDualFmc::GetFromWayPointLongitude()
{
    const CWayPoint* point = ActRoute.GetWayPoint(0);
    return point != nullptr ? point->Record().lon : 0.0;
}

double CDualFmc::GetFromWayPointValue()
{
    const CWayPoint* point = ActRoute.GetWayPoint(0);
    return point != nullptr ? point->Record().tgt_alt : 0.0;
}

CWayPoint* CDualFmc::GetWayPointCopy(int32_t slot)
{
    // The copy lives in one scratch waypoint shared by all callers, so a second call overwrites
    // what the first one returned. JumpToToc, JumpToTod and JumpTo also use it.
    CWayPoint* point = ActRoute.GetWayPoint(slot);
    if (point == nullptr) {
        return nullptr;
    }
    // The data of the waypoint only: the scratch waypoint keeps its own log and error report. The
    // unique id is the waypoint's too, since callers find the waypoint in the plan again by it.
    ScratchWayPoint.CopyFrom(point);
    ScratchWayPoint.SetUniqueId(point->GetUniqueId());
    return &ScratchWayPoint;
}
