/*
 * Checks that values set on a waypoint come back limited, converted or kept as the rules ask. Each
 * test builds its own CWayPoint, calls setters in a fixed order and reads the result through
 * getters or straight from Record(). The order of the calls matters, because several getters
 * combine stored values: the end of the straight part, for instance, comes from the distance to
 * the next waypoint and the turn distance. Distances and altitudes are in metres, with feet where
 * a name says so.
 */
#include "fmgs/route/CWayPoint.h"

#include <gtest/gtest.h>

namespace {

TEST(CWayPointAccessTest, TurnDistanceIsLimitedAndEndsTheStraightPart)
{
    CWayPoint point;
    point.SetDistToNext(20000.0);
    point.SetTurnDistance(100.0);
    // The turn distance has a floor of 250 m, so 100 is raised and the straight part ends at 20000
    // - 250 = 19750. The ceiling, checked below, is 1.0e6.
    EXPECT_EQ(point.GetTurnDistance(), 250.0);
    EXPECT_EQ(point.GetLegStraightEnd(), 19750.0);
    point.SetTurnDistance(2.0e6);
    EXPECT_EQ(point.GetTurnDistance(), 1.0e6);
    point.SetTurnDistance(3000.0);
    point.SetLegStraightStart(1000.0);
    // The allowed range now runs from the straight start, 1000, to 20000 - 3000 = 17000. Values
    // outside move to the nearer end, values inside stay.
    EXPECT_EQ(point.ClampLegDistance(0.0), 1000.0);
    EXPECT_EQ(point.ClampLegDistance(18000.0), 17000.0);
    EXPECT_EQ(point.ClampLegDistance(5000.0), 5000.0);
}

TEST(CWayPointAccessTest, FlightLevelAndFeet)
{
    CWayPoint point;
    point.SetFlightLevel(30000.0);
    EXPECT_EQ(point.GetFlightLevelAlt(), 22000.0);
    // The altitude was cut to 22000 m, which is 72178 ft. The record holds whole hundreds of feet,
    // rounded down: 721.
    EXPECT_EQ(point.Record().alt_int, 721);
    point.SetFlightLevel(-5.0);
    EXPECT_EQ(point.GetFlightLevelAlt(), 0.0);
    EXPECT_EQ(point.Record().alt_int, 0);
    point.SetTgtAlt(3048.0);
    EXPECT_EQ(point.GetTgtAltFeet(), 10000);
    // After SetTgtAlt the same record field holds feet, not hundreds of feet.
    EXPECT_EQ(point.Record().alt_int, 10000);
}

TEST(CWayPointAccessTest, LegWindowMeasuredBackFromTheWaypoint)
{
    struct Case {
        double a;
        double b;
        double start;
        double end;
    };
    // Both limits count back from the waypoint, so on a leg of 10000 m the pair 1000 and 3000
    // gives a window from 7000 to 9000.
    const Case cases[] = {
        {1000.0, 3000.0, 7000.0, 9000.0},
        {-500.0, 20000.0, 0.0, 10000.0},  // both limited to the leg
        {3000.0, 1000.0, 0.0, 10000.0},   // a > b: the whole leg
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetDistFromPrev(10000.0);
        point.SetLegWindow(test.a, test.b);
        // The window is read by clamping values far outside it at both ends.
        EXPECT_EQ(point.ClampToLegWindow(-1.0), test.start) << test.a << " " << test.b;
        EXPECT_EQ(point.ClampToLegWindow(1.0e9), test.end) << test.a << " " << test.b;
    }
}

TEST(CWayPointAccessTest, PositionsOffsetsAndOrigin)
{
    CWayPoint point;
    point.SetLat(51.0);
    point.SetLong(-1.0);
    point.SetOffsetPosition(GeoPosition{-1.1, 51.1, 0.0});
    EXPECT_TRUE(point.IsOffset());
    EXPECT_EQ(point.GetLat(), 51.1);
    // With an offset in force GetLat answers the offset position, while the argument true asks for
    // the unoffset one.
    EXPECT_EQ(point.GetLatitude(true), 51.0);
    EXPECT_EQ(point.GetLongitude(false), -1.1);
    point.SetUnoffsetPosition(GeoPosition{-2.0, 52.0, 0.0});
    // Dropping the offset brings back the unoffset position, including the change made to it while
    // the offset was in force.
    point.ClearOffset();
    EXPECT_FALSE(point.IsOffset());
    EXPECT_EQ(point.GetLat(), 52.0);
    EXPECT_EQ(point.GetLong(), -2.0);
    point.SetOriginPosition(50.0, 1.0);
    EXPECT_TRUE(point.IsFromWayPoint());
    EXPECT_STREQ(point.GetName(), "ORG");
    EXPECT_EQ(point.GetLatitude(true), 50.0);
    EXPECT_EQ(point.GetLong(), 1.0);
    point.SetOffsetChanged();
    EXPECT_TRUE(point.TakeOffsetChanged());
    // Taking the change mark also resets it, so a second reader finds nothing.
    EXPECT_FALSE(point.TakeOffsetChanged());
}

TEST(CWayPointAccessTest, CoursesInRadiansMagneticAndKept)
{
    CWayPoint point;
    point.SetCourse(3.141592653589793);
    EXPECT_NEAR(point.GetCourse(), 180.0, 1e-12);
    point.SetMagVar(-3.0);
    // Magnetic course is true course minus variation: 180 - (-3) = 183. Below, 180 - 190 = -10 is
    // brought into range as 350.
    EXPECT_NEAR(point.GetMagCourse(), 183.0, 1e-12);
    point.SetMagVar(190.0);
    EXPECT_NEAR(point.GetMagCourse(), 350.0, 1e-12);
    // The reference is a copy of the course at this moment, so the later change to 0 leaves it at
    // 180.
    point.SetCourseReference();
    point.SetCourse(0.0);
    EXPECT_TRUE(point.IsCourseReferenceKept());
    EXPECT_NEAR(point.GetCourseReference(), 180.0, 1e-12);
}

TEST(CWayPointAccessTest, TurnPointsAndTheirClear)
{
    CWayPoint point;
    point.SetLegStartPoint(GeoPosition{1.0, 2.0, 9.0});
    point.SetTurnCentre(GeoPosition{3.0, 4.0, 9.0});
    point.SetTurnExitPoint(GeoPosition{5.0, 6.0, 9.0});
    point.SetTurnRadius(2500.0, 1);
    GeoPosition start{};
    GeoPosition centre{};
    GeoPosition exit{};
    point.GetLegStart(start);
    point.GetTurnCentre(centre);
    point.GetTurnExit(exit);
    // Latitude times ten plus longitude puts both in one number, so swapped or mixed points would
    // show: 2 * 10 + 1 = 21.
    EXPECT_EQ(start.Longitude + start.Latitude * 10, 21.0);
    EXPECT_EQ(centre.Longitude + centre.Latitude * 10, 43.0);
    EXPECT_EQ(exit.Longitude + exit.Latitude * 10, 65.0);
    EXPECT_EQ(point.Record().turn_right, 1);
    point.ClearTurnPoints();
    point.GetTurnCentre(centre);
    // -99.999 marks a centre that is not set. The clear resets centre and radius but leaves the
    // exit point.
    EXPECT_EQ(centre.Longitude, -99.999);
    EXPECT_EQ(centre.Latitude, -99.999);
    EXPECT_EQ(point.GetTurnRadius(), 0.0);
    point.GetTurnExit(exit);
    EXPECT_EQ(exit.Latitude, 6.0);
}

TEST(CWayPointAccessTest, AccelerationPointsKeepTheirPredictedAltitude)
{
    for (int32_t kind : {DES_DECCEL_WAYPOINT, CLB_ACCELL_WAYPOINT, STANDARD_WAYPOINT}) {
        CWayPoint point;
        point.SetType(kind);
        point.SetAccelDecelAlt(900.0);
        point.SetPredAlt(5000.0);
        const bool own = kind != STANDARD_WAYPOINT;
        // The two speed change kinds keep the 900 set for them even though a prediction of 5000
        // arrives later.
        EXPECT_EQ(point.GetPredAlt(), own ? 900.0 : 5000.0) << kind;
    }
}

TEST(CWayPointAccessTest, FullDistanceIsKeptUntilTheWaypointIsTheFrom)
{
    CWayPoint point;
    point.SetDistToNext(0.5);
    // Nothing has been saved yet, so the full distance falls back to the current one.
    EXPECT_EQ(point.GetFullDistToNext(), 0.5);
    point.SetDistToNext(9000.0);
    point.SaveFullDistToNext();
    point.SetFrom(1);
    point.SetDistToNext(4000.0);
    // Once the waypoint is the from, saving no longer overwrites the full length, and 9000
    // survives the shrinking distance.
    point.SaveFullDistToNext();
    EXPECT_EQ(point.GetFullDistToNext(), 9000.0);
    point.SetTgtVtas(200.0);
    // The time uses the remaining distance, not the saved one: 4000 m / 200 m/s = 20 s.
    EXPECT_EQ(point.GetTimeToNext(), 20.0);
}

TEST(CWayPointAccessTest, LabelsAndStoredValues)
{
    CWayPoint point;
    point.SetAirway("UL9-LONGER-LABEL");
    // The label is cut to nine characters.
    EXPECT_STREQ(point.Record().airway, "UL9-LONGE");
    point.SetName(nullptr);
    EXPECT_STREQ(point.GetName(), "");
    point.SetRouteTag(42);
    EXPECT_EQ(point.GetRouteTag(), 42);
    point.SetTurnFromPpos(1);
    point.SetSmallTurn(1);
    point.SetMarked();
    point.SetFromProcedure();
    EXPECT_TRUE(point.IsTurnFromPpos() && point.IsSmallTurn() && point.IsMarked());
    EXPECT_EQ(point.Record().from_procedure, 1);
    point.ClearFromTo();
    EXPECT_FALSE(point.IsFromWayPoint() || point.IsToWayPoint());
}

} // namespace
