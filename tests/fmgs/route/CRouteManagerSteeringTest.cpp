/*
 * Checks what the route manager reports for steering and how it holds back and announces route
 * changes. RouteManagerFixture supplies the manager and the record whose HostInputs carry the
 * aircraft position. The tests build short plans, move the aircraft or edit a waypoint, and
 * compare the getters with GreatCircleDistance and InitialCourse called directly. No test here
 * calls the route update, so what is read comes from the plan and host inputs as they stand.
 */
#include "RouteManagerFixture.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CRouteManagerSteeringTest : public RouteManagerFixture {};

TEST_F(CRouteManagerSteeringTest, RouteChangeLogsItsCaller)
{
    LogCapture log;
    manager->SetRouteChange("InsertWayPoint", true);
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    manager->SetRouteChange("DeleteAltCtlWaypoint", false);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    // A null caller name has to be accepted; the call is only required to return, and no log text
    // is expected of it.
    manager->SetRouteChange(nullptr, true);
    const std::string text = log.Text();
    EXPECT_NE(text.find("  \n  >>>>>>>>> InsertWayPoint set RouteChange T <<<<< \n  \n"), std::string::npos);
    EXPECT_NE(text.find("  >>>>>>>>> DeleteAltCtlWaypoint set RouteChange F <<<<< "), std::string::npos);
}

// With a delay of 100, calls 1 to 99 leave the flag down and call 100 raises it.
TEST_F(CRouteManagerSteeringTest, ADelayedChangeFiresOnItsLastCycleOnly)
{
    LogCapture log;
    manager->SetRouteChangeDelayed("InsertComputedWayPoint", 100);
    EXPECT_EQ(manager->GetRouteChangeDelay(), 100);
    for (int cycle = 1; cycle < 100; ++cycle) {
        manager->CountDownRouteChange();
        ASSERT_FALSE(manager->IsRouteChangeFlagged()) << cycle;
    }
    manager->CountDownRouteChange();
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    // The flag is lowered by hand so that a second firing would show. Five further calls leave it
    // down and the counter at 0, so an expired delay neither repeats nor counts below zero.
    manager->SetRouteChange("test", false);
    for (int cycle = 0; cycle < 5; ++cycle) {
        manager->CountDownRouteChange();
    }
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    EXPECT_EQ(manager->GetRouteChangeDelay(), 0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("  >>>>>>>>> InsertComputedWayPoint set RouteChange in 100 Frames<<<<< "), std::string::npos);
    EXPECT_NE(text.find("RouteChangeCntr TimeOut set RouteChange T"), std::string::npos);
}

TEST_F(CRouteManagerSteeringTest, TheChangeIsNotTakenWhileTheRouteIsNotComputed)
{
    manager->SetRouteChange("test", true);
    EXPECT_FALSE(manager->IsRouteComputed());
    EXPECT_FALSE(manager->CheckRouteChange());
    // The refused change stays pending: the flag is still up after CheckRouteChange returns false,
    // and neither the pass count nor the change number has moved.
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    EXPECT_EQ(manager->GetCompletedPasses(), 0);
    EXPECT_EQ(manager->GetRouteChangeNumber(), 0);
    EXPECT_EQ(manager->GetRouteDistance(), 0.0);
}

TEST_F(CRouteManagerSteeringTest, WithoutALegTheSteeringGetsItsNoneValues)
{
    EXPECT_EQ(manager->GetLegCourse(), 9999.0);
    GeoPosition target{};
    manager->GetSteeringTarget(target);
    EXPECT_EQ(target.Longitude, 0.0);
    // A latitude of 99.0 lies outside the range of -90 to 90, so a caller can tell it from a real
    // target.
    EXPECT_EQ(target.Latitude, 99.0);
    EXPECT_FALSE(manager->HasActiveLeg());
    EXPECT_EQ(manager->GetBearingDifference(90.0), 0.0);
    EXPECT_EQ(manager->GetDistanceToNextWaypoint(), 100000.0);
    // The outputs start at values other than zero, so the check on lat shows that a refused call
    // leaves it untouched.
    double lat = 1.0;
    double lon = 2.0;
    EXPECT_FALSE(manager->GetToPosition(lat, lon));
    EXPECT_EQ(lat, 1.0);
    waypoint r{};
    EXPECT_FALSE(manager->GetToWayPointData(r));
    EXPECT_FALSE(manager->GetFromWayPointRecord(r));
}

TEST_F(CRouteManagerSteeringTest, TheActiveLegSteersAtTheToWaypoint)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    CWayPoint* from = manager->GetFromWayPoint();
    CWayPoint* to = manager->GetToWayPoint();
    ASSERT_NE(to, nullptr);
    // The course of the active leg is read from the FROM waypoint, while the steering target is
    // the position of the TO waypoint.
    from->SetCourse(0.5);
    EXPECT_TRUE(manager->HasActiveLeg());
    EXPECT_EQ(manager->GetActiveLegCourse(), from->GetCourse());
    GeoPosition target{};
    manager->GetSteeringTarget(target);
    EXPECT_EQ(target.Longitude, to->GetLong());
    EXPECT_EQ(target.Latitude, to->GetLat());

    record->HostInputs.AircraftLatitude = 50.0;
    record->HostInputs.AircraftLongitude = 0.0;
    // GeoPosition takes longitude first, then latitude: this is 0 east, 50 north, the same point
    // as the host inputs above.
    const GeoPosition aircraft{0.0, 50.0, 0.0};
    const GeoPosition toPosition{to->GetLong(), to->GetLat(), 0.0};
    // InitialCourse gives radians and the factor is 180 / pi, so bearing is in degrees, as
    // GetInterceptAngle and GetLegCourse need. GetCourseFromAircraft is compared with the
    // unconverted value and therefore stays in radians.
    const double bearing = InitialCourse(aircraft, toPosition, 0) * 57.29577951308232;
    EXPECT_DOUBLE_EQ(manager->GetInterceptAngle(10.0), FoldAngleDifference(10.0, bearing));
    EXPECT_DOUBLE_EQ(manager->GetDistanceFromAircraft(toPosition), GreatCircleDistance(aircraft, toPosition));
    EXPECT_DOUBLE_EQ(manager->GetCourseFromAircraft(toPosition), InitialCourse(aircraft, toPosition, 0));

    // Onto an offset leg the course is the bearing to the TO.
    waypoint offset = to->Record();
    offset.offset = 1;
    to->SetFromNavRecord(offset);
    EXPECT_DOUBLE_EQ(manager->GetLegCourse(), bearing);

    double lat = 0.0;
    double lon = 0.0;
    ASSERT_TRUE(manager->GetToPosition(lat, lon));
    EXPECT_EQ(lat, to->GetLat());
    EXPECT_EQ(lon, to->GetLong());
    waypoint r{};
    ASSERT_TRUE(manager->GetToWayPointRecord(r));
    // BuildPlan names waypoints after their slots, so W1 is the TO in slot 1 and W0 the FROM in
    // slot 0.
    EXPECT_STREQ(r.ident, "W1");
    ASSERT_TRUE(manager->GetFromWayPointData(r));
    EXPECT_STREQ(r.ident, "W0");
    EXPECT_EQ(manager->GetDistanceToNextWaypoint(), 0.0);

    // A discontinuity has no position to steer at, so GetToPosition refuses once the TO has this
    // type.
    to->SetType(DISC_WAYPOINT);
    EXPECT_FALSE(manager->GetToPosition(lat, lon));
}

TEST_F(CRouteManagerSteeringTest, ANewToWaypointIsMeasuredAtOnce)
{
    // The point in slot 1 deleted between two route cycles (a speed-limit point the aircraft
    // climbed through before reaching it): the distance to the new TO waypoint is the aircraft's
    // at once. The old TO's, kept until the next cycle, gave the EFOBs computed in between the
    // wrong share of the first leg.
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    record->HostInputs.AircraftLatitude = 50.0;
    record->HostInputs.AircraftLongitude = 0.0;
    manager->DeleteWayPoint(1);
    CWayPoint* to = manager->GetToWayPoint();
    ASSERT_NE(to, nullptr);
    // Deleting slot 1 moves W2 down into it, which makes W2 the new TO.
    EXPECT_STREQ(to->GetName(), "W2");
    const GeoPosition aircraft{0.0, 50.0, 0.0};
    EXPECT_NEAR(manager->GetDistanceToNextWaypoint(), GreatCircleDistance(aircraft, GeoPosition{to->GetLong(), to->GetLat(), 0.0}),
                1.0);
}

TEST_F(CRouteManagerSteeringTest, LegDistancesAndProgress)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    CWayPoint* a = manager->GetWayPoint(0);
    CWayPoint* b = manager->GetWayPoint(1);
    // The leg is measured from the start point of the first waypoint to the turn exit point of the
    // second. Here they lie one degree of latitude apart on one meridian, set apart from the
    // waypoints' own positions.
    a->SetLegStartPoint(GeoPosition{1.0, 51.0, 0.0});
    b->SetTurnExitPoint(GeoPosition{1.0, 52.0, 0.0});
    EXPECT_DOUBLE_EQ(CRouteManager::GetLegPointDistance(a, b),
                     GreatCircleDistance(GeoPosition{1.0, 51.0, 0.0}, GeoPosition{1.0, 52.0, 0.0}));
    EXPECT_EQ(CRouteManager::GetLegPointDistance(nullptr, b), -1.0);
    EXPECT_EQ(CRouteManager::GetLegPointDistance(a, nullptr), -1.0);

    b->SetDistFromStart(50000.0);
    b->SetDistFromPrev(20000.0);
    // Where the leg into b begins, measured from the start: 50000 less the leg's own 20000 gives
    // 30000. A null waypoint gives -1.0.
    EXPECT_EQ(manager->GetLegProgress(b), 30000.0);
    EXPECT_EQ(manager->GetLegProgress(nullptr), -1.0);
}

} // namespace
