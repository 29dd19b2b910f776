/*
 * Checks how a leg ends, which way it turns, and how one waypoint hands its values to another.
 * Terminations are set in feet or as a heading and read back as a LegTermination copy. The leg
 * turn is held by the waypoint and, for kinds whose tail has room for it, also in the record's
 * tail.
 */
#include "fmgs/route/CWayPoint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CWayPointLegsTest, AltitudeTerminationInFeetAndMetres)
{
    CWayPoint point;
    point.SetAltTermination(1500);
    EXPECT_TRUE(point.HasAltTermination());
    // 1500 ft * 0.3048 = 457.2 m. Setting the altitude also gives the leg termination kind 9 and
    // marks the waypoint.
    EXPECT_NEAR(point.GetAltTerminationM(), 457.2, 1e-8);
    EXPECT_EQ(point.GetAltTerminationFt(), 1500);
    EXPECT_EQ(point.GetLegTermination(), 9);
    EXPECT_TRUE(point.IsMarked());
    LegTermination copy{};
    point.CopyLegTermination(copy);
    EXPECT_NEAR(copy.Altitude, 457.2, 1e-8);
}

TEST(CWayPointLegsTest, ManualTerminationAndLegTurn)
{
    CWayPoint point;
    point.SetManualTermination(250, 2);
    EXPECT_TRUE(point.HasManualTermination());
    // The second argument is read back both as the turn direction and as TurnOrMode of the copy.
    EXPECT_EQ(point.GetLegTurnDir(), 2);
    LegTermination copy{};
    point.CopyLegTermination(copy);
    EXPECT_EQ(copy.Kind, 17);
    EXPECT_EQ(copy.TurnOrMode, 2);
    EXPECT_EQ(copy.Heading, 250.0);
    point.SetLegTermination(LegTermination{4, 1, 10.0, 20.0});
    // Changes the kind of the stored termination from 4 to 9.
    point.SetLegTerminationKind(9);
    EXPECT_EQ(point.GetLegTermination(), 9);
    point.SetLegTurnDirection(1);
    EXPECT_TRUE(point.IsLegTurnGiven());
    EXPECT_EQ(point.Record().tail.LegTurnGiven, 1);
    point.ClearLegTurn();
    EXPECT_FALSE(point.IsLegTurnGiven());
    EXPECT_EQ(point.GetLegTurnDir(), 0);
    EXPECT_EQ(point.Record().tail.LegTurnGiven, 0);
}

TEST(CWayPointLegsTest, InheritanceHandsTheValuesOver)
{
    CWayPoint from;
    from.SetType(STANDARD_WAYPOINT);
    from.SetStepAlt(3, 11000.0);
    from.SetTgtAlt(9000.0);
    from.SetTgtMach(0.78);
    from.SetCourse(0.0);
    from.SetWind(20.0, 0.0);
    from.SetPhase(POF_CRUISE);
    CWayPoint to;
    // Each call goes to the giving waypoint and fills the one passed in.
    from.InheritStep(&to);
    from.InheritTgtAlt(&to);
    from.InheritSpeed(&to);
    from.InheritPhase(&to);
    EXPECT_EQ(to.GetStepId(), 3);
    EXPECT_EQ(to.GetStepRef(), 3);
    EXPECT_EQ(to.GetStepAlt(), 11000.0);
    EXPECT_EQ(to.GetTgtAlt(), 9000.0);
    EXPECT_TRUE(to.IsTgtMach());
    EXPECT_EQ(to.GetTgtVtasRaw(), from.GetTgtVtasRaw());
    EXPECT_EQ(to.GetTgtIASSpd(), from.GetTgtIASSpd());
    // Course and wind direction are both 0, so the whole 20 lies along the leg.
    EXPECT_EQ(to.GetWindComponent(), 20.0);
    EXPECT_EQ(to.GetWindDir(), 0.0);
    EXPECT_EQ(to.GetWindSpd(), 20.0);
    EXPECT_EQ(to.GetPhase(), POF_CRUISE);
    // With no receiver the calls must simply return.
    from.InheritStep(nullptr);
    from.InheritTgtAlt(nullptr);
    from.InheritSpeed(nullptr);
    from.InheritPhase(nullptr);
}

TEST(CWayPointLegsTest, LegTurnFlagLeavesHoldAndRunwayTailsAlone)
{
    for (int32_t kind : {HOLD_WAYPOINT, MAPPHOLD, RUNWAY_WAYPOINT, END_RWY_WAYPOINT}) {
        CWayPoint point;
        point.SetType(kind);
        point.SetHoldDescription(270.0, 60.0, 120.0, 51.5, -0.45, "BNN");
        // For these kinds the tail belongs to hold or runway data, and a turn flag written there
        // would damage it. The flag must then show only through the getter.
        const WaypointTail before = point.Record().tail;
        point.SetLegTurnDirection(1);
        EXPECT_TRUE(point.IsLegTurnGiven());
        EXPECT_EQ(memcmp(&point.Record().tail, &before, sizeof(before)), 0) << kind;
    }
}

} // namespace
