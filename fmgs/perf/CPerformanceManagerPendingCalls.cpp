// The route manager's calls into the performance manager whose jobs are not built yet. Each does
// nothing for now: the hold exit time and the alternate fuel come with the fuel predictions, the
// step clearing with the step altitudes, and each body then moves to the unit of its job.
#include "fmgs/perf/CPerformanceManager.h"

void CPerformanceManager::ComputeHoldExitTime() {}

void CPerformanceManager::ClearStep(int32_t /*index*/, double /*altitude*/, bool /*failed*/) {}

void CPerformanceManager::ComputeAlternateFuel(double /*alternateRouteDistance*/) {}
