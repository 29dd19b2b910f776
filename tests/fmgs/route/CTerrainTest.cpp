// The terrain model: the variation lookup of the world table, and the elevation model stepped on
// a heap shared record and heap host fields with the sample airports.
#include "fmgs/route/CTerrain.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/route/WorldVariationTable.h"
#include "support/HeapRecord.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads the table without the lookup. Quadrants 0 and 3 are north, 1 and 2 south; 0 and 1 are
// west, 2 and 3 east. A row is 10 degrees of absolute longitude, 0 to 17, and a column 10 degrees
// of absolute latitude, 0 to 8.
double Entry(int quadrant, int row, int column)
{
    return kWorldVariationTable[quadrant][row][column].Variation;
}

TEST(CTerrainVariationTest, TheOriginGivesTheFirstEntry)
{
    CTerrain terrain;
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(0.0, 0.0), -5.1);
}

TEST(CTerrainVariationTest, AnInnerPointInterpolatesLatitudeThenLongitude)
{
    CTerrain terrain;
    // Latitude 55 lies halfway between columns 5 and 6, and longitude 3 is 0.3 of the way from row
    // 0 to row 1.
    const double a = Entry(3, 0, 5) + (Entry(3, 0, 6) - Entry(3, 0, 5)) * 0.5;
    const double b = Entry(3, 1, 5) + (Entry(3, 1, 6) - Entry(3, 1, 5)) * 0.5;
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(55.0, 3.0), a + (b - a) * 0.3);
}

TEST(CTerrainVariationTest, TheLastRowAndColumnServeAsTheirOwnNeighbours)
{
    CTerrain terrain;
    // Column 8 stands for latitude 80 and has no successor, so the value stays flat from there to
    // the pole. Likewise row 17 serves longitudes 170 to 180.
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(85.0, 0.0), Entry(3, 0, 8));
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(-89.0, -5.0), Entry(1, 0, 8) + (Entry(1, 1, 8) - Entry(1, 0, 8)) * 0.5);
    for (double lon : {175.0, 180.0, -175.0, -180.0}) {
        const int quadrant = lon < 0.0 ? 0 : 3;
        EXPECT_DOUBLE_EQ(terrain.GetMagVar(20.0, lon), Entry(quadrant, 17, 2)) << lon;
    }
}

TEST(CTerrainVariationTest, ACellAcrossTheWrapInterpolatesTheShortWay)
{
    CTerrain terrain;
    // The neighbours are 178.5 and -171.8. The short way between them is +9.7, so halfway gives
    // 183.35, which is folded to -176.65. A plain average would give 3.35.
    EXPECT_NEAR(terrain.GetMagVar(-75.0, 140.0), -176.65, 1e-9);
    // A cell away from the poles runs the plain arithmetic.
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(-65.0, 140.0), 25.2 + (178.5 - 25.2) * 0.5);
}

// One table row as literal values, for latitudes 0 to 80 in steps of 10.
struct GivenRow {
    int quadrant;
    int row;
    double values[9];
};

TEST(CTerrainVariationTest, EveryGivenValueComesBackAtItsGridPoint)
{
    const GivenRow rows[] = {
        {3, 0, {-5.1, -2.4, -0.8, 0.0, 0.3, -0.3, -1.6, -2.7, -2.8}},
        {0, 0, {-5.1, -2.4, -0.8, 0.0, 0.3, -0.3, -1.6, -2.7, -2.8}},
        {3, 7, {-4.0, -1.6, 0.1, 1.9, 4.8, 9.5, 16.6, 27.7, 43.7}},
        {0, 8, {-2.4, -4.2, -5.9, -7.4, -9.2, -12.1, -18.0, -30.8, -53.1}},
        {2, 14, {2.7, 4.3, 5.7, 7.5, 9.9, 13.6, 25.2, 178.5, -171.8}},
        {1, 17, {9.5, 10.8, 13.3, 17.2, 22.7, 31.0, 46.1, 77.6, 117.7}},
    };
    CTerrain terrain;
    for (const GivenRow& given : rows) {
        const double latSign = given.quadrant == 1 || given.quadrant == 2 ? -1.0 : 1.0;
        const double lonSign = given.quadrant <= 1 ? -1.0 : 1.0;
        for (int column = 0; column < 9; ++column) {
            // A hair off the axis keeps the sign that picks the quadrant at latitude or longitude 0.
            const double lat = latSign * (10.0 * column + 1e-12);
            const double lon = lonSign * (10.0 * given.row + 1e-12);
            // Checks the lookup first and the raw table entry after it, so a failure shows whether
            // the arithmetic or the data has changed.
            EXPECT_NEAR(terrain.GetMagVar(lat, lon), given.values[column], 1e-9)
                << given.quadrant << " " << given.row << " " << column;
            EXPECT_EQ(Entry(given.quadrant, given.row, column), given.values[column]);
        }
    }
}

// A NaN coordinate is taken as 0, and an infinite one ends in the last row or column on the side
// of its sign.
TEST(CTerrainVariationTest, NonFinitePositionsGiveFiniteValues)
{
    CTerrain terrain;
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(kNaN, kNaN), -5.1);
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(kNaN, 0.0), -5.1);
    EXPECT_DOUBLE_EQ(terrain.GetMagVar(kInf, -kInf), Entry(0, 17, 8));
    EXPECT_TRUE(std::isfinite(terrain.GetMagVar(-kInf, 1e300)));
}

TEST(CTerrainVariationTest, HeadingsTurnBetweenMagneticAndTrue)
{
    CTerrain terrain;
    // Quadrant 1, |longitude| 120, |latitude| 10 holds +10.0.
    ASSERT_EQ(Entry(1, 12, 1), 10.0);
    // 355 + 10 = 365 wraps to 5, and on the way back 5 - 10 = -5 wraps to 355.
    EXPECT_NEAR(terrain.MagneticToTrue(355.0, -10.0, -120.0), 5.0, 1e-9);
    EXPECT_NEAR(terrain.TrueToMagnetic(5.0, -10.0, -120.0), 355.0, 1e-9);
}

// Drives the model from outside: the terrain object gets pointers to the shared record and the
// host fields, so a test changes those between updates and reads the results from them. The
// airport table is shared beyond one manager object, which is why it is cleared both before and
// after each test.
class CTerrainModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAirportManager::ClearTable();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((std::string(buildpaths::SourceFolder()) + "/assets/navdata/Airports.dat").c_str()));
        terrain = std::make_unique<CTerrain>(sim.Get(), &host);
    }
    void TearDown() override
    {
        terrain.reset();
        CAirportManager::ClearTable();
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            terrain->Update(0.1);
        }
    }
    // Updates until the 400 s hold is over.
    void PassTheHold() { Steps(3001); }
    // Marks the host position as valid as well as setting it; without the flag the model does not
    // leave its initial elevation.
    void PositionAt(double lat, double lon)
    {
        host.InitLatitudeValid = 1;
        host.InitLatitude = lat;
        host.InitLongitude = lon;
    }
    std::string Line(int n) const { return std::string(sim->environment.DataScreenText[n]); }

    HeapSimRecord sim;
    TerrainHostFields host{};
    std::unique_ptr<CTerrain> terrain;
};

TEST_F(CTerrainModelTest, TheInitialElevationIsHeldUntilAPositionArrives)
{
    EXPECT_TRUE(terrain->IsInitialised());
    EXPECT_EQ(sim->aircraftState.TerrainElevation, 93.75);
    sim->aircraftState.AltitudeMetres = 1000.0;
    sim->aircraftState.Latitude = 51.47;
    sim->aircraftState.Longitude = -0.46;
    Steps(3100);
    // The aircraft's own latitude and longitude are set, but the host position was never marked
    // valid. The hold therefore outlasts the steps that end it in the next test, and the variation
    // stays 0.
    EXPECT_EQ(sim->aircraftState.TerrainElevation, 93.75);
    EXPECT_EQ(host.HeightAboveTerrain, 1000.0 - 93.75);
    EXPECT_EQ(host.MagneticVariation, 0.0);
}

TEST_F(CTerrainModelTest, TheElevationIsHeldFor400SecondsThenFollowsTheAirports)
{
    PositionAt(51.47, -0.46);  // London Heathrow, 83 ft
    Steps(2990);
    EXPECT_EQ(terrain->GetElevation(), 93.75);
    Steps(200);
    // Only the start of the move is checked: the model approaches the airport's elevation of about
    // 25.3 m gradually instead of jumping to it.
    EXPECT_LT(terrain->GetElevation(), 93.75);
    EXPECT_STREQ(host.NearestAirportIdent, "EGLL");
    EXPECT_NEAR(host.NearestAirportElevation, 83 * 0.3048, 1e-9);
    EXPECT_NE(host.MagneticVariation, 0.0);
}

TEST_F(CTerrainModelTest, GroundContactKeepsTheHoldAtZero)
{
    PositionAt(51.47, -0.46);
    // One contact entry is enough to stop the hold from running out, although the position is
    // valid.
    sim->aircraftState.GroundContact[1] = 1;
    Steps(3200);
    EXPECT_EQ(terrain->GetElevation(), 93.75);
}

TEST_F(CTerrainModelTest, TheWeightsFallWithDistanceFrom20To500Kilometres)
{
    PositionAt(0.0, -30.0);  // no airport within reach
    PassTheHold();
    // In the first set 260 km is the middle of the 20 to 500 km range, hence 0.5. The second set
    // lies beyond both ends and must give the same weights, so the values are limited to 0 and 1.
    const double distances[][3] = {{20000.0, 260000.0, 500000.0}, {5000.0, 260000.0, 900000.0}};
    for (const auto& set : distances) {
        // The next refresh of the nearby list would overwrite them: retry until one step keeps them.
        for (int attempt = 0; attempt < 3; ++attempt) {
            for (int i = 0; i < 3; ++i) {
                host.NearbyAirports[i] = TerrainNearbyEntry{-1, set[i], 0.0};
            }
            terrain->Update(0.1);
            if (host.NearbyAirports[0].Distance == set[0]) {
                break;
            }
        }
        EXPECT_NEAR(terrain->GetWeight(0), 1.0, 1e-4);
        EXPECT_NEAR(terrain->GetWeight(1), 0.5, 1e-3);
        EXPECT_NEAR(terrain->GetWeight(2), 0.0, 1e-2);
    }
}

TEST_F(CTerrainModelTest, TheFirstUpdateReportsTheExternalModelFor50Updates)
{
    Steps(50);
    EXPECT_TRUE(terrain->IsExternalActive());
    EXPECT_EQ(host.ExternalTerrainActive, 1);
    Steps(1);
    EXPECT_FALSE(terrain->IsExternalActive());
    EXPECT_EQ(host.ExternalTerrainActive, 0);
    // A changed counter is the sign of life of the external model: going from 0 to 1 makes it
    // active again at once.
    host.ExternalTerrainCounter = 1;
    Steps(1);
    EXPECT_TRUE(terrain->IsExternalActive());
}

TEST_F(CTerrainModelTest, TheExternalModelMovesAtALimitedRate)
{
    struct Case {
        double start;
        int32_t target;
        double step;
    };
    // Start and target are chosen so that one case descends and the other climbs, as the limits
    // differ: 5 m down but 0.25 m up in a step of 0.1.
    for (const Case c : {Case{3000.0, 0, -5.0}, Case{50.0, 1000, 0.25}}) {
        // SetUp has already run once for the test; calling it again gives each case a new terrain
        // object with a new hold. The host fields are not cleared by it, so the case sets those it
        // depends on.
        SetUp();
        PositionAt(30.0, -40.0);  // mid-Atlantic: no airport within 6 km
        // The request sets the elevation even during the hold, and the model clears the flag once
        // it has taken the value.
        host.SetTerrainElevationRequest = 1;
        host.SetTerrainElevationValue = c.start;
        host.ExternalTerrainElevation = c.target;
        int32_t counter = 0;
        for (; counter < 2990; ++counter) {
            // The counter has to change on every step, or the external model would drop out and
            // the airports would take over.
            host.ExternalTerrainCounter = counter;
            terrain->Update(0.1);
        }
        EXPECT_EQ(host.SetTerrainElevationRequest, 0);
        EXPECT_EQ(terrain->GetElevation(), c.start);
        // The first step after the hold moves by the limited step.
        while (terrain->GetElevation() == c.start && counter < 3020) {
            host.ExternalTerrainCounter = ++counter;
            terrain->Update(0.1);
        }
        EXPECT_DOUBLE_EQ(terrain->GetElevation(), c.start + c.step);
        TearDown();
    }
}

TEST_F(CTerrainModelTest, ASubPageOutOfRangeShowsTheModelPage)
{
    PositionAt(51.47, -0.46);
    host.SetTerrainElevationRequest = 1;
    host.SetTerrainElevationValue = 30.48;
    host.RunwayAltitude = 10.0f;
    sim->aircraftState.Heading = 90.0;
    // The steps run before the page is chosen, so the requested 30.48 m is already in force when
    // the page is first written; it shows as 100.00 ft.
    Steps(2);
    sim->environment.DataScreenPage = CTerrain::kDiagnosticPage;
    sim->environment.DataScreenSubPage = 7;
    // A marker in a line the page does not write, to show that the page leaves such lines alone.
    strcpy(sim->environment.DataScreenText[19], "kept");
    Steps(1);
    EXPECT_EQ(sim->environment.DataScreenSubPage, 0);
    // The title is cut to 23 characters, as a line has 24 bytes with its terminator.
    EXPECT_EQ(Line(0), "     TERRAIN MODEL  (FE");
    EXPECT_EQ(Line(1), "GND ALT ... 100.00");
    // The surface type is taken before the step's own lookup: the first one still reads type 0.
    EXPECT_EQ(Line(3), "TYPE ...   Dry Rnwy");
    EXPECT_EQ(Line(7), "HELD GND TGT ... 100.00");
    EXPECT_EQ(Line(14), "DIST ... 100000.00");
    EXPECT_EQ(Line(15), "RNW ALT ...  32.81");
    EXPECT_EQ(Line(19), "kept");
    for (int i = 0; i < 20; ++i) {
        // strnlen returns 24 when no terminator is found, so at most 23 also proves that each line
        // is terminated.
        EXPECT_LE(strnlen(sim->environment.DataScreenText[i], 24), 23u) << i;
    }

    sim->environment.DataScreenSubPage = 1;
    Steps(1);
    EXPECT_EQ(Line(0), "     LOCAL TERRAIN MODE");
    EXPECT_EQ(Line(3), "TYPE ...   Dry Rnwy");  // not a line of this page: kept
    EXPECT_EQ(Line(12), "Using External Terrain ");  // the first 50 updates

    // The sub-page word is signed: a step below 0 (the data screen's left key) is set to 0 too.
    sim->environment.DataScreenSubPage = -1;
    Steps(1);
    EXPECT_EQ(sim->environment.DataScreenSubPage, 0);
    EXPECT_EQ(Line(0), "     TERRAIN MODEL  (FE");
}

} // namespace
