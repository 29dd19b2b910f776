// The MCDU page base's route summary lines: a company-route summary text split into lines of four
// right-aligned fields, and the lines written to the screen; and the ident copy. The summary text
// comes from outside files, so every copy is bounded by its target.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {

constexpr int32_t kSummaryTextLength = 2047;
constexpr int32_t kSummaryFields = 200;
constexpr int32_t kFieldsPerLine = 4;
constexpr size_t kFieldWidth = 6;
constexpr int32_t kIdentLength = 9;

} // namespace

void CMcduBasePage::SplitSummaryLines(const char* text)
{
    summaryCount = 0;
    std::memset(summaryLines, 0, sizeof(summaryLines));
    if (text == nullptr) {
        return;
    }
    char work[kSummaryTextLength + 1]{};
    SafeCopy(work, text, sizeof(work));
    work[std::strcspn(work, "\r\n")] = '\0';
    char* fields[kSummaryFields]{};
    const int count = SplitAtChar(work, "|", fields, kSummaryFields - 1);
    if (count < 1) {
        return;
    }
    // A leading "name=" is dropped from the first field.
    if (char* equals = std::strchr(fields[0], '=')) {
        fields[0] = equals + 1;
    }
    int32_t lines = (count + kFieldsPerLine - 1) / kFieldsPerLine;
    lines = lines > kSummaryLineCount ? kSummaryLineCount : lines;
    for (int32_t line = 0; line < lines; ++line) {
        char* target = summaryLines[line];
        for (int32_t f = line * kFieldsPerLine; f < (line + 1) * kFieldsPerLine && f < count; ++f) {
            const int32_t used = static_cast<int32_t>(std::strlen(target));
            // Six columns a field, right-aligned; a field that fills its six (or more) is set
            // off from the one before by a blank, or the two would read as one.
            char piece[kSummaryTextLength + 8];
            const bool separate = used > 0 && std::strlen(fields[f]) >= kFieldWidth;
            SafeSprintf(piece, sizeof(piece), separate ? " %6s" : "%6s", fields[f]);
            SafeCopy(target + used, piece, kSummaryLineSize - used);
        }
    }
    summaryCount = lines;
}

void CMcduBasePage::ShowSummaryLines(int32_t first, int32_t end, int32_t line)
{
    if (first < 0 || first > end || end >= kScrollLines || line < 0 || line >= summaryCount) {
        return;
    }
    for (int32_t row = first; row < end; ++row) {
        if (line < summaryCount) {
            SendText(Item(summaryLines[line], McduColourCode::Green, 0, row, 0, 0));
        }
        ++line;
        if (row < kScrollLines - 1) {
            if (line < summaryCount) {
                SendText(Item(summaryLines[line], McduColourCode::Green, 0, row + 1, 0, 1));
            }
            ++line;
        }
    }
}

void CMcduBasePage::CopyIdent(char* ident, int32_t size, const char* text)
{
    if (ident == nullptr || size < 1) {
        return;
    }
    ident[0] = '\0';
    SafeCopy(ident, text, size < kIdentLength + 1 ? size : kIdentLength + 1);
}
