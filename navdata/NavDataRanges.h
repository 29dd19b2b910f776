#pragma once
// The ranges a value of a navigation data line must lie in to be data. A line with a value
// outside them is a data error: the readers skip it and count it as a skipped line, so it never
// becomes a runway, station, fix or airway point.
#include <cstdint>

namespace navrange {

// Degrees, north and east positive.
inline bool IsLatitude(double value) { return value >= -90.0 && value <= 90.0; }
inline bool IsLongitude(double value) { return value >= -180.0 && value <= 180.0; }
inline bool IsPosition(double latitude, double longitude) { return IsLatitude(latitude) && IsLongitude(longitude); }

// Elevations: below the Dead Sea shore to above the highest airfield, in feet and in metres.
inline bool IsElevationFeet(double value) { return value >= -1500.0 && value <= 20000.0; }
inline bool IsElevationMetres(double value) { return value >= -460.0 && value <= 6100.0; }

// Station frequencies: VOR 108 to 118 MHz, NDB 190 to 1750 kHz; an ILS 108 to 112 MHz, or 0 for a
// runway without one.
inline bool IsVorFrequency(double value) { return value >= 108.0 && value <= 118.0; }
inline bool IsNdbFrequency(double value) { return value >= 190.0 && value <= 1750.0; }
inline bool IsIlsFrequency(double value) { return value == 0.0 || (value >= 108.0 && value <= 112.0); }

// A runway length in metres: longer than nothing and no longer than 6000 m (the longest paved
// runway, at Qamdo Bamda, is 5500 m).
inline bool IsRunwayLengthMetres(double value) { return value > 0.0 && value <= 6000.0; }

// A course or heading in degrees.
inline bool IsCourse(double value) { return value >= 0.0 && value <= 360.0; }

// A procedure altitude in feet: from below sea level up to FL600.
inline bool IsProcedureAltitudeFeet(double value) { return value >= -1500.0 && value <= 60000.0; }

// An identifier: printable characters, at least one of them a letter or a digit (the readers cut
// a longer one to their field).
inline bool IsIdent(const char* text)
{
    bool named = false;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (*c < ' ' || *c > '~') {
            return false;
        }
        named = named || (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9');
    }
    return named;
}

// A runway designator: 01 to 36 (or 1 to 9), optionally followed by L, C or R.
inline bool IsRunwayDesignator(const char* text)
{
    if (text == nullptr || text[0] < '0' || text[0] > '9') {
        return false;
    }
    int32_t number = text[0] - '0';
    int32_t at = 1;
    if (text[1] >= '0' && text[1] <= '9') {
        number = number * 10 + (text[1] - '0');
        at = 2;
    }
    if (number < 1 || number > 36) {
        return false;
    }
    if (text[at] == 'L' || text[at] == 'C' || text[at] == 'R') {
        ++at;
    }
    return text[at] == '\0';
}

} // namespace navrange
