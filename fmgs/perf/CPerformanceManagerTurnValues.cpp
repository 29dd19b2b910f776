// The turn values of the performance side: an empty step that nothing calls.
#include "fmgs/perf/CPerformanceManager.h"

void CPerformanceManager::ComputeTurnValues() {}
