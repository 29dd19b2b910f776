#include "navdata/CLatitudeBands.h"
#include "navdata/NavDataText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NavDataText, ReadNumber)
{
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"51.4775", 51.4775}, {"  -0.4614", -0.4614}, {"+83", 83.0},  {"12abc", 12.0}, {"1e3", 1000.0},
        {"", 0.0},            {"abc", 0.0},           {"nan", 0.0},   {"inf", 0.0},    {"1e999", 0.0},
        {"-", 0.0},           {"0x1A", 0.0},          {".5", 0.5},    {"5.", 5.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(navtext::ReadNumber(c.text), c.value) << c.text;
    }
    EXPECT_EQ(navtext::ReadNumber(nullptr), 0.0);
}

// A value a range check judges: no range passes one that is not finite.
TEST(NavDataText, ReadValue)
{
    for (const char* text : {"nan", "inf", "-inf", "1e999", "-1e999"}) {
        EXPECT_TRUE(std::isnan(navtext::ReadValue(text))) << text;
    }
    EXPECT_EQ(navtext::ReadValue("51.4775"), 51.4775);
    EXPECT_EQ(navtext::ReadValue("abc"), 0.0);
    EXPECT_EQ(navtext::ReadValue(nullptr), 0.0);
}

TEST(NavDataText, ReadWholeNumber)
{
    EXPECT_EQ(navtext::ReadWholeNumber(" 7", -1), 7);
    EXPECT_EQ(navtext::ReadWholeNumber("27L", -1), 27);
    EXPECT_EQ(navtext::ReadWholeNumber("x", -1), 0);
    EXPECT_EQ(navtext::ReadWholeNumber("99999999999", -1), -1);
}

TEST(NavDataText, Comparisons)
{
    EXPECT_TRUE(navtext::HasText(" x"));
    EXPECT_FALSE(navtext::HasText("   "));
    EXPECT_FALSE(navtext::HasText(nullptr));
    EXPECT_TRUE(navtext::Contains("EGLL", "GL"));
    EXPECT_FALSE(navtext::Contains("EGLL", ""));
    EXPECT_FALSE(navtext::Contains("EGLL", " "));
}

TEST(NavDataText, SeparateMinusSigns)
{
    char out[32];
    navtext::SeparateMinusSigns("A-1-2 -3", out, sizeof(out), navtext::MinusRule::Every);
    EXPECT_STREQ(out, "A -1 -2 -3");
    navtext::SeparateMinusSigns("-1 -2-3", out, sizeof(out), navtext::MinusRule::FirstOnly);
    EXPECT_STREQ(out, " -1 -2-3");
    navtext::SeparateMinusSigns("A-----------------------------------", out, 8, navtext::MinusRule::Every);
    EXPECT_STREQ(out, "A - - -");
}

TEST(LatitudeBands, EmptyAndUnorderedTables)
{
    CLatitudeBands bands;
    bands.Set(0, [](int32_t) { return 0.0; });
    EXPECT_EQ(bands.GetStart(60.0), 0);
    EXPECT_EQ(bands.GetEnd(-60.0), 0);
    const double latitudes[] = {-60.0, 70.0, NAN};
    bands.Set(3, [&latitudes](int32_t i) { return latitudes[i]; });
    EXPECT_EQ(bands.GetEdgeIndex(0), 2);
    EXPECT_EQ(bands.GetEdgeIndex(6), 2);
    EXPECT_EQ(bands.GetStart(NAN), 2);
    EXPECT_EQ(bands.GetEnd(NAN), 3);
    EXPECT_EQ(bands.GetEdgeIndex(7), 0);
}

} // namespace
