#include "fcc/A320_RollAlternate.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

namespace {

using claw_test::kTolerance;
using claw_test::RollInput;
using A320_RollAlternateTestProbe = claw_test::ClawProbe<A320_RollAlternate>;

RollLawInput At(double airspeed)
{
    RollLawInput in = RollInput(0.0);
    in.Airspeed = airspeed;
    return in;
}

TEST(A320_RollAlternate, BankCommandIsTakenAsEightyEightAtMost)
{
    for (double command : {88.0, 100.0, 1.0e6}) {
        A320_RollAlternateTestProbe direct;
        EXPECT_NEAR(direct.ComputeDirect(command, At(100.0)), -44.0, kTolerance) << command;
        EXPECT_NEAR(direct.ComputeDirect(-command, At(100.0)), 44.0, kTolerance) << command;

        A320_RollAlternateTestProbe hold;
        // e = 88, integrator 88 x 0.002, roll speed gain 0.5.
        EXPECT_NEAR(hold.ComputeWithBankHold(command, At(100.0)), -(88.0 + 0.176) * 0.5, kTolerance) << command;
        EXPECT_EQ(hold.GetLastValues()[0], command);
        EXPECT_EQ(hold.GetLastValues()[2], 88.0);
    }
}

TEST(A320_RollAlternate, OutputNeverExceedsSixtySevenInEitherForm)
{
    A320_RollAlternateTestProbe direct;
    EXPECT_EQ(direct.ComputeDirect(100.0, At(0.0)), -67.0);
    EXPECT_EQ(direct.ComputeDirect(-100.0, At(0.0)), 67.0);

    A320_RollAlternateTestProbe hold;
    RollLawInput in = At(0.0);
    EXPECT_EQ(hold.ComputeWithBankHold(100.0, in), -67.0);
    // Stored unlimited.
    EXPECT_NEAR(hold.GetLastValues()[4], -88.176, kTolerance);
    in.BankAngle = 60.0;
    EXPECT_EQ(hold.ComputeWithBankHold(-100.0, in), 67.0);
}

TEST(A320_RollAlternate, RollIntegratorStaysWithinFive)
{
    A320_RollAlternateTestProbe law;
    for (int i = 0; i < 40; ++i) {
        law.ComputeWithBankHold(88.0, At(100.0));
    }
    EXPECT_EQ(law.rollIntegrator, 5.0);
    EXPECT_EQ(law.GetLastValues()[3], 5.0);
    EXPECT_NEAR(law.GetLastValues()[4], -(88.0 + 5.0) * 0.5, kTolerance);
    for (int i = 0; i < 80; ++i) {
        law.ComputeWithBankHold(-88.0, At(100.0));
    }
    EXPECT_EQ(law.rollIntegrator, -5.0);
}

TEST(A320_RollAlternate, FilteredRollRateFeedsTheBankError)
{
    A320_RollAlternateTestProbe law;
    law.FilterRollRate(1.0, 0.05);
    // Washout with gain 0.1 and 0.1 s (each guarded by 1e-10).
    const double state = 1.0 * 0.05 / (0.1 + 1e-10);
    const double filtered = (1.0 - state) * 0.1 / (0.1 + 1e-10);
    EXPECT_NEAR(law.rollFilterOutput, filtered, kTolerance);
    RollLawInput in = At(100.0);
    in.BankAngle = 10.0;
    law.ComputeWithBankHold(10.0, in);
    EXPECT_NEAR(law.GetLastValues()[2], filtered * 2.0, kTolerance);
    EXPECT_NEAR(law.GetLastValues()[5], filtered, kTolerance);
    EXPECT_NEAR(law.GetLastValues()[6], filtered * 2.0, kTolerance);
    EXPECT_EQ(law.GetLastValues()[1], 10.0);
}

TEST(A320_RollAlternate, SecondSetUpLeavesOneFilterInItsInitialState)
{
    A320_RollAlternateTestProbe law;
    ASSERT_TRUE(law.rollRateFilter);
    law.FilterRollRate(5.0, 0.05);
    EXPECT_NE(law.rollRateFilter->GetOutput(), 0.0);
    law.InitialiseGains();
    ASSERT_TRUE(law.rollRateFilter);
    EXPECT_EQ(law.rollRateFilter->GetOutput(), 0.0);
    EXPECT_EQ(law.rollRateFilter->GetType(), FilterType::Washout);
    EXPECT_EQ(law.rollRateFilter->GetTimeConstant1(), 0.1);
    EXPECT_EQ(law.rollRateFilter->GetTimeConstant2(), 0.1);
    EXPECT_EQ(law.rollRateFilter->GetDt(), 0.1);
    EXPECT_EQ(law.rollRateFeedGain, 2.0);
}

TEST(A320_RollAlternate, NoFilterBeforeSetUp)
{
    A320_RollAlternate law;
    law.FilterRollRate(1.0, 0.1);  // nothing to filter yet
    EXPECT_NEAR(law.ComputeDirect(10.0, At(100.0)), -5.0, kTolerance);
}

} // namespace
