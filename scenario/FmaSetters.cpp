/*
 * Edits one annunciator block in place through chained calls: the setters return the same object,
 * and those that take a text pass it through Put before storing its attributes.
 */
#include "scenario/FmaSetters.h"

#include <cstring>

namespace {
template <size_t N>
void Put(char (&field)[N], const char* text)
{
    // Clearing the whole field first removes the tail of a longer earlier text and supplies the
    // terminator, since at most N - 1 characters follow. A null text blanks the field.
    memset(field, 0, N);
    if (text != nullptr) {
        strncpy(field, text, N - 1);
    }
}
} // namespace

FmaSetters& FmaSetters::Show(bool shown)
{
    b.Show = shown ? 1 : 0;
    return *this;
}

FmaSetters& FmaSetters::Cell(int column, int row, const char* text, uint16_t attributes)
{
    if (column < 1 || column > 5 || row < 1 || row > 3) {
        return *this;
    }
    FmaCell& cell = b.Cells[column - 1][row - 1];
    Put(cell.Text, text);
    cell.Attributes = attributes;
    return *this;
}

FmaSetters& FmaSetters::FirstSpan(const char* text, uint16_t attributes)
{
    Put(b.FirstSpan, text);
    b.FirstSpanAttributes = attributes;
    return *this;
}

FmaSetters& FmaSetters::SecondSpan(const char* text, uint16_t attributes)
{
    Put(b.SecondSpan, text);
    b.SecondSpanAttributes = attributes;
    return *this;
}

FmaSetters& FmaSetters::Message(const char* text, uint16_t attributes)
{
    Put(b.Message, text);
    b.MessageAttributes = attributes;
    return *this;
}
