/*
 * Checks a page that shows the aircraft position, the mean position of the usable IRS units and an
 * IRS's distance from the aircraft, and that can freeze what it shows. Each test writes host
 * inputs, runs the page with Cycle and decodes the result with Screen. Key 6 toggles the freeze,
 * so a press needs a further plain cycle before the screen is read. The position and time set in
 * SetUp are the base of the expected texts.
 */
#include "fmgs/mcdu/data/PositionMonPage.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/McduServicePageKit.h"
#include "support/Formatted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kPositionMonPageTestId = 32;

class PositionMonPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
        HostIn().AircraftLatitude = 51.47;
        HostIn().AircraftLongitude = -0.46;
        // Seconds of the day: 37500 is 10:25, which the frozen title shows as 1025.
        HostIn().CurrentTime = 10 * 3600 + 25 * 60;
        // Makes the page count as already displayed, so a freeze holds from one cycle to the next;
        // the last test writes another id here to stand for a visit elsewhere.
        record->DisplayedPageId[0] = kPositionMonPageTestId;
    }
    void SetIrs(int i, double latitude, double longitude, bool position, bool nav)
    {
        FmgsIrsRecord& irs = HostIn().Irs[i];
        irs.Latitude = latitude;
        irs.Longitude = longitude;
        irs.PositionValid = position ? 1 : 0;
        irs.NavValid = nav ? 1 : 0;
    }
    static std::string Position(double latitude, double longitude)
    {
        char text[IrsSnapshot::kPositionTextSize];
        IrsSnapshot::FormatPosition(text, latitude, longitude);
        return text;
    }
    PositionMonPage page;
};

TEST_F(PositionMonPageTest, NoUsableIrsShowsPlaceholders)
{
    // Each of these two has just one of the flags set. An IRS needs both to be usable, so neither
    // gives a mean or a distance.
    SetIrs(0, 51.0, -0.4, true, false);
    SetIrs(1, 51.0, -0.4, false, true);
    Cycle(page, kPositionMonPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "POSITION MONITOR");
    EXPECT_EQ(s.Labels[0].Text(0, 6), "FMGEC1");
    EXPECT_EQ(s.Labels[4].Text(), " IRS1    IRS2    IRS3   ");
    EXPECT_EQ(s.Data[3].Text(0, 10), "---- -----");
    EXPECT_EQ(s.Data[3].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(s.Data[4].Text(), "NAV ----NAV ----NAV ----");
    for (const int column : {0, 8, 16}) {
        EXPECT_EQ(s.Data[4].ColourAt(column), McduColourCode::Green) << column;
        EXPECT_EQ(s.Data[4].ColourAt(column + 4), McduColourCode::Cyan) << column;
    }
    EXPECT_EQ(s.Data[5].Text(0, 7), "{FREEZE");
}

TEST_F(PositionMonPageTest, UpperLinesAreTheAircraftPositionAndMixIsTheMeanOfUsableIrs)
{
    SetIrs(0, 51.40, -0.40, true, true);
    SetIrs(1, 51.60, -0.60, true, true);
    // Has a position but no NAV flag, and lies far away so that counting it would show: the mean
    // would be 37.67N 3.00E instead of 51.50N 0.50W.
    SetIrs(2, 10.0, 10.0, true, false);
    Cycle(page, kPositionMonPageTestId);
    const McduDecodedScreen s = Screen();
    const std::string aircraft = Position(51.47, -0.46);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s.Data[row].Text(0, 16), aircraft) << row;
        EXPECT_EQ(s.Data[row].ColourAt(0), McduColourCode::Green);
    }
    EXPECT_EQ(s.Data[3].Text(0, 16), Position(51.50, -0.50));
    // GeoPosition takes the longitude first, then the latitude. The distance to IRS 1 comes to
    // roughly 4.8 nm.
    const GeoPosition a{-0.46, 51.47, 0.0};
    const double nm1 = GreatCircleDistance(a, GeoPosition{-0.40, 51.40, 0.0}) * CMcduBasePage::kMetresToNm;
    EXPECT_EQ(s.Data[4].Text(0, 7), Formatted("NAV %3.1f", nm1));
    EXPECT_EQ(s.Data[4].Text(16, 8), "NAV ----");
}

TEST_F(PositionMonPageTest, FreezingKeepsTimeAndPositionsUntilUnfrozen)
{
    SetIrs(0, 51.40, -0.40, true, true);
    Cycle(page, kPositionMonPageTestId);
    Cycle(page, kPositionMonPageTestId, 6);
    // The new state shows from the next cycle.
    EXPECT_EQ(Trimmed(Screen().Title.Text()), "POSITION MONITOR");
    HostIn().AircraftLatitude = 52.0;
    HostIn().Irs[0].Latitude = 52.1;
    // Without the freeze the title time would move on to 1035 and both positions would change.
    HostIn().CurrentTime += 600;
    Cycle(page, kPositionMonPageTestId);
    McduDecodedScreen s = Screen();
    EXPECT_TRUE(page.IsFrozen());
    EXPECT_EQ(s.Title.Text(0, 15), "POSITION FROZEN");
    EXPECT_EQ(s.Title.Text(16, 2), "AT");
    EXPECT_FALSE(s.Title.LargeAt(16));
    EXPECT_EQ(s.Title.Text(19, 4), "1025");
    EXPECT_EQ(s.Title.ColourAt(19), McduColourCode::Green);
    EXPECT_EQ(s.Data[0].Text(0, 16), Position(51.47, -0.46));
    EXPECT_EQ(s.Data[3].Text(0, 16), Position(51.40, -0.40));
    EXPECT_EQ(s.Data[5].Text(0, 9), "{UNFREEZE");

    Cycle(page, kPositionMonPageTestId);
    Cycle(page, kPositionMonPageTestId, 6);
    EXPECT_EQ(Screen().Title.Text(0, 15), "POSITION FROZEN");
    Cycle(page, kPositionMonPageTestId);
    s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "POSITION MONITOR");
    EXPECT_EQ(s.Data[0].Text(0, 16), Position(52.0, -0.46));
    // The two trailing spaces prove that nothing of the longer UNFREEZE text is left behind.
    EXPECT_EQ(s.Data[5].Text(0, 9), "{FREEZE  ");
}

TEST_F(PositionMonPageTest, LeavingAndReturningUnfreezes)
{
    Cycle(page, kPositionMonPageTestId, 6);
    Cycle(page, kPositionMonPageTestId);
    // Without a freeze in place, the check after the return would pass without proving anything.
    ASSERT_TRUE(page.IsFrozen());
    record->DisplayedPageId[0] = 14;
    HostIn().AircraftLatitude = 50.0;
    Cycle(page, kPositionMonPageTestId);
    EXPECT_FALSE(page.IsFrozen());
    EXPECT_EQ(Screen().Data[0].Text(0, 16), Position(50.0, -0.46));
    // The page leads nowhere itself.
    for (const int32_t key : {1, 7, 12, 13, 16}) {
        EXPECT_EQ(Press(page, kPositionMonPageTestId, key), kPositionMonPageTestId) << key;
    }
}

} // namespace
