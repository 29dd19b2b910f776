/*
 * Feeds single text lines to the static airport parsers and compares the resulting record field by
 * field, without any file or airport table. Two small helpers run the line formats 1 and 0 and
 * hand back the verdict together with the record; the list format is called directly. The tests
 * fix how fields are counted, how odd numbers are treated, where texts are cut and which
 * transition altitude an identifier gets. Elevations stay as written in the line, while transition
 * altitudes come out in metres.
 */
#include "navdata/CAirportManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

struct Parsed {
    bool accepted;
    AirportRecord record;
};

// The text is taken by value because the parser wants a writable character buffer, which a literal
// can't give. The record starts zeroed, so a field the parser leaves alone reads as zero.
Parsed ParseV1(std::string text)
{
    Parsed parsed{};
    parsed.accepted = CAirportManager::ParseAirportLineV1(text.data(), &parsed.record);
    return parsed;
}

Parsed ParseV0(std::string text)
{
    Parsed parsed{};
    parsed.accepted = CAirportManager::ParseAirportLineV0(text.data(), &parsed.record);
    return parsed;
}

TEST(AirportLine, FormatOneLineGivesEveryField)
{
    // The second line shows that two separators in a row count as one and that the line end
    // doesn't get into the name. The altitude isn't in the line: it follows from the letters EG,
    // 1828.8 m being 6000 ft.
    for (const char* line : {"EGLL|51.4775|-0.4614|83|-2.5|LONDON HEATHROW",
                             "EGLL||51.4775|-0.4614|83|-2.5|LONDON HEATHROW\n"}) {
        const Parsed p = ParseV1(line);
        ASSERT_TRUE(p.accepted) << line;
        EXPECT_STREQ(p.record.Identifier, "EGLL");
        EXPECT_DOUBLE_EQ(p.record.Latitude, 51.4775);
        EXPECT_DOUBLE_EQ(p.record.Longitude, -0.4614);
        EXPECT_DOUBLE_EQ(p.record.Elevation, 83.0);
        EXPECT_DOUBLE_EQ(p.record.MagneticVariation, -2.5);
        EXPECT_STREQ(p.record.Name, "LONDON HEATHROW");
        EXPECT_DOUBLE_EQ(p.record.TransitionAltitude, 1828.8);
    }
}

TEST(AirportLine, FormatOneNeedsExactlySixFields)
{
    // Seven fields are refused just as five are, so a separator inside a name costs the whole
    // line.
    EXPECT_FALSE(ParseV1("EGLL|51.4775|-0.4614|83|-2.5|LONDON|HEATHROW").accepted);
    EXPECT_FALSE(ParseV1("EGLL|51.4775|-0.4614|83|LONDON").accepted);
    EXPECT_FALSE(ParseV1("").accepted);
    // A ';' is only text in this format.
    EXPECT_STREQ(ParseV1("EGLL|1|2|3|4|NAME;X").record.Name, "NAME;X");
}

TEST(AirportLine, FormatOneKeepsTheIdentifierAsItStands)
{
    // The identifier is cut to four characters, with its leading blank counted as one of them.
    const Parsed p = ParseV1(" EGLLX|1|2|3|4|N");
    ASSERT_TRUE(p.accepted);
    EXPECT_STREQ(p.record.Identifier, " EGL");
    EXPECT_DOUBLE_EQ(p.record.TransitionAltitude, 914.4); // first character a blank
}

TEST(AirportLine, FormatZeroSplitsTheSignAndTakesTheNameAfterTheSemicolon)
{
    const Parsed jfk = ParseV0("KJFK 40.6398 -73.7789 13 ;NEW YORK-KENNEDY");
    ASSERT_TRUE(jfk.accepted);
    EXPECT_DOUBLE_EQ(jfk.record.TransitionAltitude, 5486.4);
    // This format has no magnetic variation, and -999.9 marks it as not given.
    EXPECT_DOUBLE_EQ(jfk.record.MagneticVariation, -999.9);
    EXPECT_DOUBLE_EQ(jfk.record.Longitude, -73.7789);
    EXPECT_STREQ(jfk.record.Name, "NEW YORK-KENNEDY");

    // The expected names fit a blank being put before the first minus of a line. Here that is the
    // hyphen of the name; in the KJFK line it is the sign of the longitude, so NEW YORK-KENNEDY
    // stays whole.
    const Parsed fra = ParseV0("EDDF 50.0333 8.5706 364 ;FRANKFURT-MAIN");
    ASSERT_TRUE(fra.accepted);
    EXPECT_STREQ(fra.record.Name, "FRANKFURT -MAIN");
    EXPECT_DOUBLE_EQ(fra.record.TransitionAltitude, 1524.0);

    // The split at the sign is what makes two coordinates out of 51.4775-0.4614, and so brings the
    // line to its five fields.
    const Parsed glued = ParseV0("EGLL 51.4775-0.4614 83 ;HEATHROW");
    ASSERT_TRUE(glued.accepted);
    EXPECT_DOUBLE_EQ(glued.record.Latitude, 51.4775);
    EXPECT_DOUBLE_EQ(glued.record.Longitude, -0.4614);
    EXPECT_DOUBLE_EQ(glued.record.Elevation, 83.0);
}

TEST(AirportLine, FormatZeroNeedsFiveFieldsAndStoresANamelessLine)
{
    EXPECT_FALSE(ParseV0("KJFK 40.6 -73.7 13").accepted);
    // The fifth field satisfies the count, but without a semicolon it isn't taken as a name.
    const Parsed nameless = ParseV0("KJFK 40.6 -73.7 13 x");
    ASSERT_TRUE(nameless.accepted);
    EXPECT_STREQ(nameless.record.Name, "");
}

// A value that is not finite is no coordinate nor elevation: read as 0 it would put the airport
// on the equator.
TEST(AirportLine, NumbersThatAreNotFiniteRefuseTheLine)
{
    // 1e999 overflows a double to infinity, so it is refused like a written inf. The later lines
    // each have a single bad value, in elevation, latitude and longitude in turn.
    for (const char* line : {"EGLL|nan|inf|1e999|-1e999|N", "EGLL|51.47|-0.46|nan|0|N", "EGLL|1e999|-0.46|83|0|N",
                             "EGLL|51.47|-inf|83|0|N"}) {
        EXPECT_FALSE(ParseV1(line).accepted) << line;
    }
}

TEST(AirportLine, NumbersThatAreNoNumbersReadAsZero)
{
    // 0x10 has to give 0 and not 16, so hexadecimal notation isn't accepted as a number.
    for (const char* line : {"EGLL|x|y|z|w|N", "EGLL|0x10|--1|+|.|N"}) {
        const Parsed p = ParseV1(line);
        ASSERT_TRUE(p.accepted) << line;
        EXPECT_EQ(p.record.Latitude, 0.0) << line;
        EXPECT_EQ(p.record.Longitude, 0.0) << line;
        EXPECT_EQ(p.record.Elevation, 0.0) << line;
        EXPECT_EQ(p.record.MagneticVariation, 0.0) << line;
    }
}

TEST(AirportLine, LongNamesAreCut)
{
    const std::string name(80, 'N');
    // Both formats keep 49 characters of the 80, which with the terminator makes 50.
    EXPECT_EQ(strlen(ParseV1("EGLL|1|2|3|4|" + name).record.Name), 49u);
    EXPECT_EQ(strlen(ParseV0("EGLL 1 2 3 ;" + name).record.Name), 49u);
}

// The default transition altitude by the first two characters of the identifier.
TEST(AirportLine, TransitionAltitudeTable)
{
    // The second letter matters in some groups: VV gives 3048.0 but VH 3657.6, and the E rows
    // differ among themselves. Lower case and digits match no group and get 914.4 m, which is 3000
    // ft.
    struct Case {
        const char* identifier;
        double metres;
    } const cases[] = {
        {"KJFK", 5486.4}, {"CYYZ", 5486.4}, {"NZAA", 5486.4}, {"PHNL", 5486.4}, {"QXXX", 5486.4},
        {"DNMM", 1828.8}, {"EBBR", 1371.6}, {"EFHK", 1371.6}, {"EDDF", 1524.0}, {"EGLL", 1828.8},
        {"EHAM", 609.6},  {"EKCH", 1371.2}, {"LFPG", 1371.6}, {"FAOR", 1219.2}, {"YSSY", 1219.2},
        {"MMMX", 3657.6}, {"SBGR", 3657.6}, {"OMDB", 2133.6}, {"RJTT", 2133.6}, {"VVNB", 3048.0},
        {"VHHH", 3657.6}, {"UUEE", 3657.6}, {"TNCM", 3657.6}, {"ZBAA", 914.4},  {"AYPY", 914.4},
        {"BIKF", 914.4},  {"WSSS", 914.4},  {"egll", 914.4},  {"1ABC", 914.4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CAirportManager::GetTransitionAltitude(c.identifier[0], c.identifier[1]), c.metres)
            << c.identifier;
    }
}

TEST(AirportLine, ListLineHasNoPosition)
{
    // Only the first three fields count here and the rest are ignored. The altitude stays 0 in the
    // record; it isn't looked up by identifier as in the other formats.
    std::string line = "EGLL|83|LONDON HEATHROW|x|y|z|w";
    AirportRecord record{};
    ASSERT_TRUE(CAirportManager::ParseAirportListLine(line.data(), &record));
    EXPECT_STREQ(record.Identifier, "EGLL");
    EXPECT_DOUBLE_EQ(record.Elevation, 83.0);
    EXPECT_STREQ(record.Name, "LONDON HEATHROW");
    EXPECT_EQ(record.Latitude, 0.0);
    EXPECT_DOUBLE_EQ(record.MagneticVariation, -999.9);
    EXPECT_EQ(record.TransitionAltitude, 0.0);
    std::string shortLine = "EGLL|83";
    EXPECT_FALSE(CAirportManager::ParseAirportListLine(shortLine.data(), &record));
}

} // namespace
