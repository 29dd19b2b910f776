// The page manager's forwarding operations into the PERF pages.
#include "fmgs/mcdu/CMcduManagement.h"

void CMcduManagement::ClearClimbPresel()
{
    climbPage.ClearPreselection();
}

void CMcduManagement::ClearCruisePresel()
{
    crzPage.ClearPreselection();
}

// Until the RTA page joins the set there is no RTA entry to delete.
void CMcduManagement::DeleteRta() {}
