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
    wayPointEntry.Initialise(sharedRecord, init);
    SetFieldTypes(kFieldTypes);
    targets[kLsk3L] = PlanId(67, 89);   // HOLD
    targets[kLsk6L] = FlightPlanId();
    targets[kLsk5R] = PlanId(43, 104);  // AIRWAYS
    entryInitialised = 1;
}

WayPointEntryRecord CStandardLatRevPage::EntryRecord(uint32_t kind) const
{
    return WayPointEntryRecord{kind, 1, record->ClrPressed[side], &scratchPad, record, routeManager, navAidManager,
                               sharedRecord, side};
}

void CStandardLatRevPage::ShowPage(const char* scratchpadText)
{
    if (!routeManager->GetWayPointData(record->LateralRevisionSlot, revised)) {
        revised = waypoint{};
    }
    ShowLatRevTitle(revised.ident, McduColourCode::White);
    SendLabels(kLabels, McduColourCode::White);
    if (revised.unique_id != 0) {
        ShowPositionLine(revised.lat, revised.lon);
    }
    ShowNewDestination(revised.unique_id);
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
    if (entryInitialised == 0) {
        InitialiseEntry();
    }
    int32_t result = static_cast<int32_t>(currentId);
    FollowLateralRevision();
    const int32_t nextSlot = plat::SaturatingAdd(record->LateralRevisionSlot, 1);
    if (wayPointEntry.Update(k, nextSlot)) {
        if (wayPointEntry.IsChoiceDone() && lastEntryType != kEntryPlaceBearingDistance) {
            result = FlightPlanId();
        }
        keyReleased = key == 0 ? 1 : 0;
        return static_cast<uint32_t>(result);
    }
    ShowPage(scratchpadText);
    navigationFieldType = 0;
    navigationTarget = 0;
    // Key 0 also passes: it releases the base's once-per-press latch.
    if ((keyReleased != 0 || k == 0) && k <= kLskCount) {
        navigationFieldType = HandleLsk(k, fields[k]);
        navigationTarget = targets[k];
    }
    if (keyReleased != 0) {
        if (k == kLsk3R) {
            result = InsertNextWaypoint(result, nextSlot);
        } else if (k == kLsk2R && llXingDone == 0) {
            EnterCrossingPoints(ScratchPadText());
            llXingDone = 1;
        } else if (k == kLsk4R && EnterNewDestination(revised.unique_id)) {
            result = FlightPlanId();
        } else if (k == kLsk4L && EnableAlternate(record->LateralRevisionSlot)) {
            result = FlightPlanId();
        }
    }
    if (key == 0) {
        keyReleased = 1;
        llXingDone = 0;
    } else {
        keyReleased = 0;
    }
    if ((navigationFieldType == FieldGoToPage || navigationFieldType == FieldGoToPageAlways) && navigationTarget != 0) {
        result = navigationTarget;
    }
    return static_cast<uint32_t>(result);
}

void CStandardLatRevPage::MarkTemporaryPlan()
{
    record->TempFlightPlanPending = secondaryPlan == 0 ? 1 : 0;
}

int32_t CStandardLatRevPage::InsertNextWaypoint(int32_t currentId, int32_t nextSlot)
{
    lastEntryType = GetEntryType(ScratchPadText());
    switch (lastEntryType) {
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
        if (!GetPbd(&parsedEntry, ScratchPadText())) {
            return FlightPlanId();
        }
        if (wayPointEntry.EnterPlaceBearingDistance(nextSlot, EntryRecord(CWayPointEntry::kPlaceBearingDistance),
                                                    parsedEntry)) {
            MarkTemporaryPlan();
            return FlightPlanId();
        }
        return currentId;
    case kEntryPlaceBearingPair:
        SetColourMessage("FCN NOT AVAILABLE", kMessageColourThree);
        return currentId;
    case kEntryPlaceDistance:
        if (!GetPd(&parsedEntry, ScratchPadText())) {
            return FlightPlanId();
        }
        InsertPdWaypoint(nextSlot, parsedEntry, true);
        return currentId;
    case kEntryEmpty:
        return currentId;
    default:
        if (wayPointEntry.EnterIdent(nextSlot, EntryRecord(CWayPointEntry::kName))) {
            MarkTemporaryPlan();
            return FlightPlanId();
        }
        return currentId;
    }
}
