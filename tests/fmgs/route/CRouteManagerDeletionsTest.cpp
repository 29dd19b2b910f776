/*
 * Checks what is left of a plan after waypoints are removed singly, as a range, by kind or all
 * together, and which flags and ids change with them. BuildPlan names the waypoints W0, W1 and so
 * on by their first slot, so the remaining names show exactly which ones went. The slots close up
 * after each removal, so a later call in the same test has to use the new numbering.
 */
#include "RouteEditingKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CRouteManagerDeletionsTest : public RouteEditingKit {};

using Strings = std::vector<std::string>;

TEST_F(CRouteManagerDeletionsTest, DeletingTheLastSlotDropsExactlyThatWaypoint)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->DeleteWayPoint(3);
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W2"}));
    manager->DeleteWayPoint(1);
    EXPECT_EQ(Names(), (Strings{"W0", "W2"}));
    // Two waypoints are left, in slots 0 and 1, so slot 2 is past the end and the call changes
    // nothing.
    manager->DeleteWayPoint(2);
    EXPECT_EQ(Names(), (Strings{"W0", "W2"}));
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerDeletionsTest, CutBetweenRemovesTheRangeAndChecksItsBounds)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
               END_WAYPOINT});
    struct Bad {
        int32_t kept;
        int32_t removed;
    };
    // The first argument is the slot that stays and the second is the first slot to go. Each pair
    // has a negative slot, a kept slot below the removed one or a slot outside the six waypoints,
    // and must leave the plan untouched.
    for (const Bad b : {Bad{-1, 0}, Bad{2, -1}, Bad{2, 3}, Bad{7, 2}, Bad{250, 2}, Bad{3, 250}}) {
        manager->CutBetween(b.kept, b.removed);
        EXPECT_EQ(manager->GetWayPointCount(), 6) << b.kept << " " << b.removed;
    }
    // Slots 2 and 3 go, and W4, the kept slot, moves down to slot 2.
    manager->CutBetween(4, 2);
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W4", "W5"}));
    // A range reaching the end of the plan removes only the last waypoint.
    manager->CutBetween(4, 1);
    // Slot 4 is one past the last of the four remaining waypoints. Although the range starts at
    // slot 1, W1 and W4 stay and W5 alone is dropped.
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W4"}));
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerDeletionsTest, ACutStartingAtTheEquiTimePointMarksItRemoved)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, ETP_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    // The first cut takes W1 and moves the ETP from slot 2 to slot 1. Only the second, identical
    // call therefore starts at the ETP and sets the flag.
    manager->CutBetween(2, 1);
    EXPECT_EQ(record->EtpRemoved, 0);
    manager->CutBetween(2, 1);
    EXPECT_EQ(record->EtpRemoved, 1);
    EXPECT_EQ(Names(), (Strings{"W0", "W3", "W4"}));
}

TEST_F(CRouteManagerDeletionsTest, DeletingAnActiveHoldResetsTheHoldFlags)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, HOLD_WAYPOINT, END_WAYPOINT});
    manager->GetWayPoint(2)->ActivateHold();
    // The flag is set by hand so that its return to 0 can be seen after the active hold is
    // deleted.
    record->HoldData.RouteStateFlag = 1;
    manager->DeleteWayPoint(2);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 0);
}

TEST_F(CRouteManagerDeletionsTest, DeleteThisWayPointCutsTheSlotOfTheId)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    LogCapture log;
    // Ids are not slots: the waypoint in slot 1 has id 2, as the log text shows. The ids -1 and
    // 999 match no waypoint and remove nothing.
    manager->DeleteThisWayPoint(manager->GetSlotUniqueId(1));
    manager->DeleteThisWayPoint(-1);
    manager->DeleteThisWayPoint(999);
    EXPECT_EQ(Names(), (Strings{"W0", "W2"}));
    EXPECT_NE(log.Text().find("CRouteManager::DeleteThisWayPoint->Deleting waypoint with Unique Id 2 \n"),
              std::string::npos);
}

TEST_F(CRouteManagerDeletionsTest, DeleteWayPointsOfTypeCutsTheWholeRun)
{
    BuildPlan({FIRST_WAYPOINT, TEMP_SID_WAYPOINT, STANDARD_WAYPOINT, TEMP_SID_WAYPOINT, STANDARD_WAYPOINT,
               END_WAYPOINT});
    // The cut runs from the first TEMP_SID_WAYPOINT to the last, slots 1 to 3, so the standard
    // waypoint W2 between them goes too.
    manager->DeleteTempSid();
    EXPECT_EQ(Names(), (Strings{"W0", "W4", "W5"}));
    // No waypoint of this kind is in the plan, so the count stays at 3.
    manager->DeleteTempStar();
    EXPECT_EQ(manager->GetWayPointCount(), 3);
}

TEST_F(CRouteManagerDeletionsTest, EraseRemovesEveryTemporaryKindButTheTemporaryDestination)
{
    BuildPlan({FIRST_WAYPOINT, TEMP_SID_WAYPOINT, STANDARD_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_HOLD_WAYPOINT,
               TEMP_DECCEL_WAYPOINT, TMPPPOS, TEMP_STAR_WAYPOINT, TEMP_ALTN, TEMP_DEST, END_OF_ROUTE_WAYPOINT});
    manager->UpdateTemporaryFlag();
    manager->EraseTemporaryFlightPlan();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{FIRST_WAYPOINT, STANDARD_WAYPOINT, TEMP_DEST, END_OF_ROUTE_WAYPOINT}));
    // The surviving TEMP_DEST keeps the plan temporary. Once it is deleted from slot 2, the next
    // erase clears the flag.
    EXPECT_TRUE(manager->IsTemporaryFlightPlan());
    manager->DeleteWayPoint(2);
    manager->EraseTemporaryFlightPlan();
    EXPECT_FALSE(manager->IsTemporaryFlightPlan());
}

TEST_F(CRouteManagerDeletionsTest, DeleteAllOfKindRemovesAdjacentWaypointsToo)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, XING_WAYPOINT, XING_WAYPOINT, XING_WAYPOINT, STANDARD_WAYPOINT,
               XING_WAYPOINT});
    // Slots 2 to 4 are adjacent: after each removal the next crossing moves into the freed slot,
    // and a scan that stepped on regardless would miss it. The crossing in the last slot must go
    // as well.
    manager->DeleteAllOfType(XING_WAYPOINT);
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W5"}));
}

TEST_F(CRouteManagerDeletionsTest, DeletePseudoWayPointsRemovesTheFourPseudoKinds)
{
    BuildPlan({FIRST_WAYPOINT, TOC_WAYPOINT, CLB_ACCELL_WAYPOINT, STANDARD_WAYPOINT, DES_DECCEL_WAYPOINT,
               TOD_WAYPOINT, END_WAYPOINT});
    manager->DeletePseudoWayPoints();
    EXPECT_EQ(Names(), (Strings{"W0", "W3", "W6"}));
}

TEST_F(CRouteManagerDeletionsTest, ClearFlightPlanStartsAnEmptyPlan)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->SetOriginEntered();
    // These entries get values that differ from the cleared state, so the checks below cannot pass
    // by default.
    record->RoutePageTable[3].UniqueId = 7;
    record->ActualWaypointCount = 3;
    manager->ClearFlightPlan();
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    EXPECT_EQ(manager->GetFromWayPoint(), nullptr);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    EXPECT_FALSE(manager->IsOriginEntered());
    EXPECT_EQ(record->RoutePageTable[3].UniqueId, -1);
    EXPECT_EQ(record->ActualWaypointCount, 0);
    // The three waypoints had already used up ids, so a result of 1 shows that the id counter
    // starts again with the plan.
    EXPECT_EQ(manager->CreateDiscontinuity(0, true), 1);
}

// The stored origin and destination go with the plan: no name of the last flight is left, and the
// next route cycle builds them again from the city pair of the record.
TEST_F(CRouteManagerDeletionsTest, ClearFlightPlanForgetsTheStoredEnds)
{
    waypoint end = Record("LFPG", END_WAYPOINT, 49.0, 2.5);
    manager->SetEndWayPoint(end);
    waypoint start = Record("EGLL", FIRST_WAYPOINT, 51.5, -0.5);
    manager->SetStartWayPoint(start);
    ASSERT_STREQ(manager->GetEndWayPointName(), "LFPG");
    manager->ClearFlightPlan();
    EXPECT_STREQ(manager->GetEndWayPointName(), "");
    EXPECT_STREQ(manager->GetStartWayPointName(), "");
    waypoint none{};
    EXPECT_FALSE(manager->GetEndWayPoint(none));
}

TEST_F(CRouteManagerDeletionsTest, ClearFlightPlanRestartsTheSecondaryIds)
{

    CRouteManager secondary;
    secondary.MakeSecondary();
    // This uses up one id first; without it the check below could not tell a restarted counter
    // from an unused one. The value 257 also shows that clearing keeps the manager secondary, as a
    // cleared primary plan starts at 1.
    secondary.CreateDiscontinuity(0, false);
    secondary.ClearFlightPlan();
    EXPECT_EQ(secondary.CreateDiscontinuity(0, true), 257);
}

TEST_F(CRouteManagerDeletionsTest, RemoveDoubleDiscontinuitiesKeepsTheFirstOfARun)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
               DISC_WAYPOINT, DISC_WAYPOINT, DISC_WAYPOINT, END_WAYPOINT});
    manager->RemoveDoubleDiscontinuities();
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W2", "W3", "W4", "W5", "W8"}));

    NewPlan();
    // Here the discontinuity is a single one, but it stands in slot 1 directly after the first
    // waypoint, and it is removed altogether.
    BuildPlan({FIRST_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->RemoveDoubleDiscontinuities();
    EXPECT_EQ(Names(), (Strings{"W0", "W2", "W3"}));
}

TEST_F(CRouteManagerDeletionsTest, ClearDiscontinuitiesFromRemovesOnlyFromTheGivenWaypoint)
{
    BuildPlan({FIRST_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT,
               END_WAYPOINT});
    // The scan starts at slot 3, so the discontinuity W1 before it stays while W3 and W5 go.
    manager->ClearDiscontinuitiesFrom(3);
    EXPECT_EQ(Names(), (Strings{"W0", "W1", "W2", "W4", "W6"}));
    // Slot 7 lies beyond the five waypoints left, so nothing is removed, not even W1.
    manager->ClearDiscontinuitiesFrom(7);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

} // namespace
