// The DEPARTURES page's SID and transition lists, the SID read and the temporary SID, the prompts.
#include "fmgs/mcdu/procedures/CDeparturePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/procedures/McduProcedureRequest.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

// Fills the SID list for the chosen runway, shows it beside the transitions, and turns the crew's
// choice into a temporary SID in the route. ShowSids triggers ReadSids when the runway index
// changes or a reset has cleared sidReadDone. SelectSid, which relies on the scroll window
// ShowSids has just set, and SelectTransition then pick from the procedures array and hand a
// completed choice to GetSid. Each choice is also compared with the inserted departure, and the
// resulting changed flags decide which prompts ShowPrompts offers.
constexpr int32_t kCDeparturePageSidsDepartureKind = 1;
constexpr int32_t kCDeparturePageSidsSidEntry = 2;
constexpr int32_t kCDeparturePageSidsTransitionEntry = 3;
// Places of the names in the inserted block: runway, SID, spare, transition.
constexpr int32_t kInsertedSid = 1;
// The inserted block and the selection entries differ in order: the SID is at 1 here but at 2
// there, while the transition is at 3 in both, so the two sets of constants cannot be swapped.
constexpr int32_t kInsertedTransition = 3;
constexpr int32_t kCDeparturePageSidsFirstListRow = 1;
constexpr int32_t kPromptRow = 5;
// Transitions do not scroll: a fifth one is neither shown nor selectable.
constexpr int32_t kShownTransitions = 4;
constexpr int32_t kTransitionEnd = 23;  // the text ends at column 22, the arrow stands at 23
constexpr uint8_t kCDeparturePageSidsLarge = 1;
constexpr uint8_t kCDeparturePageSidsSmall = 0;
constexpr int32_t kNameSize = 10;        // a procedure or transition name and its terminator
constexpr int32_t kMaxTransitions = CSidStarReader::kMaxTransitions;

} // namespace

// Both texts are cut to the same length and compared without their spaces, so three blanks and 27L
// equal a stored 27L.
bool CDeparturePage::DiffersFromInserted(int32_t blockIndex, const char* text) const
{
    const EntryText inserted(record->DepartureInserted.Names[blockIndex], kSelectionNameLength);
    const EntryText chosen(text, kSelectionNameLength);
    return !IsEqualIgnoringSpaces(inserted.Get(), chosen.Get());
}

void CDeparturePage::ShowSidHeader()
{
    SendText(Item(noSids != 0 ? "NO SIDS" : "SIDS   AVAILABLE   TRANS", McduColourCode::White, kCDeparturePageSidsSmall, 1, 0, 1));
}

void CDeparturePage::ReadSids()
{
    SetProcedureFile(request, sharedRecord->control.SidFile);
    const EntryText origin(record->OriginIdent, sizeof(record->OriginIdent));
    SafeCopy(requestAirport, origin.Get(), sizeof(requestAirport));
    SafeCopy(requestRunway, runwayName, sizeof(requestRunway));
    AimProcedureRequest(request, requestAirport, requestRunway, nameBuffers);
    // The byte is raised just for the duration of the read and lowered whether or not it
    // succeeded, before the early return below.
    SetScreenByte(side, 1);
    const bool read = fltPlanAccess.GetSidList(request);
    SetScreenByte(side, 0);
    // Set even when the read failed, or ShowSids would read the file again in every cycle; another
    // runway or a reset brings the next attempt.
    sidReadDone = 1;
    if (!read) {
        SendText(Item("  NO SID AVAILABLE", McduColourCode::Cyan, kCDeparturePageSidsSmall, 2, 4, 1));
        LogText(fltPlanAccess.GetErrorText());
        // A file that could not be read leaves the reader's list of an earlier read: that list
        // belongs to another runway, so none is offered.
        std::memset(static_cast<void*>(procedures), 0, sizeof(procedures));
        procedureCount = 0;
        return;
    }
    const int32_t count = fltPlanAccess.GetProcedureList(procedures, kProcedures);
    procedureCount = count < 0 ? 0 : (count > kProcedures ? kProcedures : count);
}

void CDeparturePage::ShowSids(int32_t key)
{
    // The list belongs to one runway, so a changed index forces a new read before anything is
    // drawn from procedures.
    runwayLatch.SetValue(selectedRunwayIndex);
    if (runwayLatch.HasChangedAndAccept()) {
        sidReadDone = 0;
    }
    if (sidReadDone == 0) {
        ReadSids();
    }
    if (procedureCount > 0) {
        const int32_t first = ScrollToFirstShown(key, procedureCount);
        for (int32_t row = 0; row < kListRows && first + row < procedureCount; ++row) {
            const int32_t index = first + row;
            const EntryText name(procedures[index].Name, kNameSize - 1);
            char text[kTextSize]{};
            // The SID chosen last gets a blank in place of the selection mark, so its name stays
            // in the same column.
            SafeSprintf(text, sizeof(text), "%c%s", index == lastChosenSid ? ' ' : '{', name.Get());
            const uint8_t colour = IsSelectedName(kCDeparturePageSidsSidEntry, name.Get()) ? McduColourCode::Green : McduColourCode::Cyan;
            SendText(Item(text, colour, kCDeparturePageSidsLarge, kCDeparturePageSidsFirstListRow + row, 0));
        }
    } else {
        SendText(Item("  NO SIDS AVAILABLE", McduColourCode::Cyan, kCDeparturePageSidsSmall, 1, 4, 1));
    }
    noSids = request.Found < 1 ? 1 : 0;
}

bool CDeparturePage::SelectSid(int32_t key)
{
    if (noSids != 0) {
        return false;
    }
    const McduScrollState* const scroll = ScrollState();
    // With the window starting at 4, L3 gives 4 + 1 = index 5. The keys are enabled for all four
    // rows, so an index past the list has to be turned away here.
    const int32_t index = (scroll != nullptr ? scroll->Window.FirstVisible : 0) + key - kLsk2L;
    if (index < 0 || index >= procedureCount) {
        return false;
    }
    lastChosenSid = index;
    selectedSid = index;
    selectedTransition = -1;
    const ProcedureListEntry& entry = procedures[index];
    const EntryText name(entry.Name, kNameSize - 1);
    SafeCopy(record->DepartureProcedureNames[kCDeparturePageSidsSidEntry].Text, name.Get(),
             sizeof(record->DepartureProcedureNames[kCDeparturePageSidsSidEntry].Text));
    SelectItem(kCDeparturePageSidsDepartureKind, kCDeparturePageSidsSidEntry, name.Get());
    // With a single transition the crew have nothing to choose, so NONE is entered and the
    // temporary SID built at once; RunTransitionList then skips ahead to Chosen.
    if (entry.TransitionCount == 1) {
        SafeCopy(record->DepartureProcedureNames[kCDeparturePageSidsTransitionEntry].Text, "NONE",
                 sizeof(record->DepartureProcedureNames[kCDeparturePageSidsTransitionEntry].Text));
        SelectItem(kCDeparturePageSidsDepartureKind, kCDeparturePageSidsTransitionEntry, "NONE");
        selectedTransition = 0;
        GetSid(index, 0);
    }
    sidChanged = DiffersFromInserted(kInsertedSid, name.Get()) ? 1 : 0;
    return true;
}

void CDeparturePage::ShowTransitions()
{
    if (selectedSid < 0 || selectedSid >= procedureCount || procedures[selectedSid].TransitionCount < 2) {
        return;
    }
    const ProcedureListEntry& entry = procedures[selectedSid];
    for (int32_t t = 0; t < kShownTransitions && t < entry.TransitionCount; ++t) {
        const EntryText name(entry.Transitions[t].Name, kNameSize - 1);
        char text[kTextSize]{};
        SafeSprintf(text, sizeof(text), "%s%s", name.Get(), t == selectedTransition ? "" : "}");
        const uint8_t colour =
            IsSelectedName(kCDeparturePageSidsTransitionEntry, name.Get()) ? McduColourCode::Green : McduColourCode::Cyan;
        // Right-aligned on the arrow: a name of 5 characters starts at column 18 and ends at 22.
        // The chosen one loses its arrow but keeps its place.
        SendText(Item(text, colour, kCDeparturePageSidsLarge, kCDeparturePageSidsFirstListRow + t, kTransitionEnd - name.Length()));
    }
}

bool CDeparturePage::SelectTransition(int32_t key)
{
    if (noSids != 0 || selectedSid < 0 || selectedSid >= procedureCount) {
        return false;
    }
    const ProcedureListEntry& entry = procedures[selectedSid];
    const int32_t t = key - kLsk2R;
    if (t < 0 || t >= kShownTransitions || t >= entry.TransitionCount) {
        return false;
    }
    const EntryText listed(entry.Transitions[t].Name, kNameSize - 1);
    const char* const name = entry.TransitionCount == 1 ? "NONE" : listed.Get();
    SafeCopy(record->DepartureProcedureNames[kCDeparturePageSidsTransitionEntry].Text, name,
             sizeof(record->DepartureProcedureNames[kCDeparturePageSidsTransitionEntry].Text));
    SelectItem(kCDeparturePageSidsDepartureKind, kCDeparturePageSidsTransitionEntry, name);
    selectedTransition = t;
    GetSid(selectedSid, t);
    transitionChanged = DiffersFromInserted(kInsertedTransition, name) ? 1 : 0;
    return true;
}

bool CDeparturePage::GetSid(int32_t entry, int32_t transition)
{
    if (entry < 0) {
        LogText("CDeparturePage::GetSid -> Selection negative");
        return false;
    }
    if (entry >= procedureCount) {
        LogText("CDeparturePage::GetSid -> Selection over limits");
        return false;
    }
    if (transition < 0 || transition >= procedures[entry].TransitionCount || transition >= kMaxTransitions) {
        LogText("CDeparturePage::GetSid -> Trans selection over limits");
        return false;
    }
    if (routeManager == nullptr) {
        return false;
    }
    // The list entry and the procedure number are different indices: the entry and its transition
    // lead to the number, which picks both the SID to insert and the matching text in nameBuffers.
    // InsertTheSelection later uses that text as the route's label.
    const int32_t number = procedures[entry].Transitions[transition].Procedure;
    SetScreenByte(side, 1);
    const bool inserted = fltPlanAccess.InsertSid(number, *routeManager);
    SetScreenByte(side, 0);
    if (!inserted) {
        SendText(Item("  NO SID FILE AVAILABLE", McduColourCode::Red, kCDeparturePageSidsSmall, 1, 2, 1));
    }
    if (number >= 0 && number < kProcedures) {
        const EntryText name(nameBuffers[number], sizeof(record->SidProcedureName) - 1);
        SafeCopy(record->SidProcedureName, name.Get(), sizeof(record->SidProcedureName));
    }
    // Reached after a failed insertion too, so the temporary SID is closed in either case.
    routeManager->CloseTempSid();
    return inserted;
}

void CDeparturePage::ShowPrompts()
{
    const bool changed = runwayChanged != 0 || sidChanged != 0 || transitionChanged != 0;
    // The secondary plan gets the return prompt even after a change, as RunChosen inserts a
    // complete choice there without waiting for R6.
    if (secondaryPlan == 0 && changed) {
        ShowErasePrompt();
        ShowInsertPrompt();
        return;
    }
    ShowReturnPrompt();
    entryEnabled[kLsk6L] = 1;
}

void CDeparturePage::ShowEosid()
{
    // Both texts are fixed; nothing is looked up for them.
    SendText(Item("EOSID", McduColourCode::White, kCDeparturePageSidsSmall, kPromptRow, 9, 1));
    SendText(Item("NONE", McduColourCode::Yellow, kCDeparturePageSidsLarge, kPromptRow, 10));
}
