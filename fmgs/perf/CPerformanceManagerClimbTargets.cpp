// Target altitudes on the climb side that no operation of the system calls: the per-waypoint
// climb target altitudes, the CSTR UNABLE check and its re-evaluation along the plan, and the
// search for the next AT or BELOW ceiling. m, kg.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/route/CRouteManager.h"

#include <algorithm>

namespace {
constexpr double kCeilingLookAhead = 277740.6202575; // m (150 NM)
constexpr double kUnableMargin = 10.0;               // m below the target altitude
} // namespace

void CPerformanceManager::ComputeClimbTargetAltitudes()
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    double altitude = 0.0;
    double weight = 0.0;
    ClimbStartState(altitude, weight);
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 1; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || point->IsDiscOrEnd()) {
            break;
        }
        double reached = 0.0;
        if (i == 1) {
            // The first leg starts at the aircraft, not at the waypoint before.
            Log.Log(":>:Starting Alt Calcs at alt of %f ", altitude);
            reached = ClimbAltitudeAfterDistance(altitude, point, weight, FirstLegToGo(point));
        } else {
            reached = ClimbAltitudeAfterLeg(altitude, point, weight);
        }
        altitude = std::min({reached, FindNextClimbCeiling(i, count), LastCruiseAltitude});
        SetTargetAltitude(point, altitude);
        weight = point->GetEfob() + Zfw;
    }
}

void CPerformanceManager::ReviewClimbConstraint(int32_t slot)
{
    CWayPoint* const point = RouteManager != nullptr ? RouteManager->GetWayPoint(slot) : nullptr;
    // The ABOVE and AT kinds, also when already unable.
    if (!IsAnyAltConstraint(point)) {
        return;
    }
    if (point->GetPredAlt() < point->GetTgtAlt() - kUnableMargin) {
        point->SetAltConstraint(CSTR_UNABLE);
    } else if (point->GetAltConstraint() == CSTR_UNABLE) {
        point->RestoreAltConstraint();
    }
}

double CPerformanceManager::FindNextClimbCeiling(int32_t slot, int32_t count)
{
    const CWayPoint* const from = RouteManager != nullptr ? RouteManager->GetWayPoint(slot) : nullptr;
    if (from == nullptr) {
        return LastCruiseAltitude;
    }
    return FirstClimbCeiling(slot, count, from->GetDistFromStart() + kCeilingLookAhead);
}

// The recursion goes one slot deeper per waypoint, at most the 250 slots of a plan.
void CPerformanceManager::ReevaluateClimbConstraints(int32_t slot, int32_t count)
{
    if (slot < 0 || slot >= count || slot >= kProfilePoints) {
        return;
    }
    ReviewClimbConstraint(slot);
    ReevaluateClimbConstraints(slot + 1, count);
}
