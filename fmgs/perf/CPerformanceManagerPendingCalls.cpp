// The route manager's call into the performance manager whose job is not built yet: the step
// clearing does nothing until the step-altitude job fills it, and its body then moves to the unit
// of that job.
#include "fmgs/perf/CPerformanceManager.h"

void CPerformanceManager::ClearStep(int32_t /*index*/, double /*altitude*/, bool /*failed*/) {}
