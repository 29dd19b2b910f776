// The AIRPORT key page and the alternate ident store.
#include "fmgs/mcdu/AirportKeyPage.h"

#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

// Four characters of a 5-byte ident and the terminator; the source is read within its array.
void CopyFourCharacters(char (&target)[5], const char* source, size_t sourceSize)
{
    std::memset(target, 0, sizeof(target));
    // At most four bytes are copied, so the fifth stays zero from the memset and ends the text; a
    // shorter source leaves the rest zero.
    std::memcpy(target, source, strnlen(source, sourceSize < 4 ? sourceSize : 4));
}

} // namespace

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
    // The step comes before the selection, so the first press after a reset gives the alternate,
    // the second the destination and the third the origin again.
    AirportPosition = AirportPosition == kOrigin ? kAlternate : AirportPosition == kAlternate ? kDestination : kOrigin;
    // Without a route manager the position still moves on, but the selection stays 0.
    if (AirportPosition == kOrigin || routeManager == nullptr) {
        Selection = 0;
    } else if (AirportPosition == kAlternate) {
        Selection = routeManager->GetAlternateSlot();
    } else {
        Selection = routeManager->GetEndWayPointSlot();
    }
    return kFlightPlanId;
}

void StoreAlternateIdent(CRouteManager* route, RoutePageInterface* dataRecord)
{
    if (route == nullptr || dataRecord == nullptr) {
        return;
    }
    waypoint end{};
    if (route->GetEndWayPoint(end)) {
        // An end point that carries its runway is cut to the airport: EGLL27R is stored as EGLL.
        CopyFourCharacters(dataRecord->AlternateFromIdent, end.ident, sizeof(end.ident));
    } else {
        std::memset(dataRecord->AlternateFromIdent, 0, sizeof(dataRecord->AlternateFromIdent));
    }
    // This runs even when the route has no end waypoint; an empty request clears the stored
    // alternate.
    CopyFourCharacters(dataRecord->AlternateIdent, dataRecord->RequestedAlternate, sizeof(dataRecord->RequestedAlternate));
}
