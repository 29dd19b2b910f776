// The F-PLN page over plans built slot by slot north along 1E, stepped as the page manager steps
// it: scrolling and wrap, the return to the kept scroll position, the line keys by waypoint kind,
// the entries on 2L..5L, the chooser, the titles and the bottom row.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/FlightPlanPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <cstring>

#include <cstdio>
#include <vector>

namespace {

// These are page ids: 26 is the active F-PLN page and 78 the secondary one. A key press that
// leaves the page returns the id of the page that follows, so a result of kFpln means the page
// stayed where it was.
constexpr uint32_t kFpln = 26;
constexpr uint32_t kSecFpln = 78;
// Key codes 1 to 6 are the left line keys from the top and 7 to 12 the right ones, with the arrows
// after them. Down raises the scroll index and up lowers it.
constexpr uint32_t kDown = 14;
constexpr uint32_t kUp = 13;

// Fixture that drives one active F-PLN page through a stepper over the plan kit's shared record.
// With the scroll index at 0, left key n addresses slot n - 1 and right key n + 6 the same slot,
// which is how the tests below pick their waypoints.
class FlightPlanPageTest : public McduPlanKit {
protected:
    // The kit has to be set up first, because Initialise takes its shared block. The page then
    // starts with its own id as the previous one; tests that need an arrival from another page
    // call ComeFrom again.
    void SetUp() override
    {
        McduPlanKit::SetUp();
        ASSERT_TRUE(fpln.Initialise(shared.Get(), InitRecord(0))) << fpln.GetErrorText();
        stepper.ComeFrom(kFpln);
    }
    // On an empty plan the number in each name equals its slot, so a test can read insertions,
    // deletions and scrolling from the names alone.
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
        // Zero counts as having a database id; the constraint and hold exit tests get their right
        // keys to act with it.
        r.database_id = 0;
        return Add(r);
    }
    // Every name is followed by a blank, the last one too, so expected texts end in a space: "W0
    // W1 W2 ".
    std::string Names()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names += NameAt(slot) + " ";
        }
        return names;
    }
    // CLR reaches the page in two ways, as the record's flag and as the entry text, so both are
    // set. The page has to reset the flag itself, even where it refuses the deletion; tests below
    // check that it reads 0 afterwards.
    uint32_t Clr(uint32_t key)
    {
        record->ClrPressed[0] = 1;
        return stepper.Press(key, "CLR");
    }
    std::string Title() const { return Screen().Title.Text(); }

    FlightPlanPage fpln;
    // Declared after fpln because it is bound to that page. The initialiser also dereferences
    // record while the fixture is being constructed, before SetUp runs, so the base class must
    // have it ready by then.
    McduPageStepper<FlightPlanPage> stepper{fpln, *record, 0, kFpln};
};

TEST_F(FlightPlanPageTest, EmptyPlanScrollsToMinusOneAndNoLineKeyActs)
{
    stepper.Idle();
    EXPECT_EQ(fpln.GetScrollIndex(), -1);
    // With the index at -1 the first five lines map to slots -1, 0, 1, 2 and 3, although none of
    // these slots holds a waypoint. The sixth line gives -1 as well.
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(fpln.GetLineSlot(line), line - 1);
    }
    EXPECT_EQ(fpln.GetLineSlot(5), -1);
    // All twelve line keys are tried without and with an entry; none may change the page or create
    // a waypoint in the empty plan.
    for (uint32_t key = 1; key <= 12; ++key) {
        EXPECT_EQ(stepper.Press(key), kFpln) << key;
        EXPECT_EQ(stepper.Press(key, "WPT01"), kFpln) << key;
    }
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    // Key 16 switches to the second layout and key 15 back. The brace in title column 23 follows
    // the layout, so it tells which one is shown.
    stepper.Press(16);
    EXPECT_TRUE(fpln.IsLayoutB());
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
    // The index stops at the last slot: from 0, five presses give 1, 2, 3 and then 3 twice more.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 3, 3}));
    // At index 3 the second line maps to slot 4, one past the end of the four waypoints, instead
    // of going back to slot 0.
    EXPECT_EQ(fpln.GetLineSlot(1), 4);  // a short plan does not wrap its lines
    for (int i = 0; i < 5; ++i) {
        stepper.Press(kUp);
    }
    EXPECT_EQ(fpln.GetScrollIndex(), 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 0);
}

TEST_F(FlightPlanPageTest, LongPlanWrapsAndTheDownArrowOnTheLastShowsTheFirstAgain)
{
    // Six waypoints are enough for the list to wrap, where the four of the previous test are not.
    // Up from index 0 goes to 5, the lines then run on from slot 5 to slot 0, and the arrow flag
    // is raised.
    Plan(6);
    stepper.Press(kUp);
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
    // The first seven ids keep the scroll position and the last four reset it to 0. The LAT REV
    // pages of the active plan, 27, 35 and 36, are among the keeping ones, while 81, the secondary
    // origin page, is not.
    for (const Case c : {Case{27, 2}, Case{35, 2}, Case{36, 2}, Case{50, 2}, Case{66, 2}, Case{67, 2}, Case{89, 2},
                         Case{2, 0}, Case{28, 0}, Case{81, 0}, Case{44, 0}}) {
        stepper.ComeFrom(kFpln);
        stepper.Step();
        stepper.SetId(kFpln);
        // Each case has to start from index 2, whatever the previous one left. The loop ends
        // because the six-waypoint list wraps: any index reaches 2 within five presses.
        while (fpln.GetScrollIndex() != 2) {
            stepper.Press(kDown);
        }
        stepper.ComeFrom(c.from);
        stepper.Step();
        // The index is checked together with the slot of the first line, so a restored index that
        // the lines do not follow would fail as well.
        EXPECT_EQ(fpln.GetScrollIndex(), c.expected) << c.from;
        EXPECT_EQ(fpln.GetLineSlot(0), c.expected) << c.from;
    }
}

TEST_F(FlightPlanPageTest, OverflyMarksOnlyTheKindsThatTakeIt)
{
    Add("W0");
    CWayPoint* hold = Add("HLD", HOLD_WAYPOINT);
    CWayPoint* fix = Add("W2");
    // The entry ";" asks for overfly. Key 2 addresses the hold in slot 1, which refuses the mark,
    // and key 3 the standard waypoint in slot 2, which takes it.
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
    // Deleting slot 0 makes W1 the new FROM waypoint, as the rest of the plan moves up one slot.
    EXPECT_EQ(Names(), "W1 W2 ");
    EXPECT_EQ(record->ClrPressed[0], 0);
}

TEST_F(FlightPlanPageTest, ClrOnTheRightKeysClearsConstraintsExceptOnTheFromLine)
{
    for (const char* name : {"W0", "W1", "W2"}) {
        AddKnown(name)->SetSpdConstraint(128.0);
    }
    // Key 7 is the right key of the FROM line, which keeps its constraint. Key 8 clears slot 1 to
    // 0.0, and slot 2 must keep its 128.0 to show that one line alone was touched.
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
    // ERASE goes on to page 36 when a city pair is entered and the destination index is not
    // negative; the next test takes these two conditions apart.
    CityPairEntered(*record) = 1;
    record->DestinationAirportIndex = 3;
    stepper.Idle();
    EXPECT_EQ(Title().substr(10, 5), "TEMPY");
    EXPECT_EQ(Screen().Title.ColourAt(10), McduColourCode::Amber);
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    // Key 6 is ERASE here. It removes the temporary waypoint, leaves the others in order and drops
    // the pending flag.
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
    // Index 0 is a real destination and -1 is none. Without a city pair even index 0 does not
    // count, so a zeroed record is not taken for a plan to airport 0.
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
    // A failed ASSERT inside a helper returns from the helper alone; this wrapper makes the test
    // stop too.
    ASSERT_NO_FATAL_FAILURE(InitialisePage(sec, true));
    McduPageStepper<FlightPlanPage> secStepper{sec, *record, 0, kSecFpln};
    secStepper.ComeFrom(kSecFpln);
    // Nineteen cycles leave the temporary waypoint as it is, and the single one further down is
    // the twentieth, which inserts it. The prompt row stays blank meanwhile, and the counter is
    // back at 0 afterwards, ready for the next plan.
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
    // While the chooser is open, key 6 closes it without a pick and the lower rows' keys stand for
    // its entries, so the same key 2 first opens it and later picks from it.
    stepper.Press(6);
    EXPECT_FALSE(fpln.IsChooserActive());
    EXPECT_EQ(Names(), "W0 W1 W2 ");

    stepper.Press(2, "TWINS");
    ASSERT_TRUE(fpln.IsChooserActive());
    stepper.Press(2);
    EXPECT_FALSE(fpln.IsChooserActive());
    EXPECT_EQ(NameAt(1), "TWINS");
    // Three waypoints plus the pick make four. The insertion may also leave a discontinuity behind
    // the pick, in slot 2, and then the count is five.
    EXPECT_EQ(manager->GetWayPointCount(), 4 + (manager->GetWayPoint(2)->GetType() == DISC_WAYPOINT ? 1 : 0));
}

TEST_F(FlightPlanPageTest, RevisionPageByKindInItsThreeSteps)
{
    struct Case {
        int32_t kind;
        int32_t slot;     // 0 is the FROM waypoint
        int32_t phase;
        uint32_t next;
    };
    // The order of the tests shows in the mixed cases: a hold on the FROM line still gives 67, so
    // its kind goes before its slot, and an end waypoint in the runway phase gives 36, so its kind
    // goes before its phase. A standard waypoint in the runway phase gives 27 like a runway. Kinds
    // without a revision page stay on 26.
    for (const Case c : {Case{STANDARD_WAYPOINT, 1, POF_CRUISE, 35}, Case{SID_WAYPOINT, 1, POF_CLIMB, 35},
                         Case{COMPUTED_WAYPOINT, 1, POF_CRUISE, 35}, Case{HOLD_WAYPOINT, 1, POF_CRUISE, 67},
                         Case{DATABASE_HOLD_WYPT, 0, POF_CRUISE, 67}, Case{END_WAYPOINT, 1, POF_RUNWAY, 36},
                         Case{RUNWAY_WAYPOINT, 1, POF_CRUISE, 27}, Case{STANDARD_WAYPOINT, 0, POF_CRUISE, 44},
                         Case{RUNWAY_WAYPOINT, 0, POF_RUNWAY, 27}, Case{STANDARD_WAYPOINT, 1, POF_RUNWAY, 27},
                         Case{TOC_WAYPOINT, 1, POF_CLIMB, 26}, Case{TEMPORAY_WAYPOINT, 1, POF_CRUISE, 26}}) {
        manager->ClearFlightPlan();
        record->MessageRecord[0] = FmgsMessageRecord{};
        for (int32_t slot = 0; slot < 3; ++slot) {
            waypoint r = Next(slot == c.slot ? "REV" : "W", slot == c.slot ? c.kind : STANDARD_WAYPOINT);
            r.pof = slot == c.slot ? c.phase : POF_CRUISE;
            Add(r);
        }
        stepper.ComeFrom(kFpln);
        EXPECT_EQ(stepper.Press(static_cast<uint32_t>(c.slot + 1)), c.next) << c.kind << " slot " << c.slot;
        // The slot is expected in the record even where the page does not change. The waypoint LAT
        // REV page takes the waypoint it revises from there.
        EXPECT_EQ(record->LateralRevisionSlot, c.slot);
        if (c.kind == TEMPORAY_WAYPOINT) {
            EXPECT_EQ(ShownMessage(), "TEMPORARY F-PLN EXISTS");
        }
    }
}

TEST_F(FlightPlanPageTest, HoldExitTogglesThroughItsStates)
{
    Add("W0");
    CWayPoint* hold = AddKnown("HOLD", HOLD_WAYPOINT);
    struct Case {
        int32_t before;
        int32_t after;
    };
    // States 1 and 2 both go to 3, and from there the key alternates between 3 and 2. State 0 is
    // left alone.
    for (const Case c : {Case{1, 3}, Case{2, 3}, Case{3, 2}, Case{0, 0}}) {
        hold->SetHoldState(c.before);
        EXPECT_EQ(stepper.Press(8), kFpln);
        EXPECT_EQ(hold->GetHoldState(), c.after) << c.before;
    }
}

TEST_F(FlightPlanPageTest, EachEntryTypeOnTheSecondLine)
{
    struct Case {
        const char* entry;
        const char* inserted;  // the name at slot 1, "" for none
        const char* message;
    };
    for (const Case c : {Case{"N5130.0/W00010.0", "LL01", ""}, Case{"LON/090/10", "PBD01", ""},
                         Case{"LON/090-DVR/180", "", "FCN NOT AVAILABLE"}, Case{"W1/10", "PD01", ""},
                         Case{"XYZ", "", "XYZ NOT IN DATA BASE"}, Case{"LON", "LON", ""}}) {
        manager->ClearFlightPlan();
        // Generated names carry a running number, so without this reset the later cases would not
        // get LL01, PBD01 or PD01. The two message stores are emptied for the same reason: a text
        // left from one case would be read as the next one's.
        CMcduBasePage::ResetEntryCounters();
        record->TypeOneRequests[0] = TypeOneRequestBlock{};
        record->MessageRecord[0] = FmgsMessageRecord{};
        Plan(3);
        stepper.ComeFrom(kFpln);
        EXPECT_EQ(stepper.Press(2, c.entry), kFpln) << c.entry;
        if (c.inserted[0] != '\0') {
            EXPECT_EQ(NameAt(1), c.inserted) << c.entry << ": " << Names();
        } else {
            EXPECT_EQ(Names(), "W0 W1 W2 ") << c.entry;
        }
        // A coloured message shows at once, a plain one waits as the pending Type I text.
        EXPECT_EQ(ShownMessage() + PendingText(), c.message) << c.entry;
    }
}

TEST_F(FlightPlanPageTest, AnInsertionOnAnAlternateRouteLineJoinsTheAlternateRoute)
{
    Add("W0");
    Add("ALT1", ALTNRTE);
    Add("DISC", DISC_WAYPOINT);
    Add("ALT2", ALTNRTE);
    Add("DISC", DISC_WAYPOINT);
    // Key 2 points at ALT1, so LON goes in before it and takes the alternate kind instead of the
    // standard one. The loop below then expects both discontinuities of the starting plan to be
    // gone.
    stepper.Press(2, "LON");
    EXPECT_EQ(NameAt(1), "LON");
    EXPECT_EQ(manager->GetWayPoint(1)->GetType(), ALTNRTE);
    for (int32_t slot = 1; slot < manager->GetWayPointCount(); ++slot) {
        EXPECT_NE(manager->GetWayPoint(slot)->GetType(), DISC_WAYPOINT) << Names();
    }
}

TEST_F(FlightPlanPageTest, TitlesAndTheNewDestinationRows)
{
    Plan(3);
    stepper.Idle();
    // The formatter adds the FROM waypoint's ident from column 9.
    EXPECT_EQ(Title().substr(0, 9), "  FROM   ");
    EXPECT_EQ(Screen().Title.ColourAt(2), McduColourCode::White);
    record->OffsetActive = 1;
    stepper.Idle();
    EXPECT_EQ(Title().substr(2, 4), "FROM") << Title();
    EXPECT_EQ(Title().substr(17, 4), "OFST") << Title();
    // With an offset the title holds three texts in fixed columns: FROM at 2, the ident at 9 and
    // OFST at 17.
    EXPECT_EQ(Title().substr(9, NameAt(0).size()), NameAt(0)) << "the FROM ident between them";
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(Screen().Labels[line].ColourAt(23), McduColourCode::White) << line;
    }

    // A pending new destination at the origin ends the list at slot -1: nothing to draw but row 4.
    record->NewDestinationPending = 1;
    record->NewDestinationSlot = 2;
    // The copy leaves out the literal's terminator, so the page has to limit its read to the five
    // bytes of the field. An unbounded read would run into whatever follows it in the record.
    std::memcpy(record->NewDestinationIdent, "EGKKX", 5);  // 5 bytes, unterminated
    record->NewDestinationDistanceNm = 123;
    stepper.Press(kDown);
    stepper.Press(kUp);
    EXPECT_EQ(Title().substr(10, 5), "TEMPY");
    EXPECT_EQ(Trimmed(LabelText(3, 0, 24)), "");
    EXPECT_EQ(LabelText(4, 0, 24), "DEST    TIME  DIST  EFOB");
    // The time has no value yet and shows as dashes, while the distance of 123 comes straight from
    // the record.
    EXPECT_EQ(DataText(4, 0, 20), " EGKKX   ---    123 ");
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    // No line key acts while it is pending.
    EXPECT_EQ(stepper.Press(2, "LON"), kFpln);
    EXPECT_EQ(stepper.Press(1), kFpln);
    EXPECT_EQ(Names(), "W0 W1 W2 ");
}

TEST_F(FlightPlanPageTest, ClrOnTheDescentSpeedLimitTellsThePerformanceManager)
{
    Add("W0");
    Add("(LIM)", DES_DECCEL_WAYPOINT);
    Add("W2", END_OF_ROUTE_WAYPOINT);
    performance->SetSpeedLimitCleared(false);
    Clr(2);
    EXPECT_EQ(Names(), "W0 W2 ");
    EXPECT_FALSE(performance->IsSpeedLimitInsertion());
    // The end of the route is never deleted: only the CLR goes.
    Clr(2);
    // After the first deletion W2 has moved up to slot 1, so the same key now addresses the end of
    // the route.
    EXPECT_EQ(Names(), "W0 W2 ");
    EXPECT_EQ(record->ClrPressed[0], 0);
}

} // namespace
