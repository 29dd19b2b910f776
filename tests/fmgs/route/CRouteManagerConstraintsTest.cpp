/*
 * Checks how altitude and speed constraints are written to a waypoint and when they carry over to
 * the hold that belongs to it. The fixture links a fix to its hold by unique id, and each test
 * then works through the manager by slot number. Accepted changes raise the route-change flag and
 * log the name of the operation, while slots without a waypoint must leave both alone.
 */
#include "RouteManagerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 0 FIRST, 1 STANDARD (a fix with its hold in slot 2), 2 HOLD, 3 END.
class CRouteManagerConstraintsTest : public RouteManagerFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it provides the manager that the plan is built
        // in.
        RouteManagerFixture::SetUp();
        BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, HOLD_WAYPOINT, END_WAYPOINT});
        fix = manager->GetWayPoint(1);
        hold = manager->GetWayPoint(2);
        // The link is the hold's unique id and not its slot, so it does not depend on where the
        // hold stands in the plan.
        fix->SetHoldId(hold->GetUniqueId());
    }

    // Both pointers refer to waypoints that the manager hands out; the fixture does not delete
    // them.
    CWayPoint* fix = nullptr;
    CWayPoint* hold = nullptr;
};

TEST_F(CRouteManagerConstraintsTest, AltitudeConstraintsTakeTheirCodeOnTheFixAndItsHold)
{
    struct Case {
        bool above;
        bool below;
        int32_t code;
    };
    // With both flags set, above wins. With neither set, the constraint is an exact altitude.
    for (const Case c : {Case{true, false, ABOVE_ALT}, Case{true, true, ABOVE_ALT}, Case{false, true, BELOW_ALT},
                         Case{false, false, AT_ALT}}) {
        // The flag is lowered before each case, otherwise the first case would satisfy the check
        // for all of them.
        manager->SetRouteChange("test", false);
        manager->SetTgtAltConstraint(1, 3048.0, c.above, c.below);
        EXPECT_EQ(fix->GetAltConstraint(), c.code);
        EXPECT_EQ(hold->GetAltConstraint(), c.code);
        EXPECT_EQ(fix->GetTgtAlt(), 3048.0);
        EXPECT_EQ(fix->GetPredAlt(), 3048.0);
        EXPECT_EQ(hold->GetPredAlt(), 3048.0);
        EXPECT_TRUE(manager->IsRouteChangeFlagged());
    }
    manager->ClearAltConstraint(1);
    EXPECT_EQ(fix->GetAltConstraint(), NO_CSTR);
    EXPECT_EQ(hold->GetAltConstraint(), NO_CSTR);

    manager->SetTgtAltConstraint(1, 3048.0, false, false);
    // ClearConstraint stops at the fix, unlike ClearAltConstraint above, which also clears the
    // hold.
    manager->ClearConstraint(1);
    EXPECT_EQ(fix->GetAltConstraint(), NO_CSTR);
    EXPECT_EQ(hold->GetAltConstraint(), AT_ALT);  // only the fix
}

TEST_F(CRouteManagerConstraintsTest, SpeedAndTargetUpdates)
{
    manager->UpdateTgtSpd(1, 128.6);
    EXPECT_EQ(fix->GetSpdConstraint(), 128.6);
    EXPECT_TRUE(fix->HasSpdConstraint());
    manager->ClearSpdConstraint(1);
    // A speed of 0.0 stands for no constraint.
    EXPECT_EQ(fix->GetSpdConstraint(), 0.0);
    EXPECT_FALSE(fix->HasSpdConstraint());

    EXPECT_EQ(manager->UpdateTgtAlt(1, 5000.0), 1);
    EXPECT_EQ(fix->GetTgtAlt(), 5000.0);
    // The return value is the slot, limited to the count: in this plan of four, 4 stays 4 and 200
    // becomes 4. A negative slot comes back unchanged.
    EXPECT_EQ(manager->UpdateTgtAlt(4, 5000.0), 4);
    EXPECT_EQ(manager->UpdateTgtAlt(200, 5000.0), 4);
    EXPECT_EQ(manager->UpdateTgtAlt(-1, 5000.0), -1);
}

TEST_F(CRouteManagerConstraintsTest, SlotsOutsideThePlanChangeNothing)
{
    LogCapture log;
    for (const int32_t slot : {-1, 4, 249, 250}) {
        manager->ClearConstraint(slot);
        manager->ClearAltConstraint(slot);
        manager->ClearSpdConstraint(slot);
        manager->SetTgtAltConstraint(slot, 100.0, true, false);
        manager->UpdateTgtSpd(slot, 100.0);
    }
    // Once its waypoint is deleted, slot 3 is refused like the slots above. Neither the deletion
    // nor the refused call may raise the flag.
    manager->DeleteSlotWaypoint(3);
    manager->SetTgtAltConstraint(3, 100.0, true, false);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    EXPECT_EQ(log.Text().find("set RouteChange"), std::string::npos);

    // A hold id of 0 means that there is no hold. The waypoint in slot 2 then keeps its code even
    // though it directly follows the fix.
    fix->SetHoldId(0);  // no hold: only the fix
    const int32_t holdCode = hold->GetAltConstraint();
    manager->SetTgtAltConstraint(1, 100.0, false, true);
    EXPECT_EQ(fix->GetAltConstraint(), BELOW_ALT);
    EXPECT_EQ(hold->GetAltConstraint(), holdCode);
}

TEST_F(CRouteManagerConstraintsTest, EachChangeNamesItsOperation)
{
    LogCapture log;
    manager->ClearConstraint(1);
    manager->ClearAltConstraint(1);
    manager->ClearSpdConstraint(1);
    manager->SetTgtAltConstraint(1, 100.0, false, false);
    manager->UpdateTgtAlt(1, 100.0);
    manager->UpdateTgtSpd(1, 100.0);
    const std::string text = log.Text();
    for (const char* name : {"ClearConstraint", "ClearAltConstraint", "ClearSpdConstraint", "SetTgtAltConstraint",
                             "UpdateTgtAlt", "UpdateTgtSpd"}) {
        EXPECT_NE(text.find(std::string(">>>>>>>>> ").append(name).append(" set RouteChange T")), std::string::npos)
            << name;
    }
}

} // namespace
