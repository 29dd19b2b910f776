#include "RouteEditingKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// EGLL to LFPG over sample stations, with the ILS intercept in front of the runway.
class CRouteManagerIlsDecelTest : public RouteEditingKit {
protected:
    static constexpr Point kIntercept{"CI26L", ILS_INCPT_WAYPOINT, 49.02, 2.85};
    static constexpr Point kDisc{"DISC", DISC_WAYPOINT, 49.015, 2.7};

    void BuildApproach(std::initializer_list<Point> points, double radius)
    {
        BuildRoute(points);
        SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 110.0F, 5);
        RunPass();
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->GetWayPoint(slot)->SetTurnRadius(radius, 1);
        }
        record->ApproachKind = 1;
    }

    std::vector<int32_t> DecelSlots()
    {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            if (manager->GetWayPoint(slot)->GetType() == ILS_DECEL_WAYPOINT) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    // Turns at both ends of the leg leaving the slot, leaving `straight` m of it straight.
    void Bend(int32_t slot, double straight)
    {
        CWayPoint* point = manager->GetWayPoint(slot);
        const double turns = std::max(0.0, point->GetDistToNext() - straight) / 2.0;
        point->SetLegStraightStart(turns);
        point->SetTurnDistance(turns);
    }
};

TEST_F(CRouteManagerIlsDecelTest, TheDecelPointGoesHalfWayAlongTheLastLongLegBeforeTheIntercept)
{
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDeGaulle}, 0.0);
    CWayPoint* dover = manager->GetWayPoint(3);
    const double half = dover->GetDistToNext() / 2.0;
    // Along the course at Dover toward the intercept, on the route's distance sphere.
    const CWayPoint* intercept = manager->GetWayPoint(4);
    const GeoPoint from{dover->GetLong(), dover->GetLat()};
    GeoPoint expected{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(
        from, CRouteManager::CourseAtLegStart(from, GeoPoint{intercept->GetLong(), intercept->GetLat()}), half, expected));
    const double toIntercept = GreatCircleDistance(ToGeoPosition(expected), PositionOf(manager->GetWayPoint(4)));
    manager->UpdateIlsDecelWayPoint();

    ASSERT_EQ(DecelSlots(), std::vector<int32_t>{4});
    CWayPoint* decel = manager->GetWayPoint(4);
    EXPECT_STREQ(decel->GetName(), "(DECEL)");
    EXPECT_NEAR(GreatCircleDistance(ToGeoPosition(expected), PositionOf(decel)), 0.0, 1.0);
    // Half way: the other half of the leg is left.
    EXPECT_NEAR(toIntercept / half, 1.0, 0.0001);
    EXPECT_EQ(manager->GetWayPoint(5)->GetType(), ILS_INCPT_WAYPOINT);

    // Placed again, the point is still there once.
    manager->UpdateIlsDecelWayPoint();
    EXPECT_EQ(DecelSlots(), std::vector<int32_t>{4});
    manager->DeleteIlsDecelWayPoint();
    EXPECT_TRUE(DecelSlots().empty());
}

TEST_F(CRouteManagerIlsDecelTest, NoDecelPointWithoutItsConditions)
{
    struct Case {
        const char* what;
        bool disc;
        bool bentLegs;
        uint32_t approachKind;
    };
    for (const Case c : {Case{"a DISC behind the intercept", true, false, 1},
                         Case{"turns at every leg's ends that leave no straight part", false, true, 1},
                         Case{"no ILS approach", false, false, 3}}) {
        NewPlan();
        if (c.disc) {
            BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDisc, kDeGaulle}, 0.0);
        } else {
            BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDeGaulle}, 0.0);
        }
        if (c.bentLegs) {
            for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
                Bend(slot, 0.0);
            }
        }
        record->ApproachKind = c.approachKind;
        const int32_t count = manager->GetWayPointCount();
        manager->UpdateIlsDecelWayPoint();
        EXPECT_TRUE(DecelSlots().empty()) << c.what;
        EXPECT_EQ(manager->GetWayPointCount(), count) << c.what;
    }
}

TEST_F(CRouteManagerIlsDecelTest, ADiscInFrontOfTheInterceptLeavesTheApproachWithoutItsPoint)
{
    // The arrival's DISC in front of the intercept (an arrival inserted before the crew clears
    // it): the approach is not joined to the plan, so no leg before the DISC takes the point (it
    // once went half way along the arrival's first leg, 124 NM out), nor a leg from the DISC's
    // marker.
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kDisc, kIntercept, kDeGaulle}, 0.0);
    manager->GetWayPoint(4)->SetLat(88.0);
    manager->GetWayPoint(4)->SetLong(0.0);
    const int32_t count = manager->GetWayPointCount();
    manager->UpdateIlsDecelWayPoint();
    EXPECT_TRUE(DecelSlots().empty());
    EXPECT_EQ(manager->GetWayPointCount(), count);
}

TEST_F(CRouteManagerIlsDecelTest, ShortLegsAndBentLegsAreSkippedTowardsTheStart)
{
    // 1.5 km in front of the intercept: too short a leg.
    static constexpr Point kNear{"NEAR", STANDARD_WAYPOINT, 49.02, 2.83};
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kNear, kIntercept, kDeGaulle}, 0.0);
    manager->UpdateIlsDecelWayPoint();
    EXPECT_EQ(DecelSlots(), std::vector<int32_t>{4}) << "on the leg DVR -> NEAR";

    // A turn at DVR whose anticipation leaves 1500 m of the leg DVR -> NEAR straight: the leg
    // DET -> DVR before it takes the point, whatever the speed of the turn (a fast turn's radius
    // once let a sharp turn pass, a slow one's stopped every approach leg).
    NewPlan();
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kNear, kIntercept, kDeGaulle}, 0.0);
    Bend(3, 1500.0);
    manager->GetWayPoint(2)->SetTurnRadius(9000.0, 1);
    manager->UpdateIlsDecelWayPoint();
    EXPECT_EQ(DecelSlots(), std::vector<int32_t>{3});
    EXPECT_STREQ(manager->GetWayPoint(4)->GetName(), "DVR");
}

TEST_F(CRouteManagerIlsDecelTest, ThePointStaysOutOfTheTurnOntoTheNextLeg)
{
    // The turn at the intercept onto the final starts 10 km after DVR: the point goes where the
    // straight part of DVR -> intercept ends, not half way, inside the turn.
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDeGaulle}, 0.0);
    CWayPoint* dover = manager->GetWayPoint(3);
    ASSERT_GT(dover->GetDistToNext(), 30000.0);
    dover->SetLegStraightStart(0.0);
    dover->SetTurnDistance(dover->GetDistToNext() - 10000.0);
    const GeoPoint from{dover->GetLong(), dover->GetLat()};
    const CWayPoint* intercept = manager->GetWayPoint(4);
    GeoPoint expected{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(
        from, CRouteManager::CourseAtLegStart(from, GeoPoint{intercept->GetLong(), intercept->GetLat()}), 10000.0, expected));
    manager->UpdateIlsDecelWayPoint();
    ASSERT_EQ(DecelSlots(), std::vector<int32_t>{4});
    EXPECT_NEAR(GreatCircleDistance(ToGeoPosition(expected), PositionOf(manager->GetWayPoint(4))), 0.0, 1.0);
}

} // namespace
