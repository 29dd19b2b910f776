#include "fcc/PitchCLaw.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kNoFloor = 1000.0;      // alpha-floor command that does not bind
constexpr double kNoOverspeed = -1000.0; // overspeed command that does not bind

FccLawInputs Level(double airspeed, double theta = 0.0)
{
    FccLawInputs in;
    in.Airspeed = airspeed;
    in.PitchAttitude = theta;
    return in;
}

TEST(PitchCLaw, LevelFlightWithNeutralStickCommandsNothing)
{
    PitchCLaw law;
    law.SetProtection(true);
    law.SetReference(0.0);
    EXPECT_NEAR(law.ComputeNormalLaw(0.0, 0.05, kNoFloor, kNoOverspeed, Level(100.0)), 0.0, kTolerance);
}

TEST(PitchCLaw, AttitudeFactorFadesTheStickNearTheLimits)
{
    const struct {
        double stick;
        double theta;
        bool protections;
        double demand;
    } kCases[] = {
        {1.0, 27.0, true, 0.12}, {1.0, 30.0, true, 0.0},  {1.0, 35.0, true, 0.0},
        {-1.0, -12.0, true, -0.12}, {-1.0, -15.0, true, 0.0}, {1.0, 35.0, false, 0.2},
        {-1.0, -20.0, false, -0.2},
    };
    for (const auto& c : kCases) {
        PitchCLaw law;
        law.SetProtection(c.protections);
        law.ComputeNormalLaw(c.stick, 0.05, kNoFloor, kNoOverspeed, Level(100.0, c.theta));
        EXPECT_NEAR(law.GetLawValues()[1], c.demand, kTolerance) << c.stick << " at " << c.theta;
    }
}

TEST(PitchCLaw, AlphaFloorReplacesALargerDemand)
{
    PitchCLaw law;
    law.SetProtection(true);
    law.SetReference(0.0);
    law.ComputeNormalLaw(1.0, 0.05, 0.1, kNoOverspeed, Level(100.0, 3.0));
    EXPECT_TRUE(law.IsAlphaProtectionActive());
    EXPECT_NEAR(law.GetLawValues()[4], 0.1, kTolerance);
    EXPECT_NEAR(law.GetLawValues()[6], 3.0, kTolerance);  // the reference follows theta
    // Neutral stick with the floor still binding: no attitude error is held.
    law.ComputeNormalLaw(0.0, 0.05, -0.5, kNoOverspeed, Level(100.0, 4.0));
    EXPECT_NEAR(law.GetLawValues()[6], 4.0, kTolerance);
}

TEST(PitchCLaw, Gains)
{
    EXPECT_NEAR(PitchCLaw::SpeedGain(150.0), 0.85, kTolerance);
    EXPECT_NEAR(PitchCLaw::SpeedGain(100.0), 1.0, kTolerance);
    EXPECT_NEAR(PitchCLaw::SpeedGain(50.0), 1.0, kTolerance);
    EXPECT_NEAR(PitchCLaw::SpeedGain(400.0), 0.1, kTolerance);
    EXPECT_NEAR(PitchCLaw::LowSpeedGain(60.0), 2.7156668337835503, kTolerance);
    EXPECT_NEAR(PitchCLaw::LowSpeedGain(40.0), 3.0, kTolerance);
    EXPECT_NEAR(PitchCLaw::LowSpeedGain(120.0), 1.0, kTolerance);
}

TEST(PitchCLaw, ThirteenthValueIsTheSecondWashoutStep)
{
    PitchCLaw law;
    FccLawInputs in = Level(100.0);
    in.PitchRate = 2.0;
    law.ComputeNormalLaw(0.0, 0.05, kNoFloor, kNoOverspeed, in);
    // Washout gain 0.1, time constant 0.1 s, dt 0.05: state 1.0 after the first step, 1.5 after
    // the second, so the second step gives (2 - 1.5) * 1.
    EXPECT_NEAR(law.GetLawValues()[12], 0.5, kTolerance);
    const double e1 = law.GetLawValues()[7];
    EXPECT_NEAR(law.GetLawValues()[8], e1 * 2.0 - 1.0, kTolerance);
}

TEST(PitchCLaw, GroundBiasTimeline)
{
    PitchCLaw law;
    const double dt = 0.125;
    for (int i = 0; i < 64; ++i) {
        law.UpdateGroundBias(true, dt);
    }
    EXPECT_DOUBLE_EQ(law.GetGroundBias(), -8.0);  // 8 s
    for (int i = 0; i < 96; ++i) {
        law.UpdateGroundBias(true, dt);
    }
    EXPECT_DOUBLE_EQ(law.GetGroundBias(), -8.0);  // 20 s
    law.UpdateGroundBias(true, dt);               // timer past 20 s: starts rising next cycle
    law.UpdateGroundBias(true, dt);
    EXPECT_DOUBLE_EQ(law.GetGroundBias(), -7.875);
    for (int i = 0; i < 80; ++i) {
        law.UpdateGroundBias(true, dt);
    }
    EXPECT_DOUBLE_EQ(law.GetGroundBias(), 0.0);
    law.UpdateGroundBias(false, dt);
    EXPECT_DOUBLE_EQ(law.GetGroundBias(), 0.0);
}

TEST(PitchCLaw, ExternalLawLimitsAttitude)
{
    PitchCLaw law;
    law.SetExternalLimits(10.0, -5.0);
    law.ComputeExternalLaw(1.0, 0.05, Level(120.0, 8.0), true);
    EXPECT_TRUE(law.IsLimitActive());
    law.ComputeExternalLaw(1.0, 0.05, Level(120.0, 8.0), false);
    EXPECT_FALSE(law.IsLimitActive());
}

// Trim timelines at dt 0.125 s, exact in binary.
constexpr double kDt = 0.125;

TEST(PitchCLawTrim, SustainedOutputTrimsAfterFiveSeconds)
{
    PitchCLaw law;
    double rate = 0.0;
    for (int i = 0; i < 40; ++i) {  // accumulator 10.0 at 5 s: not yet above
        rate = law.UpdateStabTrim(true, 1.2, kDt, 0.0);
    }
    EXPECT_EQ(rate, 0.0);
    EXPECT_EQ(law.UpdateStabTrim(true, 1.2, kDt, 0.0), -0.1);
    EXPECT_EQ(law.UpdateStabTrim(true, 1.2, kDt, 12.0), 0.0);  // bank above the clean limit
    EXPECT_EQ(law.UpdateStabTrim(true, -0.5, kDt, 0.0), 0.0);  // below 0.8: stops
    // Back to watching with the accumulator at 0: five more seconds to trigger again.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(law.UpdateStabTrim(true, -1.2, kDt, 0.0), 0.0);
    }
    EXPECT_EQ(law.UpdateStabTrim(true, -1.2, kDt, 0.0), 0.1);
}

TEST(PitchCLawTrim, NonCleanThresholdIsHigher)
{
    PitchCLaw law;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(law.UpdateStabTrim(false, 1.2, kDt, 0.0), 0.0);
    }
}

TEST(PitchCLawTrim, TrimmingStopsAfterTenSeconds)
{
    PitchCLaw law;
    for (int i = 0; i < 41; ++i) {
        law.UpdateStabTrim(true, 1.2, kDt, 0.0);
    }
    int trimming = 0;
    while (law.UpdateStabTrim(true, 1.2, kDt, 0.0) != 0.0 && trimming < 200) {
        ++trimming;
    }
    // The timer, at 0 when trimming began, exceeds 10 s in the 81st cycle.
    EXPECT_EQ(trimming, 80);
}

} // namespace
