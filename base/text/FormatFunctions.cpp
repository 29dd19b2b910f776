#include "base/text/TextFunctions.h"

#include "base/numerics/AngleConstants.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {

constexpr double kSecondsPerUnit = 3600.0; // arc seconds per degree, seconds per hour

void ClearText(char* destination, int32_t size)
{
    SafeCopy(destination, "", size);
}

// False, and the destination cleared, for a value that is not a number.
bool IsNumberElseClear(char* destination, int32_t size, double value)
{
    if (std::isnan(value)) {
        ClearText(destination, size);
        return false;
    }
    return true;
}

// 'N'/'S' on axis 0, 'E'/'W' on axis 1, other on any other axis.
char Hemisphere(double value, int axis, char other)
{
    switch (axis) {
    case 0:
        return value >= 0.0 ? 'N' : 'S';
    case 1:
        return value >= 0.0 ? 'E' : 'W';
    default:
        return other;
    }
}

// Degrees, minutes and tenths of a minute of a latitude or longitude, each truncated, with no
// rounding and no carry.
struct LatLongParts {
    int degrees;
    int minutes;
    int tenths;
    char hemisphere;
};

// False, and the destination cleared, for a value beyond +-360 degrees, not a number, or an axis
// other than 0 and 1.
bool SplitLatLong(char* destination, int32_t size, double value, int axis, LatLongParts& parts)
{
    if (!(value >= -360.0 && value <= 360.0) || (axis != 0 && axis != 1)) {
        ClearText(destination, size);
        return false;
    }
    const double magnitude = std::fabs(value);
    parts.degrees = plat::SaturateToInt(magnitude);
    const double minutes = (magnitude - parts.degrees) * 60.0;
    parts.minutes = plat::SaturateToInt(minutes);
    parts.tenths = plat::SaturateToInt((minutes - parts.minutes) * 10.0);
    parts.hemisphere = Hemisphere(value, axis, '\0');
    return true;
}

// "%c%03d:%02d:%02d" of a value in degrees: seconds rounded to the nearest whole second without
// carry into the minutes.
void FormatDms(char* destination, int32_t size, double degrees, char hemisphere)
{
    if (!IsNumberElseClear(destination, size, degrees)) {
        return;
    }
    const double magnitude = std::fabs(degrees);
    const int whole = plat::SaturateToInt(magnitude);
    const double minutes = (magnitude - whole) * 60.0;
    const int wholeMinutes = plat::SaturateToInt(minutes);
    const int seconds = plat::SaturateToInt((minutes - wholeMinutes) * 60.0 + 0.5);
    SafeSprintf(destination, size, "%c%03d:%02d:%02d", hemisphere, whole, wholeMinutes, seconds);
}

// A value in seconds as whole degrees (or hours) and whole minutes, both truncated toward zero,
// with the seconds left after the whole units and after the minutes.
struct Sexagesimal {
    int whole;
    double rest;
    int minutes;
    double seconds;
};

Sexagesimal SplitSeconds(double value)
{
    Sexagesimal s{};
    s.whole = plat::SaturateToInt(value / kSecondsPerUnit);
    s.rest = value - s.whole * kSecondsPerUnit;
    s.minutes = plat::SaturateToInt(s.rest / 60.0);
    s.seconds = s.rest - s.minutes * 60.0;
    return s;
}

} // namespace

const char* FormatFixed(double value, int decimals)
{
    static char buffer[256];
    SafeSprintf(buffer, sizeof(buffer), "% 10.*f", decimals >= 0 && decimals <= 4 ? decimals : 5, value);
    return buffer;
}

void FormatLatLong(char* destination, double degrees, int axis)
{
    LatLongParts p{};
    if (SplitLatLong(destination, kLatLongTextSize, degrees, axis, p)) {
        SafeSprintf(destination, kLatLongTextSize, axis == 0 ? "%02d%02d.%1d%c" : "%03d%02d.%1d%c", p.degrees,
                    p.minutes, p.tenths, p.hemisphere);
    }
}

void FormatLatLongDegreeSign(char* destination, int32_t size, double degrees, int axis)
{
    LatLongParts p{};
    if (SplitLatLong(destination, size, degrees, axis, p)) {
        SafeSprintf(destination, size, axis == 0 ? "%02d%c%02d.%1d%c" : "%03d%c%02d.%1d%c", p.degrees, '^',
                    p.minutes, p.tenths, p.hemisphere);
    }
}

void FormatLatLongDegrees(char* destination, double degrees, int axis)
{
    LatLongParts p{};
    if (SplitLatLong(destination, kLatLongTextSize, degrees, axis, p)) {
        SafeSprintf(destination, kLatLongTextSize, axis == 0 ? "%02d%c" : "%03d%c", p.degrees, p.hemisphere);
    }
}

void FormatLatLongPrefix(char* destination, double degrees, bool latitude)
{
    LatLongParts p{};
    if (SplitLatLong(destination, kLatLongTextSize, degrees, latitude ? 0 : 1, p)) {
        SafeSprintf(destination, kLatLongTextSize, latitude ? "%c%02d%02d.%1d" : "%c%03d%02d.%1d", p.hemisphere,
                    p.degrees, p.minutes, p.tenths);
    }
}

void FormatDegreesDms(char* destination, int32_t size, double degrees, int axis)
{
    FormatDms(destination, size, degrees, Hemisphere(degrees, axis, '?'));
}

void FormatRadiansDms(char* destination, int32_t size, double radians, int axis)
{
    FormatDegreesDms(destination, size, radians * kRadiansToDegrees, axis);
}

void FormatArcSecondsDms(char* destination, int32_t size, double arcSeconds, int axis)
{
    const double degrees = arcSeconds / kSecondsPerUnit;
    FormatDms(destination, size, degrees, Hemisphere(degrees, axis, '\0'));
}

void FormatArcSecondsDmsLatFlag(char* destination, int32_t size, double arcSeconds, int code)
{
    FormatArcSecondsDms(destination, size, arcSeconds, code == 1 ? 0 : code == 0 ? 1 : 2);
}

void FormatSignedDms(char* destination, int32_t size, double arcSeconds)
{
    if (IsNumberElseClear(destination, size, arcSeconds)) {
        const Sexagesimal s = SplitSeconds(std::fabs(arcSeconds));
        SafeSprintf(destination, size, "%c%03d:%02d:%02d", arcSeconds >= 0.0 ? '+' : '-', s.whole, s.minutes,
                    plat::SaturateToInt(s.seconds));
    }
}

void FormatSecondsHms(char* destination, int32_t size, double seconds)
{
    if (IsNumberElseClear(destination, size, seconds)) {
        const Sexagesimal s = SplitSeconds(seconds);
        SafeSprintf(destination, size, "% 5d:% 2d:% 2.5f", s.whole, s.minutes, s.seconds);
    }
}

void FormatDegreesMinutes(char* destination, int32_t size, double arcSeconds)
{
    if (IsNumberElseClear(destination, size, arcSeconds)) {
        const Sexagesimal s = SplitSeconds(arcSeconds);
        SafeSprintf(destination, size, "%+4d:%05.3f", s.whole, std::fabs(s.rest) / 60.0);
    }
}

void FormatUtcTime(char* destination, int64_t secondsSince1970)
{
    if (secondsSince1970 < 0) {
        SafeCopy(destination, "xx:xx", kUtcTimeTextSize);
        return;
    }
    SafeSprintf(destination, kUtcTimeTextSize, "%02d:%02d", static_cast<int>(secondsSince1970 / 3600 % 24),
                static_cast<int>(secondsSince1970 / 60 % 60));
}
