// The MCDU page base's SID/STAR selection helpers. The departure and arrival pages keep, in the
// data record, four selection entries per procedure kind (runway, spare, SID, transition; approach,
// via, STAR, transition) beside the flight plan's own procedure names. A name chosen on the page is
// temporary (yellow) until the procedure is inserted, then active (green). The levels give the
// hierarchy: choosing a runway or approach (level 0) clears everything below it, a SID, STAR or via
// (levels 1 and 3) clears the via and transition, a transition (level 4) clears nothing.
//
// Kinds and entries come from the pages; one outside its range does nothing. Names are stored in
// at most 7 characters and read bounded by their arrays, terminated or not.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <cstring>

namespace {

constexpr int32_t kLevels[CMcduBasePage::kSelectionEntries] = {0, 3, 1, 4};
// The entries whose names a procedure record holds, in its order: the runway or approach, the SID
// or STAR, the via (a spare on departure), the transition.
constexpr int32_t kRecordOrder[CMcduBasePage::kSelectionEntries] = {0, 2, 1, 3};
// CopySelectionNames takes the flight plan's names in this order.
constexpr int32_t kCopyOrder[CMcduBasePage::kSelectionEntries] = {2, 1, 0, 3};
constexpr int32_t kNameRow = 0;
constexpr uint8_t kCMcduBasePageSidStarLarge = 1;
constexpr int32_t kRightEdge = 24;
constexpr int32_t kEmptyNameColumn = 19;
constexpr int32_t kEndColumn = 11;

bool IsEntry(int32_t entry) { return entry >= 0 && entry < CMcduBasePage::kSelectionEntries; }

// The name cut to the 7 characters an entry stores.
EntryText StoredForm(const char* name) { return EntryText(name, CMcduBasePage::kSelectionNameLength); }

EntryText NameOf(const SelectionEntry& entry) { return EntryText(entry.Name, sizeof(entry.Name)); }

void StoreName(SelectionEntry& entry, const char* name)
{
    SafeCopy(entry.Name, StoredForm(name).Get(), sizeof(entry.Name));
}

void ClearEntry(SelectionEntry& entry)
{
    entry.Temporary = 0;
    entry.Active = 0;
    std::memset(entry.Name, 0, sizeof(entry.Name));
}

void ClearEntryOf(SelectionEntry* table, int32_t entry)
{
    if (table != nullptr) {
        ClearEntry(table[entry]);
    }
}

void Activate(SelectionEntry& entry, const char* name)
{
    StoreName(entry, name);
    entry.Active = 1;
    entry.Temporary = 0;
}

void SetName(SelectionEntry& entry, bool onlyIfTemporary, const char* name)
{
    if (!onlyIfTemporary) {
        entry.Temporary = 0;
        entry.Active = 0;
        StoreName(entry, name);
    } else if (entry.Temporary != 0) {
        Activate(entry, name);
    }
}

} // namespace

SelectionEntry* CMcduBasePage::SelectionTable(int32_t kind) const
{
    if (record == nullptr) {
        return nullptr;
    }
    switch (kind) {
    case 0: return record->ArrivalSelection;
    case 1: return record->DepartureSelection;
    case 2: return record->ThirdSelection;
    default: return nullptr;
    }
}

FmgsTextField* CMcduBasePage::SelectionNames(int32_t kind) const
{
    if (record == nullptr) {
        return nullptr;
    }
    switch (kind) {
    case 0: return record->ArrivalProcedureNames;
    case 1: return record->DepartureProcedureNames;
    case 2: return record->ThirdProcedureNames;
    default: return nullptr;
    }
}

SelectionEntry* CMcduBasePage::ChosenEntry(int32_t entry) const
{
    return chosenSelection != nullptr && IsEntry(entry) ? &chosenSelection[entry] : nullptr;
}

bool CMcduBasePage::SelectProcedureRecords(int32_t kind)
{
    SelectionEntry* const table = SelectionTable(kind);
    if (table == nullptr) {
        return false;
    }
    chosenSelection = table;
    return true;
}

void CMcduBasePage::InitSelectionLevels(int32_t kind)
{
    if (SelectionEntry* const table = SelectionTable(kind)) {
        for (int32_t i = 0; i < kSelectionEntries; ++i) {
            ClearEntry(table[i]);
            table[i].Level = kLevels[i];
        }
    }
}

void CMcduBasePage::SetSelectionName(bool onlyIfTemporary, int32_t entry, const char* name)
{
    if (SelectionEntry* const chosen = ChosenEntry(entry)) {
        SetName(*chosen, onlyIfTemporary, name);
    }
}

void CMcduBasePage::ClearSelectionEntry0(int32_t kind)
{
    ClearEntryOf(SelectionTable(kind), 0);
}

void CMcduBasePage::ClearSelectionEntry1(int32_t kind)
{
    ClearEntryOf(SelectionTable(kind), 1);
}

void CMcduBasePage::ClearSelectionEntry2(int32_t kind)
{
    ClearEntryOf(SelectionTable(kind), 2);
}

void CMcduBasePage::ClearSelectionEntry3(int32_t kind)
{
    ClearEntryOf(SelectionTable(kind), 3);
}

void CMcduBasePage::CopySelectionNames(int32_t kind)
{
    SelectionEntry* const table = SelectionTable(kind);
    const FmgsTextField* const names = SelectionNames(kind);
    if (table == nullptr || names == nullptr) {
        return;
    }
    for (const int32_t i : kCopyOrder) {
        const EntryText name(names[i].Text, sizeof(names[i].Text));
        SetName(table[i], true, name.Get());
    }
}

void CMcduBasePage::SelectItem(int32_t kind, int32_t entry, const char* name)
{
    SelectionEntry* const table = SelectionTable(kind);
    if (table == nullptr || !IsEntry(entry)) {
        return;
    }
    const EntryText wanted = StoredForm(name);
    if (IsEqualIgnoringSpaces(NameOf(table[entry]).Get(), wanted.Get())) {
        return;
    }
    switch (table[entry].Level) {
    case 0:
        ClearSelectionEntry2(kind);
        ClearSelectionEntry1(kind);
        ClearSelectionEntry3(kind);
        break;
    case 1:
    case 3:
        ClearSelectionEntry1(kind);
        ClearSelectionEntry3(kind);
        break;
    default: break;
    }
    SetName(table[entry], false, wanted.Get());
    table[entry].Temporary = 1;
}

void CMcduBasePage::LoadSelection(int32_t kind, const ProcedureSelectionRecord* procedures)
{
    SelectionEntry* const table = SelectionTable(kind);
    if (table == nullptr || procedures == nullptr || procedures->Inserted == 0) {
        return;
    }
    for (int32_t i = 0; i < kSelectionEntries; ++i) {
        const EntryText name(procedures->Names[i], sizeof(procedures->Names[i]));
        Activate(table[kRecordOrder[i]], name.Get());
    }
}

void CMcduBasePage::StoreSelection(int32_t kind, ProcedureSelectionRecord& procedures)
{
    const SelectionEntry* const table = SelectionTable(kind);
    if (table == nullptr) {
        return;
    }
    procedures.Inserted = 1;
    for (int32_t i = 0; i < kSelectionEntries; ++i) {
        // Seven characters, unterminated when full, as the block keeps them.
        const EntryText name(table[kRecordOrder[i]].Name, sizeof(procedures.Names[i]));
        std::memset(procedures.Names[i], 0, sizeof(procedures.Names[i]));
        std::memcpy(procedures.Names[i], name.Get(), static_cast<size_t>(name.Length()));
    }
}

void CMcduBasePage::SetActiveName(int32_t entry, const char* name)
{
    if (SelectionEntry* const chosen = ChosenEntry(entry)) {
        Activate(*chosen, name);
    }
}

bool CMcduBasePage::IsSelectedName(int32_t entry, const char* name) const
{
    const SelectionEntry* const chosen = ChosenEntry(entry);
    return chosen != nullptr && chosen->Active != 0 &&
           IsEqualIgnoringSpaces(NameOf(*chosen).Get(), StoredForm(name).Get());
}

uint8_t CMcduBasePage::GetSelectionColour(int32_t entry) const
{
    const SelectionEntry* const chosen = ChosenEntry(entry);
    if (chosen == nullptr) {
        return McduColourCode::Cyan;
    }
    if (chosen->Active != 0) {
        return McduColourCode::Green;
    }
    return chosen->Temporary != 0 ? McduColourCode::Yellow : McduColourCode::Cyan;
}

bool CMcduBasePage::ShowSelectionName(int32_t code, int32_t entry)
{
    const SelectionEntry* const chosen = ChosenEntry(entry);
    if (chosen == nullptr) {
        return false;
    }
    const EntryText name = NameOf(*chosen);
    const int32_t rightAligned = name.Length() == 0 ? kEmptyNameColumn : kRightEdge - name.Length();
    int32_t column = 23;
    switch (code) {
    case 100: column = 0; break;
    case 101: column = 11; break;
    case 102:
    case 104: column = rightAligned; break;
    case 103: column = 9; break;
    default: break;
    }
    const bool shown = chosen->Temporary != 0 || chosen->Active != 0;
    return SendText(Item(shown ? name.Get() : "----", GetSelectionColour(entry), kCMcduBasePageSidStarLarge, kNameRow, column));
}

bool CMcduBasePage::ShowEndOfList(int32_t row)
{
    return SendText(Item("END", McduColourCode::White, kCMcduBasePageSidStarLarge, row, kEndColumn));
}

void CMcduBasePage::DisableAllLskEntries()
{
    for (int32_t key = 1; key <= kLskCount; ++key) {
        entryEnabled[key] = 0;
    }
}
