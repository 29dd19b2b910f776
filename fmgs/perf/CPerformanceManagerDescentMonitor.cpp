// The descent monitor: the vertical deviation (VDEV) of the aircraft from the predicted profile on
// the active leg, smoothed with its rate by two first-order lags for the displays; the move of the
// remaining predicted altitudes by that deviation in the DESCENT phase; and the CLIMB phase job that
// marks a climb constraint the aircraft has already passed as unable. m, s, m/s; feet, ft/min and
// knots only in log lines.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/EngineeringFilter.h"
#include "base/numerics/Limit.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

#include <cmath>

namespace {
constexpr double kFilterTimeConstant = 1.0; // s
constexpr double kFilterUpper = 10.0;
constexpr double kFilterLower = -10.0;
constexpr double kMaxDeviation = 10000.0;   // m either way
constexpr uint32_t kMonitorLogEvery = 5;    // monitoring cycles
constexpr double kClimbConstraintMargin = 50.0; // m
// Two further codes that keep their altitude; no constraint entry gives them today.
constexpr int32_t kKeptCodeA = 14;
constexpr int32_t kKeptCodeB = 15;

using perfunits::kMetresToFeet;
constexpr double kPerMinute = 60.0;

// Constraints that the descent must meet from above: the waypoint keeps its predicted altitude and
// the ones after it are capped at the constraint altitude.
bool CapsTheDescent(int32_t code)
{
    return IsOneOf(code, {AT_ALT, BELOW_ALT, SPD_AT_ALT, SPD_BELOW_ALT, kKeptCodeA, kKeptCodeB});
}
} // namespace

void CPerformanceManager::CreateMonitorFilters()
{
    FilterParameters parameters{};
    parameters.Type = FilterType::Lag;
    parameters.Filter.TimeConstant1 = kFilterTimeConstant;
    parameters.Filter.Dt = kFilterTimeConstant;
    parameters.UpperLimit = kFilterUpper;
    parameters.LowerLimit = kFilterLower;
    MonitorValueFilter = new EngineeringFilter(parameters);
    MonitorRateFilter = new EngineeringFilter(parameters);
}

void CPerformanceManager::DeleteMonitorFilters()
{
    delete MonitorValueFilter;
    MonitorValueFilter = nullptr;
    delete MonitorRateFilter;
    MonitorRateFilter = nullptr;
}

// A step whose time has not advanced (two calls in one frame, or a model time that stands still,
// goes back or is not a number) is skipped: dividing by it would make the rate infinite or NaN,
// and the guidance and the intercept read the rate. The previous deviation, rate and time stay.
void CPerformanceManager::FilterVerticalDeviation()
{
    if (FmcRecord == nullptr || MonitorValueFilter == nullptr || MonitorRateFilter == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    const double dt = r.ModelTime - LastDeviationTime;
    if (!(std::isfinite(dt) && dt > 0.0)) {
        return;
    }
    const double f = MonitorValueFilter->Filter(RawVerticalDeviation, dt);
    r.DeviationRate = MonitorRateFilter->Filter((f - LastFilteredDeviation) / dt, dt);
    LastDeviationTime = r.ModelTime;
    LastFilteredDeviation = f;
    r.VerticalDeviation = f;
}

void CPerformanceManager::ResetVerticalDeviationFilters()
{
    if (MonitorValueFilter != nullptr) {
        MonitorValueFilter->Initialise(0.0);
    }
    if (FmcRecord != nullptr) {
        LastDeviationTime = FmcRecord->ModelTime;
    }
    RawVerticalDeviation = 0.0;
    if (MonitorRateFilter != nullptr) {
        MonitorRateFilter->Initialise(0.0);
    }
}

void CPerformanceManager::MonitorDescent()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    const CWayPoint* const from = RouteManager->GetFromWayPoint();
    const CWayPoint* const to = RouteManager->GetToWayPoint();
    if (from == nullptr || to == nullptr) {
        SetVerticalDeviationValid(false);
        return;
    }
    SetVerticalDeviationValid(r.HoldData.RouteStateFlag == 0);
    const double leg = from->GetFullDistToNext();
    const double toGo = RouteManager->GetDistanceToSlot(1);
    if (toGo > leg) {
        SetVerticalDeviationValid(false);
        return;
    }
    const double progress = leg > 0.0 ? 1.0 - toGo / leg : 1.0;
    const double a = from->GetPredAlt();
    const double b = to->GetPredAlt();
    if (b > a) {
        SetVerticalDeviationValid(false);
        return;
    }
    const double profile = a - (a - b) * progress;
    if (r.VerticalDeviationValid != 0) {
        SetRawVerticalDeviation(static_cast<double>(r.HostInputs.AircraftAltitude) - profile);
    }
    if (MonitorCycleCounter % kMonitorLogEvery == 0) {
        LogDescentMonitor(profile);
    }
    MonitorCycleCounter += 1;
}

void CPerformanceManager::SetVerticalDeviationValid(bool valid)
{
    if (FmcRecord != nullptr) {
        FmcRecord->VerticalDeviationValid = valid ? 1 : 0;
    }
}

// A deviation that is not a number (from a NaN host altitude) is not stored: it would pass the
// limits and reach the filters.
void CPerformanceManager::SetRawVerticalDeviation(double deviation)
{
    if (std::isnan(deviation)) {
        return;
    }
    RawVerticalDeviation = Limit(-kMaxDeviation, deviation, kMaxDeviation);
}

void CPerformanceManager::LogDescentMonitor(double profileAltitude)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    CWayPoint* const from = RouteManager->GetFromWayPoint();
    const CWayPoint* const to = RouteManager->GetToWayPoint();
    if (from == nullptr || to == nullptr) {
        SetVerticalDeviationValid(false);
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    const double tas = Atmosphere.CasToTas(from->GetTgtCas(), profileAltitude);
    Log.Log("        =========== Descent Monitor =====================");
    Log.Log(" ==>Predicted  From %s Alt %8.2f ft %8.2f/%8.2f ft/min %8.2f Knt %8.2f ft", from->GetName(),
            profileAltitude * kMetresToFeet, from->GetVertSpeed() * kMetresToFeet * kPerMinute,
            to->GetVertSpeed() * kMetresToFeet * kPerMinute, tas * perfunits::kMsToKnots,
            r.VerticalDeviation * kMetresToFeet);
    Log.Log(" ==>Actual     From %s Alt %8.2f ft    %8.2f ft/min     %8.2f Knt ", from->GetName(),
            static_cast<double>(r.HostInputs.AircraftAltitude) * kMetresToFeet,
            static_cast<double>(r.HostInputs.VerticalSpeed) * kMetresToFeet * kPerMinute,
            static_cast<double>(r.HostInputs.GroundSpeed) * perfunits::kMsToKnots);
}

void CPerformanceManager::DoDescentPerformance()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    Log.Log("<---------- START ------- CPerformanceManager::DoDescentPerformance ----------->");
    const int32_t count = CountPredictionWaypoints();
    if (count < 2) {
        return;
    }
    DescentCruiseAltitude = r.HostInputs.AircraftAltitude;
    if (RouteManager->GetDestinationWayPoint() == nullptr) {
        return;
    }
    const double delta = r.VerticalDeviation;
    double cap = r.HostInputs.AircraftAltitude;
    for (int32_t slot = 1; slot < count; ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr || point->GetType() == DES_DECCEL_WAYPOINT) {
            continue;
        }
        if (CapsTheDescent(point->GetAltConstraint())) {
            cap = point->GetConstraintAlt();
            continue;
        }
        const double predicted = point->GetPredAlt();
        const double target = point->GetTgtAlt();
        double moved = Limit(target, predicted + delta, DescentCruiseAltitude);
        moved = Limit(target, moved, cap);
        Log.Log("     Modifying Est Alt of %8.1f by %8.1f to %8.1f for %s", predicted * kMetresToFeet,
                delta * kMetresToFeet, moved * kMetresToFeet, point->GetName());
        point->SetPredAlt(moved);
    }
    Log.Log("<---------- END ------- CPerformanceManager::DoDescentPerformance ----------->");
}

void CPerformanceManager::CheckClimbConstraint(int32_t slot)
{
    if (FmcRecord == nullptr || RouteManager == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Climb) {
        return;
    }
    CWayPoint* const point = RouteManager->GetWayPoint(slot);
    if (point == nullptr || !IsOneOf(point->GetPhase(), {POF_CLIMB, POF_TAKEOFF})) {
        return;
    }
    if (IsClimbConstraintMissed(point->GetAltConstraint(), point->GetTgtAlt() + kClimbConstraintMargin)) {
        point->SetAltConstraint(CSTR_UNABLE);
    }
}

bool CPerformanceManager::IsClimbConstraintMissed(int32_t code, double altitude)
{
    if (FmcRecord == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Climb ||
        !IsOneOf(code, {AT_ALT, BELOW_ALT, SPD_AT_ALT, SPD_BELOW_ALT})) {
        return false;
    }
    return static_cast<double>(FmcRecord->HostInputs.PathAltitude) > altitude;
}
