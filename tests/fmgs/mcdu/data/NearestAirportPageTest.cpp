/*
 * Checks the nearest-airports page against a search of its own. The aircraft is placed through the
 * host inputs, one cycle draws the page, and the lines are compared with what CAirportManager
 * finds for the same position. Other tests cover the limit of four lines, positions without a
 * result and the RETURN key.
 */
#include "fmgs/mcdu/data/NearestAirportPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"
#include "support/Formatted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int32_t kNearestAirportPageTestId = 16;

class NearestAirportPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(page);
    }
    void PlaceAircraft(double latitude, double longitude)
    {
        HostIn().AircraftLatitude = latitude;
        HostIn().AircraftLongitude = longitude;
    }
    NearestAirportPage page;
};

TEST_F(NearestAirportPageTest, ShowsTheLandedSearchWithBearingsDistancesAndTimes)
{
    // New York: three sample airports within reach.
    PlaceAircraft(40.70, -74.00);
    HostIn().GroundSpeed = 100.0f;
    HostIn().CurrentTime = 12 * 3600;
    Cycle(page, kNearestAirportPageTestId);
    // Room for four results is offered, but three are found, so the fourth line must be blank.
    CAirportManager search;
    NearbyAirport found[4]{};
    ASSERT_EQ(search.FindNearestAirports(40.70, -74.00, found, 4), 3);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "AIRPORTS");
    EXPECT_EQ(s.Labels[0].Text(), "        BRG   DIST  UTC ");
    for (int i = 0; i < 3; ++i) {
        AirportRecord airport{};
        ASSERT_TRUE(search.GetAirportRecord(found[i].Index, &airport));
        // Bearings are converted from radians to degrees and distances from metres to nautical
        // miles; both are cut to whole numbers, not rounded.
        const int bearing = static_cast<int>(found[i].Bearing * 57.29577951308232);
        const int nm = static_cast<int>(found[i].Distance / 1851.60413505);
        // The time uses the ground speed of 100 m/s set above. An airport 20000 m away takes 200
        // s, which is 3 whole minutes, and shows as 12:03.
        const int minutes = static_cast<int>(found[i].Distance / 100.0) / 60;
        const std::string line = Formatted("%-6s%3dT    %4d %02d:%02d", airport.Identifier, bearing, nm, 12 + minutes / 60,
                                           minutes % 60);
        EXPECT_EQ(s.Data[i].Text(), line) << i;
        EXPECT_EQ(s.Data[i].ColourAt(0), McduColourCode::Green);
    }
    EXPECT_EQ(s.Data[3].Text(), std::string(24, ' '));
    EXPECT_EQ(s.Data[4].Text(0, 6), "[    ]");
    EXPECT_EQ(s.Data[4].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(s.Data[5].Text(), "                 RETURN>");
}

TEST_F(NearestAirportPageTest, FourAtMostAndIndexZeroIsAnAirport)
{
    // London: five sample airports, four shown; EGLL is the table's first record.
    PlaceAircraft(51.47, -0.46);
    Cycle(page, kNearestAirportPageTestId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Data[0].Text(0, 4), "EGLL");
    // This test sets no ground speed, so dashes take the place of the arrival time.
    EXPECT_EQ(s.Data[0].Text(19, 5), "---  ");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(s.Data[i].Text(0, 2), "EG") << i;
    }
    // Nothing within reach: the lines stay blank, the brackets remain.
    PlaceAircraft(0.0, -30.0);
    // The page has to be cycled again after each move; the lines of the earlier position must then
    // be gone.
    Cycle(page, kNearestAirportPageTestId);
    EXPECT_EQ(Screen().Data[0].Text(), std::string(24, ' '));
    EXPECT_EQ(Screen().Data[4].Text(0, 6), "[    ]");
    // Host values beyond the search: no search, no crash.
    PlaceAircraft(std::nan(""), 1e300);
    Cycle(page, kNearestAirportPageTestId);
    EXPECT_EQ(Screen().Data[0].Text(), std::string(24, ' '));
}

TEST_F(NearestAirportPageTest, ReturnLeadsBackOnTheFirstCycleOnly)
{
    // The key is held over two cycles. Only the first returns page 1; the second returns the
    // page's own id, so one press cannot lead back twice.
    EXPECT_EQ(Cycle(page, kNearestAirportPageTestId, 12), 1);
    EXPECT_EQ(Cycle(page, kNearestAirportPageTestId, 12), kNearestAirportPageTestId);
    // A cycle without a key ends the held RETURN before the other keys are tried.
    Cycle(page, kNearestAirportPageTestId);
    for (const int32_t key : {1, 6, 7, 11, 13, 16}) {
        EXPECT_EQ(Press(page, kNearestAirportPageTestId, key), kNearestAirportPageTestId) << key;
    }
}

} // namespace
