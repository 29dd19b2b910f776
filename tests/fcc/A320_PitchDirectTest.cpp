#include "fcc/A320_PitchDirect.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

namespace {

using claw_test::kTolerance;
using claw_test::PitchInput;
using A320_PitchDirectTestProbe = claw_test::ClawProbe<A320_PitchDirect>;

constexpr double k250Knots = 128.61140834636595;     // m/s
constexpr double kSpeedGainAt250 = 0.7141657749609023; // 1.1 - 0.003 x 128.611

TEST(A320_PitchDirect, NormalFormScalesTheRawCommandByTheSpeedGain)
{
    for (double command : {0.5, -1.0, 0.0005, 2000.0}) {
        A320_PitchDirectTestProbe law;
        PitchLawInput in = PitchInput(command, k250Knots);
        in.DeadBand = 0.01;  // not applied by the direct law
        // The upper limit of 1000 is never enabled: 2000 passes.
        EXPECT_NEAR(law.Compute(false, in), -kSpeedGainAt250 * command, kTolerance) << command;
        EXPECT_FALSE(law.IsUpperLimitActive());
        EXPECT_FALSE(law.IsGainBelowOne());
    }
}

TEST(A320_PitchDirect, ExternalFormUsesTheDirectLawSpeedGain)
{
    const struct {
        double airspeed, expected;
    } kCases[] = {
        {k250Knots, -kSpeedGainAt250 * 0.5 * 0.2},
        {60.0, -0.8 * 2.7156668337835503 * 0.5 * 0.2},
        {200.0, -0.5 * 0.5 * 0.5 * 0.2},
    };
    for (const auto& c : kCases) {
        A320_PitchDirectTestProbe law;
        law.SetGains(0.3, 0.4);  // the unit gain ignores them
        EXPECT_NEAR(law.Compute(true, PitchInput(0.5, c.airspeed)), c.expected, kTolerance) << c.airspeed;
    }
}

TEST(A320_PitchDirect, PitchRateDampingAndRunningTime)
{
    A320_PitchDirectTestProbe law;
    PitchLawInput in = PitchInput(0.0, k250Knots, 0.0, 0.05);
    in.PitchRate = 2.0;
    // Washout with gain 1 and 0.1 s: state 1 after one 0.05 s step, damping 0.4 x (2 - 1).
    EXPECT_NEAR(law.Compute(false, in), kSpeedGainAt250 * 0.4, kTolerance);
    law.Compute(false, in);
    EXPECT_NEAR(law.GetRunningTime(), 0.1, kTolerance);
    law.outputRecord = {};
    law.Compute(false, in);
    EXPECT_EQ(law.outputRecord.Sum, 0.0);  // the direct law writes no record
}

} // namespace
