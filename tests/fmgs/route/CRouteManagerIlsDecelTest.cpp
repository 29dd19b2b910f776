#include "RouteEditingKit.h"

#include <gtest/gtest.h>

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
        double radius;
        uint32_t approachKind;
    };
    for (const Case c : {Case{"a DISC behind the intercept", true, 0.0, 1},
                         Case{"only sharp turns at the legs' starts", false, 4000.0, 1},
                         Case{"no ILS approach", false, 0.0, 3}}) {
        NewPlan();
        if (c.disc) {
            BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDisc, kDeGaulle}, c.radius);
        } else {
            BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kIntercept, kDeGaulle}, c.radius);
        }
        record->ApproachKind = c.approachKind;
        const int32_t count = manager->GetWayPointCount();
        manager->UpdateIlsDecelWayPoint();
        EXPECT_TRUE(DecelSlots().empty()) << c.what;
        EXPECT_EQ(manager->GetWayPointCount(), count) << c.what;
    }
}

TEST_F(CRouteManagerIlsDecelTest, NoLegRunsFromOrIntoTheDiscInFrontOfTheIntercept)
{
    // The arrival's DISC in front of the intercept (the intercept always has one): the legs DVR ->
    // DISC and DISC -> intercept are no legs; the point goes on DET -> DVR, not half way from the
    // DISC's marker.
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kDisc, kIntercept, kDeGaulle}, 0.0);
    manager->GetWayPoint(4)->SetLat(88.0);
    manager->GetWayPoint(4)->SetLong(0.0);
    manager->UpdateIlsDecelWayPoint();
    ASSERT_EQ(DecelSlots(), std::vector<int32_t>{3});
    EXPECT_LT(manager->GetWayPoint(3)->GetLat(), 51.4);
    EXPECT_GT(manager->GetWayPoint(3)->GetLat(), 51.1);
}

TEST_F(CRouteManagerIlsDecelTest, ShortLegsAndSharpTurnsAreSkippedTowardsTheStart)
{
    // 1.5 km in front of the intercept: too short a leg.
    static constexpr Point kNear{"NEAR", STANDARD_WAYPOINT, 49.02, 2.83};
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kNear, kIntercept, kDeGaulle}, 0.0);
    manager->UpdateIlsDecelWayPoint();
    EXPECT_EQ(DecelSlots(), std::vector<int32_t>{4}) << "on the leg DVR -> NEAR";

    // A sharp turn at DVR: the leg DET -> DVR before it takes the point. (The insertion above
    // recalculated the turns, so the plan is built again.)
    NewPlan();
    BuildApproach({kHeathrow, kBiggin, kDetling, kDover, kNear, kIntercept, kDeGaulle}, 0.0);
    manager->GetWayPoint(2)->SetTurnRadius(3000.0, 1);
    manager->UpdateIlsDecelWayPoint();
    EXPECT_EQ(DecelSlots(), std::vector<int32_t>{3});
    EXPECT_STREQ(manager->GetWayPoint(4)->GetName(), "DVR");

    // Slot 1 has no waypoint two slots back: nothing is placed.
    manager->DeleteIlsDecelWayPoint();
    manager->FindIlsDecelLeg(1, 0);
    EXPECT_TRUE(DecelSlots().empty());
}

} // namespace
