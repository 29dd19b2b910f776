/*
 * Checks the texts the manager gives for its slots and for FROM and TO, the waypoint dump in the
 * log, and the plan consistency check. Several tests move the waypoint count without placing or
 * removing a waypoint, which produces counted but empty slots, or a waypoint beyond the count. The
 * dump tests compare log text with the opening banner cut off by Body.
 */
#include "RouteManagerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CRouteManagerDiagnosticsTest : public RouteManagerFixture {};

// The log's lines after the opening banner.
std::string Body(const std::string& text)
{
    const std::string header = "/////////////////////////////\n\n";
    // The last occurrence is searched for, so everything up to the end of the banner is dropped; a
    // text without it comes back whole.
    const size_t end = text.rfind(header);
    return end == std::string::npos ? text : text.substr(end + header.size());
}

TEST_F(CRouteManagerDiagnosticsTest, FromAndToTextsWithAndWithoutWaypoints)
{
    EXPECT_STREQ(manager->GetFromWayPointName(), "NULL");
    EXPECT_STREQ(manager->GetToName(), "NULL");
    EXPECT_STREQ(manager->GetFromWayPointKindName(), "-X-");
    EXPECT_STREQ(manager->GetToTypeName(), "-X-");
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    EXPECT_STREQ(manager->GetFromName(), "W0");
    EXPECT_STREQ(manager->GetToWayPointName(), "W1");
    EXPECT_STREQ(manager->GetFromTypeName(), "FIRST_WAYPOINT");
    EXPECT_STREQ(manager->GetToWayPointKindName(), "STANDARD_WAYPOINT");
}

TEST_F(CRouteManagerDiagnosticsTest, SlotTextsForBadAndEmptySlots)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    // A counted slot without a waypoint.
    manager->IncrementWayPointIndex();
    struct Case {
        int32_t slot;
        const char* name;
        const char* kind;
    };
    // The count is 3 after the increment, so slot 3 is the first one past the end, while slot 2 is
    // counted but holds no waypoint.
    for (const Case c : {Case{-1, "< ZERO", "< ZERO"}, Case{3, "> INDEX", "> INDEX"}, Case{2, "NULL", "-X-"},
                         Case{1, "W1", "STANDARD_WAYPOINT"}}) {
        EXPECT_STREQ(manager->GetWayPointName(c.slot), c.name) << c.slot;
        EXPECT_STREQ(manager->GetWayPointTypeName(c.slot), c.kind) << c.slot;
    }
    EXPECT_EQ(manager->GetWayPointDataBaseId(2), -1);
    // An existing waypoint can also give -1, so this value alone does not mark an empty slot.
    EXPECT_EQ(manager->GetWayPointDataBaseId(1), -1);
    EXPECT_EQ(manager->GetNumberOfWayPoints(), 3);
}

TEST_F(CRouteManagerDiagnosticsTest, TextsShareOneBufferOverwrittenByTheNextCall)
{
    BuildPlan({FIRST_WAYPOINT, 99});
    const char* kind = manager->GetWayPointKindName(1);
    EXPECT_STREQ(kind, "UNKNOWN TYPE 99");
    // This compares addresses, not characters: the second call returns the same buffer, and the
    // text behind the earlier pointer changes to W0. A caller that needs a text for longer must
    // copy it.
    EXPECT_EQ(manager->GetWayPointName(0), kind);
    EXPECT_STREQ(kind, "W0");
}

TEST_F(CRouteManagerDiagnosticsTest, TheDumpWritesEveryLineInOrder)
{
    BuildPlan({FIRST_WAYPOINT, END_WAYPOINT});
    std::string dumps;
    {
        // The expected lines come from the waypoints' own Dump, captured in a separate scope that
        // ends before the manager's dump is captured.
        LogCapture log;
        manager->GetWayPoint(0)->Dump();
        manager->GetWayPoint(1)->Dump();
        dumps = Body(log.Text());
    }
    ASSERT_FALSE(dumps.empty());
    const std::string banner = "<=========================== Waypoint Dump ===========================>\n";
    LogCapture log;
    manager->DumpWayPoints();
    EXPECT_EQ(Body(log.Text()), banner + "|\n \nNumber Of Waypoint is  2\n" + dumps + " \n|\n" + banner);
}

TEST_F(CRouteManagerDiagnosticsTest, TheDumpNamesEmptySlotsAndObeysItsSwitch)
{
    manager->IncrementWayPointIndex();
    {
        LogCapture log;
        manager->DumpWayPoints();
        EXPECT_NE(log.Text().find("Invalid waypoint for slot  0\n"), std::string::npos);
    }
    manager->SetDumpSwitch(false);
    LogCapture log;
    manager->DumpWayPoints();
    EXPECT_EQ(Body(log.Text()), "");
}

TEST_F(CRouteManagerDiagnosticsTest, PlanConsistencyFindsAWaypointBeyondTheCount)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    EXPECT_TRUE(manager->IsPlanConsistent());
    // The count falls to 1 while W1 still stands in slot 1. Raising it again makes the plan
    // consistent without touching a waypoint.
    manager->DecrementWayPointIndex();
    EXPECT_FALSE(manager->IsPlanConsistent());
    manager->IncrementWayPointIndex();
    EXPECT_TRUE(manager->IsPlanConsistent());
}

} // namespace
