// The LAT REV page at a waypoint: the cycle and the NEXT WPT insertion by entry type.
#include "fmgs/mcdu/fplan/CStandardLatRevPage.h"

#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

namespace {

constexpr uint32_t kMessageColourThree = 3;

} // namespace

CStandardLatRevPage::CStandardLatRevPage()
    : CLatRevPageBase("%Z% McduPages QX5103:01 CStandardLatRevPage.cpp $Revision: 1.1 $",
                      "%Z% McduPages QX5103:02 CStandardLatRevPage.h $Revision: 1.1 $")
{
}

void CStandardLatRevPage::InitialiseEntry()
{
    const McduPageInitRecord init{side, secondaryPlan, record, navAidManager, airportManager, runwayManager,
                                  routeManager, performanceManager};
    WayPointEntry.Initialise(sharedRecord, init);
    SetFieldTypes(kFieldTypes);
    targets[kLsk3L] = PlanId(67, 89);   // HOLD
    targets[kLsk6L] = FlightPlanId();
    targets[kLsk5R] = PlanId(43, 104);  // AIRWAYS
    EntryInitialised = 1;
}

WayPointEntryRecord CStandardLatRevPage::EntryRecord(uint32_t kind) const
{
    return WayPointEntryRecord{kind, 1, record->ClrPressed[side], &scratchPad, record, routeManager, navAidManager,
                               sharedRecord, side};
}

void CStandardLatRevPage::ShowPage(const char* scratchpadText)
{
    if (!routeManager->GetWayPointData(record->LateralRevisionSlot, Revised)) {
        Revised = waypoint{};
    }
    ShowLatRevTitle(Revised.ident, McduColourCode::White);
    SendLabels(kLabels, McduColourCode::White);
    if (Revised.unique_id != 0) {
        ShowPositionLine(Revised.lat, Revised.lon);
    }
    ShowNewDestination(Revised.unique_id);
    ShowEnableAltn();
    ShowLlCrossing(1);
    SetScratchPad(scratchpadText);
}

uint32_t CStandardLatRevPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (EntryInitialised == 0) {
        InitialiseEntry();
    }
    int32_t result = static_cast<int32_t>(currentId);
    const int32_t nextSlot = plat::SaturatingAdd(record->LateralRevisionSlot, 1);
    if (WayPointEntry.Update(k, nextSlot)) {
        if (WayPointEntry.IsChoiceDone() && LastEntryType != kEntryPlaceBearingDistance) {
            result = FlightPlanId();
        }
        KeyReleased = key == 0 ? 1 : 0;
        return static_cast<uint32_t>(result);
    }
    ShowPage(scratchpadText);
    NavigationFieldType = 0;
    NavigationTarget = 0;
    // Key 0 also passes: it releases the base's once-per-press latch.
    if ((KeyReleased != 0 || k == 0) && k <= kLskCount) {
        NavigationFieldType = HandleLsk(k, fields[k]);
        NavigationTarget = targets[k];
    }
    if (KeyReleased != 0) {
        if (k == kLsk3R) {
            result = InsertNextWaypoint(result, nextSlot);
        } else if (k == kLsk2R && LlXingDone == 0) {
            EnterCrossingPoints(ScratchPadText());
            LlXingDone = 1;
        } else if (k == kLsk4R && EnterNewDestination(Revised.unique_id)) {
            result = FlightPlanId();
        } else if (k == kLsk4L && EnableAlternate(record->LateralRevisionSlot)) {
            result = FlightPlanId();
        }
    }
    if (key == 0) {
        KeyReleased = 1;
        LlXingDone = 0;
    } else {
        KeyReleased = 0;
    }
    if ((NavigationFieldType == FieldGoToPage || NavigationFieldType == FieldGoToPageAlways) && NavigationTarget != 0) {
        result = NavigationTarget;
    }
    return static_cast<uint32_t>(result);
}

void CStandardLatRevPage::MarkTemporaryPlan()
{
    record->TempFlightPlanPending = secondaryPlan == 0 ? 1 : 0;
}

int32_t CStandardLatRevPage::InsertNextWaypoint(int32_t currentId, int32_t nextSlot)
{
    LastEntryType = GetEntryType(ScratchPadText());
    switch (LastEntryType) {
    case kEntryLatLong: {
        double latitude = 0.0;
        double longitude = 0.0;
        if (!GetLatLong(ScratchPadText(), &latitude, &longitude)) {
            return currentId;
        }
        char name[10];
        NewPointName(name, sizeof(name), "LL%02d", kEntryLatLong);
        const CRouteManager::PseudoPointEntry entry{nextSlot, latitude, longitude, 0.0, 0.0, 0.0};
        routeManager->InsertPesudoWaypint(name, secondaryPlan == 0 ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT, entry);
        MarkTemporaryPlan();
        return FlightPlanId();
    }
    case kEntryPlaceBearingDistance:
        if (!GetPbd(&ParsedEntry, ScratchPadText())) {
            return FlightPlanId();
        }
        if (WayPointEntry.EnterPlaceBearingDistance(nextSlot, EntryRecord(CWayPointEntry::kPlaceBearingDistance),
                                                    ParsedEntry)) {
            MarkTemporaryPlan();
            return FlightPlanId();
        }
        return currentId;
    case kEntryPlaceBearingPair:
        SetColourMessage("FCN NOT AVAILABLE", kMessageColourThree);
        return currentId;
    case kEntryPlaceDistance:
        if (!GetPd(&ParsedEntry, ScratchPadText())) {
            return FlightPlanId();
        }
        InsertPdWaypoint(nextSlot, ParsedEntry, true);
        return currentId;
    case kEntryEmpty:
        return currentId;
    default:
        if (WayPointEntry.EnterIdent(nextSlot, EntryRecord(CWayPointEntry::kName))) {
            MarkTemporaryPlan();
            return FlightPlanId();
        }
        return currentId;
    }
}
