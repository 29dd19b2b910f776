// The process-wide values of the MCDU pages, in one place.
#include "fmgs/mcdu/framework/McduPageGlobals.h"

#include "fmgs/records/McduEntryCounters.h"

namespace {

McduPageGlobals g_globals{0, 1.0, 0, {}, {}};

} // namespace

McduPageGlobals& McduGlobals()
{
    return g_globals;
}

void ResetMcduPageGlobals()
{
    g_globals = McduPageGlobals{0, 1.0, 0, {}, {}};
    McduResetEntryCounters();
}
