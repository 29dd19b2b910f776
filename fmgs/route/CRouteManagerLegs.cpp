/*
 * Works through the flight plan one slot per call and fills in the leg from the slot before:
 * length, course, distances, time, targets and turn geometry. UpdateWayPointLeg drives the
 * helpers, which work on CurRecord, PrevRecord and the running sum DistanceToGoSum. That sum and
 * the ETAs build on the slot before, so a pass has to start at slot 0 and go up in order. Slot 0
 * closes the previous pass and resets the sum.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"

namespace {
constexpr double kMetresToNauticalMiles = 0.0005400722438832728;
constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kUnsetDistFromStart = 1.0;  // m
constexpr double kUnsetTgtAlt = 1.0;         // m
constexpr double kUnsetPredAlt = 10.0;       // m
constexpr double kUnsetTgtVtas = 52.0;       // m/s: the 50 of a waypoint without a target
constexpr int32_t kEitherTurn = 2;           // a procedure turn direction of no side

GeoPosition PositionOf(const waypoint& record)
{
    return GeoPosition{record.lon, record.lat, 0.0};
}
} // namespace

// Leaves length and course in the request and returns the new running sum: 12000 m before and a
// leg of 8000 m give 20000 m.
double CRouteManager::ComputeLegGeometry(LegGeometryRequest& request) const
{
    const GeoPosition end = PositionOf(*request.End);
    const GeoPosition start = PositionOf(*request.Start);
    // The leg to the TO waypoint is flown from the aircraft; its course stays FROM to TO.
    request.Length = GreatCircleDistance(end, request.ToSlot != 0 ? AircraftPosition() : start);
    request.Course = InitialCourse(start, end, 0);
    return request.SumBefore + request.Length;
}

// A stored distance above 1 m is kept, so repeated passes in flight do not rewrite it while the
// leg from the aircraft shrinks. Otherwise, with 40000 m at the previous point and a leg of 5000
// m, the point gets 45000 m.
void CRouteManager::SetDistFromStartIfUnset(CWayPoint* point, const CWayPoint* previous, double length)
{
    if (point != nullptr && previous != nullptr && point->GetDistFromStart() <= kUnsetDistFromStart) {
        point->SetDistFromStart(previous->GetDistFromStart() + length);
    }
}

// Gives the time at slot 0. In preflight a take-off time still ahead replaces the clock and raises
// TakeOffTimePending; the first call after the clock reaches it posts the message and drops the
// flag, so the message appears once per take-off time awaited.
uint32_t CRouteManager::GetFromWayPointTime()
{
    if (FmcRecord == nullptr) {
        return 0;
    }
    const uint32_t clock = FmcRecord->HostInputs.CurrentTime;
    if (FmcRecord->HostInputs.FlightPhase != FmgsPhase::Preflight) {
        return clock;
    }
    // The comparison is signed: a stored 0xFFFFFFFF counts as -1 and does not lie ahead of a
    // normal clock value.
    if (static_cast<int32_t>(FmcRecord->TakeOffTime) > static_cast<int32_t>(clock)) {
        TakeOffTimePending = 1;
        return FmcRecord->TakeOffTime;
    }
    if (TakeOffTimePending != 0) {
        PostRouteMessage("CLK IS TAKEOFF TIME");
        TakeOffTimePending = 0;
    }
    return clock;
}

// Works in the flight phases on a point without an entered altitude. Values are written at slot 1
// alone; a later slot with an unset value just gets the entered mark. The mark is tested once at
// the top, so setting it in one block does not stop the next blocks of the same call.
void CRouteManager::SeedToWayPointTargets(int32_t slot, CWayPoint* point)
{
    if (slot == 0 || point == nullptr || FmcRecord == nullptr || point->IsAltEntered()) {
        return;
    }
    const uint32_t phase = FmcRecord->HostInputs.FlightPhase;
    if (phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight || phase == FmgsPhase::Done) {
        return;
    }
    const bool isTo = slot == 1;
    const double altitude = FmcRecord->HostInputs.AircraftAltitude;
    if (point->GetTgtAlt() < kUnsetTgtAlt) {
        if (isTo) {
            CWayPoint* const after = UsedSlot(2);
            // Slot 2 gives its target in feet, while targets are stored in metres: 10000 ft
            // becomes 3048 m.
            point->SetTgtAlt(after != nullptr ? after->GetTgtAltFeet() * kFeetToMetres : altitude);
        }
        point->SetAltEntered();
    }
    if (point->GetPredAlt() < kUnsetPredAlt) {
        if (isTo) {
            point->SetPredAlt(altitude);
        }
        point->SetAltEntered();
    }
    if (point->GetTgtVtas() < kUnsetTgtVtas) {
        if (isTo) {
            point->SetTgtVtas(FmcRecord->AircraftTas);
        }
        point->SetAltEntered();
    }
}

// The size of the number selects its unit: 0.78 is taken as Mach, 130 as calibrated airspeed, and
// anything below 0.2 as no speed.
double CRouteManager::SpeedToTas(double speed, double altitude) const
{
    if (speed < 0.2) {
        return 0.0;
    }
    return speed < 1.0 ? Atmosphere.MachToTas(speed, altitude) : Atmosphere.CasToTas(speed, altitude);
}

// Results go to both ends of the leg: course and distance to next to the previous point, distance
// to go, time and inbound course to this one.
void CRouteManager::UpdateWayPointLeg(int32_t slot)
{
    if (slot < 0 || slot >= kMaxWayPoints || FmcRecord == nullptr) {
        return;
    }
    if (slot == 0) {
        // The sum is complete only when the next pass begins, so it is saved here before it is
        // zeroed.
        LastRouteDistance = DistanceToGoSum;
        LastRouteDistanceKm = LastRouteDistance / 1000.0;
        LastRouteDistanceNm = LastRouteDistance * kMetresToNauticalMiles;
        DistanceToGoSum = 0.0;
        PassStartClock = FmcRecord->HostInputs.CurrentTime;
    }
    if (!GetWayPointData(slot, CurRecord)) {
        return;
    }
    if (slot == 0 || !GetWayPointData(slot - 1, PrevRecord)) {
        CWayPoint* const point = GetWayPoint(slot);
        if (point != nullptr) {
            point->SetEta(static_cast<int32_t>(GetFromWayPointTime()));
            LastLegRecord = CurRecord;
        }
        return;
    }
    CWayPoint* const cur = GetWayPoint(slot);
    CWayPoint* const prev = GetWayPoint(slot - 1);
    if (cur == nullptr || prev == nullptr) {
        return;
    }
    const bool curMarker = cur->IsMarker();
    const bool prevMarker = prev->IsMarker();
    if (!curMarker && !prevMarker) {
        LastLegRecord = CurRecord;
    }
    LegGeometryRequest leg{DistanceToGoSum, &CurRecord, prevMarker ? &LastLegRecord : &PrevRecord, 0.0, 0.0,
                           static_cast<uint8_t>(slot == 1 ? 1 : 0)};
    // A marker adds no distance: its leg length stays 0.0 and it takes the sum of the point before
    // it.
    if (!curMarker) {
        DistanceToGoSum = ComputeLegGeometry(leg);
    }
    cur->SetDistToGo(DistanceToGoSum);

    prev->SetCourse(leg.Course);
    const int32_t baseEta = prev->GetEta();
    prev->SetDistToNext(leg.Length);
    prev->SaveFullDistToNext();
    // Marks are cleared first so that a point now in another slot loses its old one. They are set
    // on the previous point, so slot 1 becomes TO when slot 2 is updated.
    prev->ClearFromTo();
    if (slot - 1 == 0) {
        prev->SetFrom(1);
    } else if (slot - 1 == 1) {
        prev->SetTo(1);
    }
    const double speed = prev->GetGroundSpeed();
    SeedToWayPointTargets(slot, cur);

    cur->SetDistFromPrev(leg.Length);
    if (FmcRecord->HostInputs.FlightPhase == FmgsPhase::Preflight) {
        cur->SetDistFromStart(DistanceToGoSum);
    } else {
        SetDistFromStartIfUnset(cur, prev, leg.Length);
    }
    cur->SetLegTime(leg.Length, baseEta, speed);
    if (IsBeyondDiscontinuity(slot)) {
        // No time beyond a DISC: no leg leads there from the aircraft (at the floor speed over
        // the legs after it the destination once read 02:31 while INIT B had no trip).
        cur->SetEta(0);
    }
    // Has to follow SeedToWayPointTargets, as it also takes back the mark set there, which lets
    // the next pass seed again.
    if (PerfRecord != nullptr && PerfRecord->PredictionState < 0) {
        cur->ClearAltEntered();
    }

    CWayPoint* const next = UsedSlot(slot + 1);
    const bool permitted = next == nullptr || !(next->IsDiscOrEnd() || next->IsAlternate() || next->IsDatabaseHold() ||
                                                next->IsLegTurnGiven());
    cur->SetSlot(static_cast<uint16_t>(slot));
    cur->SetInboundCourse(prev->GetCourse());
    // The legs after a directed turn keep the geometry they have.
    if (prev->IsLegTurnGiven() && prev->GetLegTurnDir() != kEitherTurn) {
        return;
    }
    if (cur->IsLegTurnGiven()) {
        const int32_t code = cur->GetLegTurnDir();
        // When the directed turn cannot be computed, control falls through to the ordinary turn
        // below.
        if ((code == 0 || code == 1) && ComputeDirectedTurn(code == 0, cur, prev)) {
            cur->SetLegWindow(0.0, 0.0);
            return;
        }
    }
    ComputeLegTurn(cur, prev, permitted);
    UpdateSmallTurn(prev, next);
    cur->SetLegWindow(prev->GetLegStraightStart(), prev->GetLegStraightEnd());
    if (prev->TakeOffsetChanged()) {
        AdjustForOffset(prev);
    }
}
