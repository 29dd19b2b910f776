/*
 * Checks that a hold waypoint keeps its racetrack and the display block in the record's tail in
 * step. Changes go through the waypoint to its hold, and the block is then copied to the tail, so
 * the tests compare the tail with what the hold itself hands out. The type has to be set before
 * the hold is defined or read, because the readers answer only for hold kinds. Courses are true
 * degrees unless a test says magnetic.
 */
#include "fmgs/route/CWayPoint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A hold with inbound course 270, a leg time of 60 s and a speed of 120 m/s, at latitude 51.5 and
// longitude -0.45.
HoldDefinition LondonHold()
{
    HoldDefinition definition{270.0, 60.0, 120.0, 51.5, -0.45, {}};
    strcpy(definition.Name, "BNN");
    return definition;
}

void ExpectTailIsTheHoldsBlock(const CWayPoint& point)
{
    HoldDisplayBlock block{};
    point.GetHold().CopyDisplayBlock(block);
    // The raw bytes are compared, so a difference in a field that no test names is found too.
    EXPECT_EQ(memcmp(&point.Record().tail.Hold, &block, sizeof(block)), 0);
}

TEST(CWayPointHoldTest, TailCarriesTheRacetrackInDrawingOrder)
{
    for (bool left : {false, true}) {
        CWayPoint point;
        point.SetType(HOLD_WAYPOINT);
        point.DefineHold(LondonHold(), left);
        const HoldDisplayBlock& tail = point.Record().tail.Hold;
        // Right-hand: the fix end first; left-hand: the outbound point abeam the fix, the fix third.
        const GeoPosition& first = left ? point.GetHold().GetOutboundPoint(0) : point.GetHold().GetFix();
        // The tail stores floats and the hold doubles, so positions need a tolerance. The radius
        // below is converted to float first and can be compared exactly.
        EXPECT_NEAR(tail.Points[0], first.Latitude, 1e-4) << left;
        EXPECT_NEAR(tail.Points[1], first.Longitude, 1e-4) << left;
        const GeoPosition& third = left ? point.GetHold().GetFix() : point.GetHold().GetOutboundPoint(0);
        EXPECT_NEAR(tail.Points[4], third.Latitude, 1e-4) << left;
        EXPECT_NEAR(tail.Points[5], third.Longitude, 1e-4) << left;
        EXPECT_EQ(tail.InboundCourse, 270.0f);
        EXPECT_EQ(tail.TurnRadius, static_cast<float>(point.GetHoldTurnRadius()));
        EXPECT_EQ(tail.TurnSide, left ? 'L' : 'R');
        EXPECT_STREQ(point.GetHoldTurnText(), left ? "L" : "R");
        EXPECT_EQ(point.GetHoldTurn(), left ? 1 : 0);
    }
}

TEST(CWayPointHoldTest, EveryGeometryChangeReachesTheTail)
{
    CWayPoint point;
    point.SetType(TEMP_HOLD_WAYPOINT);
    point.SetMagVar(-2.0);
    point.DefineHold(LondonHold());
    point.InitialiseHold(90.0);
    ExpectTailIsTheHoldsBlock(point);
    point.SetHoldCourse(180);
    EXPECT_EQ(point.GetHoldInboundCourse(), 180);
    EXPECT_TRUE(point.IsHoldModified());
    ExpectTailIsTheHoldsBlock(point);
    point.SetHoldCourseDeg(181.7);
    // The fraction is dropped, not rounded, and GetCourse of a hold answers this inbound course.
    EXPECT_EQ(point.GetHoldInboundCourse(), 181);
    EXPECT_EQ(point.GetCourse(), 181.0);
    point.SetHoldTurn(true);
    ExpectTailIsTheHoldsBlock(point);
    point.SetHoldTime(90.0);
    EXPECT_EQ(point.GetHoldTime(), 90.0);
    // Leg length is time times speed: 90 s at the 90 m/s given to InitialiseHold makes 8100 m.
    EXPECT_EQ(point.GetHoldLegLength(), 90.0 * 90.0);
    ExpectTailIsTheHoldsBlock(point);
    // The variation of -2 set at the start is added to the magnetic course: 92 - 2 = 90 true.
    point.SetHoldDefinition(false, 92.0);  // magnetic: 90 true
    EXPECT_EQ(point.GetHoldInboundCourse(), 90);
    ExpectTailIsTheHoldsBlock(point);
    point.SetHoldCourse(10);
    point.RestoreHoldDefaults();
    // The defaults are those of the latest SetHoldDefinition, so the course returns to 90 and not
    // to the 270 of the first definition.
    EXPECT_EQ(point.GetHoldInboundCourse(), 90);
    EXPECT_FALSE(point.IsHoldModified());
    ExpectTailIsTheHoldsBlock(point);
    point.SetHoldExitArmed(1);
    point.SetHoldPhase(-4);
    point.SetHoldFlag(1);
    EXPECT_EQ(point.Record().tail.Hold.ExitArmed, 1);
    // A negative phase is stored as 0.
    EXPECT_EQ(point.Record().tail.Hold.Phase, 0);
    EXPECT_EQ(point.Record().tail.Hold.Flag, 1);
    EXPECT_STREQ(point.GetHoldText(), "BNN");
}

TEST(CWayPointHoldTest, HoldDescriptionIsTheRightHandDefinition)
{
    CWayPoint described;
    described.SetType(HOLD_WAYPOINT);
    described.SetHoldDescription(270.0, 60.0, 120.0, 51.5, -0.45, "BNN");
    CWayPoint defined;
    defined.SetType(HOLD_WAYPOINT);
    defined.DefineHold(LondonHold());
    // DefineHold without a side argument must give the same right-hand racetrack, byte for byte.
    EXPECT_EQ(memcmp(&described.Record().tail, &defined.Record().tail, sizeof(WaypointTail)), 0);
    EXPECT_STREQ(described.GetHoldText(), "BNN");
}

TEST(CWayPointHoldTest, ReadersAnswerNoneForAWaypointThatIsNoHold)
{
    CWayPoint point;
    point.SetType(STANDARD_WAYPOINT);
    point.SetCourse(1.0);
    point.DefineHold(LondonHold());
    point.ActivateHold();
    // Defining and activating a hold has no visible effect on a standard waypoint. The numbers
    // read -1, the side text is null and the course is still the waypoint's own, 1 radian or 57.3
    // degrees.
    EXPECT_EQ(point.GetHoldInboundCourse(), -1);
    EXPECT_EQ(point.GetHoldTime(), -1.0);
    EXPECT_EQ(point.GetHoldLegLength(), -1.0);
    EXPECT_EQ(point.GetHoldTurnText(), nullptr);
    EXPECT_FALSE(point.IsActiveHold());
    EXPECT_FALSE(point.IsHoldInProgress());
    EXPECT_NEAR(point.GetCourse(), 57.29577951308232, 1e-12);
}

TEST(CWayPointHoldTest, HoldInProgressNeedsAnActiveHoldAndAState)
{
    CWayPoint point;
    point.SetType(DATABASE_HOLD_WYPT);
    point.ActivateHold();
    EXPECT_TRUE(point.IsActiveHold());
    // Being active is not enough: the state is still unset, and the hold counts as in progress
    // once it is 2.
    EXPECT_FALSE(point.IsHoldInProgress());
    point.SetHoldState(2);
    EXPECT_EQ(point.GetHoldState(), 2);
    EXPECT_TRUE(point.IsHoldInProgress());
}

} // namespace
