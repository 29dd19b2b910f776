/*
 * Checks lag, washout and lead-lag filters by their step responses, then the settings around them.
 * A filter is built from a type and time constants, Initialise sets the output it starts from, and
 * Filter advances it by one time step, given in the call or stored beforehand with SetDt. The
 * expected numbers follow from the ratio of time step to time constant.
 */
#include "base/numerics/EngineeringFilter.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(EngineeringFilter, LagStepsAndPassesThroughLongSteps)
{
    EngineeringFilter lag(5.0);
    EXPECT_EQ(lag.GetType(), FilterType::Lag);
    EXPECT_EQ(lag.GetDt(), 1.0);
    lag.Initialise(0.0);
    // One step covers 0.1 / 5 of the distance from 0 to the input 1, hence 0.02.
    EXPECT_DOUBLE_EQ(lag.Filter(1.0, 0.1), 0.02);

    EngineeringFilter fast(0.5);
    fast.SetDt(1.0);
    // The stored step of 1.0 is longer than the time constant of 0.5, so the input must come out
    // exactly.
    for (double x : {3.0, -2.0, 7.5}) {
        EXPECT_EQ(fast.Filter(x), x);
    }
    EngineeringFilter zero(0.0); // the pass-through covers a zero time constant
    EXPECT_EQ(zero.Filter(4.0, 0.1), 4.0);
}

TEST(EngineeringFilter, WashoutDecays)
{
    EngineeringFilter washout(FilterType::Washout, 1.0, 1.0);
    washout.Initialise(0.0);
    const double first = washout.Filter(1.0, 0.1);
    EXPECT_NEAR(first, 0.9, 1e-9);
    double last = first;
    for (int i = 0; i < 100; ++i) {
        last = washout.Filter(1.0, 0.1);
    }
    // The output shrinks by the factor 0.9 per step, which leaves about 2.4e-5 after 101 steps.
    EXPECT_NEAR(last, 0.0, 1e-4);
}

TEST(EngineeringFilter, LeadLagAndGuardedZeroTimeConstant)
{
    EngineeringFilter leadLag(FilterType::LeadLag, 2.0, 1.0);
    leadLag.Initialise(0.0);
    // The lead to lag ratio of 2 scales the 0.9 the lag has not yet covered: 0.9 * 2 + 0.1 = 1.9.
    EXPECT_NEAR(leadLag.Filter(1.0, 0.1), 1.9, 1e-9);

    EngineeringFilter washout(FilterType::Washout, 1.0, 0.0);
    washout.Initialise(0.0);
    const double out = washout.Filter(1.0, 0.1);
    EXPECT_TRUE(std::isfinite(out));
}

TEST(EngineeringFilter, ConstructionAndSettings)
{
    EngineeringFilter typeZero(0, 1.0, 1.0);
    EXPECT_EQ(typeZero.GetType(), FilterType::Washout);

    FilterParameters p{};
    p.Type = FilterType::Lag;
    p.Filter.Output = 9.0; // not taken
    p.Filter.TimeConstant1 = 5.0;
    p.Filter.TimeConstant2 = 2.0;
    p.Filter.Dt = 0.1;
    p.UpperLimit = 10.0;
    p.LowerLimit = -10.0;
    EngineeringFilter fromRecord(p);
    EXPECT_EQ(fromRecord.GetOutput(), 0.0);
    EXPECT_EQ(fromRecord.GetTimeConstant1(), 5.0);
    EXPECT_EQ(fromRecord.GetTimeConstant2(), 2.0);
    EXPECT_EQ(fromRecord.GetDt(), 0.1);

    // A negative time constant is refused and the former 5.0 stays in force.
    fromRecord.SetTimeConstant(-1.0);
    EXPECT_EQ(fromRecord.GetTimeConstant1(), 5.0);
    fromRecord.SetTimeConstant(2.0);
    EXPECT_EQ(fromRecord.GetTimeConstant1(), 2.0);
    EXPECT_EQ(fromRecord.Initialise(3.5), 3.5);
    EXPECT_EQ(fromRecord.GetOutput(), 3.5);

    for (int type : {3, 4, 9}) {
        EngineeringFilter idle(type, 1.0, 1.0);
        idle.Initialise(2.0);
        // With these type numbers Filter returns 0 and leaves the stored output at the value given
        // to Initialise.
        EXPECT_EQ(idle.Filter(5.0, 0.1), 0.0) << type;
        EXPECT_EQ(idle.GetOutput(), 2.0) << type;
    }

    FilterRecord record{0, 0, 0, 0, 5.0, 0, 0, 0.1};
    EXPECT_DOUBLE_EQ(EngineeringFilter::Lag(1.0, record), 0.02);
}
