/*
 * Checks the exact text that the number, angle and time formatters produce, mostly from tables of
 * input and expected output. FormatFixed returns its text, while the others write into a caller's
 * buffer, which is filled with '#' first so that a missing terminator or a write too far shows up.
 * Besides ordinary values the tables cover rounding against truncation, NaN, out-of-range angles,
 * unknown axis numbers and values too long for the buffer.
 */
#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Calls a formatter into a 32-byte buffer of '#' and returns the text.
template <typename Format>
std::string Text(Format format)
{
    char buffer[32];
    memset(buffer, '#', sizeof(buffer));
    format(buffer);
    // The bounded length keeps this inside the buffer even if a formatter wrote no terminator; the
    // text would then be 32 characters long.
    return std::string(buffer, strnlen(buffer, sizeof(buffer)));
}

} // namespace

TEST(FormatFixed, TenWideWithTheDecimalsAsked)
{
    // Ten places are a minimum: 12345678.9 with 3 decimals takes 13, still with one leading blank.
    // Decimal counts of 9 and -1 both give five decimals, and 2.5 with none is a tie that goes to
    // the even digit, 2.
    const std::tuple<double, int, const char*> cases[] = {
        {3.14159, 2, "      3.14"},  {2.5, 0, "         2"},     {-1.0, 4, "   -1.0000"},
        {1.0, 9, "   1.00000"},    {1.0, -1, "   1.00000"},     {12345678.9, 3, " 12345678.900"},
        {kNaN, 2, "       nan"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_STREQ(FormatFixed(value, decimals), expected) << value << " " << decimals;
    }
    // 1e300 has 301 digits: cut to the 255 characters of the buffer.
    EXPECT_EQ(strlen(FormatFixed(1e300, 4)), 255u);
}

TEST(FormatLatLong, TruncatedDegreesMinutesTenths)
{
    // Axis 0 gives N or S with at least two degree digits, axis 1 gives E or W with three. Tenths
    // are truncated: 51.4775 is 51 degrees and 0.4775 * 60 = 28.65 minutes, written as 28.6.
    // Angles up to 360 either way are accepted on both axes; beyond that, for NaN or for another
    // axis, the text is empty.
    const std::tuple<double, int, const char*> cases[] = {
        {51.5, 0, "5130.0N"},   {-0.25, 1, "00015.0W"}, {-33.95, 0, "3357.0S"}, {51.4775, 0, "5128.6N"},
        {360.0, 1, "36000.0E"}, {-360.0, 0, "36000.0S"}, {400.0, 0, ""},        {-360.5, 1, ""},
        {kNaN, 0, ""},          {10.0, 2, ""},
    };
    for (const auto& [degrees, axis, expected] : cases) {
        SCOPED_TRACE(std::to_string(degrees) + " axis " + std::to_string(axis));
        char buffer[12];
        memset(buffer, '#', sizeof(buffer));
        FormatLatLong(buffer, degrees, axis);
        EXPECT_STREQ(buffer, expected);
        // Exactly 10 bytes, zero-filled after the text.
        EXPECT_EQ(std::string(buffer + strlen(buffer), 10 - strlen(buffer)), std::string(10 - strlen(buffer), '\0'));
        // Byte 10 is the first one past the field and must keep its filler.
        EXPECT_EQ(buffer[10], '#');
    }
}

TEST(FormatLatLong, Variants)
{
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegreeSign(b, 16, 51.5, 0); }), "51^30.0N");
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegreeSign(b, 16, -0.25, 1); }), "000^15.0W");
    // A size of 5 leaves room for four characters, so the text is cut in the middle of the
    // minutes.
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegreeSign(b, 5, 51.5, 0); }), "51^3");
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegreeSign(b, 16, 400.0, 0); }), "");
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegrees(b, 51.5, 0); }), "51N");
    EXPECT_EQ(Text([](char* b) { FormatLatLongDegrees(b, -0.25, 1); }), "000W");
    // The last argument is true for latitude here, whereas the axis number is 0 for latitude.
    EXPECT_EQ(Text([](char* b) { FormatLatLongPrefix(b, 51.5, true); }), "N5130.0");
    EXPECT_EQ(Text([](char* b) { FormatLatLongPrefix(b, -0.25, false); }), "W00015.0");
    EXPECT_EQ(Text([](char* b) { FormatLatLongPrefix(b, kNaN, false); }), "");
}

TEST(FormatDms, DegreesMinutesRoundedSeconds)
{
    struct Case {
        const char* name;
        void (*format)(char*);
        const char* expected;
    };
    // Seconds are rounded after the minutes are split off: 10.99999 degrees leave 59.9994 minutes
    // and 59.964 seconds, which print as 60. The signed form truncates instead, so -3661.9 ends in
    // 01. Arc seconds divide by 3600, making 37800 equal to 10.5 degrees. An unknown axis gives
    // '?' for degrees but an empty text for arc seconds.
    const Case cases[] = {
        {"60 seconds without carry", [](char* b) { FormatDegreesDms(b, 11, 10.99999, 0); }, "N010:59:60"},
        {"west", [](char* b) { FormatDegreesDms(b, 11, -45.5, 1); }, "W045:30:00"},
        {"other axis", [](char* b) { FormatDegreesDms(b, 11, 1.5, 2); }, "?001:30:00"},
        {"radians", [](char* b) { FormatRadiansDms(b, 11, -1.5707963267948966, 0); }, "S090:00:00"},
        {"arc seconds", [](char* b) { FormatArcSecondsDms(b, 11, 37800.0, 1); }, "E010:30:00"},
        {"arc seconds other axis", [](char* b) { FormatArcSecondsDms(b, 11, 37800.0, 2); }, ""},
        {"flag 1 latitude", [](char* b) { FormatArcSecondsDmsLatFlag(b, 11, -37800.0, 1); }, "S010:30:00"},
        {"flag 0 longitude", [](char* b) { FormatArcSecondsDmsLatFlag(b, 11, 37800.0, 0); }, "E010:30:00"},
        {"flag other", [](char* b) { FormatArcSecondsDmsLatFlag(b, 11, 37800.0, 5); }, ""},
        {"signed", [](char* b) { FormatSignedDms(b, 11, 3661.0); }, "+001:01:01"},
        {"signed negative", [](char* b) { FormatSignedDms(b, 11, -3661.9); }, "-001:01:01"},
        {"signed zero", [](char* b) { FormatSignedDms(b, 11, 0.0); }, "+000:00:00"},
        {"hms", [](char* b) { FormatSecondsHms(b, 32, 3661.5); }, "    1: 1: 1.50000"},
        {"hms long", [](char* b) { FormatSecondsHms(b, 32, 45296.25); }, "   12: 34: 56.25000"},
        {"degrees minutes", [](char* b) { FormatDegreesMinutes(b, 16, 37800.0); }, " +10:30.000"},
        {"degrees minutes negative", [](char* b) { FormatDegreesMinutes(b, 16, -36330.0); }, " -10:5.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.format), c.expected);
    }
}

TEST(FormatDms, HugeValuesAreCutAndNaNIsEmpty)
{
    // Each length is the given size less one for the terminator. Infinity is cut like any other
    // long value, and only NaN gives an empty text.
    EXPECT_EQ(Text([](char* b) { FormatDegreesDms(b, 11, 1e300, 0); }).size(), 10u);
    EXPECT_EQ(Text([](char* b) { FormatDegreesDms(b, 11, -HUGE_VAL, 1); }).size(), 10u);
    EXPECT_EQ(Text([](char* b) { FormatSignedDms(b, 11, 1e300); }).size(), 10u);
    EXPECT_EQ(Text([](char* b) { FormatSecondsHms(b, 32, 1e300); }).size(), 31u);
    EXPECT_EQ(Text([](char* b) { FormatDegreesMinutes(b, 16, -1e300); }).size(), 15u);
    EXPECT_EQ(Text([](char* b) { FormatDegreesDms(b, 11, kNaN, 0); }), "");
    EXPECT_EQ(Text([](char* b) { FormatArcSecondsDms(b, 11, kNaN, 0); }), "");
    EXPECT_EQ(Text([](char* b) { FormatSignedDms(b, 11, kNaN); }), "");
    EXPECT_EQ(Text([](char* b) { FormatSecondsHms(b, 32, kNaN); }), "");
    EXPECT_EQ(Text([](char* b) { FormatDegreesMinutes(b, 16, kNaN); }), "");
}

TEST(FormatUtcTime, HoursAndMinutes)
{
    // Seconds are dropped, not rounded: 86399 is 23:59:59, and 1700000000 leaves 80000 seconds of
    // its day, 22:13:20. A negative time gives the placeholder.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"}, {86399, "23:59"}, {1700000000, "22:13"}, {-1, "xx:xx"},
    };
    for (const auto& [time, expected] : cases) {
        char buffer[8];
        memset(buffer, '#', sizeof(buffer));
        FormatUtcTime(buffer, time);
        EXPECT_STREQ(buffer, expected) << time;
        // Five characters and the terminator fill bytes 0 to 5, so byte 6 must be untouched.
        EXPECT_EQ(buffer[6], '#');
    }
}
