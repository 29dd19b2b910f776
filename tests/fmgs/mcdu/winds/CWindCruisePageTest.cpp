// CRUISE WIND AT through the page manager: the revised waypoint in the title, the cruise winds
// handed on from it, and the SAT/ALT entry.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <gmock/gmock.h>

using ::testing::StartsWith;

namespace {

using CWindCruisePageTest = WindKit;

// The steps run on one page without a reset, so each expected line builds on the entry before it.
TEST_F(CWindCruisePageTest, TheSatAltLineFollowsTheEntries)
{
    Show(McduPageId::CWindCruisePage);
    EXPECT_EQ(TitleLine(), " CRUISE WIND AT         ");
    EXPECT_EQ(DataLine(5), "<RETURN                 ");
    struct Step {
        const char* entry;
        const char* shown;
    };
    // After the first pair, a lone SAT keeps the level and a lone level keeps the SAT. A later
    // pair changes the SAT but not the level: -40/FL310 after -50/FL330 shows -40/FL330.
    for (const Step& step : {Step{"-45/FL350", "-45/FL350"}, Step{"-50", "-50/FL350"}, Step{"/FL330", "-50/FL330"},
                             Step{"-40/FL310", "-40/FL330"}}) {
        Press(5, step.entry);
        EXPECT_EQ(DataLine(4).substr(1, 9), step.shown) << step.entry;
        EXPECT_EQ(Screen().Data[4].ColourAt(1), McduColourCode::Green);
        EXPECT_TRUE(Screen().Data[4].LargeAt(1));
        EXPECT_EQ(TakeMessage(), "") << step.entry;
    }
    // A refused later entry keeps the line.
    Press(5, "/FL999");
    EXPECT_EQ(DataLine(4).substr(1, 9), "-40/FL330");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_EQ(Help(), "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc");
}

TEST_F(CWindCruisePageTest, AFirstEntryNeedsBothPartsInRange)
{
    // The help field is only the beginning of the expected text, as it is compared with
    // StartsWith.
    struct Case {
        const char* entry;
        const char* message;
        const char* help;
    };
    for (const Case& c : {Case{"-45", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350"},
                          Case{"/FL350", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350"},
                          Case{"5/FL350", "OUT OF RANGE", "SAT above limit of 0"},
                          Case{"-100/FL350", "OUT OF RANGE", "SAT below limit of -99"},
                          Case{"-45/", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350, thereafter"}}) {
        // A new manager makes every case a first entry again, and clearing the help buffer keeps
        // the text of the previous case from satisfying the check.
        mcdu[0] = MakeManager(0);
        std::memset(helpText, 0, sizeof(helpText));
        Show(McduPageId::CWindCruisePage);
        Press(5, c.entry);
        EXPECT_EQ(TakeMessage(), c.message) << c.entry;
        EXPECT_THAT(Help(), StartsWith(c.help)) << c.entry;
        // A refused first entry must leave no half behind, even where one part was valid, as the
        // FL350 in 5/FL350.
        EXPECT_EQ(DataLine(4).substr(1, 4), "    ") << c.entry;
        // The wind rows take 1L to 4L only: 5L is no wind key here.
        EXPECT_EQ(record->WindCount[1], 0);
    }
}

TEST_F(CWindCruisePageTest, TheRevisedWaypointNamesThePageAndTakesTheNewWind)
{
    // One climb waypoint lies before two cruise waypoints and the T/D, so the test can tell where
    // a cruise wind is handed on and where it is not.
    PlacePlan({
        {"CLB", STANDARD_WAYPOINT, 0, POF_CLIMB, NO_CSTR, 0, Feet(20000), 0},
        {"CRZA", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"CRZB", STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
        {"T/D", TOD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0},
    });
    // Slot 1 is the plan index of CRZA, which the title must then name from column 16.
    record->VerticalRevisionSlot = 1;
    Show(McduPageId::CWindCruisePage);
    EXPECT_EQ(TitleLine().substr(16, 4), "CRZA");
    EXPECT_EQ(Screen().Title.ColourAt(16), McduColourCode::Green);
    Press(1, "270/050/FL350");
    EXPECT_EQ(record->WindCount[1], 1);
    // The wind was entered at CRZA, index 1, and must reach CRZB, index 2, converted from 50 kt to
    // metres per second. CLB at index 0 lies before the revised waypoint and keeps a zero wind.
    EXPECT_NEAR(manager->GetWayPoint(2)->GetWindSpd(), 50 * CMcduBasePage::kKnotsToMs, 1e-9);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(0)->GetWindSpd(), 0.0);

    // The secondary page names its own plan's waypoint in white; without one, no ident.
    Show(McduPageId::SecCWindCruisePage);
    EXPECT_EQ(TitleLine(), " CRUISE WIND AT         ");
    // Keys 10 and 11 lead to the neighbouring wind pages. From the secondary page the climb page
    // must be the secondary one too, and from the active page the descent page must be the active
    // one.
    Press(10);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecWindClimbPage);
    Show(McduPageId::CWindCruisePage);
    Press(11);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindDescentPage);
}

} // namespace
