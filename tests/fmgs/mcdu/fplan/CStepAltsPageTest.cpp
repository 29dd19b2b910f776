// The STEP ALTS page through the page manager, over seven cruise waypoints 50 NM apart with real
// route and performance managers: level and position entries and their refusals, the step rule,
// the drawing of the rows, removal with renumbering, and the per-cycle check of the step points.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "fmgs/mcdu/fplan/CStepAltsPage.h"
#include "fmgs/records/McduPageIds.h"

namespace {

constexpr double kNm = CMcduBasePage::kNmToMetres;
constexpr double kLeg = 50.0 * kNm;
// Keys 1 to 6 are the left column and 7 to 12 the right, so kLevel1 + 1 is the level key of row 2.
constexpr uint32_t kLevel1 = 7;  // LSK 1R

// Turns hundreds of feet into the metres of the record: FL350 becomes 35000 ft, or 10668 m.
double FlightLevel(int level)
{
    return level * 100.0 * CMcduBasePage::kFeetToMetres;
}

// Each test starts with the page drawn over a cruise plan at FL350 and no step entered. The tests
// press keys, let a cycle run with Idle, and compare the step records, the messages and the
// decoded screen.
class CStepAltsPageTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        // A to G are cruise waypoints, while END is in the plan but in descent; its refusal as a
        // step position rests on that.
        PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"B", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"C", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"D", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"E", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"F", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"G", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, FlightLevel(350), 230.0},
                   {"END", END_WAYPOINT, kLeg, POF_DESCENT, NO_CSTR, 0.0, 100.0, 0.0}});
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->GetWayPoint(slot)->SetCourse(1.5707963267948966);
            // A gets 100 NM, B 200 NM and so on, independent of the 50 NM legs. None is near the
            // 20 NM at which a step is due, so a test for STEP NOW must shorten the distance
            // itself.
            manager->GetWayPoint(slot)->SetDistToGo(100.0 * kNm * (slot + 1));
        }
        SetCycleState(FlightLevel(350), true, true);
        // The cruise level is held as a number, an entered flag and a text. The step rule needs
        // the flag as well as the number.
        record->CurrentCruiseAltitude = FlightLevel(350);
        CruiseFlEntered(*record) = 1;
        record->CruiseAltitude = FlightLevel(350);
        SafeCopy(CruiseFlText(*record), "FL350", sizeof(record->CruiseFlField.Text));
        // In flight levels, not metres. 410 lies above each level these tests enter, so the
        // maximum matters only where a test lowers it.
        record->RecMaxFl = 410;
        Show(McduPageId::CStepAltsPage);
    }
    const StepAltRecord& Step(int n) const { return record->StepAlts[n]; }
    CWayPoint* Point(const char* ident) { return manager->GetWayPoint(manager->FindSlotByName(ident)); }
    CWayPoint* StepPoint(int n) { return manager->AcquireWayPoint(Step(n).StepWaypointUid); }
};

TEST_F(CStepAltsPageTest, TheScreenOfAnEmptyList)
{
    EXPECT_EQ(TitleLine(), " STEP ALTS FROM  FL350  ");
    EXPECT_EQ(Screen().Title.ColourAt(11), McduColourCode::Green);
    EXPECT_EQ(LabelLine(0), "STEP AT DIST/TIME    ALT");
    EXPECT_EQ(DataLine(0), "[     ]---- /----  [   ]");
    EXPECT_EQ(Trimmed(DataLine(1)), "");
    EXPECT_EQ(DataText(4, 14, 10), "NO OPTIMAL");
    EXPECT_EQ(DataText(5, 0, 7), "<RETURN");
    // The secondary page writes FROM in white.
    Show(McduPageId::SecCStepAltsPage);
    EXPECT_EQ(Screen().Title.ColourAt(11), McduColourCode::White);
}

TEST_F(CStepAltsPageTest, ARowOneLevelMustDifferFromTheCruiseLevelBy1000Feet)
{
    // FL359 is 900 ft from FL350 and refused; FL360 is exactly 1000 ft away and accepted, so the
    // limit itself is allowed.
    Press(kLevel1, "FL359");
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    EXPECT_EQ(HelpText(), "Flt Lvl entered >FL359< not allowed for current step alt");
    EXPECT_EQ(Step(0).AltitudeEntered, 0);
    Press(kLevel1, "FL360");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(Step(0).AltitudeEntered, 1);
    EXPECT_STREQ(Step(0).FlText, "FL360");
    EXPECT_EQ(DataText(0, 19, 5), "FL360");
    EXPECT_DOUBLE_EQ(record->LastStepAltitude, FlightLevel(360));
    // Without a cruise level nothing is allowed, and no text says why.
    CruiseFlEntered(*record) = 0;
    // FL380 is 3000 ft from FL350 and would pass the 1000 ft rule, so the refusal comes from the
    // cleared flag. Emptying the help proves that this press wrote the text.
    ClearHelp();
    Press(kLevel1, "FL380");
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    EXPECT_EQ(HelpText(), "Flt Lvl entered >FL380< not allowed for current step alt");
}

TEST_F(CStepAltsPageTest, AfterAStepDescentOnlyAFurtherDescentIsAllowed)
{
    Press(1, "B/FL330");
    ASSERT_EQ(Step(0).PositionEntered, 1);
    EXPECT_EQ(Step(0).Descent, 1);
    EXPECT_EQ(record->StepRowOpen[1], 1);
    // FL340 is 1000 ft below the cruise level but above the FL330 of step 1. Its refusal shows
    // that a later row is judged against the step before it; FL320, 1000 ft below that step, is
    // taken.
    Press(2, "D/FL340");
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    EXPECT_EQ(HelpText(), "Flt Lvl entered >FL340< not alowed for current step alt");
    EXPECT_EQ(Step(1).PositionEntered, 0);
    Press(2, "D/FL320");
    EXPECT_EQ(Step(1).PositionEntered, 1);
    EXPECT_EQ(Step(1).Descent, 1);
}

TEST_F(CStepAltsPageTest, PositionEntriesAndTheirRefusals)
{
    struct Case {
        const char* Text;
        const char* Help;
    };
    // The refusals in turn: no level given and none stored, a waypoint outside the cruise phase, a
    // name the plan lacks, and a level only 500 ft from FL350.
    const Case cases[] = {
        {"B", "expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step"},
        {"END/FL370", "Waypoint >END< not part of the cruise flight plan (yet)"},
        {"XYZ/FL370", "Waypoint >XYZ< not part of the cruise flight plan (yet)"},
        {"B/FL355", "Flt Lvl entered >FL355< not alowed for current step alt"},
    };
    for (const Case& c : cases) {
        ClearHelp();
        Press(1, c.Text);
        EXPECT_EQ(HelpText(), c.Help) << c.Text;
        EXPECT_EQ(Step(0).PositionEntered, 0) << c.Text;
    }
    // A distance with "-" is refused by the distance parser.
    ClearMessages();
    Press(1, "B/-10/FL370");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_EQ(Step(0).PositionEntered, 0);

    Press(1, "B/+10/FL370");
    ASSERT_EQ(Step(0).PositionEntered, 1);
    // 10 NM at 1851.604 m each, not the round 1852 m, so another conversion factor would break
    // this value.
    EXPECT_DOUBLE_EQ(Step(0).Distance, 18516.0413505);
    // An offset makes a new point with a generated name. PlaceUid still refers to B, and
    // StepWaypointUid to the point inserted in the route.
    EXPECT_EQ(std::string(Step(0).Name).rfind("PD", 0), 0U);
    EXPECT_EQ(Step(0).PlaceUid, Point("B")->GetUniqueId());
    EXPECT_GT(Step(0).StepWaypointUid, 0);
    // A row with both a position and a level takes them only separately.
    Press(1, "C/FL380");
    EXPECT_EQ(HelpText(), "Can only change the position and Alt seperately for existing step");
    // A waypoint alone moves the step.
    Press(1, "D");
    EXPECT_STREQ(Step(0).Name, "D");
    // The step point sits in the slot directly after the waypoint it is placed at.
    EXPECT_EQ(manager->FindSlotByUniqueId(Step(0).StepWaypointUid), manager->FindSlotByName("D") + 1);
}

TEST_F(CStepAltsPageTest, ALevelAboveTheRecommendedMaximumIsRefused)
{
    // FL370 passes the step rule, being 2000 ft above the cruise level, so only the lowered
    // maximum can refuse it.
    record->RecMaxFl = 360;
    Press(kLevel1, "FL370");
    EXPECT_EQ(ShownMessage(), "STEP ABOVE MAX FL");
    EXPECT_EQ(HelpText(), "Flt Lvl entered >FL370< above MAX FL 36000.000000");
    EXPECT_EQ(Step(0).AltitudeEntered, 0);
    EXPECT_DOUBLE_EQ(record->MaxStepAltitude, 36000.0);
    // Rows 2 to 4 take a level only once they have a position.
    Press(kLevel1 + 1, "FL340");
    EXPECT_EQ(Step(1).AltitudeEntered, 0);
}

TEST_F(CStepAltsPageTest, AFailedInsertionKeepsTheLevelAndClearsThePosition)
{
    // A is the start of the plan: the performance manager finds no place for the step.
    Press(1, "A/FL370");
    EXPECT_EQ(ShownMessage(), "NO STEP AT THIS POS");
    // The level stays while the position is emptied, so the row ends up as if only the level key
    // had been used.
    EXPECT_EQ(Step(0).PositionEntered, 0);
    EXPECT_EQ(Step(0).Name[0], '\0');
    EXPECT_EQ(Step(0).AltitudeEntered, 1);
    EXPECT_EQ(DataText(0, 0, 7), "[     ]");
    EXPECT_EQ(DataText(0, 19, 5), "FL370");
}

TEST_F(CStepAltsPageTest, AStepLessThan20MilesAheadIsDueNow)
{
    Press(1, "B/FL370");
    // The row takes its distance from the place waypoint, found through PlaceUid. 19.9 NM gives
    // STEP NOW in small letters, and 123.7 NM reads 123 because the fraction is cut off, not
    // rounded.
    Point("B")->SetDistToGo(19.9 * kNm);
    Idle();
    EXPECT_EQ(DataText(0, 7, 12), "STEP NOW    ");
    EXPECT_FALSE(Screen().Data[0].LargeAt(7));
    Point("B")->SetDistToGo(123.7 * kNm);
    Idle();
    EXPECT_EQ(DataText(0, 7, 6), "  123/");
    // A place waypoint the route no longer has is drawn without distance and time.
    record->StepAlts[0].PlaceUid = 30000;
    Idle();
    EXPECT_EQ(DataText(0, 7, 10), "---- /----");
}

TEST_F(CStepAltsPageTest, RemovingTheMiddleOfThreeStepsMovesTheLastUp)
{
    Press(1, "B/FL360");
    Press(2, "D/FL370");
    Press(3, "F/FL380");
    ASSERT_EQ(Step(2).PositionEntered, 1);
    const int32_t lastPoint = Step(2).StepWaypointUid;
    ASSERT_EQ(manager->AcquireWayPoint(lastPoint)->GetStepId(), 2);
    record->ClrPressed[0] = 1;
    Press(2, "CLR");
    // The last step moves up with its own waypoint: the point stays in the route and only its step
    // id drops from 2 to 1.
    EXPECT_STREQ(Step(1).Name, "F");
    EXPECT_EQ(Step(1).StepWaypointUid, lastPoint);
    EXPECT_EQ(manager->AcquireWayPoint(lastPoint)->GetStepId(), 1);
    EXPECT_EQ(Step(2).PositionEntered, 0);
    EXPECT_EQ(Step(2).StepWaypointUid, 0);
    // Rows 1 and 2 hold the remaining steps, and row 3 is open for the next entry.
    const uint8_t open[4] = {1, 1, 1, 0};
    EXPECT_EQ(std::memcmp(record->StepRowOpen, open, sizeof(open)), 0);
    EXPECT_EQ(DataText(2, 0, 7), "[     ]");
    EXPECT_EQ(DataText(2, 8, 6), "/[   ]");
}

TEST_F(CStepAltsPageTest, TheDispatchDropsSequencedAndDeletedStepPoints)
{
    Press(1, "B/FL360");
    Press(2, "D/FL370");
    ASSERT_NE(StepPoint(1), nullptr);
    manager->DeleteThisWayPoint(Step(1).StepWaypointUid);
    ClearMessages();
    Idle();
    EXPECT_EQ(ShownMessage(), "STEP DELETED");
    EXPECT_EQ(Step(1).PositionEntered, 0);
    ASSERT_NE(StepPoint(0), nullptr);
    // Making the point the FROM waypoint stands for flying past it. The step is dropped, but this
    // time without a message.
    StepPoint(0)->SetFrom(1);
    ClearMessages();
    Idle();
    EXPECT_EQ(Step(0).PositionEntered, 0);
    EXPECT_EQ(TakeMessage(), "");
    // The check runs whatever page is shown.
    Press(1, "C/FL360");
    ASSERT_NE(StepPoint(0), nullptr);
    StepPoint(0)->SetFrom(1);
    // Showing another page is enough to drop the step, so the check must not move into the drawing
    // of this page.
    Show(McduPageId::RadNavPage);
    EXPECT_EQ(Step(0).PositionEntered, 0);
}

TEST_F(CStepAltsPageTest, TheOptimumStepPromptAndReturn)
{
    record->OptStepAvailable = 1;
    Idle(0, 2);
    EXPECT_EQ(LabelText(4, 0, 9), "TO OPT PT");
    EXPECT_EQ(DataText(4, 14, 10), "---.-  ---");
    EXPECT_EQ(DataText(5, 17, 7), "INSERT*");
    Press(12);
    EXPECT_EQ(DataText(5, 16, 7), "UPDATE*");
    record->OptStepValid = 1;
    record->OptStepFuel = 1.25;
    record->OptStepTime = 12;
    Idle();
    // 1.25 shown with one decimal gives 1.2. Trimmed drops only trailing blanks, so the leading
    // one belongs to the expected text.
    EXPECT_EQ(Trimmed(DataText(4, 14, 10)), " 1.2  12");
    // 6L goes back: the manager's previous page (none yet, 0).
    Idle();
    Press(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
}

TEST_F(CStepAltsPageTest, TheOperationsWithoutACaller)
{
    CStepAltsPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord()));
    uint32_t mask = 0;
    // The answer is false while no step is entered; with a level in the first record it must equal
    // the performance manager's answer.
    EXPECT_FALSE(page.QueryPredictionStatus(mask));
    record->StepAlts[0].AltitudeEntered = 1;
    performance->GetPredictionStatus(mask);
    uint32_t asked = 0;
    EXPECT_EQ(page.QueryPredictionStatus(asked), performance->GetPredictionStatus(mask));
    EXPECT_EQ(page.IsTopOfDescentFarAhead(), manager->GetDistanceToTopOfDescent() > 92580.2067525);
    page.BeginStepEntry();
    page.EndStepEntry();
    page.ResetPage();
    EXPECT_EQ(record->StepRowOpen[0], 1);
    EXPECT_EQ(page.GetPromptState(), CStepAltsPage::PromptNone);
    EXPECT_EQ(record->StepAlts[0].AltitudeEntered, 1);
}

} // namespace
