#include "fcc/StabCLaw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Steps(StabCLaw& law, int steps, bool selector, double x, double dt, double y = 0.0)
{
    std::vector<double> out;
    for (int i = 0; i < steps; ++i) {
        out.push_back(law.Update(selector, x, dt, y));
    }
    return out;
}

TEST(StabCLaw, EntryThresholdDependsOnTheRateSelector)
{
    StabCLaw clear;
    for (double v : Steps(clear, 100, false, 1.1, 0.125)) {
        EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(clear.GetBuildUp(), 0.0);
    EXPECT_EQ(clear.GetState(), 1);

    StabCLaw set;
    const std::vector<double> out = Steps(set, 5, true, 1.1, 0.125);
    EXPECT_EQ(out[3], 0.0);
    EXPECT_EQ(out[4], -0.1);
}

TEST(StabCLaw, BuildUpOfExactlyOneIsNotAboveTheLimit)
{
    StabCLaw up;
    const std::vector<double> out = Steps(up, 6, false, 1.5, 0.1);
    EXPECT_EQ(up.GetBuildUp(), 1.2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(out[i], 0.0) << i;  // 1.0 after five steps
    }
    EXPECT_EQ(out[5], -0.1);  // 0.6 s
    EXPECT_EQ(up.GetState(), 0);

    StabCLaw down;
    EXPECT_EQ(Steps(down, 6, false, -1.5, 0.1)[5], 0.1);
    EXPECT_EQ(down.GetState(), 2);
}

TEST(StabCLaw, OutputHoldsUntilTheCommandFallsBelowTheExitThreshold)
{
    StabCLaw law;
    EXPECT_EQ(Steps(law, 5, false, 1.5, 0.125)[4], -0.1);
    for (double v : Steps(law, 20, false, 1.05, 0.125)) {  // between exit 1.0 and entry 1.2
        EXPECT_EQ(v, -0.1);
    }
    EXPECT_EQ(law.Update(false, 0.95, 0.125, 0.0), 0.0);
    EXPECT_EQ(law.GetState(), 1);
    EXPECT_EQ(law.GetBuildUp(), 0.0);
    // With the selector set the exit threshold is 0.8.
    StabCLaw selector;
    Steps(selector, 5, true, -1.5, 0.125);
    EXPECT_EQ(selector.Update(true, -0.85, 0.125, 0.0), 0.1);
    EXPECT_EQ(selector.Update(true, -0.75, 0.125, 0.0), 0.0);
}

TEST(StabCLaw, TrimmingStopsAfterTenSecondsAndWaitsAgain)
{
    StabCLaw law;
    const std::vector<double> out = Steps(law, 86, false, 2.0, 0.125);
    EXPECT_EQ(out[3], 0.0);
    for (int i = 4; i < 85; ++i) {
        EXPECT_EQ(out[i], -0.1) << i;  // 0.625 s to 10.625 s
    }
    EXPECT_EQ(out[85], 0.0);  // timer 10.125 s
    EXPECT_EQ(law.GetState(), 1);
    EXPECT_EQ(law.GetBuildUp(), 0.0);
    EXPECT_EQ(law.GetTimer(), 0.0);
    // The command still held starts a new build-up.
    const std::vector<double> again = Steps(law, 5, false, 2.0, 0.125);
    EXPECT_EQ(again[3], 0.0);
    EXPECT_EQ(again[4], -0.1);
}

TEST(StabCLaw, InhibitKeepsTheOutputAtZeroWhileTheBuildUpRuns)
{
    StabCLaw law;
    for (double v : Steps(law, 10, false, 1.5, 0.125, 16.0)) {
        EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(law.GetState(), 0);
    EXPECT_EQ(law.GetBuildUp(), 1.25);
    EXPECT_EQ(law.Update(false, 1.5, 0.125, -14.0), -0.1);  // below the level of 15
    EXPECT_EQ(law.Update(true, 1.5, 0.125, -14.0), 0.0);    // above the selector's level of 10
}

TEST(StabCLaw, TimerQueriesAndReset)
{
    StabCLaw law;
    EXPECT_EQ(law.GetTimer(), 0.0);
    EXPECT_TRUE(law.IsTimerAbove90());
    Steps(law, 8, false, 2.0, 0.125);
    EXPECT_EQ(law.GetTimer(), 0.375);
    law.ClearTimer();
    EXPECT_EQ(law.GetTimer(), 0.0);
    EXPECT_TRUE(law.IsTimerAbove90());

    law.Reset();
    EXPECT_EQ(law.GetState(), 1);
    EXPECT_EQ(law.GetBuildUp(), 0.0);
    EXPECT_EQ(law.Update(false, 0.0, 0.125, 0.0), 0.0);
    law.Initialise();
    EXPECT_EQ(law.GetState(), 1);
}

} // namespace
