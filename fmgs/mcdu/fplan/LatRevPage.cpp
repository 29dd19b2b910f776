// The LAT REV page at the origin.
#include "fmgs/mcdu/fplan/LatRevPage.h"

#include "fmgs/route/CRouteManager.h"

LatRevPage::LatRevPage()
    : CLatRevPageBase("%Z% McduPages QX5102:01 LatRevPage.cpp $Revision: 1.1 $",
                      "%Z% McduPages QX5102:02 LatRevPage.h $Revision: 1.1 $")
{
}

void LatRevPage::InitLsk()
{
    SetFieldTypes(kFieldTypes);
    targets[kLsk1L] = PlanId(28, 80);   // DEPARTURES
    targets[kLsk1R] = PlanId(45, 81);   // FIX INFO; the secondary page stays
    targets[kLsk6L] = FlightPlanId();
    targets[kSlewLeft] = FlightPlanId();
}

void LatRevPage::ShowData()
{
    if (record != nullptr && CityPairEntered(*record) != 0) {
        ShowPositionLine(PositionUpdateLatitude(*record), PositionUpdateLongitude(*record));
    }
}

uint32_t LatRevPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    InitialiseKeysAndSelectionOnce();
    if (!routeManager->GetWayPointData(record->FplnFirstSlot, revised)) {
        revised = waypoint{};
    }
    ShowLatRevTitle(revised.ident, secondaryPlan != 0 ? McduColourCode::White : McduColourCode::Green);
    SendPageArrow(0, McduColourCode::White);
    SendLabels(kLabels, McduColourCode::White);
    ShowData();
    ShowEnableAltn();
    ShowNewDestination(revised.unique_id);
    // This page keeps no NEXT WPT text: the brackets always show.
    ShowAltnOrBrackets(2, "");
    ShowFixInfoPrompt();
    SetScratchPad(scratchpadText);
    int32_t next = static_cast<int32_t>(currentId);
    // Key 0 also runs the key handling: it releases the base's once-per-press latch.
    if (keyReleased != 0 || k == 0) {
        next = HandleKey(k, fields, targets, next);
    }
    if (keyReleased != 0) {
        if (k == kLsk4R && EnterNewDestination(revised.unique_id)) {
            next = FlightPlanId();
        } else if (k == kLsk4L && EnableAlternate(record->FplnFirstSlot)) {
            next = FlightPlanId();
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return static_cast<uint32_t>(next);
}
