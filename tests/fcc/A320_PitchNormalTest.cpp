#include "fcc/A320_PitchNormal.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

namespace {

using claw_test::kTolerance;
using claw_test::PitchInput;
using A320_PitchNormalTestProbe = claw_test::ClawProbe<A320_PitchNormal>;

constexpr double k40Feet = 12.192;
constexpr double k20Feet = 6.096;

// The command c of the last step, recovered from the record: with no limit binding,
// c = shaped error + damping + attitude-rate gain x attitude rate.
double CommandOf(const A320_PitchNormalTestProbe& law)
{
    PitchLawRecord record;
    law.GetRecord(record);
    return record.ShapedError + record.Damping + 0.25 * law.GetPitchAttitudeRate();
}

TEST(A320_PitchNormal, CommandInsideTheDeadBandHoldsAttitudeReferenceOne)
{
    A320_PitchNormalTestProbe law;
    law.SetAttitudeReference(5.0);
    PitchLawInput in = PitchInput(0.005, 100.0, 3.0);
    in.DeadBand = 0.01;
    // x = 0: attitude error 2, integrator 2 x 0.125, sum 4 x 2 + 0.25, speed gain 0.8.
    EXPECT_NEAR(law.Compute(in), -6.6, kTolerance);
    PitchLawRecord r;
    law.GetRecord(r);
    const double expected[] = {0.0, 8.25, 8.25, 6.6, 0.25, 5.0, 0.0, 0.005, 3.0};
    const double got[] = {r.ShapedError, r.Sum, r.SumLessOutput, r.Output, r.Integrator, r.Reference2,
                          r.Damping, r.RawCommand, r.PitchAttitude};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(got[i], expected[i], kTolerance) << i;
    }
    EXPECT_EQ(r.Tracking, 0);
    EXPECT_EQ(law.attitudeReference1, 5.0);
    // A second step: the integrator keeps adding the held error.
    law.Compute(in);
    law.GetRecord(r);
    EXPECT_NEAR(r.Integrator, 0.5, kTolerance);
}

TEST(A320_PitchNormal, PitchRateFadesANoseUpCommand)
{
    const struct {
        double rate, passed;
    } kCases[] = {{0.0, 1.0}, {11.0, 1.0}, {11.5, 0.5}, {12.0, 0.0}, {-11.5, 0.5}};
    for (const auto& c : kCases) {
        A320_PitchNormalTestProbe law;
        PitchLawInput in = PitchInput(0.5);
        in.PitchRate = c.rate;
        law.Compute(in);
        EXPECT_NEAR(CommandOf(law), 0.5 * c.passed, kTolerance) << c.rate;
    }
}

TEST(A320_PitchNormal, NoseUpNearTheUpperAttitudeLimitIsFaded)
{
    A320_PitchNormalTestProbe law;
    law.Compute(PitchInput(0.5, 100.0, 28.0));
    EXPECT_NEAR(CommandOf(law), 0.2, kTolerance);
    law.Compute(PitchInput(-0.5, 100.0, 28.0));
    EXPECT_NEAR(CommandOf(law), -0.5, kTolerance);
}

TEST(A320_PitchNormal, LowSpeedLimitOnlyOnceTheAlphaSpeedsAreComputed)
{
    const AlphaSpeedRecord notComputed = claw_test::SpeedsWithEntry4(-1.0);
    const AlphaSpeedRecord computed = claw_test::SpeedsWithEntry4(60.0);
    PitchLawInput in = PitchInput(0.5, 40.0);
    for (const AlphaSpeedRecord* record : {static_cast<const AlphaSpeedRecord*>(nullptr), &notComputed}) {
        A320_PitchNormalTestProbe law;
        in.AlphaSpeeds = record;
        law.Compute(in);
        EXPECT_FALSE(law.IsUpperLimitActive());
        EXPECT_NEAR(CommandOf(law), 0.5, kTolerance);
    }
    A320_PitchNormalTestProbe law;
    in.AlphaSpeeds = &computed;
    law.Compute(in);
    // Low-speed term (60 - 40) x -1 = -20 bounds the command.
    EXPECT_TRUE(law.IsUpperLimitActive());
    EXPECT_EQ(law.GetLastUpperLimit(), -20.0);
    PitchLawRecord r;
    law.GetRecord(r);
    EXPECT_NEAR(r.ShapedError, -20.0, kTolerance);
    EXPECT_EQ(r.Tracking, 1);  // the references follow the attitude while a limit acts
}

TEST(A320_PitchNormal, HighSpeedTermBoundsTheCommandFromBelow)
{
    A320_PitchNormalTestProbe law;
    PitchLawInput in = PitchInput(-0.5);
    in.HighSpeedTerm = 1.5;
    law.Compute(in);
    EXPECT_TRUE(law.IsLowerLimitActive());
    PitchLawRecord r;
    law.GetRecord(r);
    EXPECT_NEAR(r.ShapedError, 1.5, kTolerance);
}

TEST(A320_PitchNormal, FlareAttitudeFollowsAboveThirtyFeetAndFallsBelow)
{
    A320_PitchNormalTestProbe law;
    PitchLawInput in = PitchInput(0.0, 70.0, 5.0);
    law.ComputeFlare(5.0, k40Feet, in);
    EXPECT_TRUE(law.GetFlareFlag());
    EXPECT_EQ(law.flareAttitude, 5.0);
    PitchLawRecord r;
    law.GetRecord(r);
    EXPECT_EQ(r.Reference2, 5.0);  // the flare attitude is the reference

    for (int i = 0; i < 8; ++i) {
        law.ComputeFlare(5.0, k20Feet, in);
    }
    EXPECT_NEAR(law.flareAttitude, 5.0 - 0.6096, kTolerance);
    law.GetRecord(r);
    EXPECT_NEAR(r.Reference2, 5.0 - 0.6096, kTolerance);
    for (int i = 0; i < 80; ++i) {
        law.ComputeFlare(5.0, k20Feet, in);
        EXPECT_GE(law.flareAttitude, 2.0);
    }
    EXPECT_EQ(law.flareAttitude, 2.0);

    law.ClearFlareFlag();
    EXPECT_FALSE(law.GetFlareFlag());
    law.ComputeFlare(6.0, 20.0, in);  // above 50 ft
    EXPECT_FALSE(law.GetFlareFlag());
    EXPECT_EQ(law.flareAttitude, 6.0);
    law.ComputeFlare(6.0, 9.144000000036577, in);  // exactly 30 ft: falls
    EXPECT_TRUE(law.GetFlareFlag());
    EXPECT_NEAR(law.flareAttitude, 6.0 - 9.144000000036577 * 0.1 * 0.125, kTolerance);
}

TEST(A320_PitchNormal, FlareLimitTestsTheAttitudeFirst)
{
    const struct {
        double flare, attitude, result;
    } kCases[] = {{1.5, 1.0, 1.0}, {0.5, 1.0, 2.0}, {3.0, 5.0, 3.0}, {1.0, 5.0, 2.0}, {6.0, 5.0, 5.0}};
    for (const auto& c : kCases) {
        A320_PitchNormalTestProbe law;
        const PitchLawInput in = PitchInput(0.0);
        law.ComputeFlare(c.flare, k40Feet, in);  // the flare attitude takes c.flare
        law.ComputeFlare(c.attitude, 0.0, in);   // on the ground: the flare attitude does not move
        EXPECT_EQ(law.flareAttitude, c.result) << c.flare << " " << c.attitude;
    }
}

TEST(A320_PitchNormal, FlareBelowTwoDegreesAlternatesBetweenTwoAndTheAttitude)
{
    A320_PitchNormalTestProbe law;
    const PitchLawInput in = PitchInput(0.0);
    law.ComputeFlare(1.0, k40Feet, in);
    const double expected[] = {2.0, 1.0, 2.0, 1.0};
    for (double e : expected) {
        law.ComputeFlare(1.0, k20Feet, in);
        EXPECT_EQ(law.flareAttitude, e);
    }
}

} // namespace
