#include "base/numerics/Filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

TEST(Filters, SaturateRatiosAndBlends)
{
    EXPECT_EQ(Saturate(0.05, 0.02, -0.02), 0.02);
    EXPECT_EQ(Saturate(-0.03, 0.02, -0.02), -0.02);
    EXPECT_EQ(Saturate(0.01, 0.02, -0.02), 0.01);
    EXPECT_EQ(AbsoluteValue(-3), 3);
    EXPECT_EQ(AbsoluteValue(2.5), 2.5);

    EXPECT_EQ(FractionOf(7, 0), 1.0);
    EXPECT_EQ(FractionRemaining(7, 0), 1.0);
    EXPECT_EQ(FractionOf(15, 10), 1.0);
    EXPECT_EQ(FractionOf(-5, 10), 0.0);
    EXPECT_EQ(FractionOf(2.5, 10), 0.25);
    EXPECT_EQ(FractionRemaining(2.5, 10), 0.75);

    const double a = 8, b = 2, den = 4;
    EXPECT_EQ(Blend(a, b, 3, 0), a);
    EXPECT_EQ(Blend(a, b, 0, den), b);
    EXPECT_EQ(Blend(a, b, 2 * den, den), a);
    EXPECT_EQ(Blend(a, b, den / 2, den), 5.0);

    EXPECT_TRUE(IsBetween(1, 1, 2));
    EXPECT_TRUE(IsBetween(1, 2, 2));
    EXPECT_FALSE(IsBetween(1, 2.5, 2));
    const uint16_t word = 0x0104;
    EXPECT_TRUE(IsBitSet(&word, 0x0004));
    EXPECT_FALSE(IsBitSet(&word, 0x0002));
}

// Confirmation delay as the flight-management code calls it: reload 3.0 s, step 0.1 s. Thirty
// steps of 0.1 from 3.0 do not land exactly on 0 in floating point; the timer is first below 0
// after the 30th call.
TEST(Filters, CountDownWhileTrueConfirmsAfterTheReloadTime)
{
    double timer = 3.0;
    int firstTrue = 0;
    for (int call = 1; call <= 40 && firstTrue == 0; ++call) {
        if (CountDownWhileTrue(true, 3.0, timer, 0.1)) {
            firstTrue = call;
        }
    }
    EXPECT_EQ(firstTrue, 30);
    EXPECT_TRUE(CountDownWhileTrue(true, 3.0, timer, 0.1));
    EXPECT_FALSE(CountDownWhileTrue(false, 3.0, timer, 0.1));
    EXPECT_EQ(timer, 3.0);

    // The const form answers the same and stores nothing.
    const double nearlyOut = 0.05;
    EXPECT_TRUE(CountDownWhileTrue(true, 3.0, nearlyOut, 0.1));
    EXPECT_EQ(nearlyOut, 0.05);
}

TEST(Filters, CountDownWhileFalseStretchesTheFlag)
{
    double timer = 0.0;
    EXPECT_TRUE(CountDownWhileFalse(true, 20.0, timer, 0.5));
    int trueCalls = 0;
    while (CountDownWhileFalse(false, 20.0, timer, 0.5) && trueCalls < 100) {
        ++trueCalls;
    }
    EXPECT_EQ(trueCalls, 39); // 20 s of 0.5 s steps, the 40th reaches 0
    EXPECT_FALSE(CountDownWhileFalse(false, 20.0, timer, 0.5));
    EXPECT_TRUE(CountDownWhileFalse(true, 20.0, std::as_const(timer), 0.5));
    EXPECT_LE(timer, 0.0);
}

TEST(Filters, RateLimit)
{
    struct Case { double rise, fall, dt, previous, x, out; };
    const Case cases[] = {
        {2, -1, 0, 3, 5, 0.0},     // no time step
        {2, -1, 0.5, 0, 5, 1.0},   // rise limited
        {2, -1, 0.5, 0, 0.5, 0.5}, // within the rise
        {2, -1, 0.5, 0, -5, -0.5}, // fall limited
        {2, -1, 0.5, 0, -0.2, -0.2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateLimit(c.x, c.previous, RateLimitRecord{c.rise, c.fall, c.dt}), c.out) << c.x;
    }
}

TEST(Filters, HysteresisDragsItsWindow)
{
    HysteresisRecord r{2.0, 1.0, 0.0, 0.0, -2.0, 0.0, kFollowingUp};
    struct Step { double x, output; uint32_t state; };
    const Step steps[] = {
        {5.0, 4.0, kFollowingUp},
        {4.5, 3.5, kHoldingAfterRise}, // the reversal moves the window once more
        {3.5, 3.5, kHoldingAfterRise}, // inside the window
        {2.0, 3.5, kFollowingDown},    // leaving it only changes the state
        {2.0, 3.0, kFollowingDown},
        {1.0, 2.0, kFollowingDown},
        {1.5, 2.5, kHoldingAfterFall},
    };
    for (const Step& s : steps) {
        EXPECT_DOUBLE_EQ(Hysteresis(s.x, r), s.output) << s.x;
        EXPECT_EQ(r.State, s.state) << s.x;
    }
    r.State = 7;
    Hysteresis(0.0, r);
    EXPECT_EQ(r.State, kHoldingAfterFall);
}

TEST(Filters, FirstOrderRecordFilters)
{
    FilterRecord lag{0, 0, 0, 0, 5.0, 0, 0, 0.1};
    EXPECT_DOUBLE_EQ(LagFilter(1.0, lag), 0.02);
    EXPECT_DOUBLE_EQ(lag.Output, 0.02);

    // Lead 2 s over lag 1 s: the step input first shows twice its size minus the lag's progress.
    FilterRecord leadLag{0, 0, 0, 0, 2.0, 1.0, 0, 0.1};
    EXPECT_DOUBLE_EQ(LeadLagFilter(1.0, leadLag), 0.9 * 2.0 + 0.1);
    FilterRecord washout{0, 0, 0, 0, 1.0, 1.0, 0, 0.1};
    EXPECT_DOUBLE_EQ(WashoutFilter(1.0, washout), 0.9);
    double last = 0.9;
    for (int i = 0; i < 50; ++i) {
        const double out = WashoutFilter(1.0, washout);
        EXPECT_LT(out, last);
        last = out;
    }
    EXPECT_NEAR(last, std::pow(0.9, 51), 1e-12);
}
