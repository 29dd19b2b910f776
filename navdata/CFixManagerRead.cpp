// The reading side of CFixManager: the '|'-separated fix data file and its blank-separated variant.
#include "base/text/TextFunctions.h"
#include "navdata/CDataFileReader.h"
#include "navdata/CFixManager.h"
#include "navdata/FixTable.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"

#include <cstring>

namespace {
constexpr int kRequiredFields = 3;
constexpr int32_t kCFixManagerReadIdentifierLength = 9;

FixLineResult FillRecord(char** fields, FixRecord* record)
{
    *record = FixRecord{};
    // Cut to nine characters and a terminator. The record was zeroed just before, which the
    // whole-field compare in FindFixes relies on.
    SafeCopy(record->Identifier, RemoveSpaces(fields[0]), kCFixManagerReadIdentifierLength + 1);
    record->Latitude = navtext::ReadValue(fields[1]);
    record->Longitude = navtext::ReadValue(fields[2]);
    // The identifier is judged from the field itself, not from the cut copy. A rejected record is
    // already filled, so callers must go by the result.
    const bool inRange = navrange::IsIdent(RemoveSpaces(fields[0])) &&
                         navrange::IsPosition(record->Latitude, record->Longitude);
    return inRange ? FixLineResult::Accepted : FixLineResult::Rejected;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

FixLineResult CFixManager::ParseFixLine(char* line, FixRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return FixLineResult::Rejected;
    }
    CutAtNewLine(line);
    char* fields[kRequiredFields + 1];
    // Only a shortfall rejects the line; the array has room for one field more than is needed.
    if (Tokenise(line, "|", fields, kRequiredFields + 1) < kRequiredFields) {
        return FixLineResult::Rejected;
    }
    return FillRecord(fields, record);
}

FixLineResult CFixManager::ParseFixLineBlank(char* line, FixRecord* record)
{
    if (line == nullptr || record == nullptr || line[0] == ';') {
        return FixLineResult::Ignored;
    }
    // Twice the line size is enough even if each of 255 characters gained a blank: 510 characters
    // and the terminator.
    char spaced[2 * kLineSize];
    navtext::SeparateMinusSigns(line, spaced, sizeof(spaced), navtext::MinusRule::FirstOnly);
    CutAtNewLine(spaced);
    char* fields[kRequiredFields + 1];
    const int count = Tokenise(spaced, " ", fields, kRequiredFields + 1);
    // Tested before the field count, so a short line named after a position is passed over instead
    // of counted as rejected.
    if (fields[0] != nullptr && IsLatLongName(fields[0])) {
        return FixLineResult::Ignored;
    }
    if (count < kRequiredFields) {
        return FixLineResult::Rejected;
    }
    return FillRecord(fields, record);
}

bool CFixManager::IsLatLongName(const char* text)
{
    if (text == nullptr || strlen(text) < 5) {
        return false;
    }
    // Only the first five characters decide, so 51N20X passes as well as 51N20. The length test
    // above also keeps strchr from matching a terminator.
    return IsDigit(text[0]) && IsDigit(text[1]) && strchr("NSEW", text[2]) != nullptr && IsDigit(text[3]) &&
           IsDigit(text[4]);
}

bool CFixManager::ReadFixDataBase(const char* path)
{
    // Once a table is loaded the path is not looked at; ClearTable has to come first for another
    // file to be read.
    return IsLoaded() || ReadFixFile(path);
}

bool CFixManager::ReadFixFile(const char* path)
{
    return IsLoaded() || ReadWith(path, ParseFixLine);
}

bool CFixManager::ReadFixFileBlank(const char* path)
{
    return IsLoaded() || ReadWith(path, ParseFixLineBlank);
}

bool CFixManager::ReadWith(const char* path, LineParser parser)
{
    CDataFileReader reader;
    if (!reader.Open(path, *this)) {
        return false;
    }
    navdata::FixState& state = navdata::Fixes();
    char line[kLineSize];
    // The first line is read and dropped whatever it holds, so the first fix can only come from
    // the second line.
    reader.ReadLine(line);
    state.table.Clear();
    rejectedCount = 0;
    while (reader.ReadLine(line)) {
        FixRecord record;
        const FixLineResult result = parser(line, &record);
        // Append must succeed before the mask is written, because the new record's index is the
        // count less one.
        if (result == FixLineResult::Accepted && state.table.Append(record)) {
            state.masks[state.table.GetCount() - 1] = navdata::CharacterMask(record.Identifier);
        } else if (result == FixLineResult::Rejected) {
            ++rejectedCount;
            reader.CountSkipped();
        }
        // The tally covers every well-formed line, including one the full table did not take, so
        // it can exceed the number of fixes stored.
        if (result == FixLineResult::Accepted) {
            reader.CountRecord();
        }
    }
    reader.Report();
    // A file without a usable fix leaves the flag false, so a later call reads again, although
    // this one still returns true.
    state.loaded = state.table.GetCount() > 0;
    SetLatitudeBands();
    return true;
}

int32_t CFixManager::ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength)
{
    return IsLoaded() ? 0 : CDataFileReader::ReadLeadingComments(path, *this, buffer, maximumLines, lineLength);
}
