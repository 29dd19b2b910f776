// The route manager's calls into the performance manager of its flight plan, through
// PerformanceManager: one private member per call, each behaving as with a null pointer until the
// performance manager is linked. The route operations call nothing there yet; this unit's
// identification string is registered with the others in CRouteManager.cpp.
#include "fmgs/route/CRouteManager.h"
