// The ARRIVAL page family base: shared state, drawing and page stepping.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <cstring>

namespace {

// Provides the common cycle of the arrival pages: preparing the key tables and scroll window on
// entry, drawing the selection line and STAR list, and deciding which page follows. A derived page
// opens with StartCycle, draws, handles its row keys and closes with EndCycle, whose note of the
// key governs the next cycle. ShowArrivalPrompts must run before HandleArrivalPromptKeys, since
// the keys act by the prompt mode it sets. The STAR list and the choices in it live in one static
// block, so a selection made on one page, or on one side, is seen by the others.
constexpr char kSourceIdent[] = "%Z% McduPages QX5120:01 ArrivalTopPage.cpp $Revision: 1.1 $";
constexpr char kHeaderIdent[] = "%Z% McduPages QX5120:02 ArrivalTopPage.h $Revision: 1.1 $";
constexpr uint8_t kArrivalTopPageLarge = 1;
constexpr uint8_t kArrivalTopPageSmallLine = 1;
constexpr int32_t kArrivalTopPageArrivalKind = 0;  // selection set 0
constexpr int32_t kArrivalTopPageApproachItem = 0;
constexpr int32_t kArrivalTopPageViaItem = 1;
constexpr int32_t kArrivalTopPageStarItem = 2;
constexpr int32_t kArrivalTopPageTransitionItem = 3;
constexpr int32_t kTransitionRow = 1;
constexpr int32_t kRightEnd = 24;        // a right-aligned text ends in the column before
constexpr int32_t kDashesColumn = 20;
constexpr int32_t kTitleIdentColumn = 18;
constexpr int32_t kSecTitleColumn = 3;
constexpr int32_t kSecTitleIdentColumn = 19;
constexpr int32_t kLateralRevisionAtDestination = 36;
constexpr int32_t kFlightPlan = 26;
constexpr int32_t kSecFlightPlan = 78;
// The pages of the chain: approaches, STARs, vias, transitions.
constexpr int32_t kChain[] = {54, 55, 56, 57};
// Runs parallel to kChain: the same index is the same stage. The last id breaks the sequence, so a
// secondary id cannot be derived by adding an offset.
constexpr int32_t kSecChain[] = {83, 84, 85, 97};
constexpr int32_t kChainLength = 4;

} // namespace

ArrivalTopPage::ArrivalTopPage() : ArrivalTopPage(kSourceIdent, kHeaderIdent) {}

ArrivalTopPage::ArrivalTopPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent)
{
}

ArrivalTopPage::ArrivalShared& ArrivalTopPage::Shared()
{
    // Built on the first call with an empty list. The two selections need -1 because 0 is a valid
    // list index.
    static ArrivalShared shared{{}, 0, kNoSelection, kNoSelection};
    return shared;
}

CFltPlanAccess& ArrivalTopPage::Access()
{
    // The reader keeps state between calls: GetProcedureList follows GetStarList, and InsertMapp
    // follows FindMapp, on this same object.
    static CFltPlanAccess access;
    return access;
}

void ArrivalTopPage::ResetShared()
{
    ArrivalShared& shared = Shared();
    std::memset(shared.Stars, 0, sizeof(shared.Stars));
    shared.StarCount = 0;
    shared.SelectedStar = kNoSelection;
    shared.SelectedTransition = kNoSelection;
}

uint32_t ArrivalTopPage::Update(uint32_t /*key*/, const char* /*scratchpadText*/, uint32_t currentId)
{
    if (record == nullptr) {
        return currentId;
    }
    // Only erase, insert and the flight-plan resets store a stage, always 0; another value opens
    // the first page too.
    const uint32_t stage = record->ArrivalPageState < kChainLength ? record->ArrivalPageState : 0;
    return static_cast<uint32_t>(PlanId(kChain[stage], kSecChain[stage]));
}

void ArrivalTopPage::ClearSelection()
{
    InitSelectionLevels(kArrivalTopPageArrivalKind);
    if (record != nullptr) {
        record->IlsApproach = 0;
        record->ApproachKind = 0;
    }
    // The STAR list itself stays; just the choices in it are dropped.
    Shared().SelectedStar = kNoSelection;
    Shared().SelectedTransition = kNoSelection;
}

bool ArrivalTopPage::GetArrivalRunway(int32_t entry, RunwayRecord& runway) const
{
    if (record == nullptr || runwayManager == nullptr || entry < 0 || entry >= kFmgsArrivalRunways) {
        return false;
    }
    const int32_t index = record->ArrivalRunwayIndex[entry];
    if (index < 0 || !runwayManager->GetRunway(index, &runway)) {
        return false;
    }
    // An index seen earlier in the list marks the RNAV copy. With indices 12, 15, 12, entry 2
    // repeats entry 0 and becomes "RNV". Its frequency of 0 later makes InsertApproach treat it as
    // an approach without ILS.
    for (int32_t earlier = 0; earlier < entry; ++earlier) {
        if (record->ArrivalRunwayIndex[earlier] == index) {
            SafeCopy(runway.IlsIdentifier, "RNV", sizeof(runway.IlsIdentifier));
            runway.IlsFrequency = 0.0;
            break;
        }
    }
    return true;
}

void ArrivalTopPage::InitLsk()
{
    ClearKeyTables();
    tablesSet = 1;
}

bool ArrivalTopPage::IsFreshEntry(int32_t activeId, int32_t secondaryId) const
{
    // The id compared is that of the plan in use, so each page passes both of its ids.
    return GetPreviousPageId() != PlanId(activeId, secondaryId);
}

bool ArrivalTopPage::StartCycle(int32_t activeId, int32_t secondaryId, bool clearRows)
{
    // Tables are cleared before the entry check, and once per page object, so keys enabled in
    // later cycles are kept until the page is entered anew.
    if (tablesSet == 0) {
        InitLsk();
    }
    const bool fresh = IsFreshEntry(activeId, secondaryId);
    if (fresh) {
        ResetScroll();
        if (clearRows) {
            DisableAllLskEntries();
        }
    }
    return fresh;
}

int32_t ArrivalTopPage::FirstShown() const
{
    const McduScrollState* state = ScrollState();
    // Without a scroll state the list is shown from its first entry.
    return state != nullptr ? state->Window.FirstVisible : 0;
}

void ArrivalTopPage::ShowArrivalLabels()
{
    static const char kLabels[kLskCount][kTextSize] = {"APPR       VIA     STAR "};
    SendLabels(kLabels, McduColourCode::White);
}

void ArrivalTopPage::ShowArrivalTitle()
{
    if (record == nullptr) {
        return;
    }
    const EntryText ident(record->DestinationIdent, sizeof(record->DestinationIdent));
    if (secondaryPlan != 0) {
        SendTitleAt(kSecTitleColumn, Item("SEC ARRIVAL TO ", McduColourCode::White, kArrivalTopPageLarge, 0, 0));
        AddToTitle(Item(ident.Get(), McduColourCode::Green, 0, 0, kSecTitleIdentColumn));
    } else {
        SendTitle(Item("ARRIVAL TO ", McduColourCode::White, kArrivalTopPageLarge, 0, 0));
        AddToTitle(Item(ident.Get(), McduColourCode::Green, 0, 0, kTitleIdentColumn));
    }
    SendPageArrow(1, McduColourCode::White);
}

void ArrivalTopPage::ShowArrivalSelections()
{
    // Selects the arrival set for the name and colour helpers, so it has to come before them.
    SelectProcedureRecords(kArrivalTopPageArrivalKind);
    ShowSelectionName(100, kArrivalTopPageApproachItem);
    ShowSelectionName(101, kArrivalTopPageViaItem);
    ShowSelectionName(102, kArrivalTopPageStarItem);
}

void ArrivalTopPage::ShowTransSelection()
{
    if (record == nullptr) {
        return;
    }
    SelectProcedureRecords(kArrivalTopPageArrivalKind);
    SendText(Item("TRANS", McduColourCode::White, 0, kTransitionRow, 19, kArrivalTopPageSmallLine));
    const SelectionEntry& item = record->ArrivalSelection[kArrivalTopPageTransitionItem];
    // Dashes stand for a transition that is neither chosen nor inserted; they fill columns 20 to
    // 23, where a four-letter name would also stand.
    if (item.Temporary == 0 && item.Active == 0) {
        SendText(Item("----", GetSelectionColour(kArrivalTopPageTransitionItem), kArrivalTopPageLarge, kTransitionRow, kDashesColumn));
        return;
    }
    const EntryText name(item.Name, kSelectionNameLength);
    // A name of five characters starts in column 24 - 5 = 19 and ends in column 23.
    SendText(Item(name.Get(), GetSelectionColour(kArrivalTopPageTransitionItem), kArrivalTopPageLarge, kTransitionRow, kRightEnd - name.Length()));
}

void ArrivalTopPage::ShowArrivalPrompts()
{
    promptMode = kReturnMode;
    // The secondary plan keeps the RETURN prompt even with temporary items, because its RETURN key
    // does the inserting. On the active plan one temporary item is enough for ERASE and INSERT.
    if (secondaryPlan == 0 && record != nullptr) {
        for (const SelectionEntry& item : record->ArrivalSelection) {
            if (item.Temporary != 0) {
                promptMode = kEraseInsertMode;
            }
        }
    }
    if (promptMode == kEraseInsertMode) {
        ShowEraseInsert();
    } else {
        ShowReturnPrompt();
    }
}

int32_t ArrivalTopPage::HandleArrivalPromptKeys(int32_t key, int32_t proposed)
{
    if (promptMode == kReturnMode && key == kLsk6L) {
        if (secondaryPlan != 0) {
            // There is no separate INSERT key on the secondary plan, so leaving by RETURN puts the
            // arrival into the plan.
            InsertArrival();
            return kSecFlightPlan;
        }
        return kLateralRevisionAtDestination;
    }
    if (promptMode == kEraseInsertMode && key == kLsk6L) {
        EraseArrival();
        return kLateralRevisionAtDestination;
    }
    if (promptMode == kEraseInsertMode && key == kLsk6R) {
        InsertArrival();
        return kFlightPlan;
    }
    return proposed;
}

int32_t ArrivalTopPage::NextArrivalPage(int32_t key, int32_t current) const
{
    // A step needs a fresh press on an enabled row. A key still held from this page's previous
    // cycle, or one beside an empty row, leaves the page unchanged.
    if (keyReleased == 0 || key < kLsk3L || key > kLsk5L || entryEnabled[key] == 0) {
        return current;
    }
    const int32_t* chain = secondaryPlan != 0 ? kSecChain : kChain;
    // The last page of the chain has no successor, so the search stops one short of it: 55 gives
    // 56, while 57 stays 57.
    for (int32_t i = 0; i + 1 < kChainLength; ++i) {
        if (chain[i] == current) {
            return chain[i + 1];
        }
    }
    return current;
}

const ProcedureListEntry* ArrivalTopPage::SelectedStar() const
{
    const ArrivalShared& shared = Shared();
    // The shared index can outlive the list it was taken from. If entry 7 was chosen and a later
    // read yields five STARs, the result is null instead of a stale record.
    if (shared.SelectedStar < 0 || shared.SelectedStar >= shared.StarCount || shared.SelectedStar >= kStarCapacity) {
        return nullptr;
    }
    return &shared.Stars[shared.SelectedStar];
}

void ArrivalTopPage::ShowStars(int32_t found)
{
    const ArrivalShared& shared = Shared();
    // The count from the request decides whether there is a list at all; the rows below are
    // bounded by the number of records actually fetched.
    if (found < 1) {
        SendText(Item("  NO STARS AVAILABLE", McduColourCode::Cyan, 0, 3, 4, kArrivalTopPageSmallLine));
        return;
    }
    SelectProcedureRecords(kArrivalTopPageArrivalKind);
    SendText(Item(kStarHeader, McduColourCode::White, 0, kFirstListRow, 0, kArrivalTopPageSmallLine));
    const int32_t first = FirstShown();
    for (int32_t row = 0; row < kShownRows; ++row) {
        const int32_t entry = first + row;
        if (entry < 0 || entry >= shared.StarCount || entry >= kStarCapacity) {
            break;
        }
        const EntryText name(shared.Stars[entry].Name, sizeof(shared.Stars[entry].Name));
        const uint8_t colour = IsSelectedName(kArrivalTopPageStarItem, name.Get()) ? McduColourCode::Green : McduColourCode::Cyan;
        McduTextItem item = Item("", colour, kArrivalTopPageLarge, kFirstListRow + row, 0);
        // The chosen STAR gets a blank in place of the arrow, which keeps its name in line with
        // the others.
        SendFormatted(item, "%c%s", entry == shared.SelectedStar ? ' ' : '{', name.Get());
    }
    for (int32_t n = 0; n < kShownRows; ++n) {
        // Two STARs enable L3 and L4 and leave L5 as it was. NextArrivalPage relies on these
        // marks.
        if (shared.StarCount > n) {
            entryEnabled[kLsk3L + n] = 1;
        }
    }
}

void ArrivalTopPage::SetArrivalText(int32_t entry, const char* text)
{
    if (record == nullptr || entry < 0 || entry >= kSelectionEntries) {
        return;
    }
    FmgsTextField& field = record->ArrivalProcedureNames[entry];
    // The text is cut to ten characters first and then to the size of the field.
    SafeCopy(field.Text, EntryText(text, 10).Get(), sizeof(field.Text));
    field.Entered = 1;
}
