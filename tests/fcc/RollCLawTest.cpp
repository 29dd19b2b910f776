#include "fcc/RollCLaw.h"

#include <gtest/gtest.h>

namespace {

TEST(RollCLaw, BankLimitsFollowTheStick)
{
    const struct {
        double stick;
        double limit;
    } kCases[] = {{0.005, 30.0}, {-0.005, 30.0}, {0.02, 67.0}, {-0.5, 67.0}, {0.0, 30.0}};
    for (const auto& c : kCases) {
        RollCLaw law;
        law.SetProtection(true);
        law.ComputeNormalLaw(c.stick, 0.05, FccLawInputs{});
        EXPECT_EQ(law.GetBankUpperLimit(), c.limit) << c.stick;
        EXPECT_EQ(law.GetBankLowerLimit(), -c.limit) << c.stick;
    }
}

TEST(RollCLaw, NeutralStickHoldsTheBank)
{
    RollCLaw law;
    law.SetReference(10.0);
    FccLawInputs in;
    in.BankAngle = 10.0;
    EXPECT_NEAR(law.ComputeNormalLaw(0.005, 0.05, in), 0.0, 1e-12);
    in.BankAngle = 12.0;
    EXPECT_GT(law.ComputeNormalLaw(0.0, 0.05, in), 0.0);  // rolls back towards 10
}

TEST(RollCLaw, ExternalLawUsesTheFadeFactor)
{
    RollCLaw law;
    FccLawInputs in;
    in.BankAngle = 5.0;
    EXPECT_NEAR(law.ComputeExternalLaw(20.0, 0.05, in), -15.0, 1e-12);
    EXPECT_NEAR(law.ComputeExternalLaw(500.0, 0.05, in), -67.0, 1e-12);
    EXPECT_NEAR(law.GetLawValues()[0], 88.0, 1e-12);
}

} // namespace
