// The page base's flight-plan operations over a small test airport database (read in place of the
// sample table for these cases, and the sample table read back afterwards).
#include "fmgs/mcdu/McduPageKit.h"
#include "support/TempFolder.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Exercises the page base where it changes the route: checking a city pair, entering and applying
// a new destination, enabling and clearing an alternate, and deriving runway course and height.
// Calls go through the page, and the results are read from the shared record and from the route
// manager's plan. The first fixture swaps the airport table for seven made-up airports around
// AAAA, so that directions and indexes are known; the second works with the sample table. A new
// destination takes two steps, an entry that marks it pending and a later call that applies it.
class CMcduBasePageFlightPlanTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        // The order of the rows matters: an airport's index is its place in this list, so AAAA is
        // 0 and BBBB is 1 in the checks below. Elevations are in feet, and -999.9 marks an airport
        // without a known variation.
        const std::string path = folder.Write("airports.dat",
            "Airports: identifier|latitude|longitude|elevation ft|magnetic variation degrees|name\n"
                "; $Version$ = 1\n"
                "AAAA|40.0|10.0|1000|2.0|ORIGIN\n"
                "BBBB|45.0|9.0|0|0.0|NORTH WEST A LITTLE\n"
                "CCCC|45.0|13.0|0|0.0|NORTH EAST\n"
                "DDDD|41.0|7.0|0|0.0|WEST\n"
                "EEEE|37.0|7.0|0|0.0|SOUTH WEST\n"
                "FFFF|41.0|11.0|0|0.0|NEAR\n"
                "GGGG|39.0|9.0|0|-999.9|NO VARIATION\n");
        // The table belongs to the class and not to an object: the local manager that reads it is
        // gone after SetUp, while the page still finds the airports. It is cleared first so that
        // no sample airport remains.
        CAirportManager::ClearTable();
        CAirportManager table;
        ASSERT_TRUE(table.ReadDataBase(path.c_str())) << table.GetErrorText();
    }
    void TearDown() override
    {
        // The shared table outlives this fixture, so the sample data must be put back or later
        // tests would look up their airports among the seven above.
        CAirportManager::ClearTable();
        CAirportManager table;
        // EXPECT and not ASSERT: a failed read must not return early and skip the base class's
        // TearDown.
        EXPECT_TRUE(table.ReadDataBase((Folder() + "/Airports.dat").c_str()));
        McduPageKit::TearDown();
    }
    void Pair(const char* origin, const char* destination)
    {
        SafeCopy(record->OriginIdent, origin, sizeof(record->OriginIdent));
        SafeCopy(record->DestinationIdent, destination, sizeof(record->DestinationIdent));
        // Marks the pair as entered, as CheckCityPair expects; the check resets the flag when an
        // airport is unknown.
        CityPairEntered(*record) = 1;
    }
    // The message raised last: shown at once, or waiting behind another.
    std::string Message() { return ShownMessage().empty() ? PendingText() : ShownMessage(); }
    TempFolder folder;
};

TEST_F(CMcduBasePageFlightPlanTest, CityPairOctants)
{
    // The codes count eighths of a circle clockwise from north. A difference of less than 2
    // degrees on one axis is ignored: BBBB lies 5 degrees north and 1 west of AAAA and counts as
    // north, 0, while DDDD lies 1 north and 3 west and counts as west, 6. FFFF is near on both
    // axes and falls back to north or south.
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
    // 1000 ft in the table is 304.8 m in the record.
    EXPECT_NEAR(record->OriginElevation, 304.8, 0.01);
    // The last pair was AAAA to FFFF, one degree apart on each axis. One degree of latitude alone
    // is about 111 km, so the distance is in metres.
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
    // Wipes the message shown and the requests waiting, so that an empty Message() below proves
    // that the second check raised nothing.
    std::memset(&record->MessageRecord, 0, sizeof(record->MessageRecord));
    std::memset(&record->TypeOneRequests, 0, sizeof(record->TypeOneRequests));
    // The flag is raised again for the same two idents. Since the check acts on changed idents
    // only, it leaves the flag at 1 although ZZZZ is still unknown.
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
    record->LateralRevisionSlot = 1;
    record->HostInputs.AircraftLatitude = 40.0;
    record->HostInputs.AircraftLongitude = 10.0;
    // A copy of the record before the attempts, to show that refused idents leave the slot as it
    // was.
    const auto before = std::make_unique<RoutePageInterface>(*record);
    EXPECT_FALSE(page.NewDestinationEntry(""));
    EXPECT_FALSE(page.NewDestinationEntry("QQQQ"));
    EXPECT_EQ(record->NewDestinationPending, 0);
    EXPECT_EQ(record->NewDestinationSlot, before->NewDestinationSlot);

    ASSERT_TRUE(page.NewDestinationEntry("BBBB"));
    EXPECT_EQ(record->NewDestinationPending, 1);
    // The revision is at slot 1, so the discontinuity goes into slot 2 and the new destination is
    // meant for slot 3.
    EXPECT_EQ(record->NewDestinationSlot, 3);
    EXPECT_STREQ(record->NewDestinationIdent, "BBBB");
    EXPECT_EQ(record->NewDestinationAirportIndex, 1);
    CWayPoint* disc = manager->GetWayPoint(2);
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->GetType(), DISC_WAYPOINT);
    // The discontinuity is remembered by its unique id, which still identifies it when insertions
    // or deletions shift the slots.
    EXPECT_EQ(record->NewDestinationDiscontinuity, disc->GetUniqueId());
    // DistanceFromAircraft takes the longitude first: BBBB is at latitude 45, longitude 9.
    // Swapping the two compiles without complaint and gives a wrong distance.
    const double nm = page.DistanceFromAircraft(9.0, 45.0) * CMcduBasePage::kMetresToNm;
    // The distance is cut to whole miles, not rounded.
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
    // Magnetic course is true course minus variation: 1.0 - 2.0 = -1.0, which has to be wrapped to
    // 359.0.
    EXPECT_NEAR(page.GetMagneticCourse(runway), 359.0, 1e-9);
    // GGGG carries the no-variation mark, so the course falls back on the terrain model's
    // variation at the runway's own position, still 40 north and 10 east.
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
    // Compares every byte of the group, not just the two fields set above, so clearing has to zero
    // the whole request.
    EXPECT_EQ(std::memcmp(&record->ApproachTuningRequest, &zero, sizeof(zero)), 0);

    for (const int32_t type : {9, 12, 10, 11, 13}) {
        // The type is changed in shared memory under a running page, so IsA320OrA321 must read it
        // at each call and not keep a copy from Initialise.
        shared->environment.OptAircraft = type;
        EXPECT_EQ(page.IsA320OrA321(), type != 9 && type != 12) << type;
    }
}

} // namespace

namespace {

// The slot names and kinds of the plan.
std::vector<std::string> PlanNames(CRouteManager& manager)
{
    // Names are copied out, so a list taken before an operation can be compared with the plan
    // after it. An empty slot gets a placeholder and keeps the positions aligned.
    std::vector<std::string> names;
    for (int32_t slot = 0; slot < manager.GetWayPointCount(); ++slot) {
        CWayPoint* point = manager.GetWayPoint(slot);
        names.emplace_back(point != nullptr ? point->GetName() : "<empty>");
    }
    return names;
}

class CMcduBasePageAlternateTest : public McduPageKit {
protected:
    // W0 W1 DEST, END_OF_ROUTE, then the alternate section DEST ALTN END OF as the ALTERNATE page
    // builds it.
    void BuildPlanWithAlternate()
    {
        Append("W0", STANDARD_WAYPOINT);
        Append("W1", STANDARD_WAYPOINT);
        Append("DEST", END_WAYPOINT);
        manager->InsertEndOfRoute(manager->GetWayPointCount());
        // The alternate waypoint takes its name from this temporary entry, so it has to be filled
        // before AddAlnernateWayPoint runs.
        AlternateEntry& alternate = record->AlternateTemp;
        SafeCopy(alternate.Ident, "ALTN", sizeof(alternate.Ident));
        alternate.Latitude = 51.5;
        alternate.Longitude = 1.5;
        manager->AddAlternateOrigin();
        // The inner call runs first and adds the airport; its result tells AddAltnEndOf where to
        // close the section.
        manager->AddAltnEndOf(manager->AddAlnernateWayPoint());
        manager->UpDateToFrom();
    }
};

TEST_F(CMcduBasePageAlternateTest, EnableThenClearEndsThePlanAtTheAlternate)
{
    BuildPlanWithAlternate();
    const std::vector<std::string> plan = PlanNames(*manager);
    // Slots 0 to 2 are the route, 3 its end, 4 the section's copy of DEST, 5 ALTN and 6 the end of
    // the section.
    ASSERT_EQ(plan.size(), 7u);
    ASSERT_EQ(plan[5], "ALTN");
    // No temporary alternate available: nothing selected.
    EXPECT_FALSE(page.EnableAlternate(1));
    EXPECT_EQ(record->AlternateEnabled, 0);
    EXPECT_EQ(PlanNames(*manager), plan);

    // The fields below are given values that differ from their cleared state, so that each reset
    // done by ClearAlternate can be seen.
    record->AlternateInserted = 1;
    record->AlternateStatus = 2;
    record->AlternateCount = 3;
    record->AlternateSelected = 2;
    record->AlternateSavedIndex = 1;
    record->AlternateTempIndex = 2;
    SafeCopy(record->AlternateIdent, "ALTN", sizeof(record->AlternateIdent));
    for (AlternateEntry& entry : record->AlternateList) {
        entry.Selectable = 1;
        entry.AirportIndex = 3;
    }
    ASSERT_TRUE(page.EnableAlternate(1));
    EXPECT_EQ(record->AlternateEnabled, 1);
    // The diversion after slot 1: the copies of the section's origin and airport, then a DISC.
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), TEMP_DEST);
    EXPECT_EQ(manager->GetWayPoint(4)->GetType(), DISC_WAYPOINT);

    page.ClearAlternate();
    EXPECT_STREQ(record->AlternateIdent, "NONE");
    // The cleared status is 1 and not 0, and an absent airport is index -1, because 0 is a valid
    // index. Zeroing the whole block would therefore be wrong.
    EXPECT_EQ(record->AlternateStatus, 1u);
    EXPECT_EQ(record->AlternateCount, 0);
    EXPECT_EQ(record->AlternateInserted, 0);
    EXPECT_EQ(record->AlternateEnabled, 0);
    EXPECT_EQ(record->AlternateSelected, 0);
    EXPECT_EQ(record->AlternateSavedIndex, 0);
    EXPECT_EQ(record->AlternateTempIndex, 0u);
    EXPECT_EQ(record->AlternateTemp.AirportIndex, -1);
    for (const AlternateEntry& entry : record->AlternateList) {
        EXPECT_EQ(entry.Selectable, 0);
        EXPECT_EQ(entry.AirportIndex, -1);
    }
    // Route, then destination: the rest of the primary route and the section are gone and the
    // airport copy is the destination.
    EXPECT_EQ(PlanNames(*manager), (std::vector<std::string>{"W0", "W1", "DEST", "ALTN", "---"}));
    // The temporary destination from slot 3 has become the real one, and the end of route stands
    // where the discontinuity was.
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), END_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(4)->GetType(), END_OF_ROUTE_WAYPOINT);
    EXPECT_STREQ(record->DestinationIdent, "ALTN");
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CMcduBasePageAlternateTest, NewDestinationIsAppliedOnlyWhilePending)
{
    for (int i = 0; i < 3; ++i) {
        Append(Formatted("N%d", i).c_str(), STANDARD_WAYPOINT);
    }
    Append("EGLL", END_WAYPOINT);
    const std::vector<std::string> plan = PlanNames(*manager);
    // Nothing is pending yet, so the call must leave both the plan and the applied flag alone.
    page.ApplyNewDestination(3);
    EXPECT_EQ(PlanNames(*manager), plan);
    EXPECT_EQ(record->NewDestinationApplied[0], 0);

    record->LateralRevisionSlot = 1;
    ASSERT_TRUE(page.NewDestinationEntry("LFPG"));
    // A page of a side without an applied flag applies nothing.
    CTestPage third;
    ASSERT_TRUE(third.Initialise(shared.Get(), InitRecord(2)));
    // The request stays pending after this call, so a page that has a flag can still apply it.
    third.ApplyNewDestination(record->NewDestinationSlot);
    EXPECT_EQ(record->NewDestinationPending, 1);

    page.ApplyNewDestination(record->NewDestinationSlot);
    EXPECT_EQ(record->NewDestinationPending, 0);
    EXPECT_EQ(record->NewDestinationApplied[0], 1);
    // Only the flag of the side that applied the destination is set.
    EXPECT_EQ(record->NewDestinationApplied[1], 0);
    EXPECT_STREQ(record->DestinationIdent, "LFPG");
    const std::vector<std::string> names = PlanNames(*manager);
    // Guards the fixed indexes below. LFPG is searched for by name, so the test does not depend on
    // its exact slot.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "N0");
    EXPECT_EQ(names[1], "N1");
    EXPECT_NE(std::find(names.begin(), names.end(), "LFPG"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "EGLL"), names.end());
}

TEST_F(CMcduBasePageAlternateTest, RunwayHeightAboveItsAirportOrTheTerrain)
{
    AirportRecord heathrow{};
    CAirportManager table;
    ASSERT_TRUE(table.GetAirport("EGLL", &heathrow));
    RunwayRecord runway{};
    SafeCopy(runway.AirportIdentifier, "EGLL", sizeof(runway.AirportIdentifier));
    runway.Latitude = heathrow.Latitude;
    runway.Longitude = heathrow.Longitude;
    // Built from the table's own elevation, so the expected 7.5 m holds whatever the sample data
    // says.
    runway.Elevation = heathrow.Elevation + 7.5;
    EXPECT_NEAR(page.GetHeightAboveElevation(runway), 7.5, 1e-9);
    // An airport the database does not know: the terrain model's elevation there.
    SafeCopy(runway.AirportIdentifier, "QQQQ", sizeof(runway.AirportIdentifier));
    CTerrain terrain;
    // The expected height comes from the same terrain lookup at the same position, not from a
    // fixed number.
    const double ground = terrain.GetNearestAirportElevation(runway.Latitude, runway.Longitude);
    EXPECT_NEAR(page.GetHeightAboveElevation(runway), runway.Elevation - ground, 1e-9);
}

} // namespace
