/*
 * Exercises the cruise page and its secondary copy directly, one key press or cycle at a time, in
 * several flight phases. The phase, the planned step climbs and a pending confirmation decide
 * which layout is drawn and what a key does, so tests set these in the record first. The returned
 * number is the id of the page to show next. The climb page joins in once, to show that both treat
 * the cost index alike.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int32_t kCrzPageTestId = 20;
constexpr int32_t kCrzPageTestSecId = 92;

class CrzPageTest : public PerfPageKit {
protected:
    void SetUp() override
    {
        PerfPageKit::SetUp();
        SetPhase(4);
        CMcduBasePage::SetPreviousPageId(26);
    }
    // Fills one step slot as if the pilot had entered it. The way point is noted by its unique id,
    // so the step can outlive the point, and the pointer must not be null because it is
    // dereferenced here.
    void PlanStep(int slot, CWayPoint* at, const char* level)
    {
        StepAltRecord& step = record->StepAlts[slot];
        step.AltitudeEntered = 1;
        step.PlaceUid = at->Record().unique_id;
        SafeCopy(step.FlText, level, sizeof(step.FlText));
    }
};

// PERF CRZ and PERF CLB take the cost index from 0 to 999 only, as INIT A and PERF DES do.
TEST_F(CrzPageTest, CostIndexOutsideItsRangeIsRefusedWithItsMessage)
{
    Press(crz, kCrzPageTestId, 2, "55");
    EXPECT_EQ(CostIndex(*record), 55);
    // 1000 and -1 lie just outside the two ends of the range; the 999 further down is the highest
    // value taken.
    for (const char* wrong : {"5220", "1000", "-1"}) {
        Press(crz, kCrzPageTestId, 2, wrong);
        EXPECT_EQ(CostIndex(*record), 55) << wrong;
        EXPECT_EQ(TakeMessage(), "OUT OF RANGE") << wrong;
    }
    // The climb page leaves for the cruise page in phase 4, so the phase goes back before its key
    // is tried.
    SetPhase(1);
    Press(climb, 19, 2, "5220");
    EXPECT_EQ(CostIndex(*record), 55);
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    Press(crz, kCrzPageTestId, 2, "999");
    EXPECT_EQ(CostIndex(*record), 999);
    EXPECT_EQ(TakeMessage(), "");
}

// A value that is no number shows the field's empty form, never "nan".
TEST_F(CrzPageTest, ANonFiniteEfobShowsTheEmptyField)
{
    record->DestinationEfob = 5200.0;
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(Data(0, 20, 4), " 5.2");
    // HUGE_VAL stands for infinity, so both kinds of non-finite value are covered.
    for (const double wrong : {std::nan(""), HUGE_VAL}) {
        record->DestinationEfob = wrong;
        Cycle(crz, kCrzPageTestId);
        EXPECT_EQ(Data(0, 20, 4), " ---") << wrong;
    }
}

TEST_F(CrzPageTest, CabinRateClrRestoresTheDefaultAndEveryEntryAsksForPredictions)
{
    // The flag has to be down at the start, otherwise the check after the refused entry would
    // prove nothing.
    EXPECT_FALSE(performance->IsRouteChanged());
    Press(crz, kCrzPageTestId, 10, "5000");  // refused, and still new predictions
    EXPECT_EQ(record->DescentCabinRate, 350);
    EXPECT_TRUE(performance->IsRouteChanged());
    // The rate is stored as a positive number and gets its minus sign only on the screen.
    Press(crz, kCrzPageTestId, 10, "500");
    EXPECT_EQ(record->DescentCabinRate, 500);
    EXPECT_EQ(Data(3, 15, 9), "-500FT/MN");
    EXPECT_EQ(Label(3, 10, 14), "DES CABIN RATE");
    Press(crz, kCrzPageTestId, 10, "CLR");
    EXPECT_EQ(record->DescentCabinRate, 350);
    EXPECT_EQ(Data(3, 15, 4), "-350");

    record->DescentCabinRate = 0;
    record->CruisePreselEntered = 1;
    // The reset restores the default rate of 350 and also drops the cruise preselection.
    crz.ResetPage();
    EXPECT_EQ(record->DescentCabinRate, 350);
    EXPECT_EQ(record->CruisePreselEntered, 0);
}

TEST_F(CrzPageTest, LayoutsByPhaseAndStepSlots)
{
    SetPhase(1);
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(crz.DisplayMode, CrzPage::kPreviewLayout);
    EXPECT_EQ(Data(3, 0, 4), "*[ ]");
    EXPECT_EQ(Data(5, 0, 6), "<PHASE");
    SetPhase(4);
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(crz.DisplayMode, CrzPage::kCruiseLayout);
    EXPECT_EQ(Data(5, 0, 11), "{APPR PHASE");

    // A step in slot 1 alone is enough to switch the layout, even though slot 0 is empty.
    PlanStep(1, manager->GetWayPoint(1), "FL370");
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(crz.DisplayMode, CrzPage::kStepLayout);
    EXPECT_EQ(Data(1, 11, 13), std::string(13, ' '));  // only the first slot is shown
    EXPECT_EQ(Data(4, 14, 10), "STEP ALTS>");
}

TEST_F(CrzPageTest, StepToShowsTheFirstStep)
{
    CWayPoint* big = manager->GetWayPoint(1);
    // 15 * 3600 + 7 * 60 seconds show as 15:07, and 123.4 NM is cut to 123.
    big->SetEta(15 * 3600 + 7 * 60);
    big->SetDistToGo(123.4 * CMcduBasePage::kNmToMetres);
    PlanStep(0, big, "FL370");
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(Label(1, 15, 6), "AT BIG");
    EXPECT_EQ(Data(1, 11, 13), "STEP TO FL370");
    EXPECT_EQ(Label(2, 12, 11), "UTC    DIST");
    EXPECT_EQ(Data(2, 12, 10), "15:07  123");
    EXPECT_EQ(Screen().Data[2].ColourAt(12), McduColourCode::Green);

    // The id matches no way point, so the step cannot be placed and its text is left out. The
    // screen is cleared first because the old text would otherwise remain.
    record->StepAlts[0].PlaceUid = 9999;  // no longer in the plan
    ClearScreen();
    Cycle(crz, kCrzPageTestId);
    EXPECT_EQ(Data(1, 11, 7), "       ");
}

TEST_F(CrzPageTest, PhaseChangeConfirmationAndPageKeys)
{
    SetPhase(5);
    ClearScreen();
    EXPECT_EQ(Cycle(crz, kCrzPageTestId), 21);
    EXPECT_EQ(Cycle(secCrz, kCrzPageTestSecId), 21);
    EXPECT_TRUE(ScreenIsEmpty());

    SetPhase(4);
    EXPECT_EQ(Press(crz, kCrzPageTestId, 6), kCrzPageTestId);
    // The confirmation covers columns 0 to 18, and the prompt PHASE> starts at column 18. Its
    // first letter is overwritten and the rest follows directly.
    EXPECT_EQ(Data(5), "*CONFIRM APPR PHASEHASE>");
    // While the confirmation is pending, key 12 does not lead on, unlike on the climb page. It
    // does not cancel the confirmation either, so the next press of key 6 completes it.
    EXPECT_EQ(Press(crz, kCrzPageTestId, 12), kCrzPageTestId);
    EXPECT_EQ(Press(crz, kCrzPageTestId, 6), 22);
    EXPECT_EQ(record->ApproachPhaseRequest, 1);

    EXPECT_EQ(Press(crz, kCrzPageTestId, 11), 51);
    EXPECT_EQ(Press(secCrz, kCrzPageTestSecId, 11), 101);
    EXPECT_EQ(Press(secCrz, kCrzPageTestSecId, 12), 93);
    // Before the cruise, key 6 is the plain way back to the climb page and asks for no
    // confirmation.
    SetPhase(1);
    EXPECT_EQ(Press(crz, kCrzPageTestId, 6), 19);
    EXPECT_EQ(Press(secCrz, kCrzPageTestSecId, 6), 91);
    EXPECT_EQ(Press(crz, kCrzPageTestId, 12), 21);
}

TEST_F(CrzPageTest, PreselectionBeforeTheCruiseWithTheStarOnTheMach)
{
    SetPhase(3);
    record->ManagedCruiseMach = 0.80;
    Press(crz, kCrzPageTestId, 4, ".79");
    EXPECT_EQ(record->CruisePresel, 790);
    EXPECT_EQ(Data(3, 0, 3), ".79");
    // With a preselection held, the star stands beside the managed Mach, and key 3 on that line
    // drops the preselection.
    EXPECT_EQ(Data(2, 0, 4), "*.80");
    Press(crz, kCrzPageTestId, 3);
    EXPECT_EQ(record->CruisePreselEntered, 0);
    // Once the cruise has begun, a preselection is no longer accepted.
    SetPhase(4);
    Press(crz, kCrzPageTestId, 4, "300");
    EXPECT_EQ(record->CruisePreselEntered, 0);
    EXPECT_EQ(Screen().Title.Text(0, 14), "           CRZ");
}

} // namespace
