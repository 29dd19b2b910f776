/*
 * Steps a descent profile over small plans and checks its states, the slots it selects and the
 * points it builds. The profile does a part of its work per step and reports true when done: it
 * waits for the start flag, then deletes old descent pseudo-points and searches back from the
 * destination, then builds points from the start altitude downwards. Tests therefore place a plan,
 * call Step until it is done and read the result. The plan belongs to the route manager, which the
 * profile changes as it runs.
 */
#include "fmgs/perf/DescentProfile.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr double kDescentProfileTestLeg = 40000.0;  // m

class DescentProfileTest : public PerformanceManagerFixture {
protected:
    // Built anew for each step, so it picks up the current route manager even after a test has
    // started a new plan.
    DescentProfile::StepInput Input() { return DescentProfile::StepInput{60, 150000.0, 11000.0, manager.get()}; }

    // Steps until done, at most limit times; the number of steps taken.
    int RunToDone(int limit)
    {
        // The step that reports done is not counted. A result equal to the limit means the profile
        // did not finish, which is why callers check for less.
        int steps = 0;
        while (steps < limit && !profile->Step(true, Input())) {
            ++steps;
        }
        return steps;
    }

    // Legs of 40 km: a runway, n STANDARD waypoints and the destination.
    void PlaceLegs(int n, int32_t constraint = NO_CSTR, double constraintAltitude = 0.0)
    {
        // The runway takes slot 0, the waypoints slots 1 to n and the destination slot n + 1,
        // which makes n + 1 legs.
        PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0}});
        for (int i = 0; i < n; ++i) {
            PlacePlan({{"WPT", STANDARD_WAYPOINT, kDescentProfileTestLeg, POF_DESCENT, constraint, constraintAltitude, 0.0, 150.0}});
        }
        PlacePlan({{"LFPG", END_WAYPOINT, kDescentProfileTestLeg, POF_APPROACH, NO_CSTR, 0.0, 0.0, 120.0}});
    }

    std::unique_ptr<DescentProfile> profile = std::make_unique<DescentProfile>();
};

TEST_F(DescentProfileTest, TypeSettings)
{
    EXPECT_TRUE(profile->IsA320Family());
    EXPECT_FALSE(profile->IsA330());
    // A new profile already counts as A320 family, but its parameters stay 0 until a type is set
    // explicitly.
    EXPECT_EQ(profile->GetParameter(0), 0.0);
    profile->SetThirdType();
    EXPECT_TRUE(profile->IsThirdType());
    EXPECT_FALSE(profile->IsA320Family());
    EXPECT_DOUBLE_EQ(profile->GetParameter(2), 20.0);
    profile->SetA320Family();
    EXPECT_FALSE(profile->IsThirdType());
    EXPECT_DOUBLE_EQ(profile->GetParameter(2), 10.0);
}

TEST_F(DescentProfileTest, NoRouteManagerIsDoneAtOnce)
{
    DescentProfile::StepInput input = Input();
    input.RouteManager = nullptr;
    // Without a route manager there is nothing to work on, so the step reports done and the state
    // does not move, even with the start flag set.
    EXPECT_TRUE(profile->Step(true, input));
    EXPECT_EQ(profile->GetStepState(), 0u);
}

TEST_F(DescentProfileTest, WaitsForTheStartFlag)
{
    EXPECT_FALSE(profile->Step(false, Input()));
    EXPECT_FALSE(profile->Step(false, Input()));
    EXPECT_EQ(profile->GetStepState(), 0u);
    EXPECT_FALSE(profile->Step(true, Input()));
    EXPECT_EQ(profile->GetStepState(), 1u);
}

TEST_F(DescentProfileTest, TheSlotSearchFirstDeletesTheDescentPseudoPoints)
{
    PlaceLegs(3);
    // Two of the placed waypoints are turned into pseudo-points, so the plan shrinks from five to
    // three and the destination moves from slot 4 to slot 2.
    manager->GetWayPoint(1)->SetType(TOD_WAYPOINT);
    manager->GetWayPoint(3)->SetType(DES_DECCEL_WAYPOINT);
    profile->Step(true, Input());
    // The first step only takes the start flag; the plan is still whole until the second.
    EXPECT_EQ(manager->GetWayPointCount(), 5);
    profile->Step(true, Input());
    EXPECT_EQ(profile->GetStepState(), 2u);
    EXPECT_EQ(manager->GetWayPointCount(), 3);
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        const int32_t kind = manager->GetWayPoint(slot)->GetType();
        EXPECT_NE(kind, TOD_WAYPOINT) << slot;
        EXPECT_NE(kind, DES_DECCEL_WAYPOINT) << slot;
    }
    EXPECT_EQ(profile->GetLastSlot(), 2);
}

TEST_F(DescentProfileTest, ShortPlanHasNoFirstSlot)
{
    PlaceLegs(7);  // 8 legs of 40 km: 320 km
    EXPECT_LT(RunToDone(10), 10);
    // 320 km falls short of the 350 km the search looks back, so the first slot stays -1 and no
    // points are built, yet the profile still finishes.
    EXPECT_EQ(profile->GetFirstSlot(), -1);
    EXPECT_EQ(profile->GetLastSlot(), 8);
    EXPECT_EQ(profile->GetPointCount(), 0u);
    EXPECT_EQ(profile->GetStepState(), 3u);
}

TEST_F(DescentProfileTest, LongPlanHoldsAtMostTwentyPoints)
{
    PlaceLegs(40);
    EXPECT_LT(RunToDone(10), 10);
    // 350 km back from the destination in slot 41 (whose kind does not count): nine legs of 40 km
    // reach 360 km at slot 32.
    EXPECT_EQ(profile->GetLastSlot(), 41);
    EXPECT_EQ(profile->GetFirstSlot(), 32);
    // Slots 32 to 41, both ends included.
    EXPECT_EQ(profile->GetPointCount(), 10u);

    // The first profile has finished its run, so the second plan gets a fresh one that starts at
    // state 0.
    profile = std::make_unique<DescentProfile>();
    // Legs of 10 km put 36 slots in the 350 km: the points stop at 20.
    NewPlan();
    PlacePlan({{"EGLL", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0}});
    for (int i = 0; i < 60; ++i) {
        PlacePlan({{"WPT", STANDARD_WAYPOINT, 10000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 150.0}});
    }
    PlacePlan({{"LFPG", END_WAYPOINT, 10000.0, POF_APPROACH, NO_CSTR, 0.0, 0.0, 120.0}});
    EXPECT_LT(RunToDone(10), 10);
    EXPECT_EQ(profile->GetPointCount(), DescentProfile::kMaxPoints);
}

TEST_F(DescentProfileTest, PointsDescendFromTheStartAltitude)
{
    PlaceLegs(10);
    EXPECT_LT(RunToDone(10), 10);
    ASSERT_GT(profile->GetPointCount(), 2u);
    // The first point takes the start altitude passed with the step input; each later one must be
    // strictly lower.
    EXPECT_DOUBLE_EQ(profile->GetPoint(0).ComputedAltitude, 11000.0);
    for (uint32_t k = 1; k < profile->GetPointCount(); ++k) {
        EXPECT_LT(profile->GetPoint(k).ComputedAltitude, profile->GetPoint(k - 1).ComputedAltitude) << k;
    }
    EXPECT_STREQ(profile->GetPoint(0).Name, "WPT");
    EXPECT_DOUBLE_EQ(profile->GetPoint(1).LegDistance, kDescentProfileTestLeg);
}

TEST_F(DescentProfileTest, ConstraintBelowTheProfileMovesTheStartForward)
{
    // Every waypoint at or above 10500 m: the profile moves forward until only the last waypoint
    // before the destination starts it.
    PlaceLegs(10, ABOVE_ALT, 10500.0);
    // The limit is 40 here because ten unfinished steps are expected; with a limit of 10 that
    // could not be told from a profile that does not finish.
    EXPECT_EQ(RunToDone(40), 10);
    EXPECT_EQ(profile->GetPointCount(), 2u);
    // The search alone would start nine legs back from slot 11, in slot 2; the constraints push
    // the start on to slot 10, which leaves that waypoint and the destination as the two points.
    EXPECT_EQ(profile->GetFirstSlot(), 10);
    EXPECT_EQ(profile->GetLastSlot(), 11);
}
} // namespace
