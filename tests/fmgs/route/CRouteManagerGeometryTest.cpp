/*
 * Checks the geometry on a plan's legs: positions at a distance before or after a waypoint, the
 * waypoint before a given distance, distances to a slot, and legs that cross a latitude or
 * longitude. The position methods return whether they succeeded and leave the point in the
 * manager, where GetComputedPosition reads it. That result is shared, so it must be read before
 * the next computation. On failure the forward form keeps the last point, while the backward form
 * and the form with a given course set it to zero. The search and distance methods return -1 when
 * there is no answer.
 */
#include "RoutePlanKit.h"

#include "base/numerics/GreatCircle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class CRouteManagerGeometryTest : public RoutePlanKit {
protected:
    // Returns the manager's latest point by value, so a test can keep it for comparison after
    // further calls.
    GeoPosition Computed()
    {
        GeoPosition p{};
        manager->GetComputedPosition(p);
        return p;
    }
};

TEST_F(CRouteManagerGeometryTest, APositionAtTheLegLengthIsThePreviousWaypoint)
{
    BuildLondonParis();
    const CWayPoint* dover = manager->GetWayPoint(3);
    const CWayPoint* detling = manager->GetWayPoint(2);
    const double leg = dover->GetDistFromPrev();
    // The distance runs back from DVR towards DET. The full leg length is still accepted and ends
    // at DET; one metre more is refused below.
    ASSERT_TRUE(manager->ComputeGeogPosition(3, leg));
    const GeoPosition p = Computed();
    // Distances and positions use two radii: within 0.25 % of the leg.
    EXPECT_LT(GreatCircleDistance(p, PositionOf(detling)), 0.0025 * leg);

    LogCapture log;
    EXPECT_FALSE(manager->ComputeGeogPosition(3, leg + 1.0));
    EXPECT_EQ(Computed().Latitude, 0.0);
    EXPECT_EQ(Computed().Longitude, 0.0);
    EXPECT_NE(log.Text().find("CRouteManager::ComputeGeogPosition->Leg distance too short"), std::string::npos);
    EXPECT_NE(log.Text().find("from DVR"), std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, PositionFailuresLogAndClearTheResult)
{
    BuildLondonParis();
    // A successful call comes first, so that the zero latitude further down proves the failures
    // cleared an existing result.
    ASSERT_TRUE(manager->ComputeGeogPosition(2, 1000.0));
    LogCapture log;
    // The plan has slots 0 to 4, so 5 and -1 are outside it. Slot 0 exists but has no leg before
    // it, and fails even for a distance of 0.
    EXPECT_FALSE(manager->ComputeGeogPosition(5, 10.0));
    EXPECT_FALSE(manager->ComputeGeogPosition(-1, 10.0));
    EXPECT_FALSE(manager->ComputeGeogPosition(0, 0.0));
    EXPECT_EQ(Computed().Latitude, 0.0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::ComputeGeogPosition->Slot information incorrect this = 5 "), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::ComputeGeogPosition->No Waypoint Data last slot = -1"), std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, ANonFinitePositionFails)
{
    BuildLondonParis();
    // Comparisons with NaN are false, so a plain range check can let it through; the computed
    // point has to be tested for being finite. The leg length was stored earlier, so 100 m still
    // passes the length check. The log shows -100.0 because going back is a negative distance.
    manager->GetWayPoint(3)->SetLat(std::numeric_limits<double>::quiet_NaN());
    LogCapture log;
    EXPECT_FALSE(manager->ComputeGeogPosition(3, 100.0));
    EXPECT_NE(log.Text().find("CRouteManager::ComputeGeogPosition->Could not compute a new position for -100.0"),
              std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, ForwardBeyondTheNextLegKeepsThePreviousResult)
{
    BuildLondonParis();
    const CWayPoint* detling = manager->GetWayPoint(2);
    ASSERT_TRUE(manager->ComputeGeogPositionFwd(2, 10000.0));
    const GeoPosition ahead = Computed();
    EXPECT_NEAR(GreatCircleDistance(ahead, PositionOf(detling)), 10000.0, 0.0025 * detling->GetDistToNext());
    LogCapture log;
    // The method works with what remains of the leg to DVR: 5 m too far leaves -5.0, the value in
    // the log.
    EXPECT_FALSE(manager->ComputeGeogPositionFwd(2, detling->GetDistToNext() + 5.0));
    // Unlike the backward form, a refused forward call leaves the earlier point in place.
    EXPECT_EQ(Computed().Latitude, ahead.Latitude);
    EXPECT_FALSE(manager->ComputeGeogPositionFwd(7, 1.0));
    EXPECT_EQ(Computed().Longitude, ahead.Longitude);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::ComputeGeogPositionFwd->Distance is negative -5.0"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::ComputeGeogPositionFwd->No Waypoint Data this slot = 7"), std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, TheOldFormGoesBackAlongTheWaypointsOwnCourse)
{
    BuildLondonParis();
    LogCapture log;
    const CWayPoint* detling = manager->GetWayPoint(2);
    ASSERT_TRUE(manager->ComputeGeogPositionOld(2, 5000.0));
    // Backwards along the leg leaving DET: away from DVR.
    const GeoPosition p = Computed();
    EXPECT_NEAR(GreatCircleDistance(p, PositionOf(detling)), 5000.0, 20.0);
    // Being farther from DVR than the whole leg shows that the point lies on the far side of DET,
    // not between the two.
    EXPECT_GT(GreatCircleDistance(p, PositionOf(manager->GetWayPoint(3))), detling->GetDistToNext());
    // The limit is the length of the leg before DET, although the direction comes from the leg
    // after it.
    EXPECT_FALSE(manager->ComputeGeogPositionOld(2, detling->GetDistFromPrev() + 1.0));
    const std::string text = log.Text();
    EXPECT_NE(text.find("++++++++++++++++++Using Old ComputeGeogPosition function ++++++++++++++++++++++++++"),
              std::string::npos);
    EXPECT_NE(text.find("CRouteManager::ComputeGeogPosition->Leg distance too short "), std::string::npos);
    EXPECT_NE(text.find(" to "), std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, APositionAlongARunwayCourse)
{
    // EGLL 27R threshold 51.47772 -0.43096, true course 269.6.
    BuildRoute({Point{"RW27R", RUNWAY_WAYPOINT, 51.47772, -0.43096}, kBiggin, kDeGaulle});
    // The course is passed in, so this form also works from slot 0, which has no leg before it.
    ASSERT_TRUE(manager->ComputePositionFromSlot(0, 3902.0, 269.6));
    const GeoPosition end = Computed();
    // The far end of the 3902 m runway, the 09L threshold at 51.47747 -0.48724.
    EXPECT_LT(GreatCircleDistance(end, GeoPosition{-0.48724, 51.47747, 0.0}), 30.0);
    LogCapture log;
    // A course of 400 degrees is refused and not wrapped round to 40, and the earlier point is
    // cleared.
    EXPECT_FALSE(manager->ComputePositionFromSlot(0, 3902.0, 400.0));
    EXPECT_EQ(Computed().Latitude, 0.0);
    EXPECT_NE(log.Text().find("CRouteManager::ComputeGeogPosition->Could not compute a new position for 3902.0"),
              std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, FindingTheWaypointBeforeADistance)
{
    BuildLondonParis();
    const double fromTo = manager->GetWayPoint(1)->GetDistFromStart();
    const double toLeg = manager->GetWayPoint(2)->GetDistFromStart();
    LogCapture log;
    // The result is the last waypoint before the distance: half way to BIG gives EGLL in slot 0,
    // between BIG and DET gives 1, and one metre past DET gives 2.
    EXPECT_EQ(manager->FindWaypointFromStart(fromTo / 2.0), 0);
    EXPECT_EQ(manager->FindWaypointFromStart((fromTo + toLeg) / 2.0), 1);
    EXPECT_EQ(manager->FindWaypointFromStart(toLeg + 1.0), 2);
    // A distance beyond the end of the plan has no waypoint after it and gives -1, as does a
    // negative one.
    EXPECT_EQ(manager->FindWaypointFromStart(1.0e9), -1);
    EXPECT_EQ(manager->FindWaypointFromStart(-1.0), -1);
    EXPECT_EQ(manager->FindWaypoint(-1.0), -1);
    const std::string text = log.Text();
    EXPECT_NE(text.find("RouteManager::FindWaypointFromStart->Slot id the FROM waypoint for"), std::string::npos);
    EXPECT_NE(text.find("RouteManager::FindWaypointFromStart->Slot id the TO waypoint for"), std::string::npos);
    EXPECT_NE(text.find("RouteManager::FindWaypointFromStart->Could not find waypoint before 1000000000.0"),
              std::string::npos);
}

TEST_F(CRouteManagerGeometryTest, DistanceToASlotAddsTheLegsAfterTheTo)
{
    BuildLondonParis();
    // The TO waypoint is slot 1. Its distance is the remaining part of the active leg, to which
    // the full legs into the later slots are added.
    const double toTo = manager->GetDistanceToNextWaypoint();
    EXPECT_DOUBLE_EQ(manager->GetDistanceToSlot(1), toTo);
    EXPECT_DOUBLE_EQ(manager->GetDistanceToSlot(3),
                     toTo + manager->GetWayPoint(2)->GetDistFromPrev() + manager->GetWayPoint(3)->GetDistFromPrev());
    // Slot 0 is the FROM waypoint, already behind, and the count is one past the last slot.
    EXPECT_EQ(manager->GetDistanceToSlot(0), -1.0);
    EXPECT_EQ(manager->GetDistanceToSlot(manager->GetWayPointCount()), -1.0);
    // The second argument does not enter the sum: 99.0 leaves the distance as it was.
    EXPECT_DOUBLE_EQ(manager->SumDistanceToSlot(3, 99.0), manager->GetDistanceToSlot(3));
    EXPECT_EQ(manager->GetDistanceToTopOfDescent(), -1.0);
    // With two tops of descent in the plan, the later one, in slot 3, is the one measured.
    manager->GetWayPoint(2)->SetType(TOD_WAYPOINT);
    manager->GetWayPoint(3)->SetType(TOD_WAYPOINT);
    EXPECT_DOUBLE_EQ(manager->GetDistanceToTopOfDescent(), manager->GetDistanceToSlot(3));
}

TEST_F(CRouteManagerGeometryTest, CrossingLegsAreStrictlyBracketed)
{
    BuildLondonParis();
    // Latitudes 51.4706, 51.3308, 51.3040, 51.1625, 49.0097.
    EXPECT_TRUE(manager->IsXingOnLeg(3, 50.0, true));
    EXPECT_FALSE(manager->IsXingOnLeg(3, 51.1625, true));
    EXPECT_TRUE(manager->IsXingOnLeg(0, 0.0, false));
    // Slot 4 is the last waypoint, so no leg starts there; slot 9 is not in the plan.
    EXPECT_FALSE(manager->IsXingOnLeg(4, 50.0, true));
    EXPECT_FALSE(manager->IsXingOnLeg(9, 50.0, true));
    EXPECT_EQ(manager->FindLatitudeCrossingLeg(50.0), 3);
    EXPECT_EQ(manager->FindLatitudeCrossingLeg(51.32), 1);
    EXPECT_EQ(manager->FindLatitudeCrossingLeg(51.3308), -1);  // not the legs that meet at BIG
    EXPECT_EQ(manager->FindLongitudeCrossingLeg(1.0), 2);
    EXPECT_EQ(manager->FindLongitudeCrossingLeg(20.0), -1);
}

TEST_F(CRouteManagerGeometryTest, NoCrossingIntoADiscontinuityOrWithFewPoints)
{
    BuildRoute({kHeathrow, kBiggin});
    // Latitude 51.4 does lie between the two waypoints, so the -1 comes from the plan being too
    // short to search.
    EXPECT_EQ(manager->FindLatitudeCrossingLeg(51.4), -1);
    // These points are added behind the first two, giving EGLL, BIG, DISC, DVR and END. Each
    // latitude tested below lies within its leg, for example 51.3 between 51.3308 and 51.2, so
    // only the waypoint types can cause the refusal.
    BuildRoute({Point{"DISC", DISC_WAYPOINT, 51.2, 0.8}, kDover, Point{"END", END_OF_ROUTE_WAYPOINT, 49.5, 2.0}});
    EXPECT_FALSE(manager->IsXingOnLeg(1, 51.3, true));  // into the DISC
    EXPECT_FALSE(manager->IsXingOnLeg(2, 51.18, true));  // from the DISC
    EXPECT_FALSE(manager->IsXingOnLeg(3, 50.0, true));  // into END_OF_ROUTE
}

TEST_F(CRouteManagerGeometryTest, AFullPlanIsMeasuredEndToEnd)
{
    BuildGreatCircle(248);
    ASSERT_EQ(manager->GetWayPointCount(), 248);
    const double total = GreatCircleDistance(GeoPosition{kHeathrow.Longitude, kHeathrow.Latitude, 0.0},
                                             GeoPosition{kFrankfurt.Longitude, kFrankfurt.Latitude, 0.0});
    // The small differences between the two earth radii add up over the legs, so the tolerance is
    // a share of the total.
    EXPECT_NEAR(manager->GetWayPoint(247)->GetDistFromStart(), total, 0.003 * total);
    // There are 247 legs. With equal lengths the middle is 123.5 legs along, half way between
    // slots 123 and 124, so the allowed length error cannot change the answer.
    EXPECT_EQ(manager->FindWaypointFromStart(total / 2.0), 123);
}

} // namespace
