// The sequencing rule of the route cycle: when the TO waypoint counts as passed (within the
// sequencing distance, or flying away from it for 3 s of cycles), the holds that start at a hold
// waypoint and end at the fix crossing after exit now, the missed approach that becomes active, and
// the two other ways a waypoint is sequenced: by altitude and by the lateral steering.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/Filters.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <climits>
#include <cmath>

namespace {
constexpr const char* kPlusRow = "++++++++++++++++++++++++++++++++++++++++++++++++++++";
constexpr const char* kEqualsRow = "===========================================================";

bool IsHoldApproachKind(int32_t kind)
{
    return kind == DECCEL_WAYPOINT || kind == HOLD_WAYPOINT || kind == HOLD_FIX_WAYPOINT;
}
} // namespace

bool CRouteManager::AtNextWaypoint()
{
    if (FmcRecord == nullptr) {
        return false;
    }
    if (SequencingInhibit > INT32_MIN) {
        --SequencingInhibit;
    }
    if (SequencingInhibit > 0) {
        return false;
    }
    if (SequencingInhibit == 0) {
        return true;
    }
    const FmgsHostInputs& in = FmcRecord->HostInputs;
    // A ground speed that is not a number counts as too slow; nothing is sequenced before TO.
    if (in.HostModeFlag != 0 || !(in.GroundSpeed >= kSequencingMinimumSpeed) || in.FlightPhase < FmgsPhase::TakeOff ||
        SequencingSuppression > 0) {
        FmcRecord->NearNextWaypoint = 0;
        ResetClosure();
        return false;
    }
    if (GetWayPointCount() < 1) {
        return false;
    }
    RouteHoldBlock& hold = FmcRecord->HoldData;
    if (hold.RouteStateFlag != 0) {
        if (hold.HoldExitNow == 0) {
            FmcRecord->NearNextWaypoint = 0;
            return false;
        }
        ExitingHold = 1;
        hold.RouteStateFlag = 0;
        hold.HoldExitArmed = 0;
        Log.Log("%s", kPlusRow);
        Log.Log("++++++++   Exit Hold at next crossing     ++++++++++");
        Log.Log("%s", kPlusRow);
        Log.Log("CRouteManager::AtNextWaypoint->Cosumming Hold ");
        ConsumeWaypoint();
        return true;
    }
    if (FromWayPoint == nullptr || ToWayPoint == nullptr) {
        return false;
    }
    const double sequencingDistance = SequencingDistance();
    const bool wrongWay = TrackClosure(sequencingDistance);
    CWayPoint* const to = ToWayPoint;
    if (to->HasAltTermination() || to->IsLegTurnGiven()) {
        return false;
    }
    if (!(DistanceToTo < sequencingDistance) && !wrongWay) {
        return false;
    }
    const int32_t kind = to->GetType();
    if (wrongWay && IsHoldApproachKind(kind)) {
        Log.Log("%s", kEqualsRow);
        Log.Log("== Waypoint sequenced with Going the Wrong Way flag set ===");
        Log.Log("%s", kEqualsRow);
    }
    if ((kind == HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT) && hold.HoldExitNow == 0) {
        StartHoldAtTo();
    }
    if (hold.RouteStateFlag != 0) {
        return false;
    }
    Log.Log("CRouteManager::AtNextWaypoint->We are now at NextWaypoint %s", to->GetName());
    ConsumeWaypoint();
    if (ExitingHold != 0) {
        Log.Log("CRouteManager::AtNextWaypoint-> IsExitingHold is True");
    }
    ExitingHold = 0;
    if (ToWayPoint != nullptr && IsMissedApproachKind(ToWayPoint->GetType())) {
        ActivateMissedApproach();
    }
    return true;
}

double CRouteManager::SequencingDistance() const
{
    double distance = 0.0;
    if (IsHoldApproachKind(ToWayPoint->GetType())) {
        distance = kHoldSequencingDistance;
    } else if (ExitingHold != 0) {
        distance = kHoldExitSequencingDistance;
    } else {
        distance = FromWayPoint->GetTurnDistance();
    }
    return distance < kMinimumSequencingDistance ? kMinimumSequencingDistance : distance;
}

bool CRouteManager::TrackClosure(double sequencingDistance)
{
    const bool near = std::fabs(DistanceToTo - sequencingDistance) < kNearToDistance;
    FmcRecord->NearNextWaypoint = near ? 1 : 0;
    ClosureRate = (ClosurePreviousDistance - DistanceToTo) / kCycleTime;
    ClosurePreviousDistance = DistanceToTo;
    if (!near) {
        ResetClosure();
        WrongWayTimer = 0.0;
        return false;
    }
    return CountDownWhileTrue(ClosureRate < 0.0, kWrongWayTime, WrongWayTimer, kCycleTime);
}

void CRouteManager::ResetClosure()
{
    ClosurePreviousDistance = DistanceToTo;
    ClosureRate = 0.0;
}

void CRouteManager::StartHoldAtTo()
{
    RouteHoldBlock& hold = FmcRecord->HoldData;
    hold.RouteStateFlag = 1;
    Log.Log("%s", kPlusRow);
    Log.Log("++++++++      Entering a Holding Patern   ++++++++++");
    Log.Log("%s", kPlusRow);
    CWayPoint* const to = ToWayPoint;
    if (!StartHold(to)) {
        hold.HoldExitNow = 1;
    }
    to->ActivateHold();
}

void CRouteManager::ActivateMissedApproach()
{
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr) {
            continue;
        }
        const int32_t kind = point->GetType();
        if (kind == MAPPWPT || kind == MAPPFIX) {
            point->SetType(STAR_WAYPOINT);
        } else if (kind == MAPPHOLD) {
            point->SetType(DATABASE_HOLD_WYPT);
        }
    }
    RecalculateRoute();
}

void CRouteManager::DeleteAltCtlWaypoint()
{
    CWayPoint* const to = ToWayPoint;
    if (FmcRecord == nullptr || to == nullptr || !to->HasAltTermination()) {
        return;
    }
    if (FmcRecord->HostInputs.AircraftAltitude > to->GetAltTerminationM()) {
        ConsumeWaypoint();
    }
    SetRouteChange("DeleteAltCtlWaypoint", false);
    LogWayPointIndex();
}

void CRouteManager::DeleteTurnCtlWaypoint()
{
    CWayPoint* const to = ToWayPoint;
    if (to == nullptr || !to->IsLegTurnGiven()) {
        return;
    }
    ConsumeWaypoint();
    SetRouteChange("DeleteTurnCtlWaypoint", false);
    LogWayPointIndex();
}
