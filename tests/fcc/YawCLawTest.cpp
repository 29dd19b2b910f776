#include "fcc/YawCLaw.h"

#include <gtest/gtest.h>

namespace {

TEST(YawCLaw, OutputStaysWithinTheRudderLimits)
{
    YawCLaw law;
    FccLawInputs in;
    for (double pedal : {-1e6, -40.0, -25.0, 0.0, 24.0, 26.0, 1e6}) {
        in.YawDamperInput = pedal / 100.0;
        const double out = law.Compute(pedal, 0.05, in);
        EXPECT_LE(out, 25.0);
        EXPECT_GE(out, -25.0);
    }
}

} // namespace
