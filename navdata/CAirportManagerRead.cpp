// The reading side of CAirportManager: the airport data file in its two line formats chosen by a
// version comment, the positionless airport list, and the leading comment lines.
#include "base/text/TextFunctions.h"
#include "navdata/CAirportManager.h"
#include "navdata/AirportTable.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"

#include <cstring>

namespace {
constexpr int32_t kIdentifierLength = 4;
constexpr int32_t kNameLength = 49;

// Fields of a record line: room for one more than any format accepts, so that a line with too
// many fields is told from one with just enough.
constexpr int kFieldCapacity = 8;

void StoreIdentifier(AirportRecord* record, const char* field)
{
    SafeCopy(record->Identifier, field, kIdentifierLength + 1);
}

void StoreName(AirportRecord* record, const char* text)
{
    SafeCopy(record->Name, text, kNameLength + 1);
}

// The record of both positioned formats: identifier, latitude, longitude and elevation from the
// first four fields, the transition altitude from the identifier's first two characters; false
// when the identifier, the position or the elevation is outside its range.
bool FillPositioned(AirportRecord* record, char** fields, double variation, const char* name)
{
    *record = AirportRecord{};
    StoreIdentifier(record, fields[0]);
    record->Latitude = navtext::ReadValue(fields[1]);
    record->Longitude = navtext::ReadValue(fields[2]);
    record->Elevation = navtext::ReadValue(fields[3]);
    record->MagneticVariation = variation;
    StoreName(record, name);
    record->TransitionAltitude = CAirportManager::GetTransitionAltitude(fields[0][0], fields[0][1]);
    return navrange::IsIdent(fields[0]) && navrange::IsPosition(record->Latitude, record->Longitude) &&
           navrange::IsElevationFeet(record->Elevation);
}
} // namespace

double CAirportManager::GetTransitionAltitude(char first, char second)
{
    switch (first) {
    case 'C': case 'K': case 'N': case 'P': case 'Q':
        return 5486.4;
    case 'D':
        return 1828.8;
    case 'E':
        switch (second) {
        case 'A': case 'B': case 'C': case 'E': case 'F':
            return 1371.6;
        case 'D':
            return 1524.0;
        case 'G':
            return 1828.8;
        case 'H':
            return 609.6;
        default:
            return 1371.2;
        }
    case 'F': case 'G': case 'H': case 'Y':
        return 1219.2;
    case 'L':
        return 1371.6;
    case 'M': case 'S':
        return 3657.6;
    case 'O': case 'R':
        return 2133.6;
    case 'T': case 'U': case 'V':
        return second == 'V' ? 3048.0 : 3657.6;
    default:
        return 914.4;
    }
}

bool CAirportManager::ParseAirportLineV1(char* line, AirportRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return false;
    }
    CutAtNewLine(line);
    char* fields[kFieldCapacity];
    if (Tokenise(line, "|", fields, kFieldCapacity) != 6) {
        return false;
    }
    return FillPositioned(record, fields, navtext::ReadNumber(fields[4]), fields[5]);
}

bool CAirportManager::ParseAirportLineV0(char* line, AirportRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return false;
    }
    char spaced[2 * kLineSize];
    navtext::SeparateMinusSigns(line, spaced, sizeof(spaced), navtext::MinusRule::FirstOnly);
    RemoveRepeatedChar(spaced, ' ');
    CutAtNewLine(spaced);
    // The name is the text after the first ';', kept before the fields are split out of place.
    const char* semicolon = strchr(spaced, ';');
    char name[kNameLength + 1] = {};
    if (semicolon != nullptr) {
        SafeCopy(name, semicolon + 1, sizeof(name));
    }
    char* fields[kFieldCapacity];
    if (Tokenise(spaced, " ", fields, kFieldCapacity) < 5) {
        return false;
    }
    return FillPositioned(record, fields, kNoVariation, name);
}

bool CAirportManager::ParseAirportListLine(char* line, AirportRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return false;
    }
    CutAtNewLine(line);
    char* fields[kFieldCapacity];
    if (Tokenise(line, "|", fields, 7) < 3) {
        return false;
    }
    *record = AirportRecord{};
    StoreIdentifier(record, fields[0]);
    record->Elevation = navtext::ReadValue(fields[1]);
    StoreName(record, fields[2]);
    record->MagneticVariation = kNoVariation;
    return navrange::IsIdent(fields[0]) && navrange::IsElevationFeet(record->Elevation);
}

void CAirportManager::ReadVersion(const char* line)
{
    if (versionSeen || line == nullptr || strstr(line, "$Version$") == nullptr) {
        return;
    }
    const char* equals = strchr(line, '=');
    if (equals == nullptr) {
        return;
    }
    versionSeen = true;
    // A number too large for an i32 is no format this reader knows.
    version = navtext::ReadWholeNumber(equals + 1, -1);
}

void CAirportManager::StoreRejectedLine(int32_t n, const char* text)
{
    if (n >= 0 && n < kMaxRejectedKept && text != nullptr) {
        SafeCopy(rejectedLines[n], text, kLineSize);
    }
}

const char* CAirportManager::GetRejectedLine(int32_t n) const
{
    return n >= 0 && n < rejectedCount && n < kMaxRejectedKept ? rejectedLines[n] : nullptr;
}

bool CAirportManager::IsTableFull()
{
    return navdata::Airports().table.IsFull();
}

int32_t CAirportManager::GetNumberOfDroppedLines()
{
    return navdata::Airports().table.GetDropped();
}

void CAirportManager::HandleRecordLine(CDataFileReader& reader, char* line, LineParser parser)
{
    char asRead[kLineSize];
    SafeCopy(asRead, line, sizeof(asRead));
    AirportRecord record;
    if (parser(line, &record)) {
        navdata::Airports().table.Append(record);
        reader.CountRecord();
        return;
    }
    reader.CountSkipped();
    StoreRejectedLine(rejectedCount, asRead);
    if (rejectedCount < INT32_MAX) {
        ++rejectedCount;
    }
}

bool CAirportManager::ReadRecords(const char* path, bool withVersions, LineParser listParser)
{
    CDataFileReader reader;
    if (!reader.Open(path, *this)) {
        return false;
    }
    char line[kLineSize];
    reader.ReadLine(line);
    while (reader.ReadLine(line)) {
        if (line[0] == ';') {
            if (withVersions) {
                ReadVersion(line);
            }
            continue;
        }
        if (!withVersions) {
            HandleRecordLine(reader, line, listParser);
        } else if (version == 0) {
            HandleRecordLine(reader, line, ParseAirportLineV0);
        } else if (version == 1) {
            HandleRecordLine(reader, line, ParseAirportLineV1);
        } else {
            reader.CountSkipped();
        }
    }
    reader.Report();
    return true;
}

bool CAirportManager::ReadDataBase(const char* path)
{
    navdata::AirportState& state = navdata::Airports();
    if (state.loaded) {
        return true;
    }
    if (!ReadAirportFile(path)) {
        SetError("AirportManager::ReadDataBase", "Unable to read Airport file");
        return false;
    }
    state.loaded = true;
    return true;
}

bool CAirportManager::ReadAirportFile(const char* path)
{
    versionSeen = false;
    version = 0;
    if (navdata::Airports().loaded) {
        return true;
    }
    return ReadRecords(path, true, nullptr);
}

bool CAirportManager::ReadAirportListFile(const char* path)
{
    rejectedCount = 0;
    memset(rejectedLines, 0, sizeof(rejectedLines));
    return ReadRecords(path, false, ParseAirportListLine);
}

int32_t CAirportManager::ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength)
{
    if (navdata::Airports().loaded) {
        return 0;
    }
    return CDataFileReader::ReadLeadingComments(path, *this, buffer, maximumLines, lineLength);
}
