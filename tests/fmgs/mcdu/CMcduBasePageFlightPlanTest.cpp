// The page base's flight-plan operations over a small test airport database (read in place of the
// sample table for these cases, and the sample table read back afterwards).
#include "McduPageKit.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <fstream>

namespace {

// Exercises the page base's city-pair check, new-destination entry, magnetic course, approach
// tuning and type test against seven invented airports. SetUp writes them to a temporary file and
// loads them through a local CAirportManager; the rows outlive that object because the table is
// shared by all managers. For the same reason TearDown must read the sample table back, or later
// tests would find these airports instead. Pair puts the idents and the entered flag into the
// record, CheckCityPair works on them, and the tests read the outcome from the same record.
class CMcduBasePageFlightPlanTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        path = ::testing::TempDir() + "/mcdu_flight_plan_airports.dat";
        std::ofstream file(path);
        // Row order matters: the tests expect AAAA at index 0 and BBBB at index 1.
        file << "Airports: identifier|latitude|longitude|elevation ft|magnetic variation degrees|name\n"
                "; $Version$ = 1\n"
                "AAAA|40.0|10.0|1000|2.0|ORIGIN\n"
                "BBBB|45.0|9.0|0|0.0|NORTH WEST A LITTLE\n"
                "CCCC|45.0|13.0|0|0.0|NORTH EAST\n"
                "DDDD|41.0|7.0|0|0.0|WEST\n"
                "EEEE|37.0|7.0|0|0.0|SOUTH WEST\n"
                "FFFF|41.0|11.0|0|0.0|NEAR\n"
                "GGGG|39.0|9.0|0|-999.9|NO VARIATION\n";
        // Closing flushes the rows to disk before ReadDataBase opens the same path.
        file.close();
        CAirportManager::ClearTable();
        CAirportManager table;
        ASSERT_TRUE(table.ReadDataBase(path.c_str())) << table.GetErrorText();
    }
    void TearDown() override
    {
        CAirportManager::ClearTable();
        CAirportManager table;
        EXPECT_TRUE(table.ReadDataBase((Folder() + "/Airports.dat").c_str()));
        McduPageKit::TearDown();
    }
    // Sets the entered flag along with the idents, because CheckCityPair clears it when an ident
    // is unknown.
    void Pair(const char* origin, const char* destination)
    {
        SafeCopy(record->OriginIdent, origin, sizeof(record->OriginIdent));
        SafeCopy(record->DestinationIdent, destination, sizeof(record->DestinationIdent));
        CityPairEntered(*record) = 1;
    }
    // The message raised last: shown at once, or waiting behind another.
    std::string Message() { return ShownMessage().empty() ? PendingText() : ShownMessage(); }
    std::string path;
};

TEST_F(CMcduBasePageFlightPlanTest, CityPairOctants)
{
    // Codes follow from the offset to AAAA at 40N 10E. BBBB is 5 degrees north and 1 west, within
    // 2 degrees of longitude, so it counts as north, 0. CCCC, 5 north and 3 east, gives 1; DDDD, 1
    // north and 3 west, gives 6; EEEE, 3 south and 3 west, gives 5.
    const struct {
        const char* destination;
        uint32_t code;
    } cases[] = {{"BBBB", 0}, {"CCCC", 1}, {"DDDD", 6}, {"EEEE", 5}, {"FFFF", 0}};
    for (const auto& c : cases) {
        Pair("AAAA", c.destination);
        page.CheckCityPair();
        EXPECT_EQ(record->CityPairDirection, c.code) << c.destination;
        EXPECT_EQ(record->OriginElevationValid, 1) << c.destination;
        EXPECT_EQ(CityPairEntered(*record), 1) << c.destination;
    }
    EXPECT_EQ(record->OriginAirportIndex, 0);
    EXPECT_NEAR(PositionUpdateLatitude(*record), 40.0, 1e-9);
    // The table holds feet and the record metres: 1000 ft * 0.3048 = 304.8 m.
    EXPECT_NEAR(record->OriginElevation, 304.8, 0.01);
    // The last pair, AAAA to FFFF, is one degree north and one east, about 140 km, so the bound
    // fits metres and would fail in kilometres or nautical miles.
    EXPECT_GT(record->CityPairDistance, 100000.0);
    // Within 2 degrees both ways, south: the longitude rule wins.
    Pair("FFFF", "AAAA");
    page.CheckCityPair();
    EXPECT_EQ(record->CityPairDirection, 4u);
}

TEST_F(CMcduBasePageFlightPlanTest, UnknownOriginClearsThePairOnce)
{
    Pair("ZZZZ", "AAAA");
    page.CheckCityPair();
    EXPECT_EQ(Message(), "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(CityPairEntered(*record), 0);
    EXPECT_EQ(record->CoRouteField.Entered, 0);
    EXPECT_EQ(record->OriginElevationValid, 0);
    EXPECT_EQ(HelpText(), "Airport is not in the data base of this version of the Kestrune");
    EXPECT_NE(Screen().AnnunciatorRight, 0u);
    // Unchanged idents: no lookup and no message again.
    ClearHelp();
    // Message() falls back from the shown text to the pending one, so both stores are wiped;
    // otherwise the first ZZZZ message would be read again.
    std::memset(&record->MessageRecord, 0, sizeof(record->MessageRecord));
    std::memset(&record->TypeOneRequests, 0, sizeof(record->TypeOneRequests));
    // Only the flag is set, leaving the idents as they were. It staying 1 proves the lookup was
    // skipped, since looking up ZZZZ would clear it.
    CityPairEntered(*record) = 1;
    page.CheckCityPair();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(CityPairEntered(*record), 1);
    // An unknown destination.
    Pair("AAAA", "YYYY");
    page.CheckCityPair();
    EXPECT_EQ(Message(), "YYYY NOT IN DATA BASE");
    EXPECT_EQ(CityPairEntered(*record), 0);
}

TEST_F(CMcduBasePageFlightPlanTest, NewDestination)
{
    for (int i = 0; i < 4; ++i) {
        Append(Formatted("N%d", i).c_str(), 1);
    }
    // With the revision at slot 1, the discontinuity is expected at slot 2 and the new destination
    // at slot 3.
    record->LateralRevisionSlot = 1;
    record->HostInputs.AircraftLatitude = 40.0;
    record->HostInputs.AircraftLongitude = 10.0;
    // A copy from before the refused entries: an empty or unknown ident must return false and
    // leave the pending flag and slot as they were.
    const auto before = std::make_unique<RoutePageInterface>(*record);
    EXPECT_FALSE(page.NewDestinationEntry(""));
    EXPECT_FALSE(page.NewDestinationEntry("QQQQ"));
    EXPECT_EQ(record->NewDestinationPending, 0);
    EXPECT_EQ(record->NewDestinationSlot, before->NewDestinationSlot);

    ASSERT_TRUE(page.NewDestinationEntry("BBBB"));
    EXPECT_EQ(record->NewDestinationPending, 1);
    EXPECT_EQ(record->NewDestinationSlot, 3);
    EXPECT_STREQ(record->NewDestinationIdent, "BBBB");
    EXPECT_EQ(record->NewDestinationAirportIndex, 1);
    CWayPoint* disc = manager->GetWayPoint(2);
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->GetType(), DISC_WAYPOINT);
    // The arguments are longitude, then latitude: BBBB lies at 45N 9E. The record keeps whole
    // miles, cut off rather than rounded.
    const double nm = page.DistanceFromAircraft(9.0, 45.0) * CMcduBasePage::kMetresToNm;
    EXPECT_EQ(record->NewDestinationDistanceNm, static_cast<int32_t>(nm));
    EXPECT_EQ(record->NewDestinationLatitude, 45.0);
}

TEST_F(CMcduBasePageFlightPlanTest, MagneticCourseAndTuningAndType)
{
    RunwayRecord runway{};
    SafeCopy(runway.AirportIdentifier, "AAAA", sizeof(runway.AirportIdentifier));
    runway.Course = 1.0;
    runway.Latitude = 40.0;
    runway.Longitude = 10.0;
    // Course 1.0 less AAAA's variation of 2.0 is -1, which wraps to 359.
    EXPECT_NEAR(page.GetMagneticCourse(runway), 359.0, 1e-9);
    // GGGG carries -999.9 as its variation, so the terrain's value is expected instead, taken at
    // the runway's own 40N 10E and not at the airport's 39N 9E.
    SafeCopy(runway.AirportIdentifier, "GGGG", sizeof(runway.AirportIdentifier));
    runway.Course = 90.0;
    CTerrain terrain;
    const double variation = terrain.GetMagVar(40.0, 10.0);
    EXPECT_NEAR(page.GetMagneticCourse(runway), Normalise360(90.0 - variation), 1e-9);

    IlsGroup ils{};
    ils.IlsCourse = 270;
    ils.IlsFrequency = 110.3;
    page.SetApproachTuning(ils);
    EXPECT_EQ(record->ApproachTuningRequest.IlsCourse, 270);
    page.ClearApproachTuning();
    const IlsGroup zero{};
    // Comparing raw bytes checks that the whole request is zero again, not only the course.
    EXPECT_EQ(std::memcmp(&record->ApproachTuningRequest, &zero, sizeof(zero)), 0);

    for (const int32_t type : {9, 12, 10, 11, 13}) {
        // The type changes between calls on one page object, so it has to be read afresh at each
        // call.
        shared->environment.OptAircraft = type;
        EXPECT_EQ(page.IsA320OrA321(), type != 9 && type != 12) << type;
    }
}

} // namespace
