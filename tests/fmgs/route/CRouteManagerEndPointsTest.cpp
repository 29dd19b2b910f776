/*
 * Checks how a plan gets its two ends, first from airport idents and then from runway records.
 * Idents are looked up in the sample airports and become waypoints in the plan's slots, with
 * elevations converted to metres. The manager also holds a start and an end record that can be set
 * and read back without the test building a plan. A runway update of the end reaches both the
 * plan's destination and the stored end record. Input that does not fit, such as an unknown ident
 * or a record of the wrong type, must leave the existing state as it was.
 */
#include "RouteEditingKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CRouteManagerEndPointsTest : public RouteEditingKit {};

// The sample elevations are in feet and waypoint altitudes in metres: 392 ft at LFPG becomes
// 119.48 m.
constexpr double kFeetToMetres = 0.3048;

TEST_F(CRouteManagerEndPointsTest, AnInitAPlanOnTheSampleAirports)
{
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationAirport("LFPG");
    // The two airports hold slots 0 and 1, so 2 is the end of the plan. The discontinuity then
    // goes in at 1 and moves LFPG to 2 and the end of route to 3.
    manager->InsertEndOfRoute(2);
    manager->InsertDiscontinuity(1);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{SID_WAYPOINT, DISC_WAYPOINT, END_WAYPOINT, END_OF_ROUTE_WAYPOINT}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "---", "LFPG", "---"}));

    CWayPoint* origin = manager->GetWayPoint(0);
    EXPECT_EQ(origin->GetPhase(), POF_RUNWAY);
    EXPECT_EQ(origin->GetDataBaseId(), 99998);
    EXPECT_TRUE(manager->IsOriginEntered());

    CWayPoint* destination = manager->GetWayPoint(2);
    const double elevation = 392 * kFeetToMetres;
    EXPECT_EQ(destination->GetPhase(), POF_RUNWAY);
    // The destination is constrained to its field elevation, and the predicted altitude starts
    // from the same value.
    EXPECT_EQ(destination->GetAltConstraint(), AT_ALT);
    EXPECT_NEAR(destination->GetTgtAlt(), elevation, 1e-6);
    EXPECT_NEAR(destination->GetPredAlt(), elevation, 1e-6);
    EXPECT_NEAR(manager->GetDestinationElevation(), elevation, 1e-6);

    double lat = 0.0;
    double lon = 0.0;
    double elev = 0.0;
    // The flag selects the end: false reads the origin, true the destination. Positions are
    // compared exactly because they pass through unconverted, while the elevation needs a
    // tolerance for the feet conversion.
    manager->GetPositionBlock(false, lat, lon, elev);
    EXPECT_EQ(lat, 51.4706);
    EXPECT_EQ(lon, -0.4619);
    EXPECT_NEAR(elev, 83 * kFeetToMetres, 1e-6);
    manager->GetPositionBlock(true, lat, lon, elev);
    EXPECT_EQ(lat, 49.0097);
    EXPECT_EQ(lon, 2.5479);
    // The end of route stands at the destination.
    EXPECT_EQ(manager->GetWayPoint(3)->GetLat(), 49.0097);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerEndPointsTest, AnUnknownAirportChangesNothing)
{
    // Ten characters with no terminating zero: the lookup has to limit how far it reads instead of
    // relying on the end of the string.
    const char unterminated[10] = {'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'};
    // The cast is needed because a braced list must have one element type; a bare nullptr would
    // not deduce to const char*.
    for (const char* ident : {"ZZZZ", "", static_cast<const char*>(nullptr), unterminated}) {
        manager->AddOriginWayPoint(ident);
        manager->AddDestinationAirport(ident);
    }
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    EXPECT_FALSE(manager->IsOriginEntered());
    EXPECT_EQ(manager->GetDestinationElevation(), 0.0);
}

TEST_F(CRouteManagerEndPointsTest, StoredStartAndEndWaypoints)
{
    EXPECT_STREQ(manager->GetStartWayPointName(), "");
    EXPECT_EQ(manager->GetEndWayPointDataBaseId(), -1);
    waypoint out{};
    EXPECT_FALSE(manager->ExportStartWayPoint(out));

    waypoint start = Record("EGLL", STANDARD_WAYPOINT);
    start.database_id = 4;
    // The record is ignored while its type is STANDARD_WAYPOINT, so the name stays empty; the same
    // record is taken once its type is FIRST_WAYPOINT.
    manager->SetStartWayPoint(start);
    EXPECT_STREQ(manager->GetStartWayPointName(), "");
    start.type = FIRST_WAYPOINT;
    manager->SetStartWayPoint(start);
    EXPECT_STREQ(manager->GetStartWayPointName(), "EGLL");
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), 4);
    ASSERT_TRUE(manager->ExportStartWayPoint(out));
    // The stored records carry fixed aux_index values, 0 for the start and 999 for the end,
    // whatever slots the plan uses.
    EXPECT_EQ(out.aux_index, 0);

    waypoint end = Record("LFPG", END_WAYPOINT);
    end.tgt_alt = 120.0;
    manager->SetEndWayPoint(end);
    manager->SetEndWayPointEta(3600);
    ASSERT_TRUE(manager->GetEndWayPoint(out));
    EXPECT_STREQ(manager->GetEndWayPointName(), "LFPG");
    EXPECT_EQ(out.aux_index, 999);
    EXPECT_EQ(out.tgt_alt, 120.0);
    EXPECT_EQ(out.eta, 3600);

    CRouteManager copy;
    // A second manager with no plan accepts both records; start still has the type FIRST_WAYPOINT
    // set above.
    copy.ImportStartWayPoint(start);
    copy.ImportEndWayPoint(end);
    EXPECT_STREQ(copy.GetEndWayPointName(), "LFPG");
    EXPECT_STREQ(copy.GetStartWayPointName(), "EGLL");
}

TEST_F(CRouteManagerEndPointsTest, RunwayUpdatesOfTheStartAndTheEnd)
{
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationAirport("LFPG");
    waypoint runway = Record("RW27L", RUNWAY_WAYPOINT, 51.4647, -0.4342);
    runway.course = 270.0;
    manager->UpdateStartWayPoint(runway);
    EXPECT_EQ(manager->GetWayPoint(0)->GetType(), RUNWAY_WAYPOINT);
    EXPECT_STREQ(manager->GetWayPoint(0)->GetName(), "RW27L");

    manager->SetEndWayPoint(Record("LFPG", END_WAYPOINT, 49.0097, 2.5479));
    waypoint arrival = Record("RW09R", RUNWAY_WAYPOINT, 49.0253, 2.5250);
    // The runway replaces LFPG in slot 1 and is retyped from RUNWAY_WAYPOINT to END_RWY_WAYPOINT.
    // The altitude constraint stays at the airport's 392 ft, so changing runway does not lose it.
    EXPECT_EQ(manager->UpdateEndWayPoint(arrival), 1);
    CWayPoint* destination = manager->GetWayPoint(1);
    EXPECT_EQ(destination->GetType(), END_RWY_WAYPOINT);
    EXPECT_EQ(destination->GetAltConstraint(), AT_ALT);
    EXPECT_NEAR(destination->GetTgtAlt(), 392 * kFeetToMetres, 1e-6);
    EXPECT_STREQ(manager->GetEndWayPointName(), "RW09R");

    // A record that is no runway changes neither.
    waypoint other = Record("OTHER", STANDARD_WAYPOINT);
    manager->UpdateStartWayPoint(other);
    // The result is 1 here too, although nothing changes, so it does not tell a caller whether the
    // update was applied.
    EXPECT_EQ(manager->UpdateEndWayPoint(other), 1);
    EXPECT_STREQ(manager->GetWayPoint(1)->GetName(), "RW09R");
    EXPECT_STREQ(manager->GetWayPoint(0)->GetName(), "RW27L");
}

} // namespace
