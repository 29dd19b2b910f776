// The reading side of CRunwayManager: the comma-separated runway data file.
#include "base/text/TextFunctions.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataRanges.h"
#include "navdata/NavDataText.h"
#include "navdata/CRunwayManager.h"
#include "navdata/RunwayTable.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kCRunwayManagerReadRequiredFields = 10;
}

// Checks the field count first, then the identifiers, and the numeric ranges last. The line is cut
// up in the process. A false return may leave the record zeroed or holding the refused values, so
// use it only on true.
bool CRunwayManager::ParseRunwayLine(char* line, RunwayRecord* record)
{
    if (line == nullptr || record == nullptr) {
        return false;
    }
    CutAtNewLine(line);
    char* fields[kCRunwayManagerReadRequiredFields + 1];
    if (Tokenise(line, ",", fields, kCRunwayManagerReadRequiredFields + 1) < kCRunwayManagerReadRequiredFields) {
        return false;
    }
    *record = RunwayRecord{};
    const char* airport = RemoveSpaces(fields[0]);
    const char* designator = RemoveSpaces(fields[1]);
    const char* ils = RemoveSpaces(fields[2]);
    // An empty ILS field is accepted, since a runway may have no ILS; one that holds text must
    // pass as an identifier.
    if (!navrange::IsIdent(airport) || !navrange::IsRunwayDesignator(designator) ||
        (ils[0] != '\0' && !navrange::IsIdent(ils))) {
        return false;
    }
    SafeCopy(record->AirportIdentifier, airport, sizeof(record->AirportIdentifier));
    SafeCopy(record->Designator, designator, sizeof(record->Designator));
    SafeCopy(record->IlsIdentifier, ils, sizeof(record->IlsIdentifier));
    record->Length = navtext::ReadNumber(fields[3]);
    record->IlsFrequency = navtext::ReadValue(fields[4]);
    record->Course = navtext::ReadNumber(fields[5]);
    record->Latitude = navtext::ReadValue(fields[6]);
    record->Longitude = navtext::ReadValue(fields[7]);
    record->Elevation = navtext::ReadValue(fields[8]);
    record->TenthValue = navtext::ReadNumber(fields[9]);
    // A course outside the circle keeps the line: such a runway is held and answers as invalid
    // (the reader counts it among the bad lines).
    return navrange::IsRunwayLengthMetres(record->Length) && navrange::IsIlsFrequency(record->IlsFrequency) &&
           navrange::IsPosition(record->Latitude, record->Longitude) && navrange::IsElevationMetres(record->Elevation);
}

// Sets the loaded flag that turns later reads into an immediate true. ReadRunwayFile does not set
// it, so calling that directly twice appends the same runways twice.
bool CRunwayManager::ReadDataBase(const char* path)
{
    if (!ReadRunwayFile(path)) {
        // The reason is held in a string of its own before SetError records a new error on the
        // same object.
        const std::string reason = GetFullError();
        SetError("CNavAidManager::ReadDataBase", reason.c_str());
        return false;
    }
    navdata::Runways().loaded = true;
    return true;
}

bool CRunwayManager::ReadRunwayFile(const char* path)
{
    // Cleared even when the table is already loaded, whereas badLineCount keeps adding up over the
    // object's life.
    lastBadLine[0] = '\0';
    if (navdata::Runways().loaded) {
        return true;
    }
    CDataFileReader reader;
    if (!reader.Open(path, *this)) {
        return false;
    }
    char line[kLineSize];
    int32_t invalidCourses = 0;
    char lastInvalidCourse[kLineSize] = "";
    // The first line is dropped unparsed, so it never becomes a runway or a bad line.
    reader.ReadLine(line);
    while (reader.ReadLine(line)) {
        if (line[0] == ';') {
            continue;
        }
        // ParseRunwayLine cuts the line into fields in place, so the text to report must be copied
        // beforehand.
        char asRead[kLineSize];
        SafeCopy(asRead, line, sizeof(asRead));
        RunwayRecord record;
        const bool parsed = ParseRunwayLine(line, &record);
        if (parsed) {
            // A full table refuses the runway and counts it as dropped, yet the reader still
            // counts a record. The reader's total can therefore exceed GetNumberOfRunways.
            navdata::Runways().table.Append(record);
            reader.CountRecord();
        } else {
            reader.CountSkipped();
        }
        // A runway kept with a course outside the circle is a bad line all the same.
        const bool invalidCourse = parsed && !navrange::IsCourse(record.Course);
        // A line with course 400 counts both as a record and as a bad line, so the two totals may
        // add up to more than the lines parsed.
        if (!parsed || invalidCourse) {
            SafeCopy(lastBadLine, asRead, sizeof(lastBadLine));
            ++badLineCount;
        }
        if (invalidCourse) {
            SafeCopy(lastInvalidCourse, asRead, sizeof(lastInvalidCourse));
            ++invalidCourses;
        }
    }
    reader.Report();
    if (invalidCourses > 0) {
        fprintf(stderr, "%s: %d runways kept with a course outside 0 to 360, which answer as invalid (the last: %s)\n",
                reader.GetPath(), invalidCourses, lastInvalidCourse);
    }
    reader.Close();
    return true;
}
