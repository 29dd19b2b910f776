// The flight-plan pages and the helper pages in the page manager: INIT A, DIR TO, F-PLN, the LAT
// REV pages and the AIRPORT key, active and secondary, dispatched by their ids.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <string>

namespace {

using CMcduManagementFlightPlanTest = McduManagementKit;

TEST_F(CMcduManagementFlightPlanTest, EachJoinedPageDrawsItsTitleUnderItsIds)
{
    record->HostInputs.Irs[1].NavValid = 1;
    struct Case {
        uint32_t id;
        const char* title;
    };
    for (const Case c : {Case{2, "INIT"}, Case{76, "SEC INIT"}, Case{3, "DIRECT TO"}, Case{26, "FROM"},
                         Case{78, "FROM"}, Case{27, "LAT REV FROM"}, Case{35, "LAT REV FROM"},
                         Case{36, "LAT REV FROM"}, Case{81, "LAT REV FROM"}, Case{82, "LAT REV FROM"},
                         Case{96, "LAT REV FROM"}}) {
        shared->cockpit.McduScreen[0] = McduScreenBlock{};
        Show(c.id);
        EXPECT_NE(TitleLine().find(c.title), std::string::npos) << c.id << " >" << TitleLine() << "<";
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), c.id);
    }
    EXPECT_FALSE(mcdu[0]->IsAlignIrsPromptShown());
}

TEST_F(CMcduManagementFlightPlanTest, TheAirportKeyScrollsTheActiveFlightPlanPageToEachAirport)
{
    for (int i = 0; i < 6; ++i) {
        Append(i == 0 ? "ORIG" : "WPT", STANDARD_WAYPOINT);
    }
    Append("DEST", END_WAYPOINT);
    Append("ALTN", ALTERNATE_WAYPOINT);
    Show(26);
    // The AIRPORT page runs on the cycle after the key; the F-PLN page takes its slot on the next.
    PressPageKey(McduPageKeyCode::Airport);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
    Idle();
    EXPECT_NE(DataLine(0).find("ALTN"), std::string::npos) << DataLine(0);
    PressPageKey(McduPageKeyCode::Airport);
    Idle();
    EXPECT_NE(DataLine(0).find("DEST"), std::string::npos) << DataLine(0);
    PressPageKey(McduPageKeyCode::Airport);
    Idle();
    EXPECT_NE(DataLine(0).find("ORIG"), std::string::npos) << DataLine(0);
}

// F-PLN pressed on the F-PLN page brings the plan back to its first line.
TEST_F(CMcduManagementFlightPlanTest, TheFlightPlanKeyOnTheFlightPlanPageReturnsToTheTop)
{
    Append("ORIG", STANDARD_WAYPOINT);
    for (int i = 0; i < 8; ++i) {
        Append("WPT", STANDARD_WAYPOINT);
    }
    Append("DEST", END_WAYPOINT);
    Show(26);
    ASSERT_NE(DataLine(0).find("ORIG"), std::string::npos) << DataLine(0);
    for (int i = 0; i < 3; ++i) {
        Press(McduKeyCode::SlewDown);
    }
    Idle();
    ASSERT_EQ(DataLine(0).find("ORIG"), std::string::npos) << DataLine(0);
    PressPageKey(McduPageKeyCode::FPlan);
    Idle();
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
    EXPECT_NE(DataLine(0).find("ORIG"), std::string::npos) << DataLine(0);
}

TEST_F(CMcduManagementFlightPlanTest, AFlightPlanLineKeyOpensTheLatRevPageOfItsPlan)
{
    for (int i = 0; i < 4; ++i) {
        Append("WPT", STANDARD_WAYPOINT);
    }
    Show(26);
    Press(McduKeyCode::LskL1 + 1);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 35U);
    EXPECT_EQ(record->LateralRevisionSlot, 1);
    Idle();
    Press(McduKeyCode::LskL1 + 5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
}

TEST_F(CMcduManagementFlightPlanTest, TheFromLatRevAndAirwaysPagesAndTheOffsetAfterADirectTo)
{
    for (const uint32_t id : {43U, 104U, 44U, 103U}) {
        shared->cockpit.McduScreen[0] = McduScreenBlock{};
        Show(id);
        EXPECT_NE(TitleLine().find(id == 43 || id == 104 ? "AIRWAYS FROM" : "LAT REV FROM"), std::string::npos)
            << id << " >" << TitleLine() << "<";
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), id);
    }
    // A pending offset stays until a direct-to is made, which drops it before any page runs.
    record->OnGround = 1;
    Show(44);
    Press(McduKeyCode::LskL1 + 1, "L10");
    EXPECT_EQ(record->OffsetPending, 1);
    Idle();
    EXPECT_EQ(record->OffsetPending, 1);
    record->DirToDone = 1;
    Idle();
    EXPECT_EQ(record->OffsetPending, 0);
    EXPECT_TRUE(performance->IsRouteChanged());
}

} // namespace
