#include "navdata/ProcedureLines.h"

#include "base/text/ValueConversion.h"
#include "navdata/NavDataRanges.h"

#include <cmath>
#include <cstring>

namespace procedure_lines {

int32_t SplitCollapsed(char* text, char separator, char** fields, int32_t limit)
{
    int32_t count = 0;
    char* p = text;
    while (*p != '\0' && count < limit) {
        while (*p == separator) {
            *p++ = '\0';
        }
        if (*p == '\0') {
            break;
        }
        fields[count++] = p;
        while (*p != '\0' && *p != separator) {
            ++p;
        }
    }
    // A last field ends at the next separator.
    if (count == limit && *p != '\0') {
        *p = '\0';
    }
    return count;
}

bool IsHeaderLine(const char* line)
{
    return std::strchr(line, '[') != nullptr && std::strchr(line, ']') != nullptr;
}

double AltitudeFeet(const char* field)
{
    return std::strncmp(field, "FL", 2) == 0 ? ValueToInt32(field + 2) * 100.0 : ValueToInt32(field);
}

LegValues JudgeLeg(char* const* fields, int32_t count)
{
    if (count < kMinLegFields || !navrange::IsIdent(fields[3])) {
        return LegValues::OutOfRange;
    }
    const double latitude = ValueToDouble(fields[4]);
    const double longitude = ValueToDouble(fields[5]);
    const double course = ValueToDouble(fields[9]);
    // The altitude is read as the reader reads it, but from the number as written, so that one
    // beyond the 32-bit range is not taken for the largest altitude it saturates to.
    const char* altitude = count > 17 ? fields[17] : "0";
    const double writtenAltitude = std::strncmp(altitude, "FL", 2) == 0 ? ValueToDouble(altitude + 2) * 100.0
                                                                        : ValueToDouble(altitude);
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(course) || !navrange::IsCourse(course)
        || !std::isfinite(writtenAltitude) || !navrange::IsProcedureAltitudeFeet(writtenAltitude)) {
        return LegValues::OutOfRange;
    }
    const bool onLatitude = std::fabs(latitude) <= kPositionLatitude;
    const bool onLongitude = std::fabs(longitude) <= kPositionLongitude;
    if (onLatitude != onLongitude) {
        return LegValues::OutOfRange;
    }
    return onLatitude ? LegValues::Positioned : LegValues::Positionless;
}

bool IsPlacedWithoutPosition(const char* terminator)
{
    for (const char* kind : {"DF", "CA", "VA", "CI", "VM"}) {
        if (std::strcmp(terminator, kind) == 0) {
            return true;
        }
    }
    return false;
}

FileCheck CheckFile(const char* path, bool titleLine, bool arrival, QX_ErrorReport& report)
{
    CDataFileReader reader;
    if (!reader.Open(path, report)) {
        return FileCheck::NotOpened;
    }
    char line[CDataFileReader::kLineSize];
    if (titleLine) {
        reader.ReadLine(line);
    }
    while (reader.ReadLine(line)) {
        // A line shorter than two characters ends a procedure's legs: no data, no error.
        if (std::strlen(line) < 2) {
            continue;
        }
        if (IsHeaderLine(line)) {
            char* header[kHeaderFields];
            if (SplitCollapsed(line, '/', header, kHeaderFields) >= kMinHeaderFields) {
                reader.CountRecord();
            } else {
                reader.CountSkipped();
            }
            continue;
        }
        char* fields[kMaxFields];
        const int32_t count = SplitCollapsed(line, ',', fields, kMaxFields);
        const LegValues values = JudgeLeg(fields, count);
        if (values == LegValues::Positioned
            || (values == LegValues::Positionless && !arrival && IsPlacedWithoutPosition(fields[7]))) {
            reader.CountRecord();
        } else {
            reader.CountSkipped();
        }
    }
    return reader.Report() ? FileCheck::Readable : FileCheck::Unreadable;
}

} // namespace procedure_lines
