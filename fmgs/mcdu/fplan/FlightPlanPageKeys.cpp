// The F-PLN page's keys: overfly, insertion, deletion, the revision pages by waypoint kind, the
// constraints and hold exit of the right keys, and the erase and insert of the bottom row.
#include "fmgs/mcdu/fplan/FlightPlanPage.h"

#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CWayPointManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kMessageColourZero = 0;
constexpr uint32_t kMessageColourThree = 3;

// The kinds that OVFY marks.
bool IsOverflyKind(int32_t kind)
{
    switch (kind) {
    case SID_WAYPOINT: case STAR_WAYPOINT: case STANDARD_WAYPOINT: case RUNWAY_WAYPOINT: case ILS_INCPT_WAYPOINT:
    case XING_WAYPOINT: case ETP_WAYPOINT: case ALTNRTE: case SPEED_LIMIT_WAYPOINT: case V2_WAYPOINT:
    case COMPUTED_WAYPOINT: case SECSTAR: case SECWPT: case SECEND: case SECHOLD: case SECPSD: case SECRWY:
    case TMPPPOS: case MAPPWPT: case MAPPHOLD: case MAPPFIX: case TEMP_ALTN: case TEMP_DEST:
        return true;
    default:
        return false;
    }
}

// The kinds whose right key acts.
bool IsRightKeyKind(int32_t kind)
{
    switch (kind) {
    case SID_WAYPOINT: case HOLD_WAYPOINT: case STAR_WAYPOINT: case STANDARD_WAYPOINT: case ILS_INCPT_WAYPOINT:
    case DATABASE_HOLD_WYPT: case ILS_DECEL_WAYPOINT: case COMPUTED_WAYPOINT: case MAPPWPT: case MAPPHOLD:
    case MAPPFIX:
        return true;
    default:
        return false;
    }
}

bool IsDestinationKind(int32_t kind)
{
    return kind == END_WAYPOINT || kind == END_RWY_WAYPOINT;
}

} // namespace

bool FlightPlanPage::IsClrEntry() const
{
    return record->ClrPressed[side] != 0 && IsScratchPadClr(scratchPad.Text);
}

int32_t FlightPlanPage::HandleFlightPlanKey(int32_t key, int32_t currentId)
{
    // 13 to 16 only scroll and switch the layout.
    if (key < kLsk1L || key > kLsk6R) {
        return currentId;
    }
    const int32_t line = key == kLsk6L || key == kLsk6R ? 0 : key <= kLsk5L ? key - kLsk1L : key - kLsk1R;
    waypoint point{};
    if (!routeManager->GetWayPointData(lineSlots[line], point)) {
        return currentId;
    }
    if (key <= kLsk5L) {
        return LeftLineKey(line, point, currentId);
    }
    if (key == kLsk6L) {
        return EraseKey(currentId);
    }
    if (key <= kLsk5R) {
        return RightLineKey(line, point, currentId);
    }
    InsertKey();
    return currentId;
}

int32_t FlightPlanPage::LeftLineKey(int32_t line, const waypoint& point, int32_t currentId)
{
    if (record->NewDestinationPending != 0 || point.type == ALTN_ORIGIN_WAYPOINT) {
        return currentId;
    }
    const int32_t slot = lineSlots[line];
    if (IsClrEntry()) {
        DeleteLine(slot, point);
        return currentId;
    }
    if (scratchPad.Present != 0) {
        if (scratchPad.Text[0] == ';') {
            if (IsOverflyKind(point.type)) {
                routeManager->MarkWayPoint(point.unique_id);
            }
        } else if (line > 0) {
            // An entry on the FROM line (1L) is ignored.
            alternateInsert = point.type == ALTERNATE_WAYPOINT || point.type == ALTNRTE ? 1 : 0;
            InsertAtLine(slot);
        }
        return currentId;
    }
    record->LateralRevisionSlot = slot;
    record->LateralRevisionId = point.unique_id;
    return RevisionPage(point, currentId);
}

int32_t FlightPlanPage::RevisionPage(const waypoint& point, int32_t currentId)
{
    const int32_t kind = point.type;
    int32_t next = currentId;
    switch (kind) {
    case SID_WAYPOINT: case STAR_WAYPOINT: case STANDARD_WAYPOINT: case ALTNRTE: case COMPUTED_WAYPOINT: case MAPPWPT:
        next = planTargets[kLatRevWaypoint];
        break;
    case HOLD_WAYPOINT: case DATABASE_HOLD_WYPT: case MAPPHOLD:
        next = planTargets[kHold];
        break;
    case END_WAYPOINT: case END_RWY_WAYPOINT:
        next = planTargets[kLatRevDestination];
        break;
    case RUNWAY_WAYPOINT:
        next = planTargets[kLatRevOrigin];
        break;
    case TEMPORAY_WAYPOINT: case TEMP_SID_WAYPOINT: case TEMP_STAR_WAYPOINT:
        SetColourMessage("TEMPORARY F-PLN EXISTS", kMessageColourZero);
        break;
    default:
        break;
    }
    if (routeManager->IsFromWayPoint(point.unique_id) && !IsExitableHoldKind(kind)) {
        next = planTargets[kLatRevFromPpos];
    }
    if (point.pof == POF_RUNWAY && !IsDestinationKind(kind)) {
        next = planTargets[kLatRevOrigin];
    }
    return next;
}

void FlightPlanPage::DeleteLine(int32_t slot, const waypoint& point)
{
    if (point.type != END_OF_ROUTE_WAYPOINT && point.type != END_OF_ALTN_RTE_WPT) {
        if (routeManager->IsDescentSpdLimSlot(slot) && performanceManager != nullptr) {
            performanceManager->SetSpeedLimitCleared(true);
        }
        // Removes the slot alone (the slots from the second argument up to the first).
        routeManager->CutBetween(slot + 1, slot);
    }
    ResetClr();
}

int32_t FlightPlanPage::RightLineKey(int32_t line, const waypoint& point, int32_t currentId)
{
    if (record->NewDestinationPending != 0 || !IsRightKeyKind(point.type)) {
        return currentId;
    }
    const int32_t slot = lineSlots[line];
    // A database id of 0 or more: -1 is the route manager's none.
    const bool known = point.database_id >= 0;
    if (IsClrEntry()) {
        // CLR on 1R leaves the FROM waypoint's constraints.
        if (line > 0) {
            routeManager->ClearConstraint(slot);
            ResetClr();
        }
        return currentId;
    }
    if (scratchPad.Present != 0) {
        if (known) {
            EnterConstraint(&scratchPad, slot);
        }
        return currentId;
    }
    if (IsExitableHoldKind(point.type)) {
        if (known) {
            ToggleHoldExit(point);
        }
        return currentId;
    }
    if (point.type == ILS_INCPT_WAYPOINT || point.type == ILS_DECEL_WAYPOINT || !known) {
        return currentId;
    }
    record->VerticalRevisionSlot = slot;
    return planTargets[kVertRev];
}

void FlightPlanPage::ToggleHoldExit(const waypoint& point)
{
    CWayPoint* hold = routeManager->AcquireWayPoint(point.unique_id);
    if (hold == nullptr) {
        return;
    }
    const int32_t state = hold->GetHoldState();
    if (state == 1 || state == 2) {
        routeManager->SetHoldExit(true);
        hold->SetHoldState(3);
    } else if (state == 3) {
        routeManager->ResumeHold();
        hold->SetHoldState(2);
    }
}

int32_t FlightPlanPage::EraseKey(int32_t currentId)
{
    if (routeManager->IsTemporaryFlightPlan()) {
        routeManager->EraseTemporaryFlightPlan();
        record->TempFlightPlanPending = 0;
    }
    if (record->NewDestinationPending != 0) {
        routeManager->ClearNewDestination();
    }
    // The destination index counts only with a city pair: airport 0 is a real airport, and a
    // cleared record holds 0 there too.
    if (CityPairEntered(*record) != 0 && record->DestinationAirportIndex >= 0) {
        return planTargets[kLatRevDestination];
    }
    return currentId;
}

void FlightPlanPage::InsertKey()
{
    if (routeManager->IsTemporaryFlightPlan()) {
        routeManager->InsertTemporaryFlightPlan();
        record->TempFlightPlanPending = 0;
    }
    ApplyNewDestination(record->NewDestinationSlot);
    if (record->AlternateEnabled != 0) {
        ClearAlternate();
    }
}

void FlightPlanPage::InsertAtLine(int32_t slot)
{
    insertionSlot = slot;
    std::memset(pendingEntryText, 0, sizeof(pendingEntryText));
    std::memcpy(pendingEntryText, scratchPad.Text, strnlen(scratchPad.Text, sizeof(pendingEntryText) - 1));
    pendingEntryType = GetEntryType(pendingEntryText);
    switch (pendingEntryType) {
    case kEntryLatLong:
        InsertLatLong();
        break;
    case kEntryPlaceBearingDistance:
        if (GetPbd(&parsedEntry, pendingEntryText)) {
            CopyIdent(searchIdent, sizeof(searchIdent), parsedEntry.Place);
            SearchDataBase();
        }
        break;
    case kEntryPlaceBearingPair:
        SetColourMessage("FCN NOT AVAILABLE", kMessageColourThree);
        break;
    case kEntryPlaceDistance:
        if (GetPd(&parsedEntry, pendingEntryText)) {
            CopyIdent(searchIdent, sizeof(searchIdent), parsedEntry.Place);
            InsertPdWaypoint(insertionSlot, parsedEntry, false);
        }
        break;
    case kEntryEmpty:
        break;
    default:
        CopyIdent(searchIdent, sizeof(searchIdent), pendingEntryText);
        SearchDataBase();
        break;
    }
}

void FlightPlanPage::InsertLatLong()
{
    double latitude = 0.0;
    double longitude = 0.0;
    if (!GetLatLong(pendingEntryText, &latitude, &longitude)) {
        return;
    }
    char name[10];
    NewPointName(name, sizeof(name), "LL%02d", kEntryLatLong);
    const CRouteManager::PseudoPointEntry entry{insertionSlot, latitude, longitude, 0.0, 0.0, 0.0};
    routeManager->InsertPesudoWaypint(name, STANDARD_WAYPOINT, entry);
}

void FlightPlanPage::SearchDataBase()
{
    // The "one match" test reads the second entry: every entry starts as "no id".
    std::fill(std::begin(candidates), std::end(candidates), -1);
    if (navAidManager != nullptr) {
        navAidManager->SearchByName(searchIdent, candidates, CChooseNavAidPage::kCandidates);
    }
    if (candidates[0] == -1) {
        parsedEntry.Flag = 0;
        if (!InsertPbdFromEntry(pendingEntryType, insertionSlot, searchIdent, parsedEntry)) {
            SendNotInDataBase(searchIdent);
        }
    } else if (candidates[1] == -1) {
        InsertCandidate(candidates[0]);
    } else {
        chooserActive = 1;
        chosenCandidate = CChooseNavAidPage::kNoChoice;
    }
}

void FlightPlanPage::InsertCandidate(int32_t id)
{
    if (pendingEntryType == kEntryPlaceBearingDistance) {
        InsertPbdWaypoint(insertionSlot, id, parsedEntry, false);
    } else {
        routeManager->InsertWayPoint(insertionSlot, id);
    }
    ApplyAlternateInsert();
}

void FlightPlanPage::TakeChoice(int32_t chosen)
{
    if (chosen == CChooseNavAidPage::kNoChoice) {
        return;
    }
    if (chosen != CChooseNavAidPage::kCancelled && chosen >= 0) {
        InsertCandidate(chosen);
    }
    chooserActive = 0;
    chosenCandidate = CChooseNavAidPage::kNoChoice;
}

void FlightPlanPage::ApplyAlternateInsert()
{
    if (alternateInsert == 0) {
        return;
    }
    if (CWayPoint* inserted = routeManager->GetWayPoint(insertionSlot)) {
        inserted->SetType(ALTNRTE);
    }
    routeManager->ClearDiscontinuitiesFrom(insertionSlot);
}
