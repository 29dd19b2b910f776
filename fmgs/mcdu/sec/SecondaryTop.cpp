// The SEC INDEX page: the cycle, its items and keys, and the copy, delete and activate of the
// secondary flight plan.
#include "fmgs/mcdu/sec/SecondaryTop.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/procedures/ArivalPage.h"
#include "fmgs/route/CRouteManager.h"

namespace {

constexpr int32_t kCopyKey = 1;       // LSK 1L
constexpr int32_t kSecFplnKey = 2;    // LSK 2L
constexpr int32_t kDeleteKey = 3;     // LSK 3L
constexpr int32_t kActivateKey = 4;   // LSK 4L
constexpr int32_t kSecInitKey = 7;    // LSK 1R
constexpr int32_t kSecPerfKey = 8;    // LSK 2R
constexpr int32_t kSecFplnId = 78;
constexpr int32_t kSecInitId = 76;
constexpr int32_t kSecPerfId = 100;

} // namespace

SecondaryTop::SecondaryTop()
    : CMcduBasePage("%Z% McduPages QX5107:01 SecondaryTop.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5107:02 SecondaryTop.h $Revision: 1.1 $")
{
    for (const int32_t key : {kSecFplnKey, kSecInitKey, kSecPerfKey}) {
        fieldTypes[FieldTypeIndex(key)] = FieldGoToPage;
    }
    targets[kSecFplnKey] = kSecFplnId;
    targets[kSecInitKey] = kSecInitId;
    targets[kSecPerfKey] = kSecPerfId;
}

void SecondaryTop::SetActivePlan(const ActivePlanRecord& plan)
{
    activePlan = plan;
}

void SecondaryTop::SetPageObjects(const PlanPages& active, const PlanPages& secondary)
{
    activePages = active;
    secondaryPages = secondary;
}

bool SecondaryTop::SecondaryExists() const
{
    if (routeManager == nullptr || record == nullptr) {
        return false;
    }
    const RoutePageInterface& r = *record;
    return routeManager->GetNumberOfWayPoints() > 0 && CityPairEntered(r) != 0 && CruiseFlEntered(r) != 0 &&
           CostIndexEntered(r) != 0 && WeightsEntered(r) != 0;
}

int32_t SecondaryTop::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    if (record == nullptr || routeManager == nullptr) {
        return currentId;
    }
    SendTitle(Item("SEC INDEX", McduColourCode::White, 0, 0, 0));
    SendBlankLabels();
    secondaryExists = SecondaryExists();
    // A secondary plan with waypoints, a city pair and a cost index can be flown.
    record->ActivateAllowed = secondaryExists && CityPairEntered(*record) != 0 && CostIndexEntered(*record) != 0 ? 1 : 0;
    ShowItems();
    SetScratchPad(scratchpadText);
    int32_t next = currentId;
    if (keyReleased != 0) {
        next = DoKey(key, currentId);
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

void SecondaryTop::ShowItems()
{
    SendText(Item("<-COPY ACTIVE", McduColourCode::Cyan, 1, 0, 0));
    SendText(Item("<SEC F-PLN", McduColourCode::White, 1, 1, 0));
    if (!secondaryExists) {
        SendText(Item("INIT>", McduColourCode::White, 1, 0, 19));
        return;
    }
    SendText(Item("PERF>", McduColourCode::White, 1, 1, 19));
    SendText(Item("<-DELETE SEC", McduColourCode::Cyan, 1, 2, 0));
    if (record->ActivateAllowed != 0) {
        SendText(Item("*ACTIVATE SEC", McduColourCode::Amber, 1, 3, 0));
    }
}

int32_t SecondaryTop::DoKey(int32_t key, int32_t currentId)
{
    const bool navigation = key == kSecFplnKey || key == kSecInitKey || (secondaryExists && key == kSecPerfKey);
    if (navigation) {
        return HandleLsk(key, fields[key]) == FieldGoToPage ? targets[key] : currentId;
    }
    if (key == kCopyKey) {
        CopyActive();
    } else if (secondaryExists && key == kDeleteKey) {
        DeleteSecondary();
    } else if (secondaryExists && key == kActivateKey) {
        if (record->ActivateAllowed != 0) {
            ActivateSecondary();
        }
    } else if (key == 0 || (secondaryExists && key <= kLskCount)) {
        // Key 0 re-arms the line-key latch, with or without a secondary plan, so that the
        // navigation keys act again on the next press.
        HandleLsk(key, fields[key]);
    }
    return currentId;
}

// ---- The secondary flight plan ----

void SecondaryTop::ClearPlanRecord(RoutePageInterface& r)
{
    SettingsFileClass* const debugFile = r.DebugFile;
    char* const helpText = r.HelpTextBuffer;
    ClearFmgsRecord(r);
    r.DebugFile = debugFile;
    r.HelpTextBuffer = helpText;
}

// The ETP is left out: each plan places its own on its own predictions. A copied one was known
// to neither record (its id is the other plan's), stayed where the copy found it and split the
// legs the copy's climb and descent were predicted on.
void SecondaryTop::CopyWayPoints(CRouteManager& from, CRouteManager& to)
{
    const int32_t count = from.GetNumberOfWayPoints();
    int32_t next = 0;
    for (int32_t slot = 0; slot < count; ++slot) {
        const CWayPoint* const point = from.GetWayPoint(slot);
        if (point != nullptr && point->GetType() == ETP_WAYPOINT) {
            continue;
        }
        to.CopyWayPoint(point, next);
        ++next;
    }
}

void SecondaryTop::CopyEndPoints(const CRouteManager& from, CRouteManager& to)
{
    waypoint point{};
    if (from.ExportStartWayPoint(point)) {
        to.ImportStartWayPoint(point);
    }
    if (from.ExportEndWayPoint(point)) {
        to.ImportEndWayPoint(point);
    }
}

void SecondaryTop::DeleteSecondary()
{
    if (routeManager == nullptr || record == nullptr) {
        return;
    }
    routeManager->ClearFlightPlan();
    ClearPlanRecord(*record);
}

void SecondaryTop::CopyActive()
{
    if (activePlan.RouteManager == nullptr || activePlan.Record == nullptr || routeManager == nullptr ||
        record == nullptr) {
        return;
    }
    DeleteSecondary();
    CopyWayPoints(*activePlan.RouteManager, *routeManager);
    CopyEndPoints(*activePlan.RouteManager, *routeManager);
    *record = *activePlan.Record;
    routeManager->AdoptEtpReferences(*activePlan.RouteManager);
    routeManager->SetOriginEntered();
    routeManager->RecalculateRoute();
    routeManager->SynchroniseOrigDest();
}

void SecondaryTop::ActivateSecondary()
{
    if (activePlan.RouteManager == nullptr || activePlan.Record == nullptr || routeManager == nullptr ||
        record == nullptr) {
        return;
    }
    CRouteManager& active = *activePlan.RouteManager;
    active.ClearFlightPlan();
    ClearPlanRecord(*activePlan.Record);
    CopyWayPoints(*routeManager, active);
    *activePlan.Record = *record;
    active.AdoptEtpReferences(*routeManager);
    active.SetOriginEntered();
    active.ListStepWayPoints();
    // The approach taken over is checked against the ILS the crew tuned.
    if (activePages.Arrival != nullptr) {
        activePages.Arrival->CheckApproachIls();
    }
    routeManager->RecalculateRoute();
    CopyEndPoints(*routeManager, active);
    active.SynchroniseOrigDest();
}
