// The route manager's calls into the performance manager of its flight plan, through
// PerformanceManager; without a performance manager each call does nothing and the route
// operation that makes it goes on. This unit's identification string is registered with the
// others in CRouteManager.cpp.
#include "fmgs/route/CRouteManager.h"

#include "fmgs/perf/CPerformanceManager.h"

void CRouteManager::ComputeHoldExitTime()
{
    if (PerformanceManager != nullptr) {
        PerformanceManager->ComputeHoldExitTime();
    }
}

void CRouteManager::ClearStep(int32_t index, double altitude, bool failed)
{
    if (PerformanceManager != nullptr) {
        PerformanceManager->ClearStep(index, altitude, failed);
    }
}

void CRouteManager::ComputeAlternateFuel(double alternateRouteDistance)
{
    if (PerformanceManager != nullptr) {
        PerformanceManager->ComputeAlternateFuel(alternateRouteDistance);
    }
}
