/*
 * Drives the background search for the point where the route passes abeam a fix. A test builds a
 * line of waypoints, sets a fix for a page and runs the task, which examines one leg per tick and
 * leaves its state and result in that page's block. The log text is checked as well, since it
 * shows why a leg was accepted or refused. Coordinates are given as longitude, then latitude.
 */
#include "FixInfoSearchKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CBkgAbeamTest = FixInfoSearchKit;

// The lines that frame a search in the log. They are matched character for character, so their
// lengths matter.
const char* const kOpening = "================ ===========================================";
const char* const kClosing = "============================================================";

TEST_F(CBkgAbeamTest, TheFirstLegWithAnAbeamPointGivesThePointTheDistanceAndBothIds)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.2}, {2.5, 50.4}});
    SetFix(1, 2.0, 50.6);
    LogCapture log;
    // The start, the leg W0 -> W1 without a point, the leg W1 -> W2 with one.
    EXPECT_EQ(RunAbeam(1), 3);
    const std::string text = log.Text();
    ASSERT_EQ(Block(1).AbeamState, CBkgTask::kFound);
    const CWayPoint* from = manager->GetWayPoint(1);
    // The result names both ends of the leg: LegWayPointId is its start and InsertedId its end.
    EXPECT_EQ(Block(1).Abeam.LegWayPointId, from->GetUniqueId());
    EXPECT_EQ(Block(1).Abeam.InsertedId, manager->GetWayPoint(2)->GetUniqueId());
    const GeoPoint point{Block(1).AbeamPoint.Longitude, Block(1).AbeamPoint.Latitude};
    EXPECT_GT(point.Longitude, 1.5);
    EXPECT_LT(point.Longitude, 2.5);
    // The distance is measured from the start of the leg to the abeam point, not from the fix.
    EXPECT_DOUBLE_EQ(Block(1).Abeam.Distance, GreatCircleDistance(point, GeoPoint{from->GetLong(), from->GetLat()}));
    EXPECT_NE(text.find(std::string(kOpening) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("CBkgAbeam::OnWorking->Looking between W0 and W1 Pos Val = F Distance Val =F"), std::string::npos);
    EXPECT_NE(text.find("CBkgAbeam::OnWorking->Looking between W1 and W2 Pos Val = T Distance Val =T\n" +
                        std::string(kClosing)),
              std::string::npos)
        << text;
}

TEST_F(CBkgAbeamTest, AnAbeamPointFiveHundredKilometresFromItsLegStartIsRefused)
{
    // The leg W0 -> W1 passes the fix some 650 km from W0; W1 -> W2 comes back past it.
    BuildLine({{-10.0, 49.0}, {0.5, 50.0}, {-1.5, 50.5}});
    SetFix(0, -1.0, 50.6);
    LogCapture log;
    RunAbeam(0);
    const std::string text = log.Text();
    // A position was found but its distance was refused, so the search goes on to the next leg
    // instead of failing.
    EXPECT_NE(text.find("Looking between W0 and W1 Pos Val = T Distance Val =F"), std::string::npos) << text;
    ASSERT_EQ(Block(0).AbeamState, CBkgTask::kFound);
    EXPECT_EQ(Block(0).Abeam.LegWayPointId, manager->GetWayPoint(1)->GetUniqueId());
    EXPECT_LT(Block(0).Abeam.Distance, 500000.0);
}

TEST_F(CBkgAbeamTest, ASearchWithoutAnAbeamPointFailsWithItsLine)
{
    struct Case {
        bool plan;
        const char* line;
    };
    // With a plan, the fix at longitude 5.0 lies beyond the line's east end at 2.5, so the search
    // runs out of legs. Without one there is no start waypoint at all. The space at the end of the
    // second text is part of the logged line.
    for (const Case c : {Case{true, "CBkgAbeam::OnWorking->Failed Fix Info Abeam NULL End Waypoint"},
                         Case{false, "CBkgAbeam::OnWorking->Failed Fix Info Abeam, NULL Start Waypoint "}}) {
        NewPlan();
        abeam.Activate(record.get(), manager.get());
        if (c.plan) {
            BuildLine({{0.5, 50.0}, {1.5, 50.2}, {2.5, 50.4}});
        }
        SetFix(0, 5.0, 50.0);
        LogCapture log;
        RunAbeam(0);
        const std::string text = log.Text();
        EXPECT_EQ(Block(0).AbeamState, CBkgTask::kFailed) << c.line;
        EXPECT_NE(text.find(std::string(kOpening) + "\n" + c.line + "\n" + kClosing), std::string::npos) << text;
    }
}

TEST_F(CBkgAbeamTest, AResultStaysUntilThePageTakesItAndANewRequestStartsAgain)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.2}, {2.5, 50.4}});
    SetFix(0, 5.0, 50.0);
    RunAbeam(0);
    ASSERT_EQ(Block(0).AbeamState, CBkgTask::kFailed);
    // A finished search must not move on: further ticks leave both the state and the step as they
    // are.
    const int32_t step = abeam.GetStep();
    abeam.Tick(0);
    abeam.Tick(0);
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kFailed);
    EXPECT_EQ(abeam.GetStep(), step);
    // Idle is the page's sign that it has taken the result. The task stays at rest until the state
    // becomes kRequested.
    Block(0).AbeamState = CBkgTask::kIdle;
    abeam.Tick(0);
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kIdle);
    Block(0).AbeamState = CBkgTask::kRequested;
    abeam.Tick(0);
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kWorking);
    // One tick accepts the request, puts the step back to 0 and counts the plan's three waypoints
    // again, without examining a leg yet.
    EXPECT_EQ(abeam.GetStep(), 0);
    EXPECT_EQ(abeam.GetSlotCount(), 3);
}

TEST_F(CBkgAbeamTest, AnInactiveTaskOrABadPageDoesNothing)
{
    BuildLine({{0.5, 50.0}, {1.5, 50.2}});
    Block(0).AbeamState = CBkgTask::kRequested;
    // 2 and -1 are outside the two pages, 0 and 1, so the request waiting on page 0 must stay as
    // it is.
    abeam.Tick(2);
    abeam.Tick(-1);
    CBkgAbeam idle;
    // Without a route manager the task stays inactive, and its Tick leaves even a valid page's
    // request alone.
    idle.Activate(record.get(), nullptr);
    EXPECT_FALSE(idle.IsActive());
    idle.Tick(0);
    EXPECT_EQ(Block(0).AbeamState, CBkgTask::kRequested);
}

} // namespace
