// The PERF CLB "PRED TO" line: time and distance to a selected altitude in one step from the
// present state, at the climb rate of the start altitude (no integration, no wind). m, m/s, s.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "platform/Saturate.h"

namespace {
constexpr double kMinInput = 1.0;                 // m and kt
constexpr double kMinClimb = 1.0;                 // m
constexpr double kMinRate = 0.1;                  // m/s
constexpr double kCPerformanceManagerClimbToAltitudeCostIndexClimbReduction = 15.0; // m/s at cost index 0
} // namespace

bool CPerformanceManager::PredictClimbToAltitude(double altitude, double speedKt, double& distance, int32_t& seconds)
{
    // The comparisons are written so that a NaN input gives no prediction.
    if (FmcRecord == nullptr || !(altitude >= kMinInput) || !(speedKt >= kMinInput)) {
        return false;
    }
    const RoutePageInterface& r = *FmcRecord;
    const double ci = Limit(0.0, CostIndex(r) / 1000.0, 1.0);
    const double cas = speedKt * perfunits::kKnotsToMs - (1.0 - ci) * kCPerformanceManagerClimbToAltitudeCostIndexClimbReduction;
    const double tas = Atmosphere.CasToTas(cas, CrossoverAltitude);
    double start = 0.0;
    double weight = 0.0;
    ClimbStartState(start, weight);
    const double climb = altitude - start;
    if (!(climb >= kMinClimb)) {
        return false;
    }
    const double rate = ClimbRateOfType(start, tas, weight);
    if (!(rate >= kMinRate)) {
        return false;
    }
    const double time = climb / rate;
    distance = tas * time;
    seconds = plat::SaturateToInt(time);
    return true;
}

void CPerformanceManager::ClimbStartState(double& altitude, double& weight) const
{
    const RoutePageInterface& r = *FmcRecord;
    const bool preflight = r.HostInputs.FlightPhase == FmgsPhase::Preflight;
    altitude = preflight ? r.OriginElevation : static_cast<double>(r.HostInputs.AircraftAltitude);
    weight = preflight ? TakeOffWeight : FuelOnBoard + Zfw;
}
