#include "RouteManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CRouteManagerSlotsTest : public RouteManagerFixture {
protected:
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names.push_back(NameAt(slot));
        }
        return names;
    }

    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(CRouteManagerSlotsTest, AnEmptyPlanGivesNullWithoutALogLine)
{
    LogCapture log;
    for (int32_t slot : {-1, 0, 5, 250}) {
        EXPECT_EQ(manager->GetWayPoint(slot), nullptr);
    }
    EXPECT_EQ(log.Text().find("GetWayPoint"), std::string::npos);
}

TEST_F(CRouteManagerSlotsTest, OutOfRangeSlotsLogEachTextOnce)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    LogCapture log;
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(manager->GetWayPoint(-1), nullptr);
        EXPECT_EQ(manager->GetWayPoint(250), nullptr);
        EXPECT_EQ(manager->GetWayPoint(3), nullptr);
    }
    EXPECT_NE(manager->GetWayPoint(2), nullptr);
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, "CRouteManager::GetWayPoint-> NULL waypoint for -1\n"), 1u);
    EXPECT_EQ(Count(text, "NULL waypoint for 250 where max waypoints is 250"), 1u);
    EXPECT_EQ(Count(text, "NULL waypoint for 3 where WayPointIndex is 3"), 1u);
}

TEST_F(CRouteManagerSlotsTest, InPhaseDoneThePlanLooksEmpty)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    record->HostInputs.FlightPhase = 8;
    EXPECT_EQ(manager->GetWayPoint(1), nullptr);
    EXPECT_EQ(manager->AcquireWayPoint(2), nullptr);
    EXPECT_EQ(manager->GetEndWayPointSlot(), 0);
    EXPECT_EQ(manager->FindSlotByName("W1"), -1);
    record->HostInputs.FlightPhase = 7;
    EXPECT_NE(manager->GetWayPoint(1), nullptr);
}

TEST_F(CRouteManagerSlotsTest, TheCountStopsAt249WhileTheIndexReaches250)
{
    for (int i = 0; i < 260; ++i) {
        manager->IncrementWayPointIndex();
    }
    EXPECT_EQ(manager->GetWayPointIndex(), 250);
    EXPECT_EQ(manager->GetWayPointCount(), 249);
    EXPECT_FALSE(manager->HasFreeSlot());
    manager->DecrementWayPointCount();
    EXPECT_EQ(manager->GetWayPointCount(), 249);
    EXPECT_FALSE(manager->HasFreeSlot());
    manager->DecrementWayPointIndex();
    EXPECT_TRUE(manager->HasFreeSlot());
    for (int i = 0; i < 300; ++i) {
        manager->DecrementWayPointIndex();
    }
    EXPECT_EQ(manager->GetWayPointIndex(), 0);
}

TEST_F(CRouteManagerSlotsTest, CheckWaypointIndexLowersAnIndexPastTheLastWaypoint)
{
    for (int i = 0; i < 5; ++i) {
        manager->IncrementWayPointCount();
    }
    LogCapture log;
    manager->CheckWaypointIndex();
    EXPECT_EQ(manager->GetWayPointIndex(), 1);
    EXPECT_NE(log.Text().find("CRouteManager::CheckWaypointIndex Index > NULL entries"), std::string::npos);

    manager->ResetSlots();
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    manager->IncrementWayPointIndex();
    manager->CheckWaypointIndex();
    EXPECT_EQ(manager->GetWayPointIndex(), 2);
}

TEST_F(CRouteManagerSlotsTest, AMissingIdIsLoggedOnceUntilAnotherGoesMissing)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    LogCapture log;
    EXPECT_EQ(manager->AcquireWayPoint(40), nullptr);
    EXPECT_EQ(manager->AcquireWayPoint(40), nullptr);
    EXPECT_EQ(manager->AcquireWayPoint(41), nullptr);
    EXPECT_EQ(manager->AcquireWayPoint(40), nullptr);
    EXPECT_EQ(manager->AcquireWayPoint(2), manager->GetWayPoint(1));
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, "CRouteManager::AcquireWayPoint->No such waypoint with Unique Id 40"), 2u);
    EXPECT_EQ(Count(text, "CRouteManager::AcquireWayPoint->No such waypoint with Unique Id 41"), 1u);
}

TEST_F(CRouteManagerSlotsTest, CopyAndRecordFormsOfTheLookup)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    manager->GetWayPoint(1)->SetPredAlt(3000.0);
    CWayPoint copy;
    ASSERT_TRUE(manager->AcquireWayPoint(copy, 2));
    EXPECT_EQ(copy.GetUniqueId(), 2);
    EXPECT_STREQ(copy.GetName(), "W1");
    EXPECT_EQ(copy.GetPredAlt(), 3000.0);
    waypoint r{};
    ASSERT_TRUE(manager->AcquireWayPoint(r, 1));
    EXPECT_STREQ(r.ident, "W0");
    EXPECT_EQ(r.unique_id, 1);

    LogCapture log;
    EXPECT_FALSE(manager->AcquireWayPoint(copy, -1));
    EXPECT_FALSE(manager->AcquireWayPoint(r, -1));
    EXPECT_FALSE(manager->AcquireWayPoint(copy, 9));
    EXPECT_FALSE(manager->AcquireWayPoint(copy, 9));
    EXPECT_FALSE(manager->AcquireWayPoint(r, 9));
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, "CRouteManager::AcquireWayPoint()->No such waypoint with Unique Id 9"), 2u);
    EXPECT_EQ(Count(text, "CRouteManager::AcquireWayPoint(struct waypoint)->No such waypoint with Unique Id 9"), 1u);
}

TEST_F(CRouteManagerSlotsTest, SlotAndIdLookupsGiveTheirNoneValues)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->GetWayPoint(1)->SetFromNavRecord([] {
        waypoint r = Record("W1", STANDARD_WAYPOINT);
        r.unique_id = 2;
        r.database_id = 20017;
        return r;
    }());
    EXPECT_EQ(manager->FindSlotByUniqueId(3), 2);
    EXPECT_EQ(manager->FindSlotByUniqueId(99), 0);
    EXPECT_EQ(manager->GetSlotUniqueId(2), 3);
    EXPECT_EQ(manager->GetSlotUniqueId(3), -1);
    EXPECT_EQ(manager->GetSlotUniqueId(-1), -1);
    EXPECT_EQ(manager->FindUniqueIdByDataBaseId(20017), 2);
    EXPECT_EQ(manager->FindUniqueIdByDataBaseId(20018), -1);
    manager->DeleteSlotWaypoint(1);
    EXPECT_EQ(manager->GetSlotUniqueId(1), -1);
}

TEST_F(CRouteManagerSlotsTest, DisplaySlotSkipsADiscontinuityAtTheTop)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT});
    EXPECT_EQ(manager->GetDisplayUniqueId(2), 0);
    EXPECT_EQ(manager->GetDisplayUniqueId(-1), 0);
    manager->SetDisplaySlot(1, 0);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), 2);
    manager->SetDisplaySlot(2, 1);
    EXPECT_EQ(manager->GetFirstWayPointId(1), 4);
    EXPECT_EQ(manager->GetDisplayUniqueId(1), 4);  // the stored slot moved down to 3
    manager->SetDisplaySlot(4, 0);                 // a DISC in the last slot stays
    EXPECT_EQ(manager->GetDisplayUniqueId(0), 5);
    manager->SetDisplaySlot(5, 0);
    EXPECT_EQ(manager->GetDisplayUniqueId(0), 0);
}

TEST_F(CRouteManagerSlotsTest, FromAndToFollowSlotsZeroAndOneUnlessEitherIsTemporary)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    CWayPoint* from = manager->GetWayPoint(0);
    CWayPoint* to = manager->GetWayPoint(1);
    EXPECT_EQ(manager->GetFromWayPoint(), from);
    EXPECT_EQ(manager->GetToWayPoint(), to);

    waypoint r = Record("TMP", TEMPORAY_WAYPOINT);
    CWayPoint* temporary = manager->CreateNewWayPoint(r);
    ASSERT_TRUE(manager->OpenSlot(1));
    manager->PlaceWayPoint(1, temporary);
    manager->IncrementWayPointIndex();
    EXPECT_EQ(manager->GetToWayPoint(), to);
    manager->DeleteSlotWaypoint(1);
    manager->CutSlots(2, 1);
    EXPECT_EQ(manager->GetToWayPoint(), to);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W1", "W2"}));
}

TEST_F(CRouteManagerSlotsTest, OpenSlotMovesTheRestUpAndRefusesAFullPlan)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    ASSERT_TRUE(manager->OpenSlot(1));
    EXPECT_EQ(manager->GetWayPoint(1), nullptr);
    manager->IncrementWayPointIndex();
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "<empty>", "W1", "W2"}));
    waypoint r = Record("NEW", STANDARD_WAYPOINT);
    manager->SetSlot(1, manager->CreateNewWayPoint(r));
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "NEW", "W1", "W2"}));
    EXPECT_FALSE(manager->OpenSlot(-1));
    EXPECT_FALSE(manager->OpenSlot(250));

    while (manager->GetWayPointCount() < 248) {
        Append("FILL", STANDARD_WAYPOINT);
    }
    EXPECT_TRUE(manager->HasFreeSlot());
    Append("LAST", STANDARD_WAYPOINT);
    EXPECT_FALSE(manager->HasFreeSlot());
    CWayPoint* last = manager->GetWayPoint(248);
    EXPECT_FALSE(manager->OpenSlot(5));
    EXPECT_EQ(manager->GetWayPoint(248), last);
    EXPECT_EQ(NameAt(1), "NEW");
}

TEST_F(CRouteManagerSlotsTest, CutSlotsMovesDownAndEmptiesTheVacatedSlots)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->DeleteSlotWaypoint(1);
    manager->DeleteSlotWaypoint(2);
    manager->CutSlots(3, 2);
    EXPECT_EQ(manager->GetWayPointIndex(), 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W3", "W4"}));
    for (int32_t slot = 0; slot < 3; ++slot) {
        manager->IncrementWayPointIndex();
    }
    EXPECT_EQ(manager->GetWayPoint(3), nullptr);
    EXPECT_EQ(manager->GetWayPoint(4), nullptr);
    EXPECT_EQ(manager->GetWayPoint(5), nullptr);

    manager->CutSlots(1, 0);
    manager->CutSlots(-1, 1);
    manager->CutSlots(250, 1);
    EXPECT_EQ(manager->GetWayPointIndex(), 6);
    EXPECT_EQ(NameAt(1), "W3");
    // Every waypoint is owned by one slot only: deleting them all frees each once.
    manager->DeleteAllWayPoints();
}

TEST_F(CRouteManagerSlotsTest, CutAtTheTopOfTheListEmptiesWhatDisappears)
{
    for (int i = 0; i < 249; ++i) {
        Append("P", STANDARD_WAYPOINT);
    }
    manager->DeleteSlotWaypoint(244);
    manager->DeleteSlotWaypoint(245);
    manager->DeleteSlotWaypoint(246);
    manager->CutSlots(247, 3);
    EXPECT_EQ(manager->GetWayPointIndex(), 246);
    EXPECT_NE(manager->GetWayPoint(245), nullptr);
    for (int i = 0; i < 3; ++i) {
        manager->IncrementWayPointIndex();
    }
    EXPECT_EQ(manager->GetWayPoint(246), nullptr);
    EXPECT_EQ(manager->GetWayPoint(247), nullptr);
    EXPECT_EQ(manager->GetWayPoint(248), nullptr);
}

// CloseSlot(n) closes slot n: its waypoint goes and the count falls by one.
TEST_F(CRouteManagerSlotsTest, CloseSlotClosesThatSlot)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->CloseSlot(-1);
    manager->CloseSlot(250);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W1", "W2", "W3"}));
    manager->CloseSlot(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W1", "W3"}));
    manager->DeleteSlotWaypoint(1);
    manager->CloseSlot(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W3"}));
    EXPECT_EQ(manager->GetToWayPoint(), manager->GetWayPoint(1));
    manager->CloseSlot(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W3"}));
}

TEST_F(CRouteManagerSlotsTest, ReplaceAndDeleteSlotWaypoint)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    waypoint r = Record("REPL", STANDARD_WAYPOINT);
    CWayPoint* replacement = manager->CreateNewWayPoint(r);
    manager->ReplaceSlot(1, replacement);
    EXPECT_EQ(manager->GetToWayPoint(), replacement);
    manager->ReplaceSlot(1, replacement);  // the same waypoint stays
    EXPECT_EQ(NameAt(1), "REPL");
    manager->ReplaceSlot(-1, nullptr);

    manager->DeleteSlotWaypoint(1);
    EXPECT_EQ(manager->GetWayPoint(1), nullptr);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    EXPECT_NE(manager->GetFromWayPoint(), nullptr);
    manager->DeleteSlotWaypoint(1);
    manager->DeleteSlotWaypoint(300);
}

TEST_F(CRouteManagerSlotsTest, ClearSlotsFromCountAndResetSlots)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->DeleteSlotWaypoint(2);
    manager->DecrementWayPointIndex();
    manager->ClearSlotsFromCount();
    manager->IncrementWayPointIndex();
    EXPECT_EQ(manager->GetWayPoint(2), nullptr);

    manager->ClearFromWayPoint();
    manager->ClearToWayPoint();
    EXPECT_EQ(manager->GetFromWayPoint(), nullptr);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    manager->RefreshFromTo();
    EXPECT_EQ(manager->GetToWayPoint(), manager->GetWayPoint(1));
    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    EXPECT_EQ(manager->GetWayPointIndex(), 0);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
}

} // namespace
