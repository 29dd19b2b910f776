#include "RouteManagerFixture.h"

#include "fmgs/route/CTerrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CRouteManagerWayPointsTest : public RouteManagerFixture {};

TEST_F(CRouteManagerWayPointsTest, RecordsWithoutAPositionAreRefusedExceptTheMarkers)
{
    LogCapture log;
    waypoint standard = Record("ZERO", STANDARD_WAYPOINT, 0.00005, 0.0);
    EXPECT_EQ(manager->CreateNewWayPoint(standard), nullptr);
    EXPECT_EQ(standard.unique_id, 0);
    waypoint offAxis = Record("NEAR", STANDARD_WAYPOINT, 0.0, 0.0002);
    std::unique_ptr<CWayPoint> near(manager->CreateNewWayPoint(offAxis));
    EXPECT_NE(near, nullptr);
    for (const int32_t kind : {DISC_WAYPOINT, END_WAYPOINT, END_OF_ROUTE_WAYPOINT, SECEND, END_OF_ALTN_RTE_WPT}) {
        waypoint marker = Record("MARK", kind, 0.0, 0.0);
        std::unique_ptr<CWayPoint> point(manager->CreateNewWayPoint(marker));
        ASSERT_NE(point, nullptr) << kind;
        EXPECT_EQ(point->GetType(), kind);
    }
    const std::string text = log.Text();
    EXPECT_EQ(text.find("ZERO"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::CreateNewWayPoint ->Created waypoint for NEAR with Unique Id of 1"),
              std::string::npos);
}

TEST_F(CRouteManagerWayPointsTest, CreationStampsTheIdSetsTheVariationAndSuppressesSequencing)
{
    waypoint r = Record("VAR", STANDARD_WAYPOINT, 45.0, -73.0);
    CWayPoint* point = manager->CreateNewWayPoint(r);
    ASSERT_NE(point, nullptr);
    std::unique_ptr<CWayPoint> owned(point);
    EXPECT_EQ(r.unique_id, 1);
    EXPECT_EQ(point->GetUniqueId(), 1);
    EXPECT_TRUE(point->IsValid());
    EXPECT_EQ(point->GetMagVar(), CTerrain().GetMagVar(45.0, -73.0));
    EXPECT_NE(point->GetMagVar(), 0.0);
    EXPECT_EQ(manager->GetSequencingSuppression(), 100);
    // Creation never schedules a route change by itself.
    EXPECT_EQ(manager->GetRouteChangeDelay(), 0);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    EXPECT_FALSE(point->TakeOffsetChanged());
}

// The points the computer places itself (T/C, T/D, the ETP, decel and limit points, ...) hold no
// sequencing up: each prediction pass makes them again.
TEST_F(CRouteManagerWayPointsTest, ComputedPointsSuppressNoSequencing)
{
    for (const int32_t kind : {TOD_WAYPOINT, TOC_WAYPOINT, ETP_WAYPOINT, DECCEL_WAYPOINT, SPEED_LIMIT_WAYPOINT,
                               STEP_CLIMB_WAYPOINT, ILS_DECEL_WAYPOINT}) {
        waypoint r = Record("(PSE)", kind, 45.0, -73.0);
        std::unique_ptr<CWayPoint> point(manager->CreateNewWayPoint(r));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(manager->GetSequencingSuppression(), 0) << kind;
    }
    waypoint r = Record("PLAIN", STANDARD_WAYPOINT, 45.0, -73.0);
    std::unique_ptr<CWayPoint> point(manager->CreateNewWayPoint(r));
    EXPECT_EQ(manager->GetSequencingSuppression(), 100);
}

TEST_F(CRouteManagerWayPointsTest, AnActiveOffsetMarksEveryNewWaypoint)
{
    record->OffsetActive = 1;
    waypoint r = Record("OFS", STANDARD_WAYPOINT);
    std::unique_ptr<CWayPoint> point(manager->CreateNewWayPoint(r));
    EXPECT_TRUE(point->TakeOffsetChanged());
    LogCapture log;
    manager->AdjustForOffset(nullptr, true);
    EXPECT_NE(log.Text().find("CRouteManager::AdjustForOffset->NULL Pointer passed in"), std::string::npos);
}

TEST_F(CRouteManagerWayPointsTest, IdsWrapPastZeroAndSkipIdsStillInThePlan)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});  // ids 1 and 2 stay in the plan
    waypoint r = Record("ROLL", STANDARD_WAYPOINT);
    for (int id = 3; id <= 65535; ++id) {
        CWayPoint* point = manager->CreateNewWayPoint(r);
        ASSERT_EQ(point->GetUniqueId(), id);
        manager->DeleteWayPointObject(point);
    }
    std::unique_ptr<CWayPoint> wrapped(manager->CreateNewWayPoint(r));
    EXPECT_EQ(wrapped->GetUniqueId(), 3);
    EXPECT_EQ(manager->AcquireWayPoint(1), manager->GetWayPoint(0));
    EXPECT_EQ(manager->AcquireWayPoint(2), manager->GetWayPoint(1));
}

TEST_F(CRouteManagerWayPointsTest, DeletingTheToWaypointClearsOnlyTheToPointer)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    CWayPoint* from = manager->GetFromWayPoint();
    LogCapture log;
    manager->DeleteSlotWaypoint(2);
    EXPECT_EQ(manager->GetFromWayPoint(), from);
    EXPECT_NE(manager->GetToWayPoint(), nullptr);
    manager->DeleteSlotWaypoint(1);
    EXPECT_EQ(manager->GetFromWayPoint(), from);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    manager->DeleteWayPointObject(nullptr);
    EXPECT_NE(log.Text().find("CRouteManager::DeleteWayPoint->Deleting waypoint W1 "), std::string::npos);
}

TEST_F(CRouteManagerWayPointsTest, DeletingAnActiveHoldResetsTheHoldFlags)
{
    BuildPlan({FIRST_WAYPOINT, HOLD_WAYPOINT, STANDARD_WAYPOINT});
    record->HoldData.RouteStateFlag = record->HoldData.HoldExitArmed = record->HoldData.HoldExitNow = 1;
    manager->DeleteSlotWaypoint(2);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 1);
    manager->GetWayPoint(1)->ActivateHold();
    LogCapture log;
    manager->DeleteSlotWaypoint(1);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 0);
    EXPECT_EQ(record->HoldData.HoldExitArmed, 0);
    EXPECT_EQ(record->HoldData.HoldExitNow, 0);
    EXPECT_NE(log.Text().find("CRouteManager::ResetHoldFlags->Resetting all hold flags"), std::string::npos);
}

// FIRST, STANDARD, END_RWY, then the missed approach and the alternate route.
class CRouteManagerInsertTest : public RouteManagerFixture {
protected:
    void SetUp() override
    {
        RouteManagerFixture::SetUp();
        BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_RWY_WAYPOINT, MAPPWPT, ALTNRTE, ALTNRTE,
                   END_OF_ALTN_RTE_WPT});
    }

    int32_t KindFor(int32_t kind, int32_t slot)
    {
        waypoint r = Record("INS", kind);
        std::unique_ptr<CWayPoint> point(manager->CreateWayPointForSlot(r, slot));
        return point != nullptr ? point->GetType() : -1;
    }
};

TEST_F(CRouteManagerInsertTest, InsertionsTakeTheKindOfTheirSection)
{
    struct Case {
        int32_t kind;
        int32_t slot;
        int32_t expected;
    };
    const Case cases[] = {
        {TEMPORAY_WAYPOINT, 5, TEMP_ALTN},  {STANDARD_WAYPOINT, 5, ALTNRTE},  {STANDARD_WAYPOINT, 6, ALTNRTE},
        {STANDARD_WAYPOINT, 3, MAPPWPT},    {MAPPHOLD, 3, MAPPHOLD},          {MAPPFIX, 3, MAPPFIX},
        {STANDARD_WAYPOINT, 4, MAPPWPT},    {STANDARD_WAYPOINT, 1, STANDARD_WAYPOINT},
        {TEMPORAY_WAYPOINT, 2, TEMPORAY_WAYPOINT}, {STANDARD_WAYPOINT, 7, STANDARD_WAYPOINT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindFor(c.kind, c.slot), c.expected) << c.kind << " at " << c.slot;
    }
    manager->ClassifyInsertSlot(1);
    EXPECT_TRUE(manager->IsInsertPlain());
    EXPECT_EQ(manager->GetInsertSlot(), 1);
    manager->ClassifyInsertSlot(4);
    EXPECT_TRUE(manager->IsInsertIntoAltn());
    EXPECT_TRUE(manager->IsInsertIntoMapp());
    EXPECT_FALSE(manager->IsInsertPlain());
    waypoint refused = Record("NONE", STANDARD_WAYPOINT, 0.0, 0.0);
    EXPECT_EQ(manager->CreateWayPointForSlot(refused, 5), nullptr);
}

TEST_F(CRouteManagerInsertTest, AfterTheLastEndTheMissedApproachBegins)
{
    // No missed approach yet: the slot straight after the destination still opens one.
    manager->DeleteSlotWaypoint(3);
    waypoint r = Record("GA", STANDARD_WAYPOINT);
    manager->SetSlot(3, manager->CreateNewWayPoint(r));
    EXPECT_EQ(KindFor(STANDARD_WAYPOINT, 3), MAPPWPT);
    EXPECT_EQ(KindFor(STANDARD_WAYPOINT, 2), STANDARD_WAYPOINT);
}

TEST_F(CRouteManagerWayPointsTest, InheritanceFollowsThePreviousKind)
{
    BuildPlan({FIRST_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, HOLD_WAYPOINT, STANDARD_WAYPOINT});
    CWayPoint* standard = manager->GetWayPoint(2);
    standard->SetStepAlt(7, 11000.0);
    standard->SetStepStartAlt(7, 9000.0);
    standard->SetTgtAlt(9000.0);
    standard->SetTgtIASSpd(140.0);
    standard->SetWind(12.0, 270.0);
    CWayPoint* next = manager->GetWayPoint(3);
    ASSERT_TRUE(manager->InheritPreviousSlot(3));
    EXPECT_EQ(next->GetStepAlt(), standard->GetStepAlt());
    EXPECT_EQ(next->GetStepId(), standard->GetStepId());
    EXPECT_EQ(next->GetTgtAlt(), 9000.0);
    EXPECT_EQ(next->GetTgtIASSpd(), 140.0);
    EXPECT_EQ(next->GetWindSpd(), 12.0);

    manager->GetWayPoint(1)->SetTgtAlt(5000.0);
    ASSERT_TRUE(manager->InheritPreviousSlot(2));  // a SID hands over nothing
    EXPECT_EQ(standard->GetTgtAlt(), 9000.0);

    manager->GetWayPoint(4)->SetTgtAlt(2000.0);
    ASSERT_TRUE(manager->InheritPreviousSlot(5));  // a hold hands over its step only
    EXPECT_EQ(manager->GetWayPoint(5)->GetTgtAlt(), 0.0);

    LogCapture log;
    EXPECT_FALSE(manager->InheritPreviousSlot(0));
    EXPECT_FALSE(manager->InheritPreviousSlot(9));
    manager->DeleteSlotWaypoint(3);
    EXPECT_FALSE(manager->InheritPreviousSlot(4));
    EXPECT_FALSE(manager->InheritPreviousSlot(300));
    const std::string text = log.Text();
    EXPECT_NE(text.find("Cant inherit from FROM to TO WAYPPOINT Slot 0"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::InheritPreviousSlot -> Null waypoint for Slot 9"), std::string::npos);
    EXPECT_NE(text.find("Null waypoint for previous to Slot 4"), std::string::npos);
}

TEST_F(CRouteManagerWayPointsTest, DeleteAllRestartsTheIds)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->DeleteAllWayPoints();
    EXPECT_EQ(manager->GetWayPoint(1), nullptr);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    EXPECT_EQ(manager->GetFromWayPoint(), nullptr);
    // Nothing is left to count: the next waypoint goes into slot 0.
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    BuildPlan({FIRST_WAYPOINT});
    EXPECT_EQ(manager->GetWayPointCount(), 1);
    EXPECT_NE(manager->GetWayPoint(0), nullptr);
    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    BuildPlan({FIRST_WAYPOINT});
    EXPECT_EQ(manager->GetSlotUniqueId(0), 1);

    manager->MakeSecondary();
    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    EXPECT_EQ(manager->GetSlotUniqueId(1), 258);
    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    BuildPlan({FIRST_WAYPOINT});
    EXPECT_EQ(manager->GetSlotUniqueId(0), 257);
}

TEST_F(CRouteManagerWayPointsTest, DeleteLastWayPointDropsTheLastUsedSlot)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->DeleteLastWayPoint();
    EXPECT_EQ(manager->GetWayPointIndex(), 2);
    EXPECT_EQ(NameAt(1), "W1");
    manager->DeleteSlotWaypoint(1);
    manager->DeleteLastWayPoint();  // the last used slot is already empty
    EXPECT_EQ(manager->GetWayPointIndex(), 2);

    manager->DeleteAllWayPoints();
    manager->ResetSlots();
    manager->DeleteLastWayPoint();
    EXPECT_EQ(manager->GetWayPointIndex(), 0);
}

TEST_F(CRouteManagerWayPointsTest, DeleteLastWayPointOfAFullIndexEmptiesItsSlot)
{
    for (int i = 0; i < 249; ++i) {
        Append("P", STANDARD_WAYPOINT);
    }
    manager->IncrementWayPointIndex();
    ASSERT_EQ(manager->GetWayPointIndex(), 250);
    manager->DeleteLastWayPoint();
    EXPECT_EQ(manager->GetWayPointIndex(), 248);
    manager->IncrementWayPointIndex();
    EXPECT_EQ(manager->GetWayPoint(248), nullptr);
}

} // namespace
