// The acceptance of a T/D position, the descent level-off point at the FCU altitude and the fuel
// burnt in one descent step. m, m/s, s, kg, degrees.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>

namespace {
constexpr double kMinCruiseDistance = 1.0;   // m
constexpr double kMinCruiseTime = 300.0;     // s
constexpr double kMinLevelOffChange = 60.96; // m (200 ft)
constexpr double kNoLevelOffLongitude = -181.9;
constexpr double kNoLevelOffLatitude = -99.9;
} // namespace

bool CPerformanceManager::CheckTopOfDescent(const GeoPosition& position, int32_t todSlot, double tas)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return false;
    }
    if (FmcRecord->HostInputs.FlightPhase == FmgsPhase::Cruise) {
        return true;
    }
    // Written so that a NaN TAS is refused.
    if (!(tas > 0.0)) {
        SetHelpText("No T/D :Tgt Vtas = 0");
        return false;
    }
    const int32_t toc = RouteManager->GetTopOfClimbSlot();
    const int32_t c = toc > 0 ? toc : 0;
    if (c > todSlot) {
        SetHelpText("No T/D : T/D before T/C");
        return false;
    }
    const CWayPoint* const point = RouteManager->GetWayPoint(c);
    if (point == nullptr) {
        SetHelpText("No T/D : no T/C waypoint");
        return false;
    }
    // The cruise distance is flown along the plan, leg by leg from T/C to T/D: a plan that turns
    // back (a departure away from the route, then the route) puts T/D a few miles from T/C in a
    // straight line with many miles of cruise between them.
    double distance = 0.0;
    GeoPosition from{point->GetLongitude(false), point->GetLatitude(false), 0.0};
    for (int32_t slot = c + 1; slot < todSlot; ++slot) {
        const CWayPoint* const next = RouteManager->GetWayPoint(slot);
        if (next == nullptr) {
            break;
        }
        const GeoPosition to{next->GetLongitude(false), next->GetLatitude(false), 0.0};
        distance += GreatCircleDistance(from, to);
        from = to;
    }
    distance += GreatCircleDistance(from, position);
    if (distance < kMinCruiseDistance) {
        SetHelpText("No T/D : no cruise disatance");
        return false;
    }
    if (distance / tas < kMinCruiseTime) {
        SetHelpText("No T/D : Cruse time < 5 minutes");
        return false;
    }
    return true;
}

void CPerformanceManager::ComputeDescentLevelOff(double fcuFlightLevel)
{
    DescentLevelOffValid = 0;
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    const double target = fcuFlightLevel * 100.0 * perfunits::kFeetToMetres;
    if (r.HostInputs.FlightPhase != FmgsPhase::Descent ||
        !(std::fabs(target - static_cast<double>(r.HostInputs.AircraftAltitude)) >= kMinLevelOffChange)) {
        return;
    }
    double upper = 0.0;
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 0; i < count; ++i) {
        const CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || (point->GetPhase() != POF_DESCENT && point->GetPhase() != POF_APPROACH &&
                                 point->GetType() != TOD_WAYPOINT)) {
            continue;
        }
        const double predicted = point->GetPredAlt();
        if (predicted >= target) {
            upper = predicted;
            continue;
        }
        if (!(upper > target)) {
            continue;
        }
        const double back = (1.0 - (target - upper) / (predicted - upper)) * point->GetDistFromPrev();
        if (RouteManager->ComputeGeogPosition(i, back)) {
            GeoPosition at{};
            RouteManager->GetComputedPosition(at);
            DescentLevelOffLongitude = at.Longitude;
            DescentLevelOffLatitude = at.Latitude;
            DescentLevelOffValid = 1;
        } else {
            DescentLevelOffLongitude = kNoLevelOffLongitude;
            DescentLevelOffLatitude = kNoLevelOffLatitude;
        }
        return;
    }
}

double CPerformanceManager::GetDescentFuelBurn(double altitude, double weight, double tas, double step)
{
    return FuelFlow(FuelFlowRequest{POF_DESCENT, weight, tas, altitude, 0.0}) * step;
}
