/*
 * Checks the geometry and bookkeeping of a racetrack hold. The tests define a hold into one fix,
 * vary its course, turn side, speed or leg time through the setters, and read back limits, lengths
 * and geographic points. Define supplies both the values in use and the defaults that
 * RestoreDefaults brings back, while a later setter changes the values in use. The shape checks
 * rest on two relations: leg length is speed times leg time, and turn radius grows with the square
 * of the speed.
 */
#include "fmgs/route/CHoldPatern.h"

#include "base/numerics/GreatCircle.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A hold west-bound into a fix near London: 60 s legs at 120 m/s.
HoldDefinition LondonHold(double course = 270.0)
{
    // The fields are inbound course, leg time, speed, latitude, longitude and a name that is
    // filled in below. Only the course varies, so 60 s at 120 m/s gives a 7200 m leg whatever the
    // caller passes.
    HoldDefinition definition{course, 60.0, 120.0, 51.5, -0.45, {}};
    strcpy(definition.Name, "BNN");
    return definition;
}

// The geodesy's sphere is 0.2 % smaller than the distance's: lengths agree to 0.3 %.
void ExpectLength(const GeoPosition& a, const GeoPosition& b, double metres)
{
    // The tolerance scales with the expected length: a 7200 m leg may be off by 21.6 m.
    EXPECT_NEAR(GreatCircleDistance(a, b), metres, metres * 0.003);
}

TEST(CHoldPaternTest, TurnRadiusFollowsTheSpeedWithinItsLimits)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    // 50 m/s is raised to the lower limit of 75, and the radius follows from the limited speed: 75
    // squared over 0.5 * 1.15 * 9.8065 is 997.56, plus 250 makes 1247.56 m.
    hold.SetSpeed(50.0);
    EXPECT_DOUBLE_EQ(hold.GetSpeed(), 75.0);
    EXPECT_NEAR(hold.GetTurnRadius(), 1247.6, 0.05);
    hold.SetSpeed(400.0);
    EXPECT_DOUBLE_EQ(hold.GetSpeed(), 300.0);
    EXPECT_FALSE(hold.IsModified());
    // The static function takes speeds outside the setter's limits: 0 leaves the constant 250 m,
    // and 1000 m/s would give about 177,600 m but is capped at 75,000.
    EXPECT_DOUBLE_EQ(CHoldPatern::ComputeTurnRadius(0.0), 250.0);
    EXPECT_DOUBLE_EQ(CHoldPatern::ComputeTurnRadius(1000.0), 75000.0);
}

TEST(CHoldPaternTest, InboundCourseIsLimitedAndMarksTheHoldModified)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    // 400 is limited to just under 360, not wrapped to 40, and the integer getter drops the
    // fraction instead of rounding up to 360.
    hold.SetInboundCourse(400.0);
    EXPECT_DOUBLE_EQ(hold.GetInboundCourse(), 359.99999);
    EXPECT_EQ(hold.GetInboundCourseInt(), 359);
    EXPECT_TRUE(hold.IsModified());
    hold.SetInboundCourse(-5.0);
    EXPECT_DOUBLE_EQ(hold.GetInboundCourse(), 0.0);
}

TEST(CHoldPaternTest, SideCourseOfARightHandHoldAt270IsNotWrapped)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    // 270 + 90 stays 360, so a caller can't count on a value below 360. A left turn subtracts 90,
    // and there a negative result does wrap: 45 - 90 = -45 becomes 315.
    EXPECT_DOUBLE_EQ(hold.GetSideCourse(), 360.0);
    hold.SetTurnDirection(true);
    EXPECT_DOUBLE_EQ(hold.GetSideCourse(), 180.0);
    hold.SetInboundCourse(45.0);
    EXPECT_DOUBLE_EQ(hold.GetSideCourse(), 315.0);
}

TEST(CHoldPaternTest, RacetrackLiesBehindTheFixOnTheTurnSide)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    const double radius = hold.GetTurnRadius();
    EXPECT_NEAR(radius, 120.0 * 120.0 / (0.5 * 1.15 * 9.8065) + 250.0, 1e-6);
    EXPECT_DOUBLE_EQ(hold.GetLegLength(), 7200.0);
    const GeoPosition& fix = hold.GetFix();
    EXPECT_NEAR(hold.GetInboundPoint(0).Latitude, 51.5, 1e-9);
    EXPECT_NEAR(hold.GetInboundPoint(0).Longitude, -0.45, 1e-9);
    // The inbound leg runs west into the fix, so it starts east of it; a right turn puts the
    // outbound side north.
    EXPECT_GT(hold.GetInboundPoint(1).Longitude, fix.Longitude);
    ExpectLength(hold.GetInboundPoint(1), fix, 7200.0);
    // Both ends are offset to the same side, the centre by one radius and the outbound point by
    // two, here about 2804 m and 5608 m.
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(hold.GetTurnCentre(i).Latitude, hold.GetInboundPoint(i).Latitude);
        ExpectLength(hold.GetTurnCentre(i), hold.GetInboundPoint(i), radius);
        ExpectLength(hold.GetOutboundPoint(i), hold.GetInboundPoint(i), 2.0 * radius);
    }
    hold.SetTurnDirection(true);
    EXPECT_LT(hold.GetTurnCentre(0).Latitude, fix.Latitude);
}

TEST(CHoldPaternTest, DisplayBlockHoldsThePointsInTheDrawingOrderOfEachSide)
{
    struct Case {
        bool left;
        char side;
    };
    for (const Case test : {Case{false, 'R'}, Case{true, 'L'}}) {
        CHoldPatern hold;
        hold.Define(LondonHold(), test.left);
        HoldDisplayBlock block{};
        hold.CopyDisplayBlock(block);
        // A right-hand path starts at the fix. For a left turn the inbound and outbound points
        // swap at both ends, while the turn centres keep places 1 and 4.
        const GeoPosition* right[6] = {&hold.GetInboundPoint(0),  &hold.GetTurnCentre(0), &hold.GetOutboundPoint(0),
                                       &hold.GetOutboundPoint(1), &hold.GetTurnCentre(1), &hold.GetInboundPoint(1)};
        const GeoPosition* left[6] = {&hold.GetOutboundPoint(0), &hold.GetTurnCentre(0), &hold.GetInboundPoint(0),
                                      &hold.GetInboundPoint(1),  &hold.GetTurnCentre(1), &hold.GetOutboundPoint(1)};
        const GeoPosition* const* order = test.left ? left : right;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(block.Points[2 * i], static_cast<float>(order[i]->Latitude)) << test.side << i;
            EXPECT_EQ(block.Points[2 * i + 1], static_cast<float>(order[i]->Longitude)) << test.side << i;
        }
        EXPECT_EQ(block.InboundCourse, 270.0f);
        EXPECT_EQ(block.TurnRadius, static_cast<float>(hold.GetTurnRadius()));
        EXPECT_EQ(block.TurnSide, test.side);
    }
}

TEST(CHoldPaternTest, RestoreDefaultsBringsTheDefinedLeftHandHoldBack)
{
    CHoldPatern hold;
    hold.Define(LondonHold(90.0), true);
    hold.SetInboundCourse(10.0);
    hold.SetTurnDirection(false);
    hold.SetLegTime(90.0);
    EXPECT_TRUE(hold.IsModified());
    // The leg length has to follow the leg time back: 90 s had stretched it to 10,800 m.
    hold.RestoreDefaults();
    EXPECT_DOUBLE_EQ(hold.GetInboundCourse(), 90.0);
    EXPECT_DOUBLE_EQ(hold.GetLegTime(), 60.0);
    EXPECT_DOUBLE_EQ(hold.GetLegLength(), 7200.0);
    EXPECT_TRUE(hold.IsTurnLeft());
    EXPECT_FALSE(hold.IsModified());
}

TEST(CHoldPaternTest, SetDefinitionMakesNewDefaultsWithoutMarkingTheHold)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    // The course of 500 is limited before it becomes the default, which is why the restore below
    // yields 359.99999.
    hold.SetDefinition(true, 500.0);
    EXPECT_FALSE(hold.IsModified());
    hold.SetInboundCourse(100.0);
    hold.RestoreDefaults();
    EXPECT_DOUBLE_EQ(hold.GetInboundCourse(), 359.99999);
    EXPECT_TRUE(hold.IsTurnLeft());
}

TEST(CHoldPaternTest, NewLegTimeKeepsTheFixEndAndMovesTheOtherEnd)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    // These are copies, because a reference could follow the hold to its new geometry and then be
    // compared with itself.
    const GeoPosition fixEnd = hold.GetInboundPoint(0);
    const GeoPosition farEnd = hold.GetInboundPoint(1);
    const GeoPosition farCentre = hold.GetTurnCentre(1);
    hold.SetLegTime(120.0);
    EXPECT_DOUBLE_EQ(hold.GetLegLength(), 14400.0);
    EXPECT_EQ(hold.GetFix().Latitude, 51.5);
    EXPECT_EQ(hold.GetFix().Longitude, -0.45);
    EXPECT_EQ(hold.GetInboundPoint(0).Latitude, fixEnd.Latitude);
    EXPECT_EQ(hold.GetInboundPoint(0).Longitude, fixEnd.Longitude);
    EXPECT_GT(hold.GetInboundPoint(1).Longitude, farEnd.Longitude);
    EXPECT_GT(hold.GetTurnCentre(1).Longitude, farCentre.Longitude);
    EXPECT_TRUE(hold.IsModified());
}

TEST(CHoldPaternTest, AFixTheGeodesyRefusesLeavesThePoints)
{
    CHoldPatern hold;
    hold.Define(LondonHold());
    const GeoPosition farEnd = hold.GetInboundPoint(1);
    HoldDefinition bad = LondonHold();
    // No latitude exceeds 90 degrees, so the second Define can't compute points and those of the
    // first stay in place.
    bad.Latitude = 95.0;
    hold.Define(bad);
    EXPECT_EQ(hold.GetInboundPoint(1).Latitude, farEnd.Latitude);
    EXPECT_EQ(hold.GetInboundPoint(1).Longitude, farEnd.Longitude);
}

TEST(CHoldPaternTest, CopyKeepsTheDestinationsActiveModifiedAndState)
{
    CHoldPatern source;
    source.Define(LondonHold(), true);
    source.SetLegTime(90.0);
    source.SetState(2);
    source.SetPhase(300);
    CHoldPatern copy;
    copy.SetState(1);
    copy.CopyFrom(&source);
    // A null source changes nothing: the checks below still find the values of the first copy.
    copy.CopyFrom(nullptr);
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(copy.GetState(), 1);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_DOUBLE_EQ(copy.GetLegTime(), 90.0);
    EXPECT_TRUE(copy.IsTurnLeft());
    EXPECT_STREQ(copy.GetText(), "BNN");
    HoldDisplayBlock a{};
    HoldDisplayBlock b{};
    source.CopyDisplayBlock(a);
    copy.CopyDisplayBlock(b);
    // The blocks match although state and modified flag differ between the two holds, so the block
    // carries neither.
    EXPECT_EQ(memcmp(&a, &b, sizeof(a)), 0);
    // Phase 300 is held at 255; cutting it to a byte would give 44.
    EXPECT_EQ(b.Phase, 255);
}

TEST(CHoldPaternTest, ResetClearsTheDefinitionAndKeepsTheShape)
{
    CHoldPatern hold;
    hold.Define(LondonHold(), true);
    hold.SetState(3);
    const double radius = hold.GetTurnRadius();
    // The computed radius and the text outlive a Reset, so neither tells whether a hold is
    // currently defined.
    hold.Reset();
    EXPECT_EQ(hold.GetLegTime(), 0.0);
    EXPECT_EQ(hold.GetInboundCourse(), 0.0);
    EXPECT_FALSE(hold.IsTurnLeft());
    EXPECT_EQ(hold.GetState(), 0);
    EXPECT_TRUE(hold.IsActive());
    EXPECT_EQ(hold.GetTurnRadius(), radius);
    EXPECT_STREQ(hold.GetText(), "BNN");
    HoldDisplayBlock block{};
    hold.CopyDisplayBlock(block);
    // The side is now neither 'L' nor 'R', although IsTurnLeft reports false as it does for a
    // right-hand hold.
    EXPECT_EQ(block.TurnSide, '\0');
}

} // namespace
