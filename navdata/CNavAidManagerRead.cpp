// The reading side of CNavAidManager: the VOR and NDB station files and their AIRAC comment.
#include "base/text/TextFunctions.h"
#include "navdata/CDataFileReader.h"
#include "navdata/CNavAidManager.h"
#include "navdata/NavAidTable.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int kRequiredFields = 4;
constexpr int32_t kNameLength = 25;
constexpr int32_t kIdentifierLength = 4;
constexpr int32_t kPathSize = 1100;
const char kNoAiracCycle[] = "0010";

} // namespace

StationLineResult CNavAidManager::ParseStationLine(char* line, NavAidStationRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return StationLineResult::TooFewFields;
    }
    CutAtNewLine(line);
    *record = NavAidStationRecord{};
    const char* semicolon = strchr(line, ';');
    if (semicolon != nullptr) {
        SafeCopy(record->Name, semicolon + 1, kNameLength + 1);
    }
    // A sign glued to the number before it starts a field of its own; blanks and '|' both
    // separate fields, in any mix.
    char spaced[2 * kLineSize];
    navtext::SeparateMinusSigns(line, spaced, sizeof(spaced), navtext::MinusRule::Every);
    char* fields[kRequiredFields + 1];
    if (Tokenise(spaced, " |", fields, kRequiredFields + 1) < kRequiredFields) {
        return StationLineResult::TooFewFields;
    }
    SafeCopy(record->Identifier, fields[0], kIdentifierLength + 1);
    record->Latitude = navtext::ReadValue(fields[1]);
    record->Longitude = navtext::ReadValue(fields[2]);
    record->Frequency = navtext::ReadValue(fields[3]);
    const bool known = navrange::IsIdent(fields[0]) &&
                       (navrange::IsVorFrequency(record->Frequency) || navrange::IsNdbFrequency(record->Frequency));
    return known && navrange::IsPosition(record->Latitude, record->Longitude) ? StationLineResult::Accepted
                                                                             : StationLineResult::OutOfRange;
}

void CNavAidManager::ReadAiracLine(const char* line)
{
    navdata::NavAidState& state = navdata::NavAids();
    if (state.airacRead || line == nullptr || strstr(line, ";AIRAC") == nullptr) {
        return;
    }
    const char* colon = strchr(line, ':');
    if (colon == nullptr) {
        return;
    }
    // The cycle runs from after the ':' to the character before the blank that precedes the
    // '(' of "(valid from ...)"; without a '(' after the ':' it runs to the end of the line.
    const char* start = colon + 1;
    const char* paren = strchr(start, '(');
    const char* end = paren != nullptr ? (paren > start ? paren - 1 : start) : start + strlen(start);
    char cycle[kAiracSize] = {};
    const auto length = static_cast<size_t>(end - start);
    memcpy(cycle, start, length < sizeof(cycle) - 1 ? length : sizeof(cycle) - 1);
    CutAtNewLine(cycle);
    SafeCopy(state.airacCycle, cycle, sizeof(state.airacCycle));
    state.airacRead = true;
}

const char* CNavAidManager::GetAiracCycle()
{
    const navdata::NavAidState& state = navdata::NavAids();
    return state.airacRead ? state.airacCycle : kNoAiracCycle;
}

bool CNavAidManager::ReadNavAidFile(const char* path, int32_t type)
{
    navdata::NavAidState& state = navdata::NavAids();
    if (state.isSorted) {
        return true;
    }
    CDataFileReader reader;
    if (!reader.Open(path, *this)) {
        return false;
    }
    char line[kLineSize];
    reader.ReadLine(line);
    int32_t taken = 0;
    while (reader.ReadLine(line)) {
        if (line[0] == ';') {
            ReadAiracLine(line);
            continue;
        }
        NavAidStationRecord station;
        if (ParseStationLine(line, &station) != StationLineResult::Accepted ||
            !(type == kVor ? navrange::IsVorFrequency(station.Frequency) : navrange::IsNdbFrequency(station.Frequency))) {
            ++badLineCount;
            reader.CountSkipped();
            continue;
        }
        reader.CountRecord();
        station.Type = type;
        if (state.read.Append(station)) {
            ++taken;
        }
    }
    reader.Report();
    if (type == kVor) {
        vorCount += taken;
    } else if (type == kNdb) {
        ndbCount += taken;
    }
    return true;
}

void CNavAidManager::ReportUnopened(const char* path)
{
    // The error texts name the station kind only; standard error names the file and the reason.
    char reason[kPathSize];
    SafeCopy(reason, GetFullError().c_str(), sizeof(reason));
    // Named as the counts of an opened file are: the path looked for, with '/' between its parts.
    char looked[kPathSize];
    if (!plat::ResolvePath(path, looked, sizeof(looked))) {
        SafeCopy(looked, path, sizeof(looked));
    }
    fprintf(stderr, "%s: the station file does not open: %s\n", looked, ReplaceChar(reason, '\n', ' '));
}

bool CNavAidManager::ReadDataBase(const char* folder)
{
    if (IsSorted()) {
        return true;
    }
    const char* base = folder != nullptr ? folder : "";
    char path[kPathSize];
    if (SafeSprintf(path, sizeof(path), "%s/qztvor.dat", base) < 0 || !ReadNavAidFile(path, kVor)) {
        ReportUnopened(path);
        SetError("CNavAidManager::ReadDataBase", "Unable to read VOR file");
        return false;
    }
    if (SafeSprintf(path, sizeof(path), "%s/qztndb.dat", base) < 0 || !ReadNavAidFile(path, kNdb)) {
        ReportUnopened(path);
        // A failed load keeps nothing, so that a later load does not read the VOR file twice.
        navdata::NavAids().read.Clear();
        vorCount = 0;
        SetError("CNavAidManager::ReadDataBase", "Unable to read NDB file");
        return false;
    }
    SortByLatitude();
    return true;
}

int32_t CNavAidManager::ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength)
{
    return IsSorted() ? 0 : CDataFileReader::ReadLeadingComments(path, *this, buffer, maximumLines, lineLength);
}
