#pragma once
// The lines of the SID, STAR and missed-approach files, as the procedure reader and the start-up
// check of those files both judge them. SID and STAR files begin with a title line (missed-approach
// files do not). A line holding "[" and "]" is a header, [AIRPORT/NAME/RUNWAY/TRANSITION] split at
// '/'. A leg line has 20 comma-separated fields (runs of commas count as one): 4 the fix, 5 and 6
// latitude and longitude, 8 the path terminator, 10 the magnetic course, 18 the altitude (feet, or
// "FL" and a level). A leg whose latitude and longitude both lie off the globe has no position of
// its own: a departure places some kinds of them (course or heading to an altitude, course to an
// intercept, heading to a manual termination, direct to a fix); an arrival drops them.
#include "base/text/QX_ErrorReport.h"
#include "navdata/CDataFileReader.h"

#include <cstdint>

namespace procedure_lines {

constexpr int32_t kMaxFields = 20;
constexpr int32_t kMinLegFields = 17;
constexpr int32_t kHeaderFields = 4;
constexpr int32_t kMinHeaderFields = 3;
// Inside these a coordinate is a position; outside them both coordinates together mean none.
constexpr double kPositionLatitude = 89.99;
constexpr double kPositionLongitude = 179.99;

// Splits the text in place at the separator, runs of it counting as one; at most limit fields.
int32_t SplitCollapsed(char* text, char separator, char** fields, int32_t limit);

// A line holding both "[" and "]".
bool IsHeaderLine(const char* line);

// The altitude of field 18 in feet: "FL" and a level in hundreds of feet, else feet.
double AltitudeFeet(const char* field);

enum class LegValues : uint8_t {
    Positioned,    // a fix on the globe
    Positionless,  // both coordinates off the globe: a point the procedure computes, or none
    OutOfRange,    // a data error: never a leg
};
// The values of a leg line of count fields (at least kMinLegFields): the fix ident printable, the
// coordinates finite and both on the globe or both off it, the course 0 to 360 degrees and the
// altitude within the procedure altitudes.
LegValues JudgeLeg(char* const* fields, int32_t count);

// A path terminator whose leg a departure places without a position of its own.
bool IsPlacedWithoutPosition(const char* terminator);

// One pass over a whole procedure file that keeps nothing: headers and legs that a read could use
// count as records, legs out of range, positionless arrival legs and lines that are neither count
// as skipped lines, and the counts are reported once (CDataFileReader::Report).
FileCheck CheckFile(const char* path, bool titleLine, bool arrival, QX_ErrorReport& report);

} // namespace procedure_lines
