// The DEPARTURES page: construction, resets, the cycle, the state machine and the runway list.
#include "fmgs/mcdu/procedures/CDeparturePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

// Drives the page once per Update call: on arrival from another page it reloads the inserted
// departure, then draws the labels, runs the current state and works out the page id to show next.
// The state machine disables the line keys at the start of each cycle, so a state has to enable
// its own keys, partly by drawing rows and prompts, before it tests the key. GetRunways fills
// listedRunways, ShowRunwayRows maps the visible rows into rowTable, and SelectRunway turns a row
// back into selectedRunwayIndex, which the SID and insert code builds on.
constexpr int32_t kDepartureKind = 1;      // the departure selection set
constexpr int32_t kRunwayEntry = 0;
constexpr int32_t kSidEntry = 2;
constexpr int32_t kTransitionEntry = 3;
constexpr int32_t kFirstListRow = 1;
constexpr uint8_t kLarge = 1;
constexpr uint8_t kSmall = 0;
constexpr double kIlsCopyFrequency = 107.0;  // MHz: runways above it get an RNV copy
constexpr double kHasIlsFrequency = 1.0;     // MHz: the runway text says ILS above it
constexpr int32_t kAirportIdentSize = 4;

constexpr char kBlankLine[] = "                        ";

} // namespace

// The frequency is tested first, so a runway at 109.5 MHz counts as ILS whatever its ident says.
// The compare is bounded by the field's size, so the ident need not be terminated.
int32_t CDeparturePage::ApproachTypeOf(const RunwayRecord& runway)
{
    if (runway.IlsFrequency > kHasIlsFrequency) {
        return kIlsRunway;
    }
    const bool rnav = std::strncmp(runway.IlsIdentifier, "RNV", sizeof(runway.IlsIdentifier)) == 0;
    return rnav ? kRnavRunway : kOtherRunway;
}

CDeparturePage::CDeparturePage()
    : CMcduBasePage("%Z% McduPages QX5110:01 DeparturePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5110:02 DeparturePage.h $Revision: 1.1 $")
{
    ResetDepartures();
}

void CDeparturePage::ClearListState()
{
    runwayLatch = QX_Remember();
    std::memset(static_cast<void*>(listedRunways), 0, sizeof(listedRunways));
    runwayCount = 0;
    for (int32_t& row : rowTable) {
        row = -1;
    }
    selectedRunwayIndex = -1;
    selectedSid = -1;
    selectedTransition = -1;
    lastChosenSid = -1;
    sidReadDone = 0;
    std::memset(runwayName, 0, sizeof(runwayName));
    std::memset(selectedRunwayText, 0, sizeof(selectedRunwayText));
    std::memset(static_cast<void*>(procedures), 0, sizeof(procedures));
    procedureCount = 0;
    leavePage = 0;
    pageState = NoCityPair;
}

void CDeparturePage::ResetDepartures()
{
    ClearListState();
    keyReleased = 1;
    noRunways = 1;
    // The selections too: after a cleared record the entries have lost their levels, and a
    // transition chosen then would clear the SID.
    InitSelectionLevels(kDepartureKind);
}

void CDeparturePage::ResetPage()
{
    ClearListState();
    noRunways = 0;
    noSids = 0;
    runwayChanged = 0;
    sidChanged = 0;
    transitionChanged = 0;
    request = ProcedureRequest{};
    std::memset(nameBuffers, 0, sizeof(nameBuffers));
    InitSelectionLevels(kDepartureKind);
}

void CDeparturePage::InitLsk()
{
    ClearKeyTables();
    targets[kLsk6R] = FlightPlanId();
}

const CDeparturePage::ListedRunway* CDeparturePage::GetListedRunway(int32_t index) const
{
    // The bound is runwayCount, not the array size: entry 19 may hold an RNV copy that is not part
    // of the list.
    return index >= 0 && index < runwayCount ? &listedRunways[index] : nullptr;
}

const CDeparturePage::ListedRunway* CDeparturePage::SelectedRunway() const
{
    return GetListedRunway(selectedRunwayIndex);
}

// The scroll restarts only on a real change; setting the current state again keeps the place in
// the list.
void CDeparturePage::SetState(int32_t state)
{
    if (state != pageState) {
        ResetScroll();
    }
    pageState = state;
}

bool CDeparturePage::IsKeyEnabled(int32_t key) const
{
    return key >= 1 && key <= kLskCount && entryEnabled[key] != 0;
}

int32_t CDeparturePage::ScrollToFirstShown(int32_t key, int32_t length)
{
    SetUpScroll(key, 0, length, kListRows);
    const McduScrollState* const state = ScrollState();
    return state != nullptr ? state->Window.FirstVisible : 0;
}

// ---- The cycle ----

void CDeparturePage::EnterFresh()
{
    // Set directly and not through SetState, which would skip the scroll reset if the state were
    // already NoCityPair. This state also makes RunStateMachine fetch the runways again once a
    // city pair is entered.
    pageState = NoCityPair;
    ResetScroll();
    LoadSelection(kDepartureKind, &record->DepartureInserted);
    runwayChanged = 0;
    sidChanged = 0;
    transitionChanged = 0;
    record->TakeOffApproachType = 0;
}

void CDeparturePage::ShowTitleAndLabels()
{
    SendTitle(Item("DEPARTURES FROM      ", McduColourCode::White, kLarge, 0, 0));
    // Row 0's label; every other line blank.
    for (int32_t row = 0; row < kMcduRows; ++row) {
        SendLabel(row, 1, row == 0 ? "RNY       SID      TRANS" : kBlankLine, McduColourCode::White);
        SendLabel(row, 0, kBlankLine, McduColourCode::White);
    }
}

// Returns the id of the page to show next, which is currentId unless a key or leavePage decides
// otherwise. The fresh entry has to precede the state machine: a page reopened in state Inserted
// would otherwise leave again at once.
int32_t CDeparturePage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = key >= 0 && key < kKeyCount ? key : 0;
    InitialiseKeysAndSelectionOnce();
    if (GetPreviousPageId() != OwnId()) {
        EnterFresh();
    }
    ShowTitleAndLabels();
    RunStateMachine(k);
    DoCalculations();
    SetScratchPad(scratchpadText);
    int32_t next = currentId;
    // Key 0 also runs the key handling: it releases the base's once-per-press latch.
    if (keyReleased != 0 || k == 0) {
        next = HandleKey(k, fields, targets, next);
    }
    if (leavePage != 0) {
        next = FlightPlanId();
        leavePage = 0;
    }
    // A held key reaches HandleKey in its first cycle only: for keys 7, 7, 0 the flag goes from 1
    // to 0, stays 0, then returns to 1.
    keyReleased = k == 0 ? 1 : 0;
    return next;
}

// A state set while the switch runs is drawn in the next cycle. The step from NoCityPair to
// RunwayList comes before the switch, so the runway list appears in the same cycle.
void CDeparturePage::RunStateMachine(int32_t key)
{
    DisableAllLskEntries();
    SelectProcedureRecords(kDepartureKind);
    if (CityPairEntered(*record) != 0) {
        const EntryText origin(record->OriginIdent, sizeof(record->OriginIdent));
        AddToTitle(Item(origin.Get(), McduColourCode::Green, kSmall, 0, 18));
        if (pageState == NoCityPair) {
            GetRunways();
            SetState(RunwayList);
        }
    }
    ShowSelectionName(100, kRunwayEntry);
    ShowSelectionName(103, kSidEntry);
    ShowSelectionName(104, kTransitionEntry);
    switch (pageState) {
    case RunwayList: RunRunwayList(key); break;
    case SidList: RunChoiceList(key, kLsk2L, false); break;
    case TransitionList: RunTransitionList(key); break;
    case Chosen: RunChosen(key); break;
    case Inserted: RunInserted(); break;
    default: break;
    }
}

void CDeparturePage::RunRunwayList(int32_t key)
{
    // Both calls come before the key test: they enable keys, and ShowRunwayRows fills the rowTable
    // that SelectRunway reads.
    ShowPrompts();
    ShowRunwayRows(key);
    SendText(Item("AVAILABLE RUNWAYS", McduColourCode::White, kSmall, 1, 4, 1));
    if (key == kLsk6L && IsKeyEnabled(key)) {
        leavePage = 1;
    } else if (key >= kLsk2L && key <= kLsk5L && IsKeyEnabled(key) && SelectRunway(key)) {
        SetState(SidList);
    }
}

void CDeparturePage::InsertAndLeave()
{
    InsertTheSelection();
    SetState(Inserted);
}

void CDeparturePage::RunChoiceList(int32_t key, int32_t firstKey, bool transitions)
{
    // All four keys are enabled even where the list is shorter; SelectSid and SelectTransition
    // reject a key without an entry, and the state then stays.
    for (int32_t k = firstKey; k < firstKey + kListRows; ++k) {
        entryEnabled[k] = 1;
    }
    ShowSidHeader();
    ShowSids(key);
    if (transitions) {
        ShowTransitions();
    }
    ShowPrompts();
    ShowEosid();
    if (!IsKeyEnabled(key)) {
        return;
    }
    if (key >= firstKey && key < firstKey + kListRows) {
        if (transitions ? SelectTransition(key) : SelectSid(key)) {
            SetState(transitions ? Chosen : TransitionList);
        }
    } else if (key == kLsk6L) {
        SetState(RunwayList);
    } else if (key == kLsk6R) {
        InsertAndLeave();
    }
}

// When the count is 1, SelectSid has already entered NONE and built the temporary SID, so the
// state moves to Chosen without drawing a list or testing the key.
void CDeparturePage::RunTransitionList(int32_t key)
{
    const bool single = selectedSid >= 0 && selectedSid < procedureCount &&
                        procedures[selectedSid].TransitionCount == 1;
    if (single) {
        SetState(Chosen);
        return;
    }
    RunChoiceList(key, kLsk2R, true);
}

void CDeparturePage::RunChosen(int32_t key)
{
    ShowSids(key);
    ShowTransitions();
    if (secondaryPlan != 0) {
        InsertAndLeave();
        return;
    }
    ShowPrompts();
    ShowEosid();
    // L6 drops the temporary SID whichever prompt stands beside it, and the choice starts again
    // from the runways.
    if (key == kLsk6L && IsKeyEnabled(key)) {
        routeManager->DeleteTempSid();
        SetState(RunwayList);
    } else if (key == kLsk6R && IsKeyEnabled(key)) {
        InsertAndLeave();
    }
}

void CDeparturePage::RunInserted()
{
    leavePage = 1;
    if (secondaryPlan == 0) {
        TuneTakeOffIls();
    }
}

// ---- Runway list ----

void CDeparturePage::GetRunways()
{
    std::memset(static_cast<void*>(listedRunways), 0, sizeof(listedRunways));
    runwayCount = 0;
    if (runwayManager == nullptr) {
        noRunways = 1;
        return;
    }
    const EntryText origin(record->OriginIdent, sizeof(record->OriginIdent));
    int32_t indices[kRunwayEntries]{};
    const int32_t found = runwayManager->GetRunwaysForAirport(origin.Get(), indices, kRunwayEntries);
    int32_t runways = 0;
    for (int32_t i = 0; i < found && i < kRunwayEntries; ++i) {
        // The record is read straight into the next free slot, which advances on success alone, so
        // a failed read leaves no gap.
        if (runwayManager->GetRunway(indices[i], &listedRunways[runways].Runway)) {
            listedRunways[runways].DataBaseIndex = indices[i];
            ++runways;
        } else {
            LogText("CDeparturePage::GetRunways -> Unable to acquire runway");
        }
    }
    // The RNV copies follow the runways; past the last entry a later copy replaces an earlier one.
    int32_t copies = 0;
    for (int32_t i = 0; i < runways && copies < kMaxRunways; ++i) {
        if (!(listedRunways[i].Runway.IlsFrequency > kIlsCopyFrequency)) {
            continue;
        }
        // The copy keeps DataBaseIndex and so still names the same runway. Its frequency has to be
        // zeroed along with the ident, or ApproachTypeOf would still call it an ILS runway.
        ListedRunway copy = listedRunways[i];
        SafeCopy(copy.Runway.IlsIdentifier, "RNV", sizeof(copy.Runway.IlsIdentifier));
        copy.Runway.IlsFrequency = 0.0;
        const int32_t at = runways + copies;
        // Entry 19 takes the overflow and is not counted: with 17 runways and 5 copies, the first
        // two copies go to 17 and 18, the other three overwrite one another at 19, and the count
        // of 19 lists indices 0 to 18.
        listedRunways[at < kMaxRunways ? at : kMaxRunways] = copy;
        ++copies;
    }
    runwayCount = runways + copies < kMaxRunways ? runways + copies : kMaxRunways;
    noRunways = runwayCount < 1 ? 1 : 0;
}

void CDeparturePage::ShowRunwayRows(int32_t key)
{
    for (int32_t row = 0; row < kListRows; ++row) {
        entryEnabled[kLsk2L + row] = 0;
        rowTable[row] = -1;
    }
    const int32_t first = ScrollToFirstShown(key, runwayCount);
    const EntryText inserted(record->DepartureInserted.Names[0], sizeof(record->DepartureInserted.Names[0]));
    int32_t shown = 0;
    // With 6 entries and a first index of 4, rows 1 and 2 show entries 4 and 5, rowTable becomes
    // 4, 5, -1, -1, and the end mark goes to row 3.
    for (int32_t row = 0; row < kListRows && first + row < runwayCount; ++row) {
        ShowApproachLine(listedRunways[first + row].Runway, inserted.Get(), kFirstListRow + row);
        entryEnabled[kLsk2L + row] = 1;
        rowTable[row] = first + row;
        ++shown;
    }
    if (shown < kListRows) {
        ShowEndOfList(kFirstListRow + shown);
    }
}

bool CDeparturePage::SelectRunway(int32_t key)
{
    const int32_t row = key - kLsk2L;
    if (noRunways != 0 || row < 0 || row >= kListRows || GetListedRunway(rowTable[row]) == nullptr) {
        return false;
    }
    selectedRunwayIndex = rowTable[row];
    // SIDs and transitions belong to a runway, so the indices of the former choice must not
    // survive a new one.
    selectedSid = -1;
    selectedTransition = -1;
    const ListedRunway& listed = listedRunways[selectedRunwayIndex];
    SetStartWayPoint(listed);

    const EntryText designator(listed.Runway.Designator, sizeof(listed.Runway.Designator));
    const int32_t type = ApproachTypeOf(listed.Runway);
    const char* const prefix = type == kIlsRunway ? "ILS" : type == kRnavRunway ? "RNV" : "   ";
    // Runway 27L with an ILS gives ILS27L, which with its terminator fills the 7 bytes exactly;
    // three blanks as prefix keep the designator in the same columns.
    SafeSprintf(selectedRunwayText, sizeof(selectedRunwayText), "%s%s", prefix, designator.Get());
    SafeCopy(record->DepartureProcedureNames[kRunwayEntry].Text, selectedRunwayText,
             sizeof(record->DepartureProcedureNames[kRunwayEntry].Text));
    record->TakeOffApproachType = type;
    // Padded on the left to three characters, so 09 gets one leading blank; ReadSids passes this
    // form on in its request.
    SafeSprintf(runwayName, sizeof(runwayName), "%3s", designator.Get());
    runwayChanged = DiffersFromInserted(0, selectedRunwayText) ? 1 : 0;
    SelectItem(kDepartureKind, kRunwayEntry, selectedRunwayText);
    return true;
}

// The route manager gets the new start point as soon as a runway is chosen, before INSERT. The
// ident joins origin and designator, as in EGLL27L.
void CDeparturePage::SetStartWayPoint(const ListedRunway& listed)
{
    const RunwayRecord& runway = listed.Runway;
    const EntryText origin(record->OriginIdent, kAirportIdentSize);
    const EntryText designator(runway.Designator, sizeof(runway.Designator));
    waypoint start{};
    SafeSprintf(start.ident, sizeof(start.ident), "%s%s", origin.Get(), designator.Get());
    start.type = RUNWAY_WAYPOINT;
    start.database_id = record->OriginAirportIndex;
    start.aux_index = 0;
    start.lat = start.orig_lat = runway.Latitude;
    start.lon = start.orig_lon = runway.Longitude;
    start.course = runway.Course;
    CRouteManager::FillRunwayEnds(start, runway.Length);
    routeManager->UpdateStartWayPoint(start);

    SafeCopy(record->DepartureRunwayIdent, designator.Get(), sizeof(record->DepartureRunwayIdent));
    record->DepartureRunwayLength = runway.Length;
    record->DepartureRunwayValid = 1;
}
