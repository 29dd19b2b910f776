/*
 * Checks how the performance manager prepares a descent over small hand-made flight plans: which
 * slots bound it, which floor altitude applies at a slot, how phases are marked and when an
 * altitude constraint is given up. Each test places its plan first, because the calls under test
 * work on the waypoints in it. Flight phase and path altitude are written straight into the shared
 * record, and results are read back from return values, from the waypoints or from the descent
 * points.
 */
#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

namespace {

class CPerformanceManagerDescentSlotsTest : public PerformanceManagerFixture {};

TEST_F(CPerformanceManagerDescentSlotsTest, TheDescentRunsFromTheFirstApproachPointBackToTheClimbEnd)
{
    PlacePlan({{"ORIG", STANDARD_WAYPOINT, 0.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"SID1", SID_WAYPOINT, 9000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"SID2", SID_WAYPOINT, 9000.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"CRZ1", STANDARD_WAYPOINT, 90000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
               {"RWY", END_RWY_WAYPOINT, 90000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0},
               {"END", END_WAYPOINT, 1000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
    EXPECT_EQ(performance->GetDescentEndSlot(), 4);   // END_RWY before END
    EXPECT_EQ(performance->GetDescentStartSlot(), 2); // the last SID point without a T/C
}

TEST_F(CPerformanceManagerDescentSlotsTest, WithoutEndOrClimbPointsTheSlotsFallBack)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0}});
    EXPECT_EQ(performance->GetDescentEndSlot(), -1);
    // With neither a T/C nor a climb or SID point to stop at, the start falls back to slot 1 and
    // not to -1, so of these two results it is the end slot that shows the plan has no END point.
    EXPECT_EQ(performance->GetDescentStartSlot(), 1);
}

// The floor is the nearest at-or-above kind of constraint at or after the slot, else the
// destination's altitude; BELOW constraints are no floor.
TEST_F(CPerformanceManagerDescentSlotsTest, FloorsComeFromTheNextAtOrAboveConstraint)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, ABOVE_ALT, 5000.0, 0.0, 0.0},
               {"C", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, BELOW_ALT, 4000.0, 0.0, 0.0},
               {"D", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, SPD_AT_ALT, 3000.0, 0.0, 0.0},
               {"E", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0},
               {"END", END_WAYPOINT, 1000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
    ASSERT_EQ(performance->GetDescentEndSlot(), 5);
    // Both bounds belong to the descent: the loop below expects a floor in slot 1 as well as in
    // slot 5.
    SetDescentSlots(1, 5);
    EXPECT_EQ(performance->GetFloorConstraintAltitude(1), 5000.0);
    EXPECT_EQ(performance->GetFloorConstraintAltitude(2), 3000.0);
    EXPECT_EQ(performance->GetFloorConstraintAltitude(4), 0.0);
    performance->SetDescentFloors(120.0);
    // Slot 1 has its own 5000 m. Slot 2 is BELOW_ALT, so it looks on to slot 3 and takes 3000 m.
    // Slots 4 and 5 find no constraint and take the 120 m passed in, although the query above gave
    // 0.0 for slot 4.
    const double floors[] = {5000.0, 3000.0, 3000.0, 120.0, 120.0};
    for (int32_t slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(DescentPoint(slot).Slot, slot);
        EXPECT_EQ(DescentPoint(slot).FloorAltitude, floors[slot - 1]) << slot;
    }
}

TEST_F(CPerformanceManagerDescentSlotsTest, PhaseMarksLeaveClimbCruiseAndApproachAlone)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CLIMB, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
               {"C", STANDARD_WAYPOINT, 9000.0, POF_APPROACH, NO_CSTR, 0.0, 0.0, 0.0},
               {"D", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0},
               {"E", STANDARD_WAYPOINT, 9000.0, POF_DESCENT_LEVEL, NO_CSTR, 0.0, 0.0, 0.0}});
    const int32_t expected[] = {POF_CLIMB, POF_CRUISE, POF_APPROACH, POF_DESCENT_LEVEL, POF_DESCENT};
    for (int32_t slot = 0; slot < 5; ++slot) {
        CWayPoint* point = manager->GetWayPoint(slot);
        // The flag chooses between level and descending: true turns slot 3 from DESCENT into
        // DESCENT_LEVEL, false turns slot 4 from DESCENT_LEVEL back into DESCENT. The first three
        // slots are passed false and keep their phases.
        performance->MarkDescentPhase(point, point->GetPhase() == POF_DESCENT);
        EXPECT_EQ(point->GetPhase(), expected[slot]) << slot;
    }
}

// Missed when the path altitude is below the target less 50 m, only in DES and only for the
// at-or-above kinds; a missed constraint becomes CSTR UNABLE.
TEST_F(CPerformanceManagerDescentSlotsTest, ADescentConstraintBelowThePathIsMissedOnlyInDescent)
{
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, AT_ALT, 3000.0, 0.0, 0.0},
               {"C", STANDARD_WAYPOINT, 9000.0, POF_DESCENT, BELOW_ALT, 3000.0, 0.0, 0.0}});
    record->HostInputs.PathAltitude = 2900.0F;
    record->HostInputs.FlightPhase = 4;
    // The path is 100 m below the target, well past the 50 m margin, so it is the flight phase
    // alone that keeps this constraint from counting as missed.
    EXPECT_FALSE(performance->IsDescentConstraintMissed(AT_ALT, 3000.0));
    performance->CheckDescentConstraint(1);
    EXPECT_EQ(manager->GetWayPoint(1)->GetAltConstraint(), AT_ALT);

    record->HostInputs.FlightPhase = 5;
    EXPECT_TRUE(performance->IsDescentConstraintMissed(SPD_ABOVE_ALT, 3000.0));
    EXPECT_FALSE(performance->IsDescentConstraintMissed(BELOW_ALT, 3000.0));
    // For a 2900 m target the limit is 2850 m, and a path at 2900 m is not below that.
    EXPECT_FALSE(performance->IsDescentConstraintMissed(AT_ALT, 2900.0));
    performance->CheckDescentConstraint(2);
    EXPECT_EQ(manager->GetWayPoint(2)->GetAltConstraint(), BELOW_ALT);
    record->HostInputs.PathAltitude = 2960.0F; // not below 3000 - 50 m
    performance->CheckDescentConstraint(1);
    EXPECT_EQ(manager->GetWayPoint(1)->GetAltConstraint(), AT_ALT);
    record->HostInputs.PathAltitude = 2900.0F;
    performance->CheckDescentConstraint(1);
    EXPECT_EQ(manager->GetWayPoint(1)->GetAltConstraint(), CSTR_UNABLE);
    // The replaced kind stays readable beside CSTR_UNABLE, so the original demand is not lost.
    EXPECT_EQ(manager->GetWayPoint(1)->GetPrevAltConstraint(), AT_ALT);
}

} // namespace
