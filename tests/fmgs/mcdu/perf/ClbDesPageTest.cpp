/*
 * Calls the line writers of ClbDesPage one at a time, without running a page cycle, and compares
 * the columns, colours and font sizes they leave on the decoded screen. A writer changes only the
 * columns it writes, so text from an earlier call stays until ClearScreen, and the tests clear
 * wherever leftovers would disturb the next check. The last test leaves the screen aside and looks
 * at the prediction slot that the page fills.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The shared writers on a page of their own.
class CWriterPage : public ClbDesPage {
public:
    CWriterPage()
        : ClbDesPage("%Z% McduPages QX5299:03 WriterPage.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5299:04 WriterPage.h $Revision: 1.1 $")
    {
    }
};

class ClbDesPageTest : public PerfPageKit {
protected:
    void SetUp() override
    {
        PerfPageKit::SetUp();
        // The page needs the shared data and a record before its writers are used. The assertion
        // ends the test here on failure, as later checks would mean nothing.
        ASSERT_TRUE(writer.Initialise(shared.Get(), InitRecord(0))) << writer.GetErrorText();
        ClearScreen();
    }
    CWriterPage writer;
};

TEST_F(ClbDesPageTest, ManagedSpeedWritesTheSpeedOnlyFromOneMetrePerSecondAndMovesRightAfterTheStar)
{
    // A speed of 0 is below the limit of 1 m/s, so the Mach stands alone from column 0, without
    // the slash.
    writer.ShowManagedSpeed(0, 0, 0.0, 0.78);
    EXPECT_EQ(Label(2, 0, 7), "MANAGED");
    EXPECT_EQ(Data(2), ".78" + std::string(21, ' '));
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);
    EXPECT_FALSE(Screen().Data[2].LargeAt(0));

    ClearScreen();
    writer.ShowManagedSpeed(1, 1, 0.0, 0.78);
    EXPECT_EQ(Data(2, 0, 5), "*.78 ");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Amber);
    EXPECT_TRUE(Screen().Data[2].LargeAt(1));

    ClearScreen();
    // The second flag alone brings the star and the shift by one column. The Mach 0.785 shows as
    // .78 because the third decimal is cut, not rounded.
    writer.ShowManagedSpeed(0, 1, 250.0 * CMcduBasePage::kKnotsToMs, 0.785);
    EXPECT_EQ(Data(2, 0, 9), "*250/.78 ");
}

TEST_F(ClbDesPageTest, HostValuesOutsideEveryRangeSaturate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e300 is held at 2147483647, the largest 32-bit integer. The Mach then overwrites it from
    // column 4, which leaves its first four digits.
    writer.ShowManagedSpeed(0, 0, 1e300, nan);
    EXPECT_EQ(Data(2, 0, 7), "2147. 0");  // the Mach (0 for NaN) over the speed from column 4
    ClearScreen();
    writer.ShowPrediction(3, 1e300, 3600);
    EXPECT_EQ(Data(2, 11, 4), "0100");  // the distance does not fit its column and is left out
    record->DestinationEfob = nan;
    writer.ShowEfob();
    EXPECT_EQ(Data(0, 20, 4), " ---");  // no number: the field's empty form
}

TEST_F(ClbDesPageTest, PreselectionShowsMachFrom400AndKnotsBelowOrAmberBrackets)
{
    // A value from 400 up is a Mach number in thousandths, so 400 becomes .40, while 350 is taken
    // as knots. The forms checked here are four columns wide and replace each other without
    // clearing.
    writer.ShowPreselection(1, 400);
    EXPECT_EQ(Data(3, 0, 4), ".40 ");
    EXPECT_EQ(Label(3, 1, 6), "PRESEL");
    writer.ShowPreselection(1, 350);
    EXPECT_EQ(Data(3, 0, 4), "350 ");
    EXPECT_EQ(Screen().Data[3].ColourAt(0), McduColourCode::Green);
    // With the flag at 0 the value 350 is ignored and the empty form is drawn.
    writer.ShowPreselection(0, 350);
    EXPECT_EQ(Data(3, 0, 4), "*[ ]");
    EXPECT_EQ(Screen().Data[3].ColourAt(1), McduColourCode::Amber);
}

TEST_F(ClbDesPageTest, PredictionNeedsOneSecondAndOneMetre)
{
    // Each of these two calls misses one condition, first the time and then the distance, and
    // either is enough to leave the line blank.
    writer.ShowPrediction(3, 10000.0, 0);
    writer.ShowPrediction(3, 0.5, 3600);
    EXPECT_TRUE(ScreenIsEmpty());
    // 13 * 3600 + 5 * 60 is 47100 seconds, shown as 1305, and 45.9 NM is cut to 45.
    writer.ShowPrediction(3, 45.9 * CMcduBasePage::kNmToMetres, 13 * 3600 + 5 * 60);
    EXPECT_EQ(Data(2, 11, 12), "1305      45");
    EXPECT_EQ(Screen().Data[2].ColourAt(11), McduColourCode::Cyan);
    EXPECT_FALSE(Screen().Data[2].LargeAt(20));
}

TEST_F(ClbDesPageTest, PhasePromptsCostIndexEfobAndDestinationTime)
{
    writer.ShowPrevPhase();
    writer.ShowNextPhase();
    EXPECT_EQ(Label(5), "PREV               NEXT ");
    EXPECT_EQ(Data(5), "<PHASE            PHASE>");
    writer.ShowExpedite();
    EXPECT_EQ(Data(4, 0, 9), "EXPEDIATE");

    McduIntegerLink costIndex;
    // The link keeps the addresses of the flag and the value, so the changes made to the record
    // below show without binding again.
    costIndex.Bind(&CostIndexEntered(*record), &CostIndex(*record));
    writer.ShowCostIndex(costIndex);
    EXPECT_EQ(Data(1, 0, 3), "@@@");
    CostIndexEntered(*record) = 1;
    CostIndex(*record) = 42;
    writer.ShowCostIndex(costIndex);
    EXPECT_EQ(Data(1, 0, 3), " 42");

    record->DestinationEfob = 5432.0;
    // 5432 kg is about 11976 lb, or 11.98 thousand, which rounds to 12.0.
    CMcduBasePage::SetWeightUnitFactor(kPoundsPerKilogram);
    writer.ShowEfob();
    EXPECT_EQ(Data(0, 20, 4), "12.0");  // 5.432 t in thousands of pounds: ten and more fit too
    record->DestinationEfob = 5432.0;
    // The factor is set on the class and not on one page, so it has to be put back before weights
    // are read in kilograms again.
    CMcduBasePage::SetWeightUnitFactor(1.0);
    writer.ShowEfob();
    EXPECT_EQ(Data(0, 20, 4), " 5.4");
    EXPECT_EQ(Label(0, 20, 4), "EFOB");

    writer.ShowDestinationTime();
    EXPECT_EQ(Data(0, 10, 5), "-----");
    manager->GetDestinationWayPoint()->SetEta(14 * 3600 + 35 * 60);
    writer.ShowDestinationTime();
    EXPECT_EQ(Data(0, 10, 5), "14:35");
}

TEST_F(ClbDesPageTest, ActivationPromptsOnlyOnTheActivePlan)
{
    CWriterPage sec;
    ASSERT_TRUE(sec.Initialise(shared.Get(), InitRecord(0, true)));
    // The secondary page goes first, while the screen is still empty, so that a single character
    // written by it would be noticed.
    sec.ShowActivateApproachPhase();
    sec.ShowConfirmApproachPhase();
    EXPECT_TRUE(ScreenIsEmpty());
    writer.ShowActivateApproachPhase();
    EXPECT_EQ(Data(5, 0, 11), "{APPR PHASE");
    EXPECT_EQ(Label(5, 0, 8), "ACTIVATE");
    writer.ShowConfirmApproachPhase();
    EXPECT_EQ(Data(5, 0, 19), "*CONFIRM APPR PHASE");
    EXPECT_EQ(Screen().Data[5].ColourAt(0), McduColourCode::Amber);
}

TEST_F(ClbDesPageTest, ComputePredictionTakesTheSlotSpeedInKnotsOrZeroesTheSlot)
{
    SetPhase(3);
    record->HostInputs.AircraftAltitude = 2000.0F;
    record->HostInputs.CurrentTime = 36000;
    performance->SetZfw(150.0);
    performance->SetFuelOnBoard(40.0);
    // Distance and Time start at -1, so the values checked below must have been written by the
    // call.
    FmgsPredictionSlot slot{280.0 * CMcduBasePage::kKnotsToMs, -1.0, -1};
    writer.ComputePrediction(6000.0, slot);
    double distance = 0.0;
    int32_t seconds = 0;
    ASSERT_TRUE(performance->PredictClimbToAltitude(6000.0, 280.0, distance, seconds));
    EXPECT_NEAR(slot.Distance, distance, 1e-6);
    // The slot holds a time of day: the climb duration is added to the current time of 36000
    // seconds, or 10:00.
    EXPECT_EQ(slot.Time, seconds + 36000);

    // Without a speed the whole slot is zeroed, so Time becomes 0 and not the current time.
    slot.Speed = 0.0;
    writer.ComputePrediction(6000.0, slot);
    EXPECT_EQ(slot.Distance, 0.0);
    EXPECT_EQ(slot.Time, 0);
}

} // namespace
