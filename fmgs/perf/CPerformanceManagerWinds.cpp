// The predicted wind of every flight-plan waypoint, interpolated by its predicted altitude in the
// wind entries of its flight phase (the CLIMB, CRUISE and DESCENT wind pages). Degrees, m/s, m;
// knots and feet only in the log line.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

namespace {
constexpr int32_t kClimbList = 0;
constexpr int32_t kCruiseList = 1;
constexpr int32_t kDescentList = 2;
constexpr int32_t kInterpolatedEntries = 4; // a fifth entry is never read
constexpr double kFullCircle = 360.0;

int32_t WindListOfPhase(int32_t phase)
{
    switch (phase) {
    case POF_CRUISE:
        return kCruiseList;
    case POF_DESCENT:
    case POF_APPROACH:
    case POF_DESCENT_LEVEL:
        return kDescentList;
    default:
        return kClimbList;
    }
}
} // namespace

// A waypoint keeps its wind when the list's first entry is not filled.
void CPerformanceManager::CalculateWindValues(CWayPoint* point)
{
    if (point == nullptr || FmcRecord == nullptr) {
        return;
    }
    const WindEntry* const list = FmcRecord->WindLists[WindListOfPhase(point->GetPhase())];
    if (list[0].Valid == 0) {
        return;
    }
    int32_t valid = 1;
    while (valid < kInterpolatedEntries && list[valid].Valid != 0) {
        ++valid;
    }
    const double altitude = point->GetPredAlt();
    WindValue wind{list[valid - 1].WindToDirection, list[valid - 1].Speed};
    if (valid == 1 || altitude < list[0].Altitude) {
        wind = WindValue{list[0].WindToDirection, list[0].Speed};
    } else {
        for (int32_t i = 0; i + 1 < valid; ++i) {
            if (altitude < list[i + 1].Altitude) {
                wind = InterpolateWind(altitude, list[i], list[i + 1]);
                break;
            }
        }
    }
    if (wind.Direction < 0.0) {
        wind.Direction += kFullCircle;
    } else if (wind.Direction >= kFullCircle) {
        wind.Direction -= kFullCircle;
    }
    point->SetWind(wind.Speed, wind.Direction);
    Log.Log("CPerformanceManager::CalculateWindValues :: %10s %03d %5.0f kts %9.1f", point->GetName(),
            plat::SaturateToInt(wind.Direction), wind.Speed * perfunits::kMsToKnots,
            altitude * perfunits::kMetresToFeet);
}

void CPerformanceManager::UpdateWaypointWinds()
{
    if (RouteManager == nullptr) {
        return;
    }
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t slot = 0; slot < count; ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point != nullptr) {
            CalculateWindValues(point);
        }
    }
}

void CPerformanceManager::UpdateWaypointWind(CWayPoint* point)
{
    if (point != nullptr) {
        CalculateWindValues(point);
    }
}

// Directions are plain numbers here: between 350 and 10 degrees the result passes through 180.
CPerformanceManager::WindValue CPerformanceManager::InterpolateWind(double altitude, const WindEntry& lower,
                                                                    const WindEntry& upper)
{
    const double f = (altitude - lower.Altitude) / (upper.Altitude - lower.Altitude);
    return WindValue{lower.WindToDirection + (upper.WindToDirection - lower.WindToDirection) * f,
                     lower.Speed + (upper.Speed - lower.Speed) * f};
}
