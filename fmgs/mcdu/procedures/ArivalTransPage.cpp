// The transition page of the arrival.
#include "fmgs/mcdu/procedures/ArivalTransPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <iterator>

namespace {

// Shows the transitions of the chosen STAR beside the STAR list and puts the STAR with the picked
// transition into the temporary plan. ShowTransitions reports whether there was something to
// choose from; when there was not, the cycle tries the first transition by itself, once per entry.
// Both that path and the right-hand row keys end in SelectTransition, which records the name and
// index before it loads the procedure.
constexpr int32_t kArivalTransPageOwnId = 57;
constexpr int32_t kArivalTransPageSecOwnId = 97;
constexpr int32_t kArivalTransPageArrivalKind = 0;
constexpr int32_t kArivalTransPageTransitionItem = 3;
constexpr int32_t kTransitionEnd = 23;  // a transition ends in column 22, its arrow stands in 23
constexpr int32_t kNoTransColumn = 15;
constexpr uint8_t kArivalTransPageLarge = 1;
constexpr uint8_t kArivalTransPageSmallLine = 1;

} // namespace

ArivalTransPage::ArivalTransPage()
    : ArrivalTopPage("%Z% McduPages QX5124:01 ArivalTransPage.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5124:02 ArivalTransPage.h $Revision: 1.1 $")
{
    entryEnabled[kLsk5R] = 1;
    entryEnabled[kLsk6R] = 1;
}

uint32_t ArivalTransPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!HasPlan()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (StartCycle(kArivalTransPageOwnId, kArivalTransPageSecOwnId, true)) {
        // Armed on entry and dropped after one attempt, so the procedure file is not read again in
        // each cycle while the page stays open.
        autoInsert = 1;
    }
    ShowArrivalLabels();
    ShowArrivalTitle();
    ShowArrivalSelections();
    ShowTransSelection();
    SetUpScroll(k, 0, Shared().StarCount, kShownRows);
    ShowStars(record->FoundStarCount);
    const SelectionEntry& transition = record->ArrivalSelection[kArivalTransPageTransitionItem];
    // A transition that is already temporary or active is left alone on re-entry. With no STAR
    // chosen, SelectTransition(0) returns without changing anything.
    if (!ShowTransitions() && transition.Temporary == 0 && transition.Active == 0 && autoInsert != 0) {
        SelectTransition(0);
        autoInsert = 0;
    }
    // Drawn after the automatic selection, so that the prompts take account of a transition chosen
    // in this same cycle.
    ShowArrivalPrompts();
    if (keyReleased != 0 && k >= kLsk3R && k <= kLsk5R) {
        SelectTransition(k - kLsk3R);
    }
    SetScratchPad(scratchpadText);
    return EndCycle(k, HandleArrivalPromptKeys(k, static_cast<int32_t>(currentId)));
}

bool ArivalTransPage::ShowTransitions()
{
    SendText(Item(kStarHeader, McduColourCode::White, 0, kFirstListRow, 0, kArivalTransPageSmallLine));
    SendText(Item("TRANS", McduColourCode::White, 0, kFirstListRow, 19, kArivalTransPageSmallLine));
    const ProcedureListEntry* star = SelectedStar();
    // A single transition is not listed, since there is nothing to choose; the false result lets
    // Update insert it.
    if (star == nullptr || star->TransitionCount == 1) {
        return false;
    }
    SelectProcedureRecords(kArivalTransPageArrivalKind);
    const int32_t count = star->TransitionCount < 0 ? 0 : star->TransitionCount;
    const int32_t shown = count < kShownRows ? count : kShownRows;
    for (int32_t i = 0; i < shown; ++i) {
        const EntryText name(star->Transitions[i].Name, sizeof(star->Transitions[i].Name));
        const uint8_t colour = IsSelectedName(kArivalTransPageTransitionItem, name.Get()) ? McduColourCode::Green : McduColourCode::Cyan;
        const int32_t row = kFirstListRow + i;
        // Names are right-aligned against the arrow: five characters start in column 18 and end in
        // column 22.
        SendText(Item(name.Get(), colour, kArivalTransPageLarge, row, kTransitionEnd - name.Length()));
        if (i != Shared().SelectedTransition) {
            SendText(Item("}", colour, kArivalTransPageLarge, row, kTransitionEnd));
        }
    }
    if (count < kShownRows) {
        // Stands on the row after the last transition: with two transitions on rows 2 and 3 it
        // goes on row 4, with none on row 2.
        SendText(Item("NO TRANS}", McduColourCode::Cyan, kArivalTransPageLarge, kFirstListRow + count, kNoTransColumn));
    }
    return true;
}

void ArivalTransPage::SelectTransition(int32_t k)
{
    const ProcedureListEntry* star = SelectedStar();
    const int32_t count = star != nullptr ? star->TransitionCount : 0;
    // The index must lie within both the STAR's own count and the fixed array, so a key beside an
    // empty row does nothing.
    if (star == nullptr || k < 0 || k >= count || k >= static_cast<int32_t>(std::size(star->Transitions))) {
        return;
    }
    // A lone transition is shown as "NONE", but its procedure number is still the one inserted
    // below.
    const EntryText name(count == 1 ? "NONE" : star->Transitions[k].Name, sizeof(star->Transitions[k].Name));
    SetArrivalText(kArivalTransPageTransitionItem, name.Get());
    SelectItem(kArivalTransPageArrivalKind, kArivalTransPageTransitionItem, name.Get());
    Shared().SelectedTransition = k;
    InsertStarProcedure(star->Transitions[k].Procedure);
}
