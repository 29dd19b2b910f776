// The automatic fuel plan: one call per performance cycle integrates the leg fuel of one
// prediction waypoint; six passes over the plan give the trip fuel and the block fuel that the
// INIT B page takes.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/WaypointVocabulary.h"

namespace {
// FuelPlanningState.
constexpr uint32_t kPlanIdle = 0;
constexpr uint32_t kPlanStart = 1;
constexpr uint32_t kPlanRunning = 2;
constexpr uint32_t kPlanDone = 3;
constexpr uint32_t kPlanFailed = 4;
constexpr int32_t kPlanPasses = 6;
constexpr int32_t kFailedCycles = 20;
constexpr double kFirstTripGuess = 10000.0; // kg
constexpr double kMinTripFuel = 100.0;      // kg
constexpr double kMaxLegTime = 7000.0;      // s
constexpr double kMaxTripFuel = 111000.0;   // kg
constexpr double kTakeOffTime = 60.0;       // s at take-off thrust

// The kinds that end the plan (false) and the kinds whose leg counts for nothing (true).
bool StopsPlan(int32_t kind)
{
    return IsOneOf(kind, {FIRST_WAYPOINT, DISC_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_STAR_WAYPOINT,
                          TEMP_HOLD_WAYPOINT, TEMP_DECCEL_WAYPOINT});
}

bool HasNoLegFuel(int32_t kind)
{
    return IsOneOf(kind, {END_WAYPOINT, END_OF_ROUTE_WAYPOINT, END_RWY_WAYPOINT, ALTERNATE_WAYPOINT,
                          ALTN_ORIGIN_WAYPOINT, PRESENT_POS_WAYPOINT, END_OF_ALTN_RTE_WPT});
}
} // namespace

void CPerformanceManager::PlanFuel()
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    switch (r.FuelPlanningState) {
    case kPlanStart:
        r.PlannedBlockFuel = 0.0;
        r.FuelPlanFailCount = 0;
        r.FuelPlanPass = 0;
        r.FuelPlanIndex = 0;
        r.FuelPlanCount = CountPredictionWaypoints();
        r.FuelPlanningState = kPlanRunning;
        Log.Log("============== CPerformanceManager::PlanFuel ================> Planning Started ===========>");
        break;
    case kPlanRunning:
        if (PlanFuelStep()) {
            r.FuelPlanningState = kPlanDone;
        }
        break;
    case kPlanDone:
        r.FuelPlanningActive = 0;
        RequiredFuel();
        UpdateEfob();
        break;
    case kPlanFailed:
        r.FuelPlanningActive = 0;
        r.BlockFuelKg = 0.0;
        r.FuelPlanFailCount += 1;
        if (r.FuelPlanFailCount > kFailedCycles) {
            r.FuelPlanningState = kPlanIdle;
        }
        break;
    default: break;
    }
}

bool CPerformanceManager::PlanFuelStep()
{
    RoutePageInterface& r = *FmcRecord;
    r.FuelPlanningActive = 1;
    if (r.TripFuel < kMinTripFuel) {
        r.TripFuel = kFirstTripGuess;
    }
    if (r.FuelPlanIndex == 0) {
        Log.Log("  ");
        Log.Log("   Trip     : %10.3f", r.TripFuel);
        Log.Log("   Block    : %10.3f", r.BlockFuelKg);
        Log.Log("   Rsv\t\t : %10.3f", r.RouteReserveFuel);
        Log.Log("   Final\t : %10.3f", r.FinalFuelRecord.Fuel);
        Log.Log("   Alternate: %10.3f", r.AlternateFuelRecord.Fuel);
        Log.Log("   Taxi\t : %10.3f", r.TaxiFuel);
        Log.Log("  ");
        Log.Log("   Name         Br      Time         Segmnt     WptFob      TripCalc    Trip ");
    }
    if (!LegFuelStep(r.FuelPlanIndex, false)) {
        r.FuelPlanningState = kPlanFailed;
        return false;
    }
    r.FuelPlanIndex += 1;
    if (r.FuelPlanIndex >= r.FuelPlanCount) {
        r.FuelPlanPass += 1;
        r.FuelPlanIndex = 0;
        TripFromLegs();
        RequiredFuel();
        SetBlockFuel(r.PlannedBlockFuel / 1000.0);
        UpdateEfob();
    }
    if (r.FuelPlanPass >= kPlanPasses) {
        r.FuelPlanningState = kPlanDone;
        return true;
    }
    return false;
}

bool CPerformanceManager::LegFuelStep(int32_t index, bool legFuelOnly)
{
    CWayPoint* const point = RouteManager != nullptr ? RouteManager->GetWayPoint(index) : nullptr;
    if (point == nullptr || FmcRecord == nullptr) {
        return false;
    }
    if (StopsPlan(point->GetType())) {
        return false;
    }
    if (HasNoLegFuel(point->GetType())) {
        return true;
    }
    const CWayPoint* const next = RouteManager->GetWayPoint(index + 1);
    const double flow = LegFuelFlow(index);
    // A point the profile has just placed (T/D) has its leg measured only by a later route pass:
    // its leg is then taken from the positions, so that its fuel is not left out, and so is the
    // leg into it, which still runs to the waypoint after it (the leg from T/D to the next
    // waypoint was burnt twice, once at the cruise flow: 200-290 kg on EGLL-LFPG). A leg into a
    // discontinuity has no length, and nothing is burned beyond it.
    const auto unmeasured = [](const CWayPoint* p) {
        return !(p->GetDistToNext() > 0.0) && IsComputedKind(p->GetType());
    };
    double legTime = point->GetTimeToNext();
    if ((unmeasured(point) || (next != nullptr && unmeasured(next))) && next != nullptr &&
        next->GetType() != DISC_WAYPOINT && point->GetLegTas() >= 1.0) {
        legTime = GreatCircleDistance(GeoPosition{point->GetLong(), point->GetLat(), 0.0},
                                      GeoPosition{next->GetLong(), next->GetLat(), 0.0}) /
                  point->GetLegTas();
    }
    const double time = Limit(0.0, legTime, kMaxLegTime);
    double legFuel = flow * time;
    if (IsOneOf(point->GetPhase(), {POF_TAKEOFF, POF_RUNWAY}) && time > kTakeOffTime) {
        // Take-off thrust is held for the take-off itself; the rest of a leg from the runway is
        // flown at the climb flow.
        legFuel = flow * kTakeOffTime + LegFuelFlowIn(point, RouteManager->GetWayPoint(index + 1), POF_CLIMB) *
                                             (time - kTakeOffTime);
    }
    point->SetLegFuel(legFuel);
    if (legFuelOnly) {
        return true;
    }
    RoutePageInterface& r = *FmcRecord;
    if (index == 0) {
        r.TripFuelSum = 0.0;
    }
    r.TripFuelSum += legFuel;
    Log.Log("   %-10s   %4.2f  %9.3f  %9.3f   %9.3f   %9.3f   %9.3f", point->GetName(), flow, time, legFuel / 1000.0,
            point->GetEfob() / 1000.0, r.TripFuelSum / 1000.0, r.TripFuel / 1000.0);
    if (r.TripFuelSum > kMaxTripFuel) {
        r.TripFuelSum = kMaxTripFuel;
        return false;
    }
    return true;
}
