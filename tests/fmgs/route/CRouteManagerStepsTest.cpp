// Step points: S/C and S/D placed after a waypoint, the step table, the check of a sequenced step
// against the FCU altitude, and the optimum step point.
#include "RouteEditingKit.h"

#include <cmath>
#include <set>

namespace {

// Plan for the step tests, with known altitudes and speed on slot 1. Steps are mostly inserted
// behind that slot, so the new waypoint is found in slot 2 and its inherited values can be told
// from those passed in the call.
class CRouteManagerStepsTest : public RouteEditingKit {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the plan is built through the manager.
        RouteEditingKit::SetUp();
        BuildLondonParis();
        CWayPoint* const big = manager->GetWayPoint(1);
        // The three values differ from the step altitudes used below, except where a test passes
        // 11000 itself, so a step that copies them is recognisable.
        big->SetTgtAlt(11000.0);
        big->SetPredAlt(10000.0);
        big->SetTgtVtas(230.0);
    }

    // The route distance comes from the route cycle, which is not run here: with it at 0, distances
    // from the start less the plan's length give every waypoint its distance to the end. The length.
    double ShiftToRouteDistanceZero()
    {
        const int32_t last = manager->GetWayPointCount() - 1;
        // Read before the loop, because the loop changes the last waypoint too. For a plan of
        // length 300000 the start becomes -300000, a point at 100000 becomes -200000 and the last
        // becomes 0.
        const double total = manager->GetWayPoint(last)->GetDistFromStart();
        for (int32_t slot = 0; slot <= last; ++slot) {
            CWayPoint* const point = manager->GetWayPoint(slot);
            point->SetDistFromStart(point->GetDistFromStart() - total);
        }
        EXPECT_DOUBLE_EQ(manager->GetRouteDistance(), 0.0);
        return total;
    }

    // A sequenced step waypoint of the kind with its step altitude.
    CWayPoint* StepPoint(int32_t kind, double altitude)
    {
        // The step goes 5000 behind slot 1 and so takes slot 2. EXPECT is used because the fatal
        // ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(manager->InsertGeograqphicStep(0, kind == STEP_CLIMB_WAYPOINT, 1, 5000.0, altitude));
        return manager->GetWayPoint(2);
    }
};

// The first loop asks the static rule about every kind below kWaypointKindCount; the second shows
// that the insertion obeys the rule and tells the user why it refuses.
TEST_F(CRouteManagerStepsTest, StepsFollowOnlyTheAllowedKinds)
{
    const std::set<int32_t> allowed{6, 16, 17, 23, 28, 29, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47};
    for (int32_t kind = 0; kind < kWaypointKindCount; ++kind) {
        EXPECT_EQ(CRouteManager::AllowsStepAfter(kind), allowed.count(kind) == 1) << kind;
    }
    struct Case {
        int32_t Kind;
        bool Accepted;
    };
    for (const Case c : {Case{END_WAYPOINT, false}, Case{DISC_WAYPOINT, false}, Case{SID_WAYPOINT, false},
                         Case{TEMP_HOLD_WAYPOINT, false}, Case{TOD_WAYPOINT, false},
                         Case{STANDARD_WAYPOINT, true}, Case{COMPUTED_WAYPOINT, true}}) {
        // Each case gets a new plan, since an accepted step from an earlier case would shift the
        // slots.
        NewPlan();
        BuildLondonParis();
        CWayPoint* const previous = manager->GetWayPoint(2);
        previous->SetType(c.Kind);
        // Emptied so that the text compared below can only come from this insertion.
        helpText[0] = '\0';
        EXPECT_EQ(manager->InsertGeograqphicStep(0, true, 2, 5000.0, 11000.0), c.Accepted) << c.Kind;
        if (!c.Accepted) {
            EXPECT_EQ(HelpText(), std::string("Sorry Cannot insert a step just infront of this type of waypoint : ") +
                                      kWaypointKindNames[c.Kind]);
        }
    }
}

// A step gets its values from two sources: target altitude, predicted altitude and speed come from
// the waypoint before it, while step altitude and start altitude come from the call.
TEST_F(CRouteManagerStepsTest, StepWaypointTakesItsTargetsAndTheTableEntry)
{
    ASSERT_TRUE(manager->InsertGeograqphicStep(7, false, 1, 5000.0, 9000.0, 10500.0));
    CWayPoint* const step = manager->GetWayPoint(2);
    EXPECT_STREQ(step->GetName(), "S/D");
    EXPECT_EQ(step->GetType(), STEP_DESCENT_WAYPOINT);
    EXPECT_EQ(step->GetPhase(), POF_CRUISE);
    EXPECT_DOUBLE_EQ(step->GetTgtAlt(), 11000.0);
    EXPECT_DOUBLE_EQ(step->GetPredAlt(), 10000.0);
    EXPECT_DOUBLE_EQ(step->GetTgtVtas(), 230.0);
    // Number 7 was asked for, but the step ends up with id 3, the last table entry. The entry
    // holds the step's unique id, which links the table to the waypoint even when slots move.
    EXPECT_EQ(step->GetStepId(), 3);
    EXPECT_DOUBLE_EQ(step->GetStepAlt(), 9000.0);
    EXPECT_DOUBLE_EQ(step->GetStepStartAlt(), 10500.0);
    EXPECT_EQ(record->StepAlts[3].StepWaypointUid, step->GetUniqueId());
    EXPECT_TRUE(manager->HasStepDescent());
    GeoPosition a = PositionOf(manager->GetWayPoint(1));
    // The step lies 5000 from slot 1 along the leg, within 25.
    EXPECT_NEAR(GreatCircleDistance(a, PositionOf(step)), 5000.0, 25.0);
}

TEST_F(CRouteManagerStepsTest, FiveArgumentCallStoresTheAltitude)
{
    const int32_t n = 1;
    ASSERT_TRUE(manager->InsertGeograqphicStep(n, true, 1, 2000.0, 11500.0));
    CWayPoint* const step = manager->GetWayPoint(2);
    EXPECT_STREQ(step->GetName(), "S/C");
    EXPECT_DOUBLE_EQ(step->GetStepAlt(), 11500.0);
    // Without the sixth argument the start altitude is 0. HasStepDescent stays false because the
    // only step is a climb.
    EXPECT_DOUBLE_EQ(step->GetStepStartAlt(), 0.0);
    EXPECT_FALSE(manager->HasStepDescent());
}

TEST_F(CRouteManagerStepsTest, BadSlotAndPositionAreRefused)
{
    LogCapture log;
    // Slot 40 is beyond the five waypoints of the plan. The next call has a good slot but a
    // distance that is not a number, so it fails later, when the position is computed. Both leave
    // the plan as it was.
    EXPECT_FALSE(manager->InsertGeograqphicStep(0, true, 40, 5000.0, 11000.0));
    EXPECT_FALSE(manager->InsertGeograqphicStep(0, true, 1, std::nan(""), 11000.0));
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::InsertGeograqphicStep->Invalid Waypoint returned for index 40"),
              std::string::npos);
    EXPECT_NE(text.find("CRouteManager::InsertGeograqphicStep->Could not compute a position to insert S/C"),
              std::string::npos);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

TEST_F(CRouteManagerStepsTest, ListFillsEntriesInOrderAndTheFifthOverwritesTheLast)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 5; ++i) {
        // Each step goes behind slot 1 at a shorter distance: 5000, 4000, down to 1000. Every new
        // one therefore lands in front of the earlier ones, and plan order is the reverse of
        // creation order.
        ASSERT_TRUE(manager->InsertGeograqphicStep(0, true, 1, 1000.0 * (5 - i), 11000.0));
    }
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        if (manager->GetWayPoint(slot)->GetType() == STEP_CLIMB_WAYPOINT) {
            ids.push_back(manager->GetWayPoint(slot)->GetUniqueId());
        }
    }
    ASSERT_EQ(ids.size(), 5U);
    // The insertions have already written to the table. Clearing it makes sure that the ids
    // checked below were put there by ListStepWayPoints.
    for (StepAltRecord& entry : record->StepAlts) {
        entry.StepWaypointUid = -1;
    }
    manager->ListStepWayPoints();
    EXPECT_EQ(record->StepAlts[0].StepWaypointUid, ids[0]);
    EXPECT_EQ(record->StepAlts[1].StepWaypointUid, ids[1]);
    EXPECT_EQ(record->StepAlts[2].StepWaypointUid, ids[2]);
    // The fourth step was written here first and the fifth replaced it, so ids[3] is no longer in
    // the table.
    EXPECT_EQ(record->StepAlts[3].StepWaypointUid, ids[4]);
}

// A climb step is kept when the FCU altitude is above the step altitude, a descent step when it is
// below. The cases sit one FCU unit, 100 ft, either side of that limit.
TEST_F(CRouteManagerStepsTest, SequencedStepIsDeletedWhenTheFcuWasNotSet)
{
    struct Case {
        int32_t Kind;
        double Altitude;
        uint16_t Fcu;     // 100 ft
        bool Deleted;
    };
    const Case cases[] = {
        {STEP_CLIMB_WAYPOINT, 11000.0, 361, false},   // 11,003 m
        {STEP_CLIMB_WAYPOINT, 11000.0, 360, true},    // 10,973 m
        {STEP_DESCENT_WAYPOINT, 9000.0, 295, false},  // 8,992 m
        {STEP_DESCENT_WAYPOINT, 9000.0, 296, true},   // 9,022 m
    };
    for (const Case& c : cases) {
        NewPlan();
        BuildLondonParis();
        // A new capture for each case keeps a deletion message of one case from being found in the
        // next.
        LogCapture log;
        CWayPoint* const step = StepPoint(c.Kind, c.Altitude);
        // Reset after the insertion and before the check, so the value read below is the check's
        // own result.
        record->StepDeleted = 0;
        record->HostInputs.CruiseFlNumber = c.Fcu;
        manager->CheckSequencedStep(step);
        EXPECT_EQ(record->StepDeleted, c.Deleted ? 1 : 0) << c.Fcu;
        EXPECT_EQ(log.Text().find("CRouteManager::CheckSequencedStep : Step deleted due to no FCU Alt change") !=
                      std::string::npos,
                  c.Deleted);
    }
}

TEST_F(CRouteManagerStepsTest, IgnoredFcuKeepsTheStepAndNullIsLogged)
{
    LogCapture log;
    CWayPoint* const step = StepPoint(STEP_CLIMB_WAYPOINT, 11000.0);
    record->HostInputs.CruiseFlNumber = 360;
    // At 360 a climb step to 11000 m would be deleted, as the test above shows; ignoring the FCU
    // altitude is what keeps it.
    manager->IgnoreFcuAltitude();
    manager->CheckSequencedStep(step);
    EXPECT_EQ(record->StepDeleted, 0);
    manager->CheckSequencedStep(nullptr);
    EXPECT_NE(log.Text().find("CRouteManager::CheckSequencedStep : invalid step waypoint  pointer passed in"),
              std::string::npos);
}

TEST_F(CRouteManagerStepsTest, OptimumStepBecomesAStandardPointAtTheGivenAltitude)
{
    ShiftToRouteDistanceZero();
    const int32_t before = manager->GetWayPointCount();
    // With the end of the plan at 0, the point 20000 before it is at -20000. If slot 3 were at
    // -50000, the step would lie -20000 + 50000 = 30000 behind it.
    const double offset = -20000.0 - manager->GetWayPoint(3)->GetDistFromStart();
    const GeoPosition dover = PositionOf(manager->GetWayPoint(3));
    ASSERT_TRUE(manager->InsertOptimum(20000.0, 11600.0));
    ASSERT_EQ(manager->GetWayPointCount(), before + 1);
    int32_t found = -1;
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        if (std::string(manager->GetWayPoint(slot)->GetName()) == "S/C") {
            found = slot;
        }
    }
    // Slot 4 is directly behind slot 3, whose leg contains the point.
    ASSERT_EQ(found, 4);
    CWayPoint* const step = manager->GetWayPoint(found);
    EXPECT_NEAR(GreatCircleDistance(dover, PositionOf(step)), offset, 0.005 * offset);
    // The name is S/C but the type is an ordinary one, unlike the waypoints of
    // InsertGeograqphicStep. Code that looks for steps by type will not find it.
    EXPECT_EQ(step->GetType(), STANDARD_WAYPOINT);
    EXPECT_DOUBLE_EQ(step->GetTgtAlt(), 11600.0);
}

TEST_F(CRouteManagerStepsTest, OptimumStepIsRefusedAfterOtherKindsAndOutsideThePlan)
{
    LogCapture log;
    const double total = ShiftToRouteDistanceZero();
    // Ten times the plan's length falls on no leg, so no previous waypoint is found and the log
    // shows index -1.
    EXPECT_FALSE(manager->InsertOptimum(total * 10.0, 11600.0));
    // Every waypoint but the first and the last becomes a SID point, so the waypoint in front of
    // the wanted position is of a refused kind.
    for (int32_t slot = 1; slot + 1 < manager->GetWayPointCount(); ++slot) {
        manager->GetWayPoint(slot)->SetType(SID_WAYPOINT);
    }
    EXPECT_FALSE(manager->InsertOptimum(20000.0, 11600.0));
    EXPECT_EQ(HelpText(), "Sorry Cannot insert a step just infront of this type of waypoint : SID_WAYPOINT");
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::InsertOptimum->Invalid Waypoint returned for index -1"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::InsertOptimum->Previous Waypoint is not a standard waypoint (0)"),
              std::string::npos);
}

} // namespace
