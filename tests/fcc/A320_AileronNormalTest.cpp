#include "fcc/A320_AileronNormal.h"

#include "ClawTest.h"

#include <gtest/gtest.h>

namespace {

using claw_test::kTolerance;
using claw_test::RollInput;
using Probe = claw_test::ClawProbe<A320_AileronNormal>;

TEST(A320_AileronNormal, FirstNeutralStepStartsTheBankReferencesAtZero)
{
    Probe law;
    law.SetBankReference(10.0);  // as a computer reset would
    const RollLawInput in = RollInput(0.0, 10.0);
    // Bank hold (0 - 10) plus the integrator (0 - 10) x 0.0001 x 0.125, speed gain 0.8.
    EXPECT_NEAR(law.Compute(0.0, in), 0.8 * (10.0 + 0.000125), kTolerance);
    EXPECT_EQ(law.bankReference1, 0.0);
    EXPECT_EQ(law.bankReference2, 0.0);
    // Later neutral steps keep the references.
    law.bankReference1 = 5.0;
    law.bankReference2 = 5.0;
    law.Compute(0.0, in);
    EXPECT_EQ(law.bankReference1, 5.0);
}

TEST(A320_AileronNormal, ResetFlagHoldsTheReferencesAtZero)
{
    Probe law;
    RollLawInput in = RollInput(0.5, 20.0);
    law.Compute(0.5, in);  // moved: the references follow the bank
    in.RollCommand = -0.5;
    law.Compute(-0.5, in);
    EXPECT_EQ(law.bankReference1, 20.0);
    in.RollCommand = 0.0;
    in.Reset = 1;
    for (double bank : {20.0, 15.0, -8.0, 40.0}) {
        in.BankAngle = bank;
        law.Compute(0.0, in);
        EXPECT_EQ(law.bankReference1, 0.0) << bank;
        EXPECT_EQ(law.bankReference2, 0.0) << bank;
    }
}

TEST(A320_AileronNormal, MovedStickCommandsARollRateAndFollowsTheBank)
{
    Probe law;
    RollLawInput in = RollInput(0.5, -50.0);
    in.BankLimit = 45.0;
    // Bank below 0 with a positive command: bank-limit gain 1, lagged over 0.3 s.
    const double r = (0.125 / 0.3) * 0.49;
    EXPECT_NEAR(law.Compute(0.5, in), -0.8 * r, kTolerance);
    EXPECT_NEAR(law.GetRollRateCommand(), r, kTolerance);
    EXPECT_EQ(law.bankReference1, -45.0);  // limited to the record's bank limit
    EXPECT_EQ(law.bankReference2, -45.0);
    EXPECT_EQ(law.bankIntegrator, 0.0);
    EXPECT_EQ(law.upperBankLimit, 45.0);
    EXPECT_EQ(law.lowerBankLimit, -45.0);
    // Stick back to neutral: the first neutral step after set-up starts the references at 0,
    // even after a moved stick; the bank limits return to 33.
    in.RollCommand = 0.0;
    law.Compute(0.0, in);
    EXPECT_EQ(law.upperBankLimit, 33.0);
    EXPECT_EQ(law.bankReference1, 0.0);
    in.RollCommand = 0.5;
    law.Compute(0.5, in);
    EXPECT_EQ(law.bankReference1, -45.0);
    in.RollCommand = 0.0;
    law.Compute(0.0, in);
    EXPECT_EQ(law.bankReference1, -33.0);
    EXPECT_EQ(law.bankReference2, -33.0);
}

TEST(A320_AileronNormal, RollInputFeedsBothTerms)
{
    Probe law;
    RollLawInput in = RollInput(0.0, 0.0);
    in.RollInput = 2.0;
    // Neutral with references 0 and bank 0: m = -0.2 x 2 - 2.
    EXPECT_NEAR(law.Compute(0.0, in), -0.8 * (-0.4 - 2.0), kTolerance);
}

TEST(A320_AileronNormal, SecondSetUpLeavesOneFilterInItsInitialState)
{
    Probe law;
    RollLawInput in = RollInput(0.0);
    in.RollInput = 3.0;
    law.Compute(0.0, in);
    EXPECT_NE(law.rollRateFilter->GetOutput(), 0.0);
    law.InitialiseGains();
    ASSERT_TRUE(law.rollRateFilter);
    EXPECT_EQ(law.rollRateFilter->GetOutput(), 0.0);
    EXPECT_EQ(law.bankIntegralGain, 0.0001);
    EXPECT_EQ(law.bankGain, 1.0);
    EXPECT_EQ(law.rollRateFeedGain, 0.2);
    EXPECT_EQ(law.lag.TimeConstant1, 0.3);
}

} // namespace
