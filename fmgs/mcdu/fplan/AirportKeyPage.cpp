// The AIRPORT key page.
#include "fmgs/mcdu/fplan/AirportKeyPage.h"

#include "fmgs/route/CRouteManager.h"

AirportKeyPage::AirportKeyPage()
    : CMcduBasePage("%Z% McduPages QX5109:01 AirportKeyPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5109:02 AirportKeyPage.h $Revision: 1.1 $")
{
    AirportKeyPage::ResetPage();
}

void AirportKeyPage::ResetPage()
{
    AirportPosition = kOrigin;
}

uint32_t AirportKeyPage::Update(uint32_t /*key*/, const char* /*scratchpadText*/, uint32_t /*currentId*/)
{
    AirportPosition = AirportPosition == kOrigin ? kAlternate : AirportPosition == kAlternate ? kDestination : kOrigin;
    if (AirportPosition == kOrigin || routeManager == nullptr) {
        Selection = 0;
    } else if (AirportPosition == kAlternate) {
        Selection = routeManager->GetAlternateSlot();
    } else {
        Selection = routeManager->GetEndWayPointSlot();
    }
    return kFlightPlanId;
}
