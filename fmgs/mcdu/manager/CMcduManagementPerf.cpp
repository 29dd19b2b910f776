// The page manager's forwarding operations into the PERF pages.
#include "fmgs/mcdu/manager/CMcduManagement.h"

void CMcduManagement::ClearClimbPresel()
{
    climbPage.ClearPreselection();
}

void CMcduManagement::ClearCruisePresel()
{
    crzPage.ClearPreselection();
}
