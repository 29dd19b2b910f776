// The F-PLN page over plans built slot by slot north along 1E, stepped as the page manager steps
// it: scrolling and wrap, the return to the kept scroll position, the line keys by waypoint kind,
// the entries on 2L..5L, the chooser, the titles and the bottom row.
#include "McduPlanKit.h"

#include "fmgs/mcdu/FlightPlanPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <cstdio>
#include <vector>

namespace {

// Drives one FlightPlanPage through a stepper that runs cycles, presses keys and returns the id of
// the page to show next. A test builds its plan in the route manager first, then presses keys and
// checks the scroll index, the slot behind each line, the waypoints and the decoded screen. A
// returned kFpln means the page stays; another id is the page it leads to. Scroll index, layout
// and chooser persist in the page object between presses, so the order of presses within a test
// matters.
constexpr uint32_t kFpln = 26;
constexpr uint32_t kSecFpln = 78;
// Key 14 moves the scroll index one slot on and key 13 one slot back.
constexpr uint32_t kDown = 14;
constexpr uint32_t kUp = 13;

class FlightPlanPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        ASSERT_TRUE(fpln.Initialise(shared.Get(), InitRecord(0))) << fpln.GetErrorText();
        stepper.ComeFrom(kFpln);
    }
    void Plan(int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[8];
            std::snprintf(name, sizeof(name), "W%d", i);
            Add(name);
        }
    }
    // A waypoint with a database id, as the right keys need.
    CWayPoint* AddKnown(const char* ident, int32_t kind = STANDARD_WAYPOINT)
    {
        waypoint r = Next(ident, kind);
        r.database_id = 0;
        return Add(r);
    }
    // A blank follows each name, the last included, so expected strings end in a blank.
    std::string Names()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names += NameAt(slot) + " ";
        }
        return names;
    }
    // The page resets the CLR flag once it has acted on it, so the flag is raised anew for each
    // press.
    uint32_t Clr(uint32_t key)
    {
        record->ClrPressed[0] = 1;
        return stepper.Press(key, "CLR");
    }
    std::string Title() const { return Screen().Title.Text(); }

    FlightPlanPage fpln;
    // Constructed before SetUp runs, so the base fixture's record must already be valid when this
    // member binds to it.
    McduPageStepper<FlightPlanPage> stepper{fpln, *record, 0, kFpln};
};

TEST_F(FlightPlanPageTest, EmptyPlanScrollsToMinusOneAndNoLineKeyActs)
{
    stepper.Idle();
    EXPECT_EQ(fpln.GetScrollIndex(), -1);
    for (int line = 0; line < 5; ++line) {
        // A line's slot is the scroll index plus the line number: from -1 the five lines give -1,
        // 0, 1, 2 and 3.
        EXPECT_EQ(fpln.GetLineSlot(line), line - 1);
    }
    EXPECT_EQ(fpln.GetLineSlot(5), -1);
    for (uint32_t key = 1; key <= 12; ++key) {
        EXPECT_EQ(stepper.Press(key), kFpln) << key;
        EXPECT_EQ(stepper.Press(key, "WPT01"), kFpln) << key;
    }
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    stepper.Press(16);
    EXPECT_TRUE(fpln.IsLayoutB());
    // The last title column tells the layouts apart: '{' in layout B, '}' in the other.
    EXPECT_EQ(Screen().Title.Cells[23].Character, '{');
    stepper.Press(15);
    EXPECT_FALSE(fpln.IsLayoutB());
    EXPECT_EQ(Screen().Title.Cells[23].Character, '}');
    stepper.Press(kDown);
    EXPECT_EQ(fpln.GetScrollIndex(), -1);
}

TEST_F(FlightPlanPageTest, ShortPlanScrollsWithoutWrapAndRaisesNoArrowFlag)
{
    Plan(4);
    std::vector<int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        stepper.Press(kDown);
        seen.push_back(fpln.GetScrollIndex());
    }
    // From 0, the index stops at 3, the last slot; the two extra presses change nothing.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(fpln.GetLineSlot(1), 4);  // a short plan does not wrap its lines
    // Five presses for three steps back show that the index also stops at 0.
    for (int i = 0; i < 5; ++i) {
        stepper.Press(kUp);
    }
    EXPECT_EQ(fpln.GetScrollIndex(), 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 0);
}

TEST_F(FlightPlanPageTest, LongPlanWrapsAndTheDownArrowOnTheLastShowsTheFirstAgain)
{
    Plan(6);
    stepper.Press(kUp);
    // With six waypoints, going back from slot 0 lands on the last, 5. The line below it then
    // shows slot 0, where the four-waypoint plan gave a slot past its end.
    EXPECT_EQ(fpln.GetScrollIndex(), 5);
    EXPECT_EQ(fpln.GetLineSlot(0), 5);
    EXPECT_EQ(fpln.GetLineSlot(1), 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 1);
    stepper.Press(kDown);
    EXPECT_EQ(fpln.GetScrollIndex(), 0);
    EXPECT_NE(DataText(0, 0, 6).find("W0"), std::string::npos) << DataText(0, 0, 24);
}

TEST_F(FlightPlanPageTest, ReturnFromTheKeepingPagesRestoresTheScrollPosition)
{
    Plan(6);
    struct Case {
        uint32_t from;
        int32_t expected;
    };
    // The first seven pages bring back index 2; the last four start the plan again at 0.
    for (const Case c : {Case{27, 2}, Case{35, 2}, Case{36, 2}, Case{50, 2}, Case{66, 2}, Case{67, 2}, Case{89, 2},
                         Case{2, 0}, Case{28, 0}, Case{81, 0}, Case{44, 0}}) {
        stepper.ComeFrom(kFpln);
        stepper.Step();
        stepper.SetId(kFpln);
        // Each press moves on by one and 5 is followed by 0, so 2 is reached from any start.
        // Without the wrap, a start above 2 would never end the loop.
        while (fpln.GetScrollIndex() != 2) {
            stepper.Press(kDown);
        }
        stepper.ComeFrom(c.from);
        stepper.Step();
        EXPECT_EQ(fpln.GetScrollIndex(), c.expected) << c.from;
        EXPECT_EQ(fpln.GetLineSlot(0), c.expected) << c.from;
    }
}

TEST_F(FlightPlanPageTest, OverflyMarksOnlyTheKindsThatTakeIt)
{
    Add("W0");
    CWayPoint* hold = Add("HLD", HOLD_WAYPOINT);
    CWayPoint* fix = Add("W2");
    // At scroll index 0, left key n acts on slot n - 1: key 2 meets the hold, which refuses the
    // mark, and key 3 the plain fix, which takes it.
    EXPECT_EQ(stepper.Press(2, ";"), kFpln);
    EXPECT_FALSE(hold->IsMarked());
    EXPECT_EQ(stepper.Press(3, ";"), kFpln);
    EXPECT_TRUE(fix->IsMarked());
}

TEST_F(FlightPlanPageTest, EntryOnTheFromLineIsIgnoredAndClrThereDeletesIt)
{
    Plan(3);
    EXPECT_EQ(stepper.Press(1, "W9"), kFpln);
    EXPECT_EQ(Names(), "W0 W1 W2 ");
    EXPECT_EQ(Clr(1), kFpln);
    EXPECT_EQ(Names(), "W1 W2 ");
    // The flag must be used up here, or the next key press would still count as a clear.
    EXPECT_EQ(record->ClrPressed[0], 0);
}

TEST_F(FlightPlanPageTest, ClrOnTheRightKeysClearsConstraintsExceptOnTheFromLine)
{
    for (const char* name : {"W0", "W1", "W2"}) {
        AddKnown(name)->SetSpdConstraint(128.0);
    }
    // Right keys start at 7, so key 7 is the FROM line with slot 0, which keeps its 128, and key 8
    // is slot 1. Slot 2 shows that a clear does not reach the neighbours.
    Clr(7);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(0)->GetSpdConstraint(), 128.0);
    Clr(8);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetSpdConstraint(), 0.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetSpdConstraint(), 128.0);
}

TEST_F(FlightPlanPageTest, EraseWithTemporaryWaypointsAndADestinationOpensLatRevAtDestination)
{
    Plan(2);
    Add("TMP", TEMPORAY_WAYPOINT);
    Add("DEST", END_WAYPOINT);
    manager->UpdateTemporaryFlag();
    record->TempFlightPlanPending = 1;
    CityPairEntered(*record) = 1;
    record->DestinationAirportIndex = 3;
    stepper.Idle();
    EXPECT_EQ(Title().substr(10, 5), "TEMPY");
    EXPECT_EQ(Screen().Title.ColourAt(10), McduColourCode::Amber);
    // While the temporary plan is pending, the bottom row carries these prompts, and key 6 acts as
    // ERASE.
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    // Erasing removes TMP alone and ends the pending state. Page 36 follows because the record
    // holds both a city pair and a destination index.
    EXPECT_EQ(stepper.Press(6), 36u);
    EXPECT_EQ(Names(), "W0 W1 DEST ");
    EXPECT_EQ(record->TempFlightPlanPending, 0);
}

TEST_F(FlightPlanPageTest, DestinationIndexCountsOnlyWithACityPair)
{
    Plan(2);
    struct Case {
        uint8_t cityPair;
        int32_t index;
        uint32_t next;
    };
    // Index 0 is a real airport, so it cannot stand for "none": that is either -1 or a cleared
    // city-pair flag, and in both cases key 6 stays on the page.
    for (const Case c : {Case{1, 0, 36}, Case{1, -1, kFpln}, Case{0, 0, kFpln}}) {
        CityPairEntered(*record) = c.cityPair;
        record->DestinationAirportIndex = c.index;
        EXPECT_EQ(stepper.Press(6), c.next) << int(c.cityPair) << " " << c.index;
    }
}

TEST_F(FlightPlanPageTest, SecondaryPageInsertsItsTemporaryPlanAfterTwentyCyclesWithoutPrompt)
{
    Plan(2);
    Add("TMP", TEMPORAY_WAYPOINT);
    manager->UpdateTemporaryFlag();
    FlightPlanPage sec;
    McduPageInitRecord init = InitRecord(0);
    // A second page object on the same record and route manager; this setting makes it act as the
    // secondary page.
    init.SecondaryPlan = 1;
    ASSERT_TRUE(sec.Initialise(shared.Get(), init)) << sec.GetErrorText();
    McduPageStepper<FlightPlanPage> secStepper{sec, *record, 0, kSecFpln};
    secStepper.ComeFrom(kSecFpln);
    // Nineteen cycles must leave the waypoint temporary and the bottom row blank; the twentieth
    // converts it in place and sets the counter back to 0.
    secStepper.Idle(19);
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_EQ(Trimmed(DataText(5, 0, 24)), "");
    secStepper.Idle();
    EXPECT_NE(manager->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_EQ(sec.GetSecInsertCounter(), 0);
}

TEST_F(FlightPlanPageTest, DuplicateNamesChoiceInsertsThePickAndCancelInsertsNothing)
{
    LoadDuplicateNavData();
    Plan(3);
    stepper.Press(2, "TWINS");
    EXPECT_TRUE(fpln.IsChooserActive());
    // With the chooser open, key 6 cancels instead of acting on the destination line, and the plan
    // is unchanged.
    stepper.Press(6);
    EXPECT_FALSE(fpln.IsChooserActive());
    EXPECT_EQ(Names(), "W0 W1 W2 ");

    stepper.Press(2, "TWINS");
    // Fatal on failure, because with the chooser closed the next key would act on the plan line
    // instead of picking a name.
    ASSERT_TRUE(fpln.IsChooserActive());
    stepper.Press(2);
    EXPECT_FALSE(fpln.IsChooserActive());
    EXPECT_EQ(NameAt(1), "TWINS");
    // Three waypoints and the pick make 4; if the insertion also left a discontinuity behind the
    // pick, at slot 2, the count is 5.
    EXPECT_EQ(manager->GetWayPointCount(), 4 + (manager->GetWayPoint(2)->GetType() == DISC_WAYPOINT ? 1 : 0));
}

} // namespace
