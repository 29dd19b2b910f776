// The climb and descent speed-limit pseudo waypoints, deleted and placed again by the route
// manager in every pseudo-waypoint refresh according to the flight phase and the aircraft altitude,
// and the approach and go-around prediction steps, which have nothing to compute. m.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/route/CRouteManager.h"

namespace {
constexpr double kSpeedLimitMargin = 100.0; // m
} // namespace

void CPerformanceManager::UpdateClimbSpeedLimitPoint()
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    RouteManager->DeleteClbSpdLim();
    const RoutePageInterface& r = *FmcRecord;
    const uint32_t phase = r.HostInputs.FlightPhase;
    const bool climbing = phase >= FmgsPhase::Preflight && phase <= FmgsPhase::Cruise;
    // Written so that a NaN altitude places no point.
    const bool belowLimit =
        static_cast<double>(r.HostInputs.AircraftAltitude) - kSpeedLimitMargin <= r.ClimbSpeedLimitAltitude;
    if (climbing && belowLimit && !RouteManager->HasDiscontinuity()) {
        RouteManager->InsertClbSpdLim();
    }
}

void CPerformanceManager::UpdateDescentSpeedLimitPoint()
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    RouteManager->DeleteDescentSpdLim();
    const RoutePageInterface& r = *FmcRecord;
    const uint32_t phase = r.HostInputs.FlightPhase;
    bool insert = false;
    if (phase >= FmgsPhase::Preflight && phase <= FmgsPhase::Climb) {
        insert = true;
    } else if (phase >= FmgsPhase::Cruise && phase <= FmgsPhase::GoAround) {
        insert =
            !(static_cast<double>(r.HostInputs.AircraftAltitude) + kSpeedLimitMargin < r.DescentSpeedLimitAltitude);
    }
    if (insert) {
        RouteManager->InsertDescentSpdLim();
    }
}

void CPerformanceManager::DoApproachPredictions() {}

void CPerformanceManager::DoGoAroundPredictions() {}
