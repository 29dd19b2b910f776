/*
 * Drives the radial search tick by tick against plans whose geometry is known beforehand. A test
 * lays waypoints along 50 N, sets a reference fix, then requests a radial through RunRadial or by
 * writing the request into the page's block, and reads state, distance and crossing point back
 * from that block. The request state moves from kRequested to kWorking and ends at kFound or
 * kFailed. The task must have been activated on the current record and manager, which is why tests
 * that call NewPlan activate it again.
 */
#include "FixInfoSearchKit.h"

#include "base/numerics/AngleConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CBkgRadialTest : public FixInfoSearchKit {
protected:
    // Corrects by one turn only, which is enough for a bearing with up to 184.1 degrees added; 361
    // becomes 1 and -14 becomes 346.
    static double Wrap360(double a) { return a >= 360.0 ? a - 360.0 : (a < 0.0 ? a + 360.0 : a); }

    // W0 .. W2 eastwards along 50 N; the first point the search tests, 5000 m along W0's leg.
    GeoPoint BuildEastLine()
    {
        BuildLine({{0.5, 50.0}, {1.5, 50.0}, {2.5, 50.0}});
        CWayPoint* first = manager->GetWayPoint(0);
        GeoPoint p{};
        EXPECT_TRUE(PositionFromCourseAndDistance(PositionOf(first), first->GetCourse(), 5000.0, p));
        return p;
    }

    // The reference fix 20 km from the point along the course, and the bearing the search
    // measures from the point to it.
    double PlaceFix(const GeoPoint& from, double course)
    {
        // The course goes in as degrees, while GreatCircleCourse gives radians, hence the
        // conversion of the result. Callers use the measured bearing, not the course they asked
        // for, so the offsets they add are exact.
        GeoPoint fix{};
        EXPECT_TRUE(PositionFromCourseAndDistance(from, course, 20000.0, fix));
        SetFix(0, fix.Longitude, fix.Latitude);
        return GreatCircleCourse(from, fix) * kRadiansToDegrees;
    }
};

TEST_F(CBkgRadialTest, TheRadialWindowIsFourDegreesEitherSideRoundTheCircle)
{
    struct Case {
        double bearing, radial;
        bool on;
    };
    // The limit itself is outside: 104.9 is 3.9 from 101 and counts, 105.0 is exactly 4 away and
    // does not. Across north, 359.5 and 1 are 1.5 apart. The last case shows that the reciprocal
    // is not accepted here; the search has to ask for it separately.
    for (const Case c : {Case{104.9, 101.0, true}, Case{105.0, 101.0, false}, Case{97.1, 101.0, true},
                         Case{97.0, 101.0, false}, Case{359.5, 1.0, true}, Case{357.0, 1.0, false},
                         Case{2.0, 359.0, true}, Case{3.0, 359.0, false}, Case{181.0, 1.0, false}}) {
        EXPECT_EQ(CBkgRadial::IsOnRadial(c.bearing, c.radial), c.on) << c.bearing << " " << c.radial;
    }
}

TEST_F(CBkgRadialTest, ACrossingCountsWithinTheWindowOfTheRadialOrItsReciprocal)
{
    struct Case {
        const char* what;
        double offset;  // from the measured bearing to the radial asked for
        bool found;
    };
    // The fix lies due north of the first point and the later points lie further east, so the
    // bearing to it turns away to the west. A radial missed by 0.1 degree at the first point is
    // therefore not met further on, and the search runs out.
    for (const Case c : {Case{"radial, 3.9 degrees", 3.9, true}, Case{"radial, 4.1 degrees", 4.1, false},
                         Case{"reciprocal, 3.9 degrees", 183.9, true}, Case{"reciprocal, 4.1 degrees", 184.1, false},
                         Case{"reciprocal, -3.9 degrees", 176.1, true}}) {
        NewPlan();
        radial.Activate(record.get(), manager.get());
        const GeoPoint first = BuildEastLine();
        const double bearing = PlaceFix(first, 0.0);
        RunRadial(0, 1, Wrap360(bearing + c.offset));
        EXPECT_EQ(Block(0).RadialState[1], c.found ? CBkgTask::kFound : CBkgTask::kFailed) << c.what;
        if (c.found) {
            EXPECT_EQ(Block(0).Radial[1].Distance, 5000.0) << c.what;
            EXPECT_EQ(Block(0).RadialPoint[1].Longitude, first.Longitude) << c.what;
            EXPECT_EQ(Block(0).Radial[1].LegWayPointId, manager->GetWayPoint(0)->GetUniqueId()) << c.what;
        }
    }
}

TEST_F(CBkgRadialTest, NearNorthBothSidesOfTheWindowCount)
{
    const GeoPoint first = BuildEastLine();
    // The fix south of the first tested point: the radial to it reads 359.5, asked for 001.
    const double bearing = PlaceFix(first, 179.5);
    ASSERT_NEAR(Wrap360(bearing + 180.0), 359.5, 0.05);
    // The asked radial 1.0 and the reading 359.5 are 1.5 degrees apart through north, though a
    // plain subtraction gives 358.5.
    RunRadial(0, 0, 1.0);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kFound);
    EXPECT_EQ(Block(0).Radial[0].Distance, 5000.0);
}

TEST_F(CBkgRadialTest, TheFirstTestIsFiveKilometresAlongTheLeg)
{
    BuildEastLine();
    CWayPoint* start = manager->GetWayPoint(0);
    // The leg's start lies exactly on the radial; the points after it do not.
    const double bearing = PlaceFix(GeoPoint{start->GetLong(), start->GetLat()}, 0.0);
    // The request is written by hand, bearing first and state after it, so that each tick can be
    // looked at. The first tick only starts the search; the second walks 5000 m. From there the
    // fix, 20 km north of the start, bears about 346, some 14 degrees off the radial's line.
    Block(0).Radial[2].Bearing = Wrap360(bearing + 180.0);
    Block(0).RadialState[2] = CBkgTask::kRequested;
    radial.Tick(0, 2);
    EXPECT_EQ(Block(0).RadialState[2], CBkgTask::kWorking);
    EXPECT_EQ(radial.GetWalked(), 0.0);
    radial.Tick(0, 2);
    EXPECT_EQ(radial.GetWalked(), 5000.0);
    EXPECT_EQ(Block(0).RadialState[2], CBkgTask::kWorking);
    RunRadial(0, 2, Block(0).Radial[2].Bearing);
    EXPECT_EQ(Block(0).RadialState[2], CBkgTask::kFailed);
}

TEST_F(CBkgRadialTest, AFixFarFromEveryWaypointFailsAfterTheLastSlotWithoutWalking)
{
    BuildEastLine();
    // The nearest waypoint is 17.5 degrees of longitude away, about 1250 km at 50 N, so no leg is
    // worth walking.
    SetFix(0, 20.0, 50.0);
    // The start, then one leg per step: three legs, and the empty slot after them.
    EXPECT_EQ(RunRadial(0, 0, 90.0), 4);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kFailed);
    EXPECT_EQ(radial.GetWalked(), 0.0);
    EXPECT_EQ(radial.GetStep(), 3);
}

TEST_F(CBkgRadialTest, TheLegAfterTheFirstWalkedLegIsSearchedToo)
{
    // W0 over 750 km from the fix, W1 .. W4 nearer; radial 180 crosses the leg W2 -> W3.
    BuildLine({{-10.0, 50.0}, {-3.5, 50.0}, {1.0, 50.0}, {2.0, 50.0}, {3.0, 50.0}});
    SetFix(1, 1.5, 50.3);
    // The radial runs south from 1.5 E and meets the line near that longitude. The 4 degree window
    // is about 2.3 km wide to each side at 33 km, well within the 0.1 degree allowed below.
    RunRadial(1, 0, 180.0, 5000);
    ASSERT_EQ(Block(1).RadialState[0], CBkgTask::kFound);
    EXPECT_EQ(Block(1).Radial[0].LegWayPointId, manager->GetWayPoint(2)->GetUniqueId());
    EXPECT_GT(Block(1).RadialPoint[0].Longitude, 1.4);
    EXPECT_LT(Block(1).RadialPoint[0].Longitude, 1.6);
}

TEST_F(CBkgRadialTest, LegValuesOutOfRangeOrNotFiniteFailTheSearchAtOnce)
{
    struct Case {
        const char* what;
        double length;
        double courseRadians;
    };
    // A NaN compares false with any bound, so a check written only as "too small or too large"
    // would let it through. With sound values this fix and radial give a crossing, so the failure
    // comes from the leg values alone.
    for (const Case c : {Case{"negative length", -1.0, 1.5}, Case{"length above 500 km", 500001.0, 1.5},
                         Case{"length not a number", std::nan(""), 1.5},
                         Case{"course not a number", 70000.0, std::nan("")}}) {
        NewPlan();
        radial.Activate(record.get(), manager.get());
        BuildEastLine();
        SetFix(0, 1.0, 50.2);
        manager->GetWayPoint(0)->SetDistToNext(c.length);
        manager->GetWayPoint(0)->SetCourse(c.courseRadians);
        EXPECT_EQ(RunRadial(0, 0, 180.0), 1) << c.what;
        EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kFailed) << c.what;
    }
}

TEST_F(CBkgRadialTest, AResultStaysUntilThePageTakesItAndANewRequestStartsAgain)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.0}, {2.5, 50.0}});
    SetFix(0, 1.0, 50.2);
    RunRadial(0, 0, 180.0);
    ASSERT_EQ(Block(0).RadialState[0], CBkgTask::kFound);
    const int32_t step = radial.GetStep();
    // Ticks on a finished search must change neither the state nor the step; the page gives the
    // result up by setting kIdle, and only a new request resets the step and the distance walked.
    for (int32_t i = 0; i < 3; ++i) {
        radial.Tick(0, 0);
    }
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kFound);
    EXPECT_EQ(radial.GetStep(), step);
    Block(0).RadialState[0] = CBkgTask::kIdle;
    radial.Tick(0, 0);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kIdle);
    Block(0).RadialState[0] = CBkgTask::kRequested;
    radial.Tick(0, 0);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kWorking);
    EXPECT_EQ(radial.GetStep(), 0);
    EXPECT_EQ(radial.GetWalked(), 0.0);
}

TEST_F(CBkgRadialTest, AnInactiveTaskOrABadPageOrRadialDoesNothing)
{
    BuildEastLine();
    SetFix(0, 1.0, 50.2);
    Block(0).RadialState[0] = CBkgTask::kRequested;
    // Pages 0 and 1 and radials 0 to 2 are used in these tests; one past either range, or a
    // negative page, must leave the pending request as it is.
    radial.Tick(2, 0);
    radial.Tick(-1, 0);
    radial.Tick(0, 3);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kRequested);

    CBkgRadial idle;
    idle.Activate(nullptr, manager.get());
    EXPECT_FALSE(idle.IsActive());
    idle.Tick(0, 0);
    EXPECT_EQ(Block(0).RadialState[0], CBkgTask::kRequested);
}

} // namespace
