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
    airportPosition = kOrigin;
}

uint32_t AirportKeyPage::Update(uint32_t /*key*/, const char* /*scratchpadText*/, uint32_t /*currentId*/)
{
    airportPosition = airportPosition == kOrigin ? kAlternate : airportPosition == kAlternate ? kDestination : kOrigin;
    if (airportPosition == kOrigin || routeManager == nullptr) {
        selection = 0;
    } else if (airportPosition == kAlternate) {
        selection = routeManager->GetAlternateSlot();
    } else {
        selection = routeManager->GetEndWayPointSlot();
    }
    return kFlightPlanId;
}
