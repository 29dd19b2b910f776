#include "fcc/A320_PitchAlternate.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

namespace {

using claw_test::kTolerance;
using claw_test::PitchInput;
using A320_PitchAlternateTestProbe = claw_test::ClawProbe<A320_PitchAlternate>;

// The command into the attitude hold (m); with no rates the shaped error is m x error gain 1.
double MixedCommand(const A320_PitchAlternateTestProbe& law)
{
    PitchLawRecord r;
    law.GetRecord(r);
    return r.ShapedError;
}

TEST(A320_PitchAlternate, LimitTermsAreATenthOfTheLimitedCommandWhileTheirFlagIsSet)
{
    const AlphaSpeedRecord computed = claw_test::SpeedsWithEntry4(60.0);
    const struct {
        const AlphaSpeedRecord* speeds;
        double highSpeed, mixed;
        bool upper, lower;
    } kCases[] = {
        {&computed, 1.0, 0.5 - 2.0 + 0.1, true, true},  // both bind: c + 0.1 x (-20) + 0.1 x 1
        {&computed, -1000.0, 0.5 - 2.0, true, false},
        {nullptr, 1.0, 0.5 + 0.1, false, true},
        {nullptr, -1000.0, 0.5, false, false},
    };
    for (const auto& c : kCases) {
        A320_PitchAlternateTestProbe law;
        PitchLawInput in = PitchInput(0.5, 40.0);
        in.AlphaSpeeds = c.speeds;
        in.HighSpeedTerm = c.highSpeed;
        law.Compute(in, false);
        EXPECT_NEAR(MixedCommand(law), c.mixed, kTolerance) << c.highSpeed;
        EXPECT_EQ(law.IsUpperLimitActive(), c.upper);
        EXPECT_EQ(law.IsLowerLimitActive(), c.lower);
        EXPECT_FALSE(law.GetLimitFlag());
    }
}

TEST(A320_PitchAlternate, InhibitPassesTheCommandAndClearsBothFlags)
{
    const AlphaSpeedRecord computed = claw_test::SpeedsWithEntry4(60.0);
    A320_PitchAlternateTestProbe law;
    PitchLawInput in = PitchInput(0.5, 40.0);
    in.AlphaSpeeds = &computed;
    in.HighSpeedTerm = 1.0;
    law.Compute(in, true);
    EXPECT_NEAR(MixedCommand(law), 0.5, kTolerance);
    EXPECT_FALSE(law.IsUpperLimitActive());
    EXPECT_FALSE(law.IsLowerLimitActive());
}

TEST(A320_PitchAlternate, LimitTermsAloneAreZeroWithoutTheirFlag)
{
    A320_PitchAlternateTestProbe law;
    EXPECT_EQ(law.ApplyLowSpeedLimit(0.5, -20.0), 0.0);  // protection not enabled
    EXPECT_EQ(law.ApplyHighSpeedLimit(0.5, -1.0), 0.0);
    EXPECT_NEAR(law.ApplyHighSpeedLimit(-2.0, -1.0), -0.1, kTolerance);
}

TEST(A320_PitchAlternate, WiderAttitudeLimitsAndTheSameRecord)
{
    A320_PitchAlternateTestProbe law;
    law.Compute(PitchInput(-0.5, 100.0, 50.0), false);  // a moved stick: the references follow
    PitchLawRecord r;
    law.GetRecord(r);
    EXPECT_EQ(r.Reference2, 50.0);
    EXPECT_EQ(r.Tracking, 1);
    EXPECT_NEAR(r.Output, 0.8 * r.Sum, kTolerance);
    EXPECT_EQ(r.RawCommand, -0.5);
    EXPECT_EQ(r.PitchAttitude, 50.0);

    claw_test::ClawProbe<A320_PitchNormal> normal;
    normal.Compute(PitchInput(-0.5, 100.0, 50.0));
    normal.GetRecord(r);
    EXPECT_EQ(r.Reference2, 30.0);
}

TEST(A320_PitchAlternate, NoAttitudeFadeNearTheLimits)
{
    // Unlike the normal law, the command is not faded at 28 degrees.
    A320_PitchAlternateTestProbe law;
    const double out = law.Compute(PitchInput(0.5, 100.0, 28.0), false);
    EXPECT_NEAR(MixedCommand(law), 0.5, kTolerance);
    EXPECT_LT(out, 0.0);  // nose-up stick, negative elevator command
}

} // namespace
