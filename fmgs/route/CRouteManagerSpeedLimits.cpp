/*
 * Puts the points where the climb and descent speed limits begin or end into the flight plan, and
 * takes them out again once the aircraft is past them. Each insertion searches the predicted
 * altitudes for the leg that crosses the limit altitude, interpolates the crossing along it and
 * computes a position. InsertSpeedLimitPoint takes that position from the shared ComputedPosition,
 * so the computation must succeed just before it. The previous point is deleted only then, and
 * because that can shift slots, the neighbours are found again by unique id.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/Limit.h"

namespace {
// Keeps the divisor above zero when both altitudes are equal.
constexpr double kCrossingEpsilon = 1e-10;
constexpr double kMinCrossingDistance = 500.0;        // m from the higher waypoint
constexpr double kMinLimitMargin = 1.0;               // m
// Distance past the limit before its point goes, so small altitude changes around the limit do not
// remove it.
constexpr double kPassedMargin = 100.0;               // m
constexpr double kMinClimbTas = 113.17803934480203;   // m/s, 220 kt
constexpr double kMaxClimbTas = 154.33369001563915;   // m/s, 300 kt
const char* const kIdent = "(LIM)";
const char* const kLabel = "(SPD)";
} // namespace

// Only forgets the ids; the waypoints stay in the plan. -1 stands for no point.
void CRouteManager::ClearSpdLimIds()
{
    DesSpdLimId = -1;
    ClbSpdLimId = -1;
}

// Assumes a straight altitude profile and measures from the higher waypoint. From 4000 down to
// 2000 over a leg of 20000, a limit of 3000 lies at 10000. A limit below the lower waypoint, or
// altitudes in the wrong order, gives 0.
double CRouteManager::SpdLimCrossingDistance(double upper, double lower, double leg, double limit)
{
    if (limit < lower || upper < lower) {
        return 0.0;
    }
    return Limit(kMinCrossingDistance, (upper - limit) / (upper - lower + kCrossingEpsilon) * leg, leg);
}

// The lowest-slot point of the kind outside slot 0 goes; one in slot 0 is the FROM waypoint.
void CRouteManager::DeleteLowestOfKind(int32_t kind)
{
    const int32_t slot = FindSlotOfKinds({kind}, 0, false, -1);
    if (slot >= 1) {
        DeleteWayPoint(slot);
    }
}

void CRouteManager::DeleteClbSpdLim()
{
    DeleteLowestOfKind(CLB_ACCELL_WAYPOINT);
}

void CRouteManager::DeleteDescentSpdLim()
{
    DeleteLowestOfKind(DES_DECCEL_WAYPOINT);
}

void CRouteManager::UpdateSpdLimWayPoints()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const uint32_t phase = FmcRecord->HostInputs.FlightPhase;
    const double altitude = FmcRecord->HostInputs.AircraftAltitude;
    // Up to climb only the climb point can go, afterwards only the descent point. With both limits
    // at 3048 m, the first goes above 3148 m and the second below 2948 m.
    if (phase <= FmgsPhase::Climb) {
        if (altitude > FmcRecord->ClimbSpeedLimitAltitude + kPassedMargin) {
            DeleteClbSpdLim();
        }
    } else if (phase <= FmgsPhase::Done) {
        if (altitude < FmcRecord->DescentSpeedLimitAltitude - kPassedMargin) {
            DeleteDescentSpdLim();
        }
    }
}

// Gives the slot at which an insertion lands between the two: that of the first id, or one behind
// the second if the first is gone. -1 means neither is left.
int32_t CRouteManager::SlotOfEither(int32_t uniqueId, int32_t otherId)
{
    const int32_t slot = SlotOfUniqueId(uniqueId);
    if (slot >= 0) {
        return slot;
    }
    const int32_t other = SlotOfUniqueId(otherId);
    return other >= 0 ? other + 1 : -1;
}

int32_t CRouteManager::InsertSpeedLimitPoint(int32_t slot, const SpeedLimitTargets& targets)
{
    PseudoPointEntry entry{};
    entry.Slot = slot;
    entry.Latitude = ComputedPosition.Latitude;
    entry.Longitude = ComputedPosition.Longitude;
    entry.Altitude = targets.Limit;
    entry.Speed = targets.LimitSpeed;
    const int32_t id = InsertPesudoWaypint(kIdent, SPEED_LIMIT_WAYPOINT, entry);
    CWayPoint* const point = id >= 0 ? AcquireWayPoint(id) : nullptr;
    if (point == nullptr) {
        return id;
    }
    // The point is inserted under a general type and retyped here; the delete methods search for
    // this kind and would not find it otherwise.
    point->SetType(targets.Kind);
    point->SetTgtAlt(targets.TargetAltitude);
    point->SetAccelDecelAlt(targets.Limit);
    point->SetTgtVtas(targets.TargetTas);
    point->SetAirway(kLabel);
    return id;
}

void CRouteManager::InsertDescentSpdLim()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const double limit = FmcRecord->DescentSpeedLimitAltitude;
    CWayPoint* upper = nullptr;
    CWayPoint* lower = nullptr;
    int32_t lowerSlot = 0;
    double lowerAltitude = 0.0;
    // Runs from the end of the plan towards the front, so it finds the last descent through the
    // limit and not the climb through it.
    for (int32_t slot = GetWayPointCount() - 1; slot >= 1; --slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr) {
            continue;
        }
        upper = point;
        if (point->GetPredAlt() > limit) {
            break;
        }
        lower = point;
        lowerSlot = slot;
        lowerAltitude = point->GetPredAlt();
    }
    const char* const lowerIdent = lower != nullptr ? lower->GetName() : "";
    if (limit - lowerAltitude < kMinLimitMargin) {
        Log.Log("CRouteManager::InsertDescentSpdLim->Bad Spd Lim position for %s at %f", lowerIdent, lowerAltitude);
        return;
    }
    if (upper == nullptr) {
        Log.Log("CRouteManager::InsertDescentSpdLim-> No valid waypoint to use ");
        return;
    }
    const double leg = upper->GetDistToNext();
    const double d = SpdLimCrossingDistance(upper->GetPredAlt(), lowerAltitude, leg, limit);
    // The crossing distance counts from the upper waypoint but the position is computed back from
    // the lower one: 5000 along a leg of 20000 becomes 15000.
    const double back = leg - upper->ClampLegDistance(d);
    if (!ComputeGeogPosition(lowerSlot, back)) {
        Log.Log("CRouteManager::InsertDescentSpdLim->Position invalid for %s from %f", lowerIdent, d);
        return;
    }
    // Ids and targets are read before the deletion, which may remove a waypoint these pointers
    // refer to.
    const int32_t upperId = upper->GetUniqueId();
    const int32_t lowerId = lower != nullptr ? lower->GetUniqueId() : -1;
    const SpeedLimitTargets targets{DES_DECCEL_WAYPOINT, limit, FmcRecord->DescentSpeedLimitSpeed, upper->GetTgtAlt(),
                                    Atmosphere.CasToTas(FmcRecord->DescentSpeedLimitSpeed, limit)};
    DeleteDescentSpdLim();
    // The deletion may have moved the lower waypoint up a slot, or removed it: the point goes in
    // front of it, or else behind the upper one.
    DesSpdLimId = InsertSpeedLimitPoint(SlotOfEither(lowerId, upperId), targets);
    if (CWayPoint* const point = DesSpdLimId >= 0 ? AcquireWayPoint(DesSpdLimId) : nullptr) {
        point->SetPhase(POF_DESCENT);
    }
}

void CRouteManager::InsertClbSpdLim()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const double limit = FmcRecord->ClimbSpeedLimitAltitude;
    CWayPoint* upper = nullptr;
    CWayPoint* lower = nullptr;
    int32_t lowerSlot = 0;
    // Tells a real crossing from a search that ran out of waypoints, where upper is merely the
    // last one seen.
    bool above = false;
    const int32_t count = GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr) {
            continue;
        }
        upper = point;
        if (point->GetPredAlt() > limit) {
            above = true;
            break;
        }
        lower = point;
        lowerSlot = slot;
    }
    // Happens when the plan is empty or its first waypoint is already above the limit. Past this
    // test upper is set as well.
    if (lower == nullptr) {
        Log.Log("CRouteManager::InsertClbSpdLim->Null waypoint for Prev");
        return;
    }
    // A last waypoint exactly at the limit is no waypoint above it either.
    if (upper->GetPredAlt() - limit < 0.0 || !above) {
        Log.Log("CRouteManager::InsertClbSpdLim->Bad Spd Lim position for %s at %f", lower->GetName(),
                upper->GetPredAlt());
        return;
    }
    const double leg = upper->GetDistFromPrev();
    const double d = SpdLimCrossingDistance(upper->GetPredAlt(), lower->GetPredAlt(), leg, limit);
    const double forward = lower->ClampLegDistance(leg - d);
    if (!ComputeGeogPositionFwd(lowerSlot, forward)) {
        Log.Log("CRouteManager::InsertClbSpdLim->Position invalid for %s from %f", lower->GetName(), d);
        return;
    }
    const int32_t upperId = upper->GetUniqueId();
    const int32_t lowerId = lower->GetUniqueId();
    // The target speed is the upper waypoint's own, held between 220 and 300 kt; the descent point
    // uses the limit speed converted to true airspeed instead.
    const SpeedLimitTargets targets{CLB_ACCELL_WAYPOINT, limit, FmcRecord->ClimbSpeedLimitSpeed, upper->GetTgtAlt(),
                                    Limit(kMinClimbTas, upper->GetTgtVtas(), kMaxClimbTas)};
    DeleteClbSpdLim();
    // The point goes in front of the upper waypoint wherever the deletion left it, or else
    // behind the lower one; its phase stays CLIMB as the insertion set it.
    ClbSpdLimId = InsertSpeedLimitPoint(SlotOfEither(upperId, lowerId), targets);
}
