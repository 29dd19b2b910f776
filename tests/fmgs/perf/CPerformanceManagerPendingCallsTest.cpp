#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

namespace {
using CPerformanceManagerPendingCallsTest = PerformanceManagerFixture;

// The route manager's three calls reach a real performance manager, and do nothing without one;
// what the calls compute is tested with the fuel and step jobs.
TEST_F(CPerformanceManagerPendingCallsTest, RouteManagerCallsWithAndWithoutAPerformanceManager)
{
    BuildSamplePlan();
    StepAltRecord steps[4];
    std::memcpy(steps, record->StepAlts, sizeof(steps));
    const double fob = record->FuelOnBoard;

    manager->ComputeHoldExitTime();
    manager->ClearStep(0, 11000.0, true);
    manager->ComputeAlternateFuel(250000.0);

    CRouteManager alone;
    ASSERT_TRUE(alone.InitialiseRouteManagement(&pair));
    alone.ComputeHoldExitTime();
    alone.ClearStep(0, 11000.0, false);
    alone.ComputeAlternateFuel(250000.0);

    EXPECT_EQ(std::memcmp(steps, record->StepAlts, sizeof(steps)), 0);
    EXPECT_EQ(record->FuelOnBoard, fob);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}
} // namespace
