// The MCDU page base's screen writers: text items into the label and data lines of the side's
// screen block, the title and arrows, the fixed label tables and the field fillers.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <cstdarg>
#include <cstring>

namespace {

// Turns text items into character and attribute cells of the side's screen block. Label senders
// and field fillers build an item's text and pass it to SendText, which refuses the whole text if
// its row or columns are out of range. Titles go through WriteTitle instead, which cuts at the
// edges. Both obtain the block from WritableScreen and leave the attribute they used in
// currentAttribute. Only the cells a text covers are overwritten, so a shorter text leaves the
// tail of a longer one unless the line is blanked first.
constexpr const char* kSendText = "CMcduBasePage::SendText";
constexpr int32_t kLastColumn = kMcduColumns - 1;  // the terminator cell of every line

// Stops counting at kMcduColumns, so an overlong text yields that value, which SendText refuses at
// any column from 0 up.
int32_t TextLength(const char* text)
{
    return static_cast<int32_t>(strnlen(text, kMcduColumns));
}

// The printf formats of SendDecimalOrBoxes by width 1..5 and decimals 0..5, then "more".
const char* const kDecimalFormats[5][7] = {
    {"%1.0f", "%1.1f", "%1.0f", "%1.0f", "%1.0f", "%1.0f", "%1.0f"},
    {"%2.0f", "%2.1f", "%2.2f", "%2.2f", "%2.2f", "%2.2f", "%2.2f"},
    {"%3.0f", "%3.1f", "%3.2f", "%3.3f", "%3.3f", "%3.3f", "%3.3f"},
    {"%4.0f", "%4.1f", "%4.2f", "%4.3f", "%4.4f", "%4.4f", "%4.4f"},
    {"%5.0f", "%5.1f", "%5.2f", "%5.3f", "%5.4f", "%5.5f", "%5.4f"},
};

// Index 0 is the seven-digit format, used for every width that has no entry of its own.
const char* const kIntegerFormats[7] = {"%7d", "%1d", "%2d", "%3d", "%4d", "%5d", "%6d"};

// A value that is no number prints as "nan" or "inf" (page texts are upper case): the field then
// shows its empty form, dashes in every printed cell but the blanks and separators.
void DashNonFiniteField(char* text)
{
    // The test is on the printed text, so one bad value dashes the whole field: "  inf/5.0"
    // becomes "  ---/---". Blanks and the slash stay, which keeps the layout.
    if (std::strstr(text, "nan") == nullptr && std::strstr(text, "inf") == nullptr) {
        return;
    }
    for (char* c = text; *c != '\0'; ++c) {
        if (*c != ' ' && *c != '/') {
            *c = '-';
        }
    }
}

} // namespace

McduTextItem CMcduBasePage::Item(const char* text, uint8_t colour, uint8_t large, int32_t row, int32_t column,
                                 uint8_t smallLine)
{
    McduTextItem item{};
    SafeCopy(item.Text, text, sizeof(item.Text));
    item.Colour = colour;
    item.Large = large;
    item.Row = row;
    item.Column = column;
    item.SmallLine = smallLine;
    return item;
}

bool CMcduBasePage::SendFormatted(McduTextItem& item, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    SafeVsprintf(item.Text, sizeof(item.Text), format, args);
    va_end(args);
    DashNonFiniteField(item.Text);
    return SendText(item);
}

// Zeroes characters and attributes alike, but leaves ScrollArrows as it is. A missing block is
// passed over without the error that WritableScreen reports.
void CMcduBasePage::ClearScreen()
{
    McduScreenBlock* const screen = ScreenBlock();
    if (screen == nullptr) {
        return;
    }
    std::memset(screen->Title, 0, sizeof(screen->Title));
    std::memset(screen->LargeRows, 0, sizeof(screen->LargeRows));
    std::memset(screen->SmallRows, 0, sizeof(screen->SmallRows));
}

// A null result has already been reported, so callers just return false. The error carries
// SendText's name even when a title or arrow writer asked.
McduScreenBlock* CMcduBasePage::WritableScreen()
{
    if (sharedRecord == nullptr) {
        errorReport.SetError(kSendText, "Shared Memory Not Yet Set");
        return nullptr;
    }
    McduScreenBlock* const screen = ScreenBlock();
    if (screen == nullptr) {
        errorReport.SetErrorValue(kSendText, "Side has no screen block", side);
    }
    return screen;
}

bool CMcduBasePage::SendText(const McduTextItem& item)
{
    McduScreenBlock* const screen = WritableScreen();
    if (screen == nullptr) {
        return false;
    }
    // Set before the range checks, so a refused text still changes currentAttribute.
    currentAttribute = static_cast<uint8_t>(item.Colour + (item.Large != 0 ? McduAttribute::Large : 0));
    const int32_t n = TextLength(item.Text);
    // The sum is widened to 64 bits so that a huge column cannot overflow. The last cell is kept
    // for the terminator: five characters at column 19 end at 24 and pass, six reach 25 and are
    // refused.
    if (static_cast<int64_t>(item.Column) + n >= kMcduColumns) {
        errorReport.SetError(kSendText, "String too Far over to right");
        return false;
    }
    if (item.Column < 0) {
        errorReport.SetError(kSendText, "String starts past left side");
        return false;
    }
    if (item.Row > kMcduRows - 1) {
        errorReport.SetErrorValue(kSendText, "Invalid Row", item.Row);
        return false;
    }
    if (item.Row < 0) {
        errorReport.SetErrorValue(kSendText, "Negative Row", item.Row);
        return false;
    }
    McduCell* const line = item.SmallLine != 0 ? screen->SmallRows[item.Row] : screen->LargeRows[item.Row];
    for (int32_t i = 0; i < n; ++i) {
        line[item.Column + i].Character = static_cast<uint8_t>(item.Text[i]);
        line[item.Column + i].Attribute = currentAttribute;
    }
    // Both lines of the row are terminated, whichever one was written, even when the text is
    // empty.
    screen->LargeRows[item.Row][kLastColumn].Character = 0;
    screen->SmallRows[item.Row][kLastColumn].Character = 0;
    return true;
}

bool CMcduBasePage::WriteTitle(int32_t column, const McduTextItem& item, uint8_t attribute, bool clear)
{
    McduScreenBlock* const screen = WritableScreen();
    if (screen == nullptr) {
        return false;
    }
    currentAttribute = attribute;
    const int32_t n = TextLength(item.Text);
    if (clear) {
        for (McduCell& cell : screen->Title) {
            cell.Character = ' ';
            cell.Attribute = attribute;
        }
    }
    // Only the title's 25 cells: a text that runs past them is cut, one left of them starts cut.
    for (int32_t i = 0; i < n; ++i) {
        // Each cell is checked by itself, so a text at column -2 loses its first two characters
        // and the rest still appears.
        const int64_t at = static_cast<int64_t>(column) + i;
        if (at >= 0 && at < kMcduColumns) {
            screen->Title[at].Character = static_cast<uint8_t>(item.Text[i]);
            screen->Title[at].Attribute = attribute;
        }
    }
    // Has to come after the fill and the text, since both can write into the last cell.
    if (clear) {
        screen->Title[kLastColumn].Character = 0;
    }
    return true;
}

bool CMcduBasePage::SendTitle(const McduTextItem& item)
{
    const int32_t n = TextLength(item.Text);
    // Centres on column 12: nine characters start at 12 - 4 = 8 and end at 16. The length is at
    // most 25, so the start is never negative.
    return WriteTitle(12 - n / 2, item, static_cast<uint8_t>(item.Colour + McduAttribute::Title), true);
}

bool CMcduBasePage::SendTitleAt(int32_t column, const McduTextItem& item)
{
    return WriteTitle(column, item, static_cast<uint8_t>(item.Colour + McduAttribute::Title), true);
}

bool CMcduBasePage::AddToTitle(const McduTextItem& item)
{
    // The only title writer that honours the item's Large flag. It overlays its text on the title
    // already there.
    const uint8_t attribute =
        static_cast<uint8_t>(item.Colour + McduAttribute::Title + (item.Large != 0 ? McduAttribute::Large : 0));
    return WriteTitle(item.Column, item, attribute, false);
}

// The page arrow sits in title cell 23, so it must be sent after SendTitle or SendTitleAt, which
// blank the whole title. A true result means that cell was written; codes 2 and 3 only raise the
// scroll arrow flag.
bool CMcduBasePage::SendPageArrow(int32_t code, uint8_t colour)
{
    McduScreenBlock* const screen = WritableScreen();
    if (screen == nullptr) {
        return false;
    }
    if (code == 0 || code == 1) {
        McduCell& cell = screen->Title[23];
        cell.Character = code == 0 ? '{' : '}';
        cell.Attribute = static_cast<uint8_t>(colour + McduAttribute::Title);
        return true;
    }
    if (code == 2 || code == 3) {
        screen->ScrollArrows = 1;
    }
    return false;
}

// The line choice also sets the size: the small line gets small characters, the data line large
// ones.
bool CMcduBasePage::SendLabel(int32_t row, uint8_t smallLine, const char* text, uint8_t colour)
{
    return SendText(Item(text, colour, smallLine != 0 ? 0 : 1, row, 0, smallLine != 0 ? 1 : 0));
}

bool CMcduBasePage::SendLabels(const char (&table)[kLskCount][kTextSize], uint8_t colour)
{
    return SendLabelsTwoColours(table, colour, colour);
}

bool CMcduBasePage::SendLabelsTwoColours(const char (&table)[kLskCount][kTextSize], uint8_t labelColour,
                                         uint8_t dataColour)
{
    bool all = true;
    for (int32_t row = 0; row < kMcduRows; ++row) {
        // The call stands before "&& all" so that it runs even after an earlier failure; the other
        // way round, one bad label would stop all later ones. The table alternates label and data
        // lines: row 3 uses entries 6 and 7.
        all = SendLabel(row, 1, table[2 * row], labelColour) && all;
        all = SendLabel(row, 0, table[2 * row + 1], dataColour) && all;
    }
    return all;
}

bool CMcduBasePage::SendBlankLabels()
{
    // The blanks have to span the full 24 columns, because SendText leaves cells beyond its text
    // untouched.
    static const char kBlankLines[kLskCount][kTextSize] = {
        "                        ", "                        ", "                        ", "                        ",
        "                        ", "                        ", "                        ", "                        ",
        "                        ", "                        ", "                        ", "                        ",
    };
    return SendLabels(kBlankLines, McduColourCode::White);
}

bool CMcduBasePage::SendGreenText(int32_t row, int32_t column, const char* text)
{
    return SendText(Item(text, McduColourCode::Green, 1, row, column));
}

// ---- Field fillers ----

bool CMcduBasePage::SendBoxes(McduTextItem& item, int32_t width)
{
    // Zeroing first supplies the terminator after the fill. The width is not checked here; the
    // callers limit it to 0..kMcduShownColumns.
    std::memset(item.Text, 0, sizeof(item.Text));
    std::memset(item.Text, item.Dashes != 0 ? '-' : '@', static_cast<size_t>(width));
    return SendText(item);
}

bool CMcduBasePage::SendTextEntry(FmgsTextField* field, McduTextItem& item, const char* defaultText)
{
    if (field == nullptr) {
        return false;
    }
    if (field->Entered != 0 && field->Text[0] != '\0') {
        SafeCopy(item.Text, field->Text, sizeof(item.Text));
        return SendText(item);
    }
    SafeCopy(item.Text, defaultText, sizeof(item.Text));
    const bool sent = SendText(item);
    // An entered field with empty text counts as a deletion: the default is shown, the entry is
    // withdrawn and flagged as changed, and the result is false even though the default may have
    // been sent.
    if (field->Entered != 0) {
        if (defaultText != nullptr && strnlen(defaultText, kMcduColumns) < kMcduColumns) {
            field->Entered = 0;
            field->Changed = 1;
        }
        return false;
    }
    return sent;
}

bool CMcduBasePage::SendTextOrBoxes(FmgsTextField* field, McduTextItem& item, int32_t width)
{
    if (field == nullptr || width < 0 || width > kMcduShownColumns) {
        return false;
    }
    if (field->Entered != 0) {
        if (field->Text[0] != '\0') {
            std::memset(item.Text, 0, sizeof(item.Text));
            // Text longer than the width is cut: width 4 shows "ABCDE" as "ABCD".
            std::memcpy(item.Text, field->Text, strnlen(field->Text, static_cast<size_t>(width)));
            return SendText(item);
        }
        // Forces boxes over dashes for a deleted entry. The item is the caller's, so the cleared
        // flag remains after the return.
        item.Dashes = 0;
        SendBoxes(item, width);
        field->Entered = 0;
        field->Changed = 1;
        return false;
    }
    return SendBoxes(item, width);
}

bool CMcduBasePage::SendIntegerOrBoxes(FmgsNumericField* field, McduTextItem& item, int32_t width)
{
    if (field == nullptr || width < 0 || width > kMcduShownColumns) {
        return false;
    }
    if (field->Entered != 0) {
        // The width is a minimum for printf: 12345 at width 4 still prints five characters.
        return SendFormatted(item, kIntegerFormats[width <= 6 ? width : 0], field->IntValue);
    }
    return SendBoxes(item, width);
}

bool CMcduBasePage::SendDecimalOrBoxes(FmgsNumericField* field, McduTextItem& item, int32_t width, int32_t decimals)
{
    if (field == nullptr || width < 0 || width > kMcduShownColumns) {
        return false;
    }
    if (field->Entered == 0) {
        return SendBoxes(item, width);
    }
    // The format table has rows for widths 1 to 5 only; an entered value of another width shows a
    // single dash.
    if (width < 1 || width > 5) {
        SafeCopy(item.Text, "-", sizeof(item.Text));
        return SendText(item);
    }
    // Negative decimals use the first column and more than five the last. The width counts the
    // point and is a minimum, so 12.34 at width 3 with one decimal prints "12.3".
    const int32_t column = decimals < 0 ? 0 : (decimals > 5 ? 6 : decimals);
    return SendFormatted(item, kDecimalFormats[width - 1][column], field->RealValue);
}
