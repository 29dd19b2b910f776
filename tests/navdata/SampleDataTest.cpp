// The sample data set in assets/navdata loads without a bad line and holds together: every runway
// end has its reciprocal, its course runs from its threshold to the other one, and the stations
// and fixes lie near the airports they serve.
#include "NavDataTest.h"
#include "base/numerics/GreatCircle.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <cmath>
#include <string>

namespace {

const std::string kSampleDataTestFolder = std::string(buildpaths::SourceFolder()) + "/assets/navdata";

class SampleDataTest : public NavDataTest {
protected:
    void SetUp() override
    {
        NavDataTest::SetUp();
        ASSERT_TRUE(runways.ReadDataBase((kSampleDataTestFolder + "/Runways.dat").c_str())) << runways.GetErrorText();
        ASSERT_TRUE(airports.ReadDataBase((kSampleDataTestFolder + "/Airports.dat").c_str())) << airports.GetErrorText();
        ASSERT_TRUE(fixes.ReadFixDataBase((kSampleDataTestFolder + "/Fixes.dat").c_str())) << fixes.GetErrorText();
        ASSERT_TRUE(navaids.ReadDataBase(kSampleDataTestFolder.c_str())) << navaids.GetErrorText();
    }

    CRunwayManager runways;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
};

TEST_F(SampleDataTest, EveryLineLoads)
{
    EXPECT_EQ(airports.GetNumberOfAirports(), 14);
    EXPECT_EQ(airports.GetNumberOfRejectedLines(), 0);
    EXPECT_EQ(runways.GetNumberOfRunways(), 70);
    EXPECT_EQ(runways.GetNumberOfBadLines(), 0);
    EXPECT_GT(fixes.GetNumberOfFixes(), 10);
    EXPECT_EQ(fixes.GetNumberOfRejectedLines(), 0);
    EXPECT_GT(navaids.GetNumberOfVors(), 20);
    EXPECT_GT(navaids.GetNumberOfNdbs(), 5);
    EXPECT_EQ(navaids.GetNumberOfBadLines(), 0);
    EXPECT_STREQ(CNavAidManager::GetAiracCycle(), " 2401");
}

TEST_F(SampleDataTest, FixesRunNorthToSouth)
{
    FixRecord previous{};
    ASSERT_TRUE(fixes.GetFix(0, &previous));
    for (int32_t i = 1; i < fixes.GetNumberOfFixes(); ++i) {
        FixRecord fix{};
        ASSERT_TRUE(fixes.GetFix(i, &fix));
        EXPECT_LE(fix.Latitude, previous.Latitude) << fix.Identifier;
        previous = fix;
    }
}

TEST_F(SampleDataTest, RunwaysPairUpAlongTheirCourse)
{
    for (int32_t i = 0; i < runways.GetNumberOfRunways(); ++i) {
        RunwayRecord runway{};
        ASSERT_TRUE(runways.GetRunway(i, &runway));
        const std::string key = std::string(runway.AirportIdentifier) + runway.Designator;
        RunwayPair pair{};
        ASSERT_TRUE(runways.GetRunwayPair(key.c_str(), &pair)) << key;
        EXPECT_EQ(pair.FirstIndex, i) << key;
        EXPECT_NEAR(pair.Course, runway.Course, 0.5) << key;
        const GeoPosition from{pair.First.Longitude, pair.First.Latitude, 0.0};
        const GeoPosition to{pair.Reciprocal.Longitude, pair.Reciprocal.Latitude, 0.0};
        EXPECT_NEAR(GreatCircleDistance(from, to), runway.Length, 0.01 * runway.Length) << key;
        // The airport's reference point lies within a few kilometres of each threshold (Schiphol's
        // Polderbaan, the farthest, starts about six kilometres north of it).
        AirportRecord airport{};
        ASSERT_TRUE(airports.GetAirport(runway.AirportIdentifier, &airport)) << key;
        const GeoPosition reference{airport.Longitude, airport.Latitude, 0.0};
        EXPECT_LT(GreatCircleDistance(reference, from), 8000.0) << key;
        EXPECT_EQ(runway.IlsFrequency > 1.0, runway.IlsIdentifier[0] != '\0') << key;
    }
}

TEST_F(SampleDataTest, StationsAndFixesLieNearTheSampleAirports)
{
    for (int32_t i = 0; i < CNavAidManager::GetNumberOfNavAids(); ++i) {
        NavAidRecord station{};
        ASSERT_TRUE(navaids.GetNavAid(i, &station));
        NearbyAirport nearest[1];
        EXPECT_EQ(airports.FindNearestAirports(station.Latitude, station.Longitude, nearest, 1), 1)
            << station.Identifier;
    }
    for (int32_t i = 0; i < fixes.GetNumberOfFixes(); ++i) {
        FixRecord fix{};
        ASSERT_TRUE(fixes.GetFix(i, &fix));
        NearbyAirport nearest[1];
        EXPECT_EQ(airports.FindNearestAirports(fix.Latitude, fix.Longitude, nearest, 1), 1) << fix.Identifier;
    }
}

TEST_F(SampleDataTest, WaypointLookUpFindsRealNames)
{
    CWayPointManager waypoints;
    const int32_t lam = waypoints.GetFirstIdByName("LAM");
    ASSERT_GE(lam, 0);
    NavAidRecord record{};
    ASSERT_TRUE(waypoints.GetById(lam, &record));
    EXPECT_STREQ(record.Name, "LAMBOURNE");
    EXPECT_EQ(record.Frequency, 11560);
    EXPECT_EQ(waypoints.GetTypeById(waypoints.GetFirstIdByName("ARTIP")), 20);
    int32_t ils[4];
    ASSERT_EQ(runways.GetIlsByIdent("ILL", ils, 4), 1);
    RunwayRecord runway{};
    ASSERT_TRUE(runways.GetRunway(ils[0], &runway));
    EXPECT_STREQ(runway.Designator, "27L");
}

} // namespace
