// The ALTERNATE page's screen parts of the alternate list: title, prompts, the alternate in use,
// the OTHER ALTN line and the NO ALTN line.
#include "fmgs/mcdu/fplan/CAlternatePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <cstring>

namespace {

constexpr int32_t kDistanceColumn = 19;
// From this distance (NM) on the distance starts one column further left.
constexpr int16_t kLongDistance = 1001;

} // namespace

void CAlternatePage::ShowTitle()
{
    if (record == nullptr) {
        return;
    }
    SendTitleAt(2, Item("ALTERNATES", McduColourCode::White, 1, 0, 0));
    // The destination is named only once a city pair is entered. The columns leave one blank
    // between the two parts: FOR takes 13 to 15 and the ident starts at 17.
    if (CityPairEntered(*record) != 0) {
        AddToTitle(Item("FOR", McduColourCode::White, 0, 0, 13));
        const EntryText from(record->AlternateFromIdent, sizeof(record->AlternateFromIdent));
        AddToTitle(Item(from.Get(), McduColourCode::Green, 1, 0, 17));
    }
}

// A status other than the three named ones, such as the 0 of a zeroed record, shows neither
// prompt.
void CAlternatePage::ShowPrompts()
{
    if (record == nullptr) {
        return;
    }
    if (record->AlternateStatus == kNoAlternate || record->AlternateStatus == kInserted) {
        ShowReturnPrompt();
    } else if (record->AlternateStatus == kTemporary) {
        ShowEraseInsert();
    }
}

void CAlternatePage::ShowAlternateIdent()
{
    if (record == nullptr) {
        return;
    }
    const uint8_t colour = record->AlternateStatus == kTemporary ? McduColourCode::Yellow : McduColourCode::Green;
    SendText(Item(EntryText(record->AlternateIdent, sizeof(record->AlternateIdent)).Get(), colour, 1, 0, 0));
}

// The line is built by reusing one item with a new column for each value. A track of 45, 4200 kg
// and 120 NM give 045^, 4.2 and 120.
void CAlternatePage::ShowOtherAltn()
{
    if (record == nullptr) {
        return;
    }
    const int32_t row = IsLongList() ? 3 : 2;
    SendText(Item("OTHER ALTN", McduColourCode::White, 0, row, 8, 1));
    const AlternateEntry& other = record->AlternateList[kOtherAlternate];
    if (other.AirportIndex < 0) {
        SendText(Item("[   ]", McduColourCode::Cyan, 1, row, 0));
        return;
    }
    McduTextItem item = Item("", McduColourCode::Green, 1, row, 0);
    const EntryText ident(other.Ident, sizeof(other.Ident));
    // The two blanks take the place of the arrow, so the ident stays in the same columns when the
    // entry is the selected one.
    SendFormatted(item, other.Selectable != 0 ? "<-%s" : "  %s", ident.Get());
    item.Column = 8;
    SendFormatted(item, "%03d%c", other.Track, '^');
    item.Column = 12;
    SendFormatted(item, "%4.1f", other.ExtraFuel / 1000.0);
    item.Column = other.Distance >= kLongDistance ? kDistanceColumn - 1 : kDistanceColumn;
    SendFormatted(item, "%03d", other.Distance);
    // Past column 23 (a distance of four digits) the text output refuses the unit.
    const int32_t length = static_cast<int32_t>(strnlen(item.Text, sizeof(item.Text)));
    SendText(Item("NM", McduColourCode::Green, 0, row, kDistanceColumn + length));
}

// Drawing this row also changes state. It opens or closes the gate that SelectNoAltn tests, and
// with no alternate it writes NONE into the record and clears AlternateInserted, so leaving the
// call out would affect more than the display.
void CAlternatePage::ShowNoAltn()
{
    if (record == nullptr) {
        return;
    }
    // Rows count from 0, so row 3 belongs to 4L and row 4 to 5L, the keys SelectNoAltn accepts.
    const int32_t row = IsLongList() ? 4 : 3;
    if (record->AlternateStatus == kNoAlternate) {
        SafeCopy(record->AlternateIdent, "NONE", sizeof(record->AlternateIdent));
        SendText(Item(" NO ALTN", McduColourCode::Green, 1, row, 0));
        noAltnSelectable = 0;
        record->AlternateInserted = 0;
    } else {
        SendText(Item("<-NO ALTN", McduColourCode::Green, 1, row, 0));
        noAltnSelectable = 1;
    }
}
