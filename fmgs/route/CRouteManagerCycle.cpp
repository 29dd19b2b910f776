// The route cycle of one flight plan: present position, heading source, the origin and destination
// waypoints when the city pair changes, one leg update a cycle, the distance to the TO waypoint and
// its sequencing, the cycle's results in the data record, the performance update after a
// sequencing, the segment table and the stored approach.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"

#include <climits>

namespace {
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int32_t kOriginReference = 0;
constexpr int32_t kDestinationReference = 1;
constexpr int32_t kPerfUpdateCycles = 200;
constexpr double kPerfUpdateDistance = 10000.0;  // m
constexpr double kTimeToToMinimumSpeed = 1.0;    // m/s
} // namespace

bool CRouteManager::DoRouteUpdate()
{
    if (FmcRecord == nullptr || PerfRecord == nullptr) {
        return false;
    }
    // Both countdowns stop at their lowest value rather than wrap.
    if (SequencingSuppression > INT32_MIN) {
        --SequencingSuppression;
    }
    UpdatePresentPosition();
    SelectInertialSource();
    RouteComputed = 0;
    UpdateCityPairEnd(false);
    UpdateCityPairEnd(true);
    if (FmcRecord->FuelPlanningActive != 0) {
        return true;
    }
    StepPassCounter();

    MeasureDistanceToTo();
    SequenceToWayPoint();
    const CWayPoint* const third = UsedSlot(2);
    FmcRecord->NextIsDiscontinuity = third != nullptr && third->GetType() == DISC_WAYPOINT ? 1 : 0;
    WriteCycleResults();

    CheckSequencePerfUpdate(DistanceToTo);
    RunBackgroundTasks();
    CountDownRouteChange();
    UpdateSegmentTable();
    UpdateStoredApproach();
    return RouteComputed != 0;
}

void CRouteManager::UpdatePresentPosition()
{
    if (FmcRecord == nullptr) {
        return;
    }
    PresentPosition.SetCourse(FmcRecord->AircraftCourse * kRadiansPerDegree);
    PresentPosition.SetLat(FmcRecord->HostInputs.AircraftLatitude);
    PresentPosition.SetLong(FmcRecord->HostInputs.AircraftLongitude);
    PresentPosition.SetDistToNext(DistanceToTo);
}

void CRouteManager::SelectInertialSource()
{
    if (FmcRecord == nullptr) {
        return;
    }
    for (const FmgsIrsRecord& irs : FmcRecord->HostInputs.Irs) {
        if (irs.TrackValid != 0) {
            FmcRecord->IrsFirstAngle = irs.TrueTrack;
            FmcRecord->IrsSecondAngle360 = Angle180To360(irs.SecondAngle);
            break;
        }
    }
    FmcRecord->IrsFirstAngle360 = Angle180To360(FmcRecord->IrsFirstAngle);
    FmcRecord->CurrentHeading = FmcRecord->IrsFirstAngle360;
}

// The start (origin) or end (destination) waypoint is rebuilt once for each new airport id that
// names an airport of the database; -1 means none.
void CRouteManager::UpdateCityPairEnd(bool destination)
{
    QX_Remember& latch = destination ? DestinationLatch : OriginLatch;
    const int32_t id = destination ? FmcRecord->DestinationAirportIndex : FmcRecord->OriginAirportIndex;
    latch.SetValue(id);
    AirportRecord airport{};
    if (!latch.HasChangedAndAccept() || id < 0 || id >= AirportDatabase.GetNumberOfAirports() ||
        !AirportDatabase.IsValidAirport(id) || !AirportDatabase.GetAirportRecord(id, &airport)) {
        return;
    }
    waypoint record{};
    SafeCopy(record.ident, airport.Identifier, kLabelSize);
    record.lat = airport.Latitude;
    record.lon = airport.Longitude;
    record.database_id = id;
    if (destination) {
        record.type = END_WAYPOINT;
        record.tgt_alt = FmcRecord->EnteredDestinationElevation;
        SetEndWayPoint(record);
        FmcRecord->DestinationElevation = airport.Elevation;
        // The airport's transition altitude until the crew enters one on PERF APPR.
        if (FmcRecord->ApproachTransAltEntered == 0) {
            FmcRecord->ApproachTransitionAltitude = airport.TransitionAltitude;
        }
    } else {
        record.type = FIRST_WAYPOINT;
        SetStartWayPoint(record);
        FmcRecord->OriginElevation = airport.Elevation;
        // The same on PERF TAKE OFF.
        if (FmcRecord->TakeOffTransAltEntered == 0) {
            FmcRecord->TakeOffTransitionAltitude = airport.TransitionAltitude;
        }
    }
    // The airport becomes ETP reference 0 or 1 (CRouteManagerEtp.cpp).
    SetReferenceWaypoint(record.ident, destination ? kDestinationReference : kOriginReference);
}

// Idle cycles -7..-1 report the route computed, then one slot a cycle, then the pass end.
void CRouteManager::StepPassCounter()
{
    ++PassSlotCounter;
    const int32_t count = GetWayPointCount();
    if (PassSlotCounter < 0) {
        if (FmcRecord->ActualWaypointCount < 1) {
            FmcRecord->SequencingReferenceAltitude = FmcRecord->CruiseAltitude;
        }
        RouteComputed = 1;
        return;
    }
    if (PassSlotCounter < count) {
        CWayPoint* const point = UsedSlot(PassSlotCounter);
        if (point != nullptr && point->IsAlternate()) {
            // The alternate section's length, fuel and time (CRouteManagerAlternate.cpp).
            UpdateAltWayPointLeg(PassSlotCounter);
        } else if (point != nullptr) {
            UpdateWayPointLeg(PassSlotCounter);
        }
        return;
    }
    CompletedPassDistance = DistanceToGoSum;
    if (CompletedPasses < INT32_MAX) {
        ++CompletedPasses;
    }
    // Along the plan from the aircraft, as the pass just measured it; unknown without a destination.
    // A pass that began before a change measured part of the old plan (440 NM for a frame after a
    // CLR on a 246 NM plan): the figure stays as the last settled pass gave it.
    const CWayPoint* const destination = GetDestinationWayPoint();
    if (IsPassSettled()) {
        FmcRecord->DistanceToDestination = destination != nullptr ? destination->GetDistToGo() : kUnknownDistance;
    }
    if (FmcRecord->SpeedEntered != 0) {
        PerfRecord->IlsInterceptSpeed = FmcRecord->EnteredSpeed * kEnteredSpeedPerKnot;
    }
    PassSlotCounter = -kIdlePassCycles;
    const CWayPoint* const last = UsedSlot(count - 1);
    if (last != nullptr) {
        SetEndWayPointEta(last->GetEta());
    }
    // The ETP placed again on the new predictions (CRouteManagerEtp.cpp).
    if (FmcRecord->PredictionsComplete == 0 && (RouteChange != 0 || FmcRecord->EtpHold == 0) && IsEtpOutOfDate()) {
        UpdateEtp();
    }
}

void CRouteManager::SequenceToWayPoint()
{
    if (ToWayPoint == nullptr) {
        return;
    }
    FmcRecord->WayPointSequenced = ToWayPoint->GetType() == DISC_WAYPOINT ? 0 : (AtNextWaypoint() ? 1 : 0);
    // The latch stays up until a go-around or a reset clears it.
    if (FmcRecord->WayPointSequenced != 0) {
        FmcRecord->WayPointSequencedLatch = 1;
    }
}

void CRouteManager::WriteCycleResults()
{
    FmcRecord->RouteDistanceA = CompletedPassDistance;
    FmcRecord->RouteDistance = GetRouteDistance();
    const double groundSpeed = FmcRecord->HostInputs.GroundSpeed;
    if (groundSpeed > kTimeToToMinimumSpeed) {
        FmcRecord->TimeToTo = DistanceToTo / groundSpeed;
    }
}

void CRouteManager::CheckSequencePerfUpdate(double distanceToTo)
{
    if (FmcRecord == nullptr) {
        return;
    }
    SequencePerfUpdateRecord& update = FmcRecord->SequencePerfUpdate;
    if (update.Armed == 0) {
        return;
    }
    if (update.CycleCounter < INT32_MAX) {
        ++update.CycleCounter;
    }
    if (update.CycleCounter <= kPerfUpdateCycles || !(distanceToTo > kPerfUpdateDistance) ||
        FmcRecord->WayPointSequenced != 0) {
        return;
    }
    if (ToWayPoint == nullptr) {
        Log.Log("CRouteManager::CheckSequencePerfUpdate->Null To waypoint Pointer");
        update.UpdateDue = 0;
        return;
    }
    if (FromWayPoint == nullptr) {
        Log.Log("CRouteManager::CheckSequencePerfUpdate->Null From waypoint Pointer");
        update.UpdateDue = 0;
        return;
    }
    update.UpdateDue = !ToWayPoint->IsPseudoOrTemporary() && !FromWayPoint->IsPseudoOrTemporary() ? 1 : 0;
}

void CRouteManager::ArmSequencePerfUpdate()
{
    if (FmcRecord != nullptr) {
        FmcRecord->SequencePerfUpdate = SequencePerfUpdateRecord{1, 0, 0};
    }
}

bool CRouteManager::IsSequencePerfUpdate() const
{
    return FmcRecord != nullptr && FmcRecord->SequencePerfUpdate.UpdateDue != 0;
}

void CRouteManager::ClearSequencePerfUpdate()
{
    if (FmcRecord != nullptr) {
        FmcRecord->SequencePerfUpdate = SequencePerfUpdateRecord{0, 0, 0};
    }
}

void CRouteManager::SynchroniseOrigDest()
{
    if (FmcRecord == nullptr) {
        return;
    }
    OriginLatch.SetValue(FmcRecord->OriginAirportIndex);
    OriginLatch.Accept();
    DestinationLatch.SetValue(FmcRecord->DestinationAirportIndex);
    DestinationLatch.Accept();
}

bool CRouteManager::IsRunwayEndSequenced() const
{
    return FmcRecord != nullptr && FmcRecord->RunwayEndSequenced != 0;
}

bool CRouteManager::IsLocaliserSequenced() const
{
    return FmcRecord != nullptr && FmcRecord->LocaliserSequenced != 0;
}
