// The CMS pages through the page manager: the menu, FLIGHT DATA and A/C MASS DATA with their
// scrolling, ROUTE INFO with its colours, and the waypoint data page.
#include "fmgs/mcdu/WindKit.h"

#include "fmgs/mcdu/menu/CmsWaypointPage.h"
#include "fmgs/route/WaypointVocabulary.h"

namespace {

class CmsPageTest : public WindKit {
protected:
    // Adds waypoints one at a time behind those already in the plan, so calls add up: 3 and then 5
    // give eight slots, with AAA again in slot 3. The count must not exceed eight, the number of
    // idents in the table.
    void PlaceRoute(int count)
    {
        static const char* const kIdents[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH"};
        for (int i = 0; i < count; ++i) {
            PlacePlan({{kIdents[i], STANDARD_WAYPOINT, 1e4, POF_CRUISE, NO_CSTR, 0, Feet(35000), 0}});
        }
    }
    // Takes columns 0 to 8, the label part of a data line; the values are checked from column 10
    // on.
    std::string Label(int row) { return DataLine(row).substr(0, 9); }
};

TEST_F(CmsPageTest, TheMenuLeadsToTheFourPagesAndEachReturnsToIt)
{
    const uint32_t pages[] = {McduPageId::CCmsFltPage, McduPageId::CCmsFmgsPage, McduPageId::CmsWaypointPage,
                              McduPageId::CmsMassPage};
    for (uint32_t key = 1; key <= 4; ++key) {
        Show(McduPageId::CmsPage);
        EXPECT_EQ(TitleLine(), "        CMS MENUE       ");
        EXPECT_EQ(DataLine(0), "<FLT STATE              ");
        Press(key);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), pages[key - 1]) << key;
        EXPECT_EQ(DataLine(5), "<RETURN                 ");
        // The manager clears this flag before it runs a page, so a 1 after the press means that
        // the newly opened page raised it in its own run.
        EXPECT_EQ(record->ChooserArrowFlag[0], 1);
        Press(6);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CmsPage) << key;
    }
}

TEST_F(CmsPageTest, FlightDataScrollsItsTwoItems)
{
    // The inputs are metric and the page converts them: 100 m/s is 194.384 knots, and 1000 m is
    // 3280.840 feet.
    shared->aircraftState.StateTrueAirspeed = 100.0;
    shared->aircraftState.AltitudeMetres = 1000.0;
    Show(McduPageId::CCmsFltPage);
    EXPECT_EQ(DataLine(0), "VTAS      194.384       ");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_FALSE(Screen().Data[0].LargeAt(0));
    EXPECT_EQ(Screen().Data[0].ColourAt(10), McduColourCode::Green);
    EXPECT_EQ(DataLine(1), "ALT       3280.840      ");
    // One step moves the second item to the top line. The list does not wrap round, so the four
    // lines below it are blank.
    Press(14);
    EXPECT_EQ(DataLine(0).substr(0, 3), "ALT");
    for (int row = 1; row < 5; ++row) {
        EXPECT_EQ(DataLine(row), std::string(24, ' ')) << row;
    }
    // Together with the press above this makes six steps down, but the position stops at 4. Three
    // steps up then give 4 - 3 = 1, which puts ALT back on top; without the limit they would end
    // at 3, on a blank line.
    for (int i = 0; i < 5; ++i) {
        Press(14);
    }
    EXPECT_EQ(DataLine(0), std::string(24, ' '));
    Press(13);
    Press(13);
    Press(13);
    EXPECT_EQ(DataLine(0).substr(0, 3), "ALT");
}

TEST_F(CmsPageTest, MassDataShowsFiveItemsAtATime)
{
    // Masses are held in kilograms and drawn in thousands with three decimals, right-aligned in
    // seven columns: 65432 becomes 65.432 after one space.
    shared->aircraftState.AircraftWeight = 65432.0;
    shared->cockpit.FmgsIn.HostFuelOnBoard = 12345.0F;
    Show(McduPageId::CmsMassPage);
    const char* const labels[] = {"A/C MASS ", "FMC MASS ", "A/C FOB  ", "FMC FOB  ", "A/C CG   ", "FMC CG   "};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Label(row), labels[row]) << row;
    }
    EXPECT_EQ(DataLine(0).substr(10, 7), " 65.432");
    EXPECT_EQ(DataLine(2).substr(10, 7), " 12.345");
    EXPECT_EQ(DataLine(4).substr(10, 4), "----");
    // Six items share five lines, so one step is enough to bring the last label, FMC CG, onto the
    // bottom line.
    Press(14);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Label(row), labels[row + 1]) << row;
    }
}

TEST_F(CmsPageTest, RouteInfoShowsThePlanAndResetsOnEntry)
{
    PlaceRoute(3);
    for (RouteSegment& segment : record->RouteSegments) {
        // With these values no segment holds slot 0, and a slot outside all segments is drawn in
        // red.
        segment = RouteSegment{1, 0, 0};
    }
    Show(McduPageId::CCmsFmgsPage);
    EXPECT_EQ(DataLine(0).substr(0, 6), "00 AAA");
    EXPECT_EQ(DataLine(2).substr(0, 6), "02 CCC");
    EXPECT_EQ(DataLine(3), std::string(24, ' '));
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Red);
    // Three waypoints fit on the page, so the key must not scroll.
    Press(14);
    EXPECT_EQ(DataLine(0).substr(0, 2), "00");

    PlaceRoute(5);
    // The plan now has eight waypoints and can scroll. The top line shows 01 and not 02, which
    // proves that the earlier refused press was not stored and added later.
    Press(14);
    EXPECT_EQ(DataLine(0).substr(0, 6), "01 BBB");
    Show(McduPageId::CmsPage);
    // The scroll position belongs to one visit: going out to the menu and back starts the list at
    // slot 0 again.
    Show(McduPageId::CCmsFmgsPage);
    EXPECT_EQ(DataLine(0).substr(0, 6), "00 AAA");
}

TEST_F(CmsPageTest, RouteInfoColoursASlotByTheFirstSegmentThatHoldsIt)
{
    PlaceRoute(1);
    Show(McduPageId::CCmsFmgsPage);
    struct Case {
        int segment;  // 1..6
        uint8_t colour;
    };
    // The case for segment 3 must stay last, because the check after the loop relies on that
    // segment still holding slot 0.
    for (const Case& c : {Case{1, McduColourCode::White}, Case{5, McduColourCode::Green},
                          Case{2, McduColourCode::Magenta}, Case{6, McduColourCode::Amber},
                          Case{4, McduColourCode::Cyan}, Case{3, McduColourCode::Yellow}}) {
        // Undoes the previous case first; otherwise an earlier segment that still held the slot
        // would decide the colour.
        for (RouteSegment& segment : record->RouteSegments) {
            segment = RouteSegment{1, 0, 0};
        }
        record->RouteSegments[c.segment - 1] = RouteSegment{0, 0, 0};
        Idle();
        EXPECT_EQ(Screen().Data[0].ColourAt(0), c.colour) << c.segment;
    }
    // Segment 1 comes before segment 3.
    record->RouteSegments[0] = RouteSegment{0, 0, 2};
    // Segments 1 and 3 both hold slot 0 now. White wins over yellow, so the search has to stop at
    // the first match and not let a later one overwrite it.
    Idle();
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::White);
}

TEST_F(CmsPageTest, TheWaypointPageStepsThroughThePlan)
{
    PlaceRoute(2);
    Show(McduPageId::CmsWaypointPage);
    EXPECT_EQ(TitleLine().substr(0, 19), "        WYPT :: AAA");
    EXPECT_EQ(Label(2), "CSTR :   ");
    EXPECT_EQ(DataLine(2).substr(10, 7), "NO CSTR");
    EXPECT_EQ(DataLine(3).substr(10, 3), "CRZ");
    Press(16);
    EXPECT_EQ(TitleLine().substr(16, 3), "BBB");
    // The page may step one place past the last waypoint. There the ident and the data lines are
    // blank, but the RETURN prompt has to stay, or the pilot would lose the marked way out.
    Press(16);
    EXPECT_EQ(TitleLine().substr(16, 3), "   ");
    EXPECT_EQ(DataLine(0), std::string(24, ' '));
    EXPECT_EQ(DataLine(5), "<RETURN                 ");
    // A further step at the blank place must not count. One step back therefore reaches BBB at
    // once; had it counted, the page would still be blank.
    Press(16);
    Press(15);
    EXPECT_EQ(TitleLine().substr(16, 3), "BBB");
    // The turn values scroll into view.
    for (int i = 0; i < 5; ++i) {
        Press(14);
    }
    EXPECT_EQ(DataLine(0).substr(0, 3), "ST:");
    // Leaving the page starts it again at the first waypoint.
    Show(McduPageId::CmsPage);
    // Re-entry has to drop the chosen waypoint, which was BBB, and start at AAA.
    Show(McduPageId::CmsWaypointPage);
    EXPECT_EQ(TitleLine().substr(16, 3), "AAA");
}

TEST(CmsWaypointPageTexts, ConstraintAndPhaseTexts)
{
    // Codes without a text fall back to a fixed one instead of reading outside a table: 1 and 11
    // enclose the constraint codes tried here, -1 is below the phases, and 6 is a gap below the
    // known phase 8.
    EXPECT_STREQ(CmsWaypointPage::ConstraintText(1), "CSTR UNKNOWN");
    EXPECT_STREQ(CmsWaypointPage::ConstraintText(2), "ABOVE ALT");
    EXPECT_STREQ(CmsWaypointPage::ConstraintText(10), "SPD - ALT");
    EXPECT_STREQ(CmsWaypointPage::ConstraintText(11), "CSTR UNKNOWN");
    EXPECT_STREQ(CmsWaypointPage::PhaseText(6), "UNKNOWN");
    EXPECT_STREQ(CmsWaypointPage::PhaseText(8), "D LEVEL");
    EXPECT_STREQ(CmsWaypointPage::PhaseText(-1), "UNKNOWN");
}

} // namespace
