// The LAT REV page at the destination.
#include "fmgs/mcdu/fplan/DestinationLatRevPage.h"

#include "fmgs/route/CRouteManager.h"

namespace {

// The end waypoint's unique id before the first read: no waypoint.
constexpr uint16_t kNoWaypoint = 65535;

} // namespace

// The base class receives one identification string for each of the page's two source files.
DestinationLatRevPage::DestinationLatRevPage()
    : CLatRevPageBase("%Z% McduPages QX5104:01 DestinationLatRevPage.cpp $Revision: 1.1 $",
                      "%Z% McduPages QX5104:02 DestinationLatRevPage.h $Revision: 1.1 $")
{
    endWayPoint.unique_id = kNoWaypoint;
}

// Runs in every cycle of Update before HandleLsk, so targets[k] is already filled when a key is
// looked up.
void DestinationLatRevPage::RefreshTargets()
{
    alternateTarget = PlanId(69, 99);
    flightPlanTarget = FlightPlanId();
    arrivalTarget = PlanId(34, 98);
    targets[kLsk5L] = alternateTarget;
    targets[kLsk6L] = flightPlanTarget;
    targets[kLsk1R] = arrivalTarget;
}

uint32_t DestinationLatRevPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    // The field types are constant, so they are installed once; the targets are rebuilt every
    // cycle.
    if (tablesSet == 0) {
        SetFieldTypes(kFieldTypes);
        tablesSet = 1;
    }
    RefreshTargets();
    // Without an end waypoint the record last read stays.
    routeManager->GetEndWayPoint(endWayPoint);
    ShowLatRevTitle(endWayPoint.ident, secondaryPlan != 0 ? McduColourCode::White : McduColourCode::Green);
    SendLabels(kLabels, McduColourCode::White);
    ShowPositionLine(endWayPoint.lat, endWayPoint.lon);
    ShowEnableAltn();
    ShowAltnOrBrackets(2, "");
    SetScratchPad(scratchpadText);
    int32_t result = static_cast<int32_t>(currentId);
    int32_t type = 0;
    int32_t target = 0;
    // Key 0 also passes: it releases the base's once-per-press latch.
    if ((keyReleased != 0 || k == 0) && k < 13) {
        type = HandleLsk(k, fields[k]);
        target = targets[k];
    }
    // A successful ENABLE ALTN leads to the flight-plan page; when EnableAlternate returns false
    // the current page stays.
    if (keyReleased != 0) {
        if (k == kLsk4L && EnableAlternate(kAlternateSlot)) {
            result = flightPlanTarget;
        }
    }
    // A held key acts once: its first cycle sets this to 0, and the line key tests above stay shut
    // until a cycle arrives with key 0.
    keyReleased = key == 0 ? 1 : 0;
    // A target of 0 means no destination for that key, so the page id passed in is returned
    // unchanged.
    if ((type == FieldGoToPage || type == FieldGoToPageAlways) && target != 0) {
        result = target;
    }
    return static_cast<uint32_t>(result);
}
