/*
 * Checks that the PERF key's two entry ids, 53 for the active plan and 100 for the secondary, turn
 * the flight phase into the id of a performance page without drawing anything themselves.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include <gtest/gtest.h>

namespace {

class PerformancePageTest : public PerfPageKit {};

TEST_F(PerformancePageTest, ThePerfKeyLeadsToThePageOfTheFlightPhaseAndWritesNothing)
{
    struct Case {
        uint32_t Phase;
        int32_t Active;
        int32_t Secondary;
    };
    // Phases 0, 1, 2 and 8 share the take-off page. Phase 9 and the largest unsigned value have no
    // page and give 0 on both plans.
    const Case cases[] = {{0, 18, 90}, {1, 18, 90}, {2, 18, 90}, {3, 19, 91}, {4, 20, 92}, {5, 21, 93},
                          {6, 22, 94}, {7, 73, 95}, {8, 18, 90}, {9, 0, 0},   {0xFFFFFFFFu, 0, 0}};
    for (const Case& c : cases) {
        SetPhase(c.Phase);
        ClearScreen();
        EXPECT_EQ(perfKey.Update(7, "123", 53), c.Active) << c.Phase;
        EXPECT_EQ(secPerfKey.Update(0, "", 100), c.Secondary) << c.Phase;
        EXPECT_TRUE(ScreenIsEmpty()) << c.Phase;
    }
}

} // namespace
