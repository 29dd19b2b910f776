// The output units of the frame cycle whose outputs are not written yet: each is called from its
// place in the schedule and writes nothing. The outputs work fills them in and removes this file.
#include "fmgs/computer/CDualFmc.h"

void CDualFmc::UpdateRouteForNd(int32_t /*step*/) {}
