/*
 * Checks how CRouteManager spreads its background work over successive calls of
 * RunBackgroundTasks. A counter goes round seventeen values, and the abeam searches, the radial
 * searches and the temporary-plan flag are served only on their own counts. A search is requested
 * through a state field in the record's blocks and answers through the same field. The tests
 * therefore set a state and count calls until it moves.
 */
#include "FixInfoSearchKit.h"

#include <gtest/gtest.h>

namespace {

using CRouteManagerBackgroundTest = FixInfoSearchKit;

TEST_F(CRouteManagerBackgroundTest, EverySearchIsActivatedWithTheRecords)
{
    for (int32_t i = 0; i < CRouteManager::kAbeamTasks; ++i) {
        EXPECT_TRUE(manager->GetAbeamTask(i).IsActive()) << i;
    }
    for (int32_t i = 0; i < CRouteManager::kRadialTasks; ++i) {
        EXPECT_TRUE(manager->GetRadialTask(i).IsActive()) << i;
    }
    // A manager that was never given its records has inactive searches, so activation comes with
    // the records and not with construction.
    CRouteManager fresh;
    EXPECT_FALSE(fresh.GetAbeamTask(0).IsActive());
    EXPECT_FALSE(fresh.GetRadialTask(5).IsActive());
}

TEST_F(CRouteManagerBackgroundTest, TheCounterGoesRoundSeventeenCyclesAndTheResetClearsIt)
{
    for (int32_t cycle = 1; cycle <= 20; ++cycle) {
        manager->RunBackgroundTasks();
        // The counter reads 16 after call 16, 0 after call 17 and 3 after call 20.
        EXPECT_EQ(manager->GetTaskCounter(), cycle % 17) << cycle;
    }
    manager->ResetRouteState();
    EXPECT_EQ(manager->GetTaskCounter(), 0);

    // Without its records again the manager runs no search on the old ones.
    Block(0).AbeamState = CBkgTask::kRequested;
    // Seventeen calls pass through every count once, so a search still attached to the old block
    // would have taken up the request.
    for (int32_t cycle = 0; cycle < 17; ++cycle) {
        manager->RunBackgroundTasks();
    }
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kRequested);
}

TEST_F(CRouteManagerBackgroundTest, EachSearchIsServedOnItsOwnCount)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.2}, {2.5, 50.4}});
    SetFix(0, 1.0, 50.3);
    SetFix(1, 1.0, 50.3);
    // Sub-page 2/2, radial 2 moves on the seventh cycle and then every 17th.
    Block(1).RadialState[2] = CBkgTask::kRequested;
    for (int32_t cycle = 1; cycle <= 6; ++cycle) {
        manager->RunBackgroundTasks();
    }
    EXPECT_EQ(Block(1).RadialState[2], CBkgTask::kRequested);
    manager->RunBackgroundTasks();
    EXPECT_EQ(manager->GetTaskCounter(), 7);
    EXPECT_EQ(Block(1).RadialState[2], CBkgTask::kWorking);
    EXPECT_EQ(manager->GetRadialTask(5).GetPage(), 1);
    EXPECT_EQ(manager->GetRadialTask(5).GetRadial(), 2);
    // Call 7 only starts the search. Sixteen more calls bring the counter to 6 with nothing
    // walked, and call 24 reaches count 7 again and walks the first 5000.
    for (int32_t cycle = 0; cycle < 16; ++cycle) {
        manager->RunBackgroundTasks();
    }
    EXPECT_EQ(manager->GetRadialTask(5).GetWalked(), 0.0);
    manager->RunBackgroundTasks();
    EXPECT_EQ(manager->GetRadialTask(5).GetWalked(), 5000.0);

    // The abeam search of sub-page 1/2 moves on when the counter comes round to 0.
    Block(0).AbeamState = CBkgTask::kRequested;
    // Stopping at 16 puts the next call exactly on the wrap to 0, which is the count that serves
    // this search.
    while (manager->GetTaskCounter() != 16) {
        manager->RunBackgroundTasks();
    }
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kRequested);
    manager->RunBackgroundTasks();
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kWorking);
}

TEST_F(CRouteManagerBackgroundTest, TheTemporaryFlagIsRecomputedOnTheEighthCount)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.2}});
    // Changing the type does not touch the flag. It stays false through seven calls and follows on
    // the eighth, so a reader may see an old value for part of a round.
    manager->GetWayPoint(1)->SetType(TEMPORAY_WAYPOINT);
    for (int32_t cycle = 1; cycle <= 7; ++cycle) {
        manager->RunBackgroundTasks();
    }
    EXPECT_FALSE(manager->IsTemporaryFlightPlan());
    manager->RunBackgroundTasks();
    EXPECT_TRUE(manager->IsTemporaryFlightPlan());
}

} // namespace
