/*
 * Drives one INIT page through its key presses and screen cycles, then compares the decoded MCDU
 * screen with the fuel record behind it. The page shares that record with the performance manager,
 * so most tests set values in kg on one side and read the other. Cycle returns the id of the page
 * to show next, which is how a handover to another page is seen. The fuel planning tests follow a
 * request that passes between both sides through FuelPlanningState. A parameterised set at the end
 * repeats the ZFW and CG entry for the two aircraft layouts.
 */
#include "fmgs/mcdu/init/Init2Page.h"

#include "base/numerics/AngleNormalisation.h"
#include "fmgs/mcdu/McduServicePageKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Cycle returns this id as long as the page keeps the screen. A different result, such as 2 for
// the left arrow or 42 for the fuel prediction handover, names the page that takes over.
constexpr int32_t kInit2PageTestId = 17;
constexpr int32_t kInit2PageTestSecId = 79;
constexpr double kKnot = CMcduBasePage::kKnotsToMs;

// Each test gets a new page that is initialised but has not yet run a cycle, so the first Cycle or
// Press in a test also meets the page's first-cycle reset. Keys 1 to 6 are the left line keys, 7
// to 12 the right ones, and 15 is the left arrow.
class Init2PageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        BuildSamplePlan();
        // Phase 1 without fuel flow keeps the page on screen. In phases 2, 4 and 7 the first cycle
        // would already hand over to page 42.
        HostIn().FlightPhase = 1;
        InitialiseFull(page);
    }

    // The sample plan as the fuel plan flies it: four prediction waypoints in climb at 200 m/s.
    void PrepareFlownPlan()
    {
        for (int32_t i = 0; i < manager->GetWayPointCount(); ++i) {
            CWayPoint* const point = manager->GetWayPoint(i);
            point->SetPhase(POF_CLIMB);
            point->SetTgtVtas(200.0);
        }
        // The record holds its weights and fuels in kg, while the entry fields of the page hold
        // thousands of kg: 120000.0 here is what a ZFW entry of 120.0 would store.
        record->ZeroFuelWeightKg = 120000.0;
        record->OnGround = 1;
        record->TaxiFuel = 200.0;
        record->RouteReserveFuel = 500.0;
        record->AlternateFuelRecord.Fuel = 1500.0;
        record->FinalFuelRecord.Fuel = 1000.0;
        WeightsEntered(*record) = 1;
    }

    // Reads columns 0 to 22 and leaves out column 23, where the arrow character stands; it would
    // otherwise end up in the compared title.
    std::string Title() { return Trimmed(Screen().Title.Text(0, 23)); }
    std::string Data(int row, int column, int count) { return Screen().Data[row].Text(column, count); }
    std::string Label(int row, int column, int count) { return Screen().Labels[row].Text(column, count); }

    Init2Page page;
};

TEST_F(Init2PageTest, FirstCycleResetsAndDrawsTheFixedPage)
{
    // Zero differs from the 0.2 that the reset puts in the field, so the checks below can tell the
    // two values apart.
    record->TaxiFuel = 0.0;
    EXPECT_EQ(Cycle(page, kInit2PageTestId), kInit2PageTestId);
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateInit);
    // The reset sets the taxi field only: the performance manager's taxi fuel stays.
    EXPECT_EQ(TaxiFuelFieldEntered(*record), 1);
    EXPECT_DOUBLE_EQ(TaxiFuelField(*record), 0.2);
    EXPECT_DOUBLE_EQ(record->TaxiFuel, 0.0);

    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text(0, 23)), "INIT");
    EXPECT_EQ(s.Title.Cells[23].Character, '{');
    EXPECT_EQ(s.Title.ColourAt(23), McduColourCode::White);
    EXPECT_EQ(s.Labels[0].Text(0, 4), "TAXI");
    EXPECT_EQ(s.Labels[2].Text(), "RTE RSV/%               ");
    EXPECT_EQ(s.Labels[5].Text(), "EXTRA TIME     TRIP WIND");
    // The line is drawn from the record's kg value, not from the field: the field already holds
    // 0.2 here, yet 0.0 is shown.
    EXPECT_EQ(s.Data[0].Text(0, 3), "0.0");
    EXPECT_FALSE(s.Data[0].LargeAt(0));
    EXPECT_EQ(s.Data[1].Text(0, 11), "---.-/-----");
    // Without a ZFW: no BLOCK, no planning prompt, no weights.
    EXPECT_EQ(s.Labels[1].Text(19, 5), "     ");
    EXPECT_EQ(s.Data[2].Text(13, 11), "           ");
    EXPECT_EQ(s.Data[3].Text(19, 5), "     ");
    // The A330 layout: CG boxes at 13, ZFW boxes at 18, the slash at 17.
    EXPECT_EQ(s.Data[0].Text(13, 10), "@@.@/@@@.@");
    EXPECT_EQ(s.Data[0].ColourAt(17), McduColourCode::White);

    // The left arrow leads back to INIT A.
    EXPECT_EQ(Cycle(page, kInit2PageTestId, 15), 2);
}

TEST_F(Init2PageTest, HandsOverToFuelPredOnceAirborneOrWithEnginesRunning)
{
    struct Case {
        uint32_t Phase;
        float FuelFlow;
        uint8_t InitEngines;
        int32_t Expected;
    };
    // In phase 1 the fuel flow decides: 200 keeps the page, 250 hands over, and OptInitEngines set
    // to 1 suppresses that handover. The option does not hold the page in phase 2, and phases 2, 4
    // and 7 hand over even with no flow. Phases 0 and 8 keep the page.
    const Case cases[] = {
        {1, 0.0f, 0, kInit2PageTestId},  {1, 200.0f, 0, kInit2PageTestId}, {1, 250.0f, 0, 42}, {1, 250.0f, 1, kInit2PageTestId},
        {2, 0.0f, 1, 42},   {4, 0.0f, 0, 42},    {7, 0.0f, 0, 42},   {8, 0.0f, 0, kInit2PageTestId},
        {0, 0.0f, 0, kInit2PageTestId},
    };
    // One page object runs through the whole table, so a handover must not stick: the case after a
    // 42 may expect the page to stay. All three inputs are set again for each case for the same
    // reason.
    for (const Case& c : cases) {
        HostIn().FlightPhase = c.Phase;
        HostIn().TotalFuelFlow = c.FuelFlow;
        shared->environment.OptInitEngines = c.InitEngines;
        EXPECT_EQ(Cycle(page, kInit2PageTestId), c.Expected) << c.Phase << " " << c.FuelFlow << " " << int{c.InitEngines};
    }
}

TEST_F(Init2PageTest, PoundsShowEveryWeightTimesTheFactor)
{
    shared->environment.OptUnitsKg = 0;
    WeightsEntered(*record) = 1;
    // This field is in thousands of kg, unlike the record values below. 120.0 times 2.2046 gives
    // 264.55, shown as 264.6; the block fuel of 10000 kg becomes 10.0 and then 22.0.
    Zfw(*record) = 120.0;
    record->TaxiFuel = 1000.0;
    record->BlockFuelKg = 10000.0;
    record->TripFuel = 5000.0;
    record->TripTime = 45;
    record->TakeOffWeight = 70000.0;
    record->LandingWeight = 60000.0;
    Cycle(page, kInit2PageTestId);
    EXPECT_DOUBLE_EQ(CMcduBasePage::WeightUnitFactor(), 2.204622622);
    EXPECT_EQ(Data(0, 0, 3), "2.2");
    EXPECT_EQ(Data(1, 18, 5), " 22.0");
    EXPECT_EQ(Data(1, 0, 9), "11.0/0045");
    EXPECT_EQ(Data(3, 19, 5), "154.3");
    EXPECT_EQ(Data(4, 19, 5), "132.3");
    EXPECT_EQ(Data(0, 18, 6), "264.6 ") << "in the five columns of its boxes";

    // Switching the unit changes the drawing alone. Nothing is entered again, and the next cycle
    // shows the same stored kg values without the factor, so 70000 kg goes from 154.3 to 70.0.
    shared->environment.OptUnitsKg = 1;
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Data(0, 0, 3), "1.0");
    EXPECT_EQ(Data(1, 18, 5), " 10.0");
    EXPECT_EQ(Data(1, 0, 8), " 5.0/004");
    EXPECT_EQ(Data(3, 19, 4), "70.0");
    EXPECT_EQ(Screen().Data[3].ColourAt(19), McduColourCode::Green);
    EXPECT_FALSE(Screen().Data[3].LargeAt(19));
}

TEST_F(Init2PageTest, TripTimeAndWeightsTakeTheirForms)
{
    struct Case {
        double TripFuel;
        int32_t Time;
        const char* Shown;
    };
    // The time is printed as four digits with leading zeros, so 5 gives 0005 and 345 gives 0345.
    // The fuel decides whether the line is filled at all: 100 kg is shown as 0.1, while 99 kg or
    // NaN turns both fuel and time into dashes.
    const Case cases[] = {
        {5000.0, 5, " 5.0/0005"},  {5000.0, 45, " 5.0/0045"},  {5000.0, 345, " 5.0/0345"},
        {5000.0, 1234, " 5.0/1234"}, {99.0, 45, "---.-/-----"}, {std::nan(""), 45, "---.-/-----"},
        {100.0, 0, " 0.1/0000"},
    };
    for (const Case& c : cases) {
        record->TripFuel = c.TripFuel;
        record->TripTime = c.Time;
        Cycle(page, kInit2PageTestId);
        // Both sides are trimmed because twelve columns are read and the shown forms differ in
        // length.
        EXPECT_EQ(Trimmed(Data(1, 0, 12)), Trimmed(c.Shown)) << c.Time;
    }
    // The weight lines stay blank without a ZFW, so the flag has to be set before dashes can
    // appear. Zero, negative and NaN weights then count as not computed and are drawn white, where
    // a valid weight is green.
    WeightsEntered(*record) = 1;
    const double weights[] = {0.0, -5.0, std::nan("")};
    for (const double w : weights) {
        record->TakeOffWeight = w;
        record->LandingWeight = w;
        Cycle(page, kInit2PageTestId);
        EXPECT_EQ(Data(3, 19, 4), "--.-") << w;
        EXPECT_EQ(Data(4, 19, 4), "--.-") << w;
        EXPECT_EQ(Screen().Data[4].ColourAt(19), McduColourCode::White);
    }
}

TEST_F(Init2PageTest, TripWindGoesToEveryCruiseLegAsAHeadOrTailComponent)
{
    // Two cruise points between a first point and a descent point show where the wind stops: slots
    // 1 and 2 must take it, slots 0 and 3 must keep zero.
    manager->GetWayPoint(1)->SetPhase(POF_CRUISE);
    manager->GetWayPoint(2)->SetPhase(POF_CRUISE);
    manager->GetWayPoint(3)->SetPhase(POF_DESCENT);
    Cycle(page, kInit2PageTestId);
    // Without a city pair no TRIP WIND field and no entry.
    EXPECT_EQ(Data(5, 19, 5), "     ");
    Press(page, kInit2PageTestId, 12, "H020");
    EXPECT_EQ(TripWindEntered(*record), 0);

    CityPairEntered(*record) = 1;
    Cycle(page, kInit2PageTestId);
    // The small HD000 is the form before an entry. It turns large once the crew has entered a
    // wind.
    EXPECT_EQ(Data(5, 19, 5), "HD000");
    EXPECT_FALSE(Screen().Data[5].LargeAt(19));
    Press(page, kInit2PageTestId, 12, "H020");
    EXPECT_EQ(TripWindEntered(*record), 1);
    // The stored trip wind is signed in m/s, with headwind negative: H020 becomes -20 kt, about
    // -10.3 m/s.
    EXPECT_NEAR(TripWind(*record), -20.0 * kKnot, 1e-9);
    EXPECT_EQ(Data(5, 19, 5), "HD020");
    EXPECT_TRUE(Screen().Data[5].LargeAt(19));
    for (int32_t slot = 1; slot <= 2; ++slot) {
        const CWayPoint* point = manager->GetWayPoint(slot);
        EXPECT_NEAR(point->GetWindSpd(), 20.0 * kKnot, 1e-9) << slot;
        // Waypoints hold a positive speed and carry the sign in the direction, which is the one
        // the wind blows towards. On a course of 90 a headwind is 90 - 180 = -90, normalised to
        // 270; a tailwind has the course itself.
        EXPECT_NEAR(point->GetWindDir(), Normalise360(point->GetCourse() - 180.0), 1e-9) << slot;
    }
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(3)->GetWindSpd(), 0.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(0)->GetWindSpd(), 0.0);

    Press(page, kInit2PageTestId, 12, "T015");
    EXPECT_EQ(Data(5, 19, 5), "TL015");
    EXPECT_NEAR(manager->GetWayPoint(1)->GetWindSpd(), 15.0 * kKnot, 1e-9);
    EXPECT_NEAR(manager->GetWayPoint(1)->GetWindDir(), manager->GetWayPoint(1)->GetCourse(), 1e-9);

    // An entered wind list wins: the entry is taken, the waypoints keep their winds.
    CruiseWindListEntered(*record) = 1;
    Press(page, kInit2PageTestId, 12, "H040");
    EXPECT_EQ(Data(5, 19, 5), "HD040");
    EXPECT_NEAR(manager->GetWayPoint(1)->GetWindSpd(), 15.0 * kKnot, 1e-9);
}

TEST_F(Init2PageTest, TripWindSkipsAnEmptySlotAndShowsAnyStoredValueSafely)
{
    manager->GetWayPoint(2)->SetPhase(POF_CRUISE);
    // The pointer is kept because the emptied slot no longer refers to the waypoint, and it must
    // go back into the slot before the test ends. The cruise point behind the gap shows that the
    // loop passes over a null slot instead of stopping there.
    CWayPoint* const taken = manager->GetWayPoint(1);
    manager->SetSlot(1, nullptr);
    CityPairEntered(*record) = 1;
    Press(page, kInit2PageTestId, 12, "T010");
    EXPECT_NEAR(manager->GetWayPoint(2)->GetWindSpd(), 10.0 * kKnot, 1e-9);
    manager->SetSlot(1, taken);  // the route manager owns its waypoints again

    // Snapshot values: NaN reads as 0 kt, huge values saturate (and are too wide to show).
    TripWind(*record) = std::nan("");
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Data(5, 19, 5), "TL000");
    TripWind(*record) = -1e300;
    Cycle(page, kInit2PageTestId);
    // 0.3 m/s is about 0.58 kt. The fraction is dropped before the sign picks the letters, so the
    // result is zero and reads TL000, not HD001.
    TripWind(*record) = -0.3;  // less than a knot of headwind
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Data(5, 19, 5), "TL000");
}

TEST_F(Init2PageTest, EmptyBlockShowsBoxesOrBracketsOnTheSecPage)
{
    WeightsEntered(*record) = 1;
    // The amount decides whether BLOCK counts as empty, not an entered flag: 10000 kg is drawn as
    // a number in the pounds test without that flag, whereas 500 kg still leaves the boxes.
    record->BlockFuelKg = 500.0;
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Label(1, 19, 5), "BLOCK");
    EXPECT_EQ(Data(1, 18, 5), "@@@.@");
    EXPECT_EQ(Screen().Data[1].ColourAt(18), McduColourCode::Amber);
    // BLOCK is taken from the performance manager's kg value every cycle.
    EXPECT_DOUBLE_EQ(BlockFuel(*record), 0.5);

    Init2Page sec;
    // The same class serves the secondary page when initialised with true. It then has its own
    // title, shows cyan brackets in place of amber boxes for an empty BLOCK, and its left arrow
    // leads to 76 instead of 2.
    InitialiseFull(sec, true);
    Cycle(sec, kInit2PageTestSecId);
    EXPECT_EQ(Title(), "SEC INIT");
    EXPECT_EQ(Data(1, 18, 5), "[   ]");
    EXPECT_EQ(Screen().Data[1].ColourAt(18), McduColourCode::Cyan);
    EXPECT_EQ(Cycle(sec, kInit2PageTestSecId, 15), 76);
}

TEST_F(Init2PageTest, BlockIsRefusedBeforeAZfwAndTakenAfter)
{
    Cycle(page, kInit2PageTestId);
    Press(page, kInit2PageTestId, 8, "20.0");
    EXPECT_EQ(BlockFuelEntered(*record), 0);
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateInit);

    // In this layout the part after the slash is the ZFW, so the entry leaves the CG alone. It
    // unlocks BLOCK, and the same text that was ignored above is now stored as 20.0 * 1000 = 20000
    // kg and moves the page to the fuel prediction state.
    Press(page, kInit2PageTestId, 7, "/150.0");
    ASSERT_EQ(WeightsEntered(*record), 1);
    Press(page, kInit2PageTestId, 8, "20.0");
    EXPECT_EQ(BlockFuelEntered(*record), 1);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 20000.0);
    EXPECT_TRUE(performance->IsWeightChanged());
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateFuelPrediction);
    EXPECT_EQ(Title(), "INIT FUEL PREDICTION");
    EXPECT_EQ(Data(1, 18, 5), " 20.0");
    EXPECT_TRUE(Screen().Data[1].LargeAt(18));
    // A refused entry changes nothing.
    Press(page, kInit2PageTestId, 8, "ABC");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 20000.0);
}

TEST_F(Init2PageTest, FuelEntriesReachThePerformanceManager)
{
    Cycle(page, kInit2PageTestId);
    Press(page, kInit2PageTestId, 1, "0.5");
    EXPECT_DOUBLE_EQ(record->TaxiFuel, 500.0);
    EXPECT_EQ(Data(0, 0, 3), "0.5");
    EXPECT_TRUE(Screen().Data[0].LargeAt(0));

    // A percentage entry is worked out from the trip fuel, so that has to be in place first: 5 %
    // of 10000 kg gives 500 kg. The plain 1.2 that follows is a weight and switches the percent
    // flag off again.
    record->TripFuel = 10000.0;
    Press(page, kInit2PageTestId, 3, "/5");
    EXPECT_EQ(record->RouteReserveAsPercent, 1);
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 500.0);
    Press(page, kInit2PageTestId, 3, "1.2");
    EXPECT_EQ(record->RouteReserveAsPercent, 0);

    SafeCopy(record->AlternateIdent, "LFPO", sizeof(record->AlternateIdent));
    Press(page, kInit2PageTestId, 4, "3.0");
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 3000.0);
    Press(page, kInit2PageTestId, 4, "CLR");
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);

    Press(page, kInit2PageTestId, 5, "2.0");
    EXPECT_EQ(record->FinalFuelRecord.FuelLarge, 1);
    EXPECT_DOUBLE_EQ(record->FinalFuelRecord.Fuel, 2000.0);
    Press(page, kInit2PageTestId, 5, "/30");
    EXPECT_EQ(record->FinalFuelRecord.TimeLarge, 1);

    // Keys without an entry leave the page and the records alone.
    const double taxi = record->TaxiFuel;
    // The page must stay on screen for these keys and must not take the text as a fuel entry.
    for (const int32_t key : {2, 6, 10, 11, 13, 14, 16}) {
        EXPECT_EQ(Press(page, kInit2PageTestId, key, "1.0"), kInit2PageTestId) << key;
    }
    EXPECT_DOUBLE_EQ(record->TaxiFuel, taxi);
}

TEST_F(Init2PageTest, FailedStateTakesThePageBackWithoutANewRequest)
{
    WeightsEntered(*record) = 1;
    // FuelPlanningState runs from 0 for idle through 1 for requested and 2 for planning to 3 for a
    // proposal or 4 for a failed plan.
    record->FuelPlanningState = 4;
    Cycle(page, kInit2PageTestId);
    ASSERT_TRUE(page.IsFuelPlanningAvailable());
    Press(page, kInit2PageTestId, 9);
    // The page was not in its planning state when the key was pressed, so it only changes its own
    // state and leaves the 4 standing. After a request made by the page itself, the same key sets
    // the state back to 0.
    EXPECT_EQ(record->FuelPlanningState, 4u);
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateFuelPrediction);
    EXPECT_EQ(Title(), "INIT FUEL PREDICTION");
}

TEST_F(Init2PageTest, PlanningStatesShowDashesThenTheSmallProposal)
{
    WeightsEntered(*record) = 1;
    record->FuelPlanningState = 2;
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Data(1, 18, 5), "---.-");
    EXPECT_TRUE(Screen().Data[1].LargeAt(18));
    EXPECT_EQ(Data(2, 13, 11), "  PLANNING}");
    EXPECT_EQ(Screen().Data[2].ColourAt(15), McduColourCode::Amber);

    record->FuelPlanningState = 3;
    // 23456 kg is 23.456 thousand and rounds to 23.5. Small characters mark it as a proposal that
    // still needs confirming, and the colour is read at column 19 because column 18 is blank.
    record->PlannedBlockFuel = 23456.0;
    Cycle(page, kInit2PageTestId);
    EXPECT_EQ(Data(1, 18, 5), " 23.5");
    EXPECT_FALSE(Screen().Data[1].LargeAt(18));
    EXPECT_EQ(Screen().Data[1].ColourAt(19), McduColourCode::Cyan);
    EXPECT_EQ(Label(2, 16, 7), "  BLOCK");
    EXPECT_EQ(Data(2, 14, 10), "  CONFIRM*");
    EXPECT_EQ(Screen().Data[2].ColourAt(16), McduColourCode::Amber);

    // A discontinuity in the plan takes the planning keys away.
    Append("DISC", DISC_WAYPOINT);
    Cycle(page, kInit2PageTestId);
    EXPECT_FALSE(page.IsFuelPlanningAvailable());
    Press(page, kInit2PageTestId, 9);
    // Without the discontinuity this press would have confirmed the proposal and set the state to
    // 0.
    EXPECT_EQ(record->FuelPlanningState, 3u);
}

TEST_F(Init2PageTest, PlanningExchangeWithThePerformanceManager)
{
    PrepareFlownPlan();
    Cycle(page, kInit2PageTestId);
    Press(page, kInit2PageTestId, 9);
    EXPECT_EQ(record->FuelPlanningState, 1u);
    EXPECT_EQ(Title(), "INIT FUEL PLANING");
    EXPECT_EQ(Screen().Data[2].ColourAt(15), McduColourCode::Green);
    // A second press while the request waits changes nothing.
    Press(page, kInit2PageTestId, 9);
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateFuelPlanning);

    // The two sides take turns, the manager advancing the plan and the page drawing the new state.
    // The limit of 100 ends the test with a failed assertion if no proposal comes.
    for (int32_t cycle = 0; cycle < 100 && record->FuelPlanningState != 3u; ++cycle) {
        performance->PlanFuel();
        Cycle(page, kInit2PageTestId);
    }
    ASSERT_EQ(record->FuelPlanningState, 3u);
    const double proposal = record->PlannedBlockFuel;
    ASSERT_GT(proposal, 1000.0);
    char shown[8];
    // Five characters with one decimal match columns 18 to 22, so the expected text keeps the
    // leading blank of a value below 100.
    std::snprintf(shown, sizeof(shown), "%5.1f", proposal / 1000.0);
    EXPECT_EQ(Data(1, 18, 5), shown);
    EXPECT_FALSE(Screen().Data[1].LargeAt(18));
    EXPECT_EQ(Data(2, 14, 10), "  CONFIRM*");

    // Clearing the block fuel first proves that the confirming press copies the proposal into it.
    record->BlockFuelKg = 0.0;
    Press(page, kInit2PageTestId, 9);
    EXPECT_EQ(record->FuelPlanningState, 0u);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, proposal);
    EXPECT_EQ(BlockFuelEntered(*record), 1);
    EXPECT_EQ(Title(), "INIT FUEL PREDICTION");
    EXPECT_EQ(Data(1, 18, 5), shown);
    EXPECT_TRUE(Screen().Data[1].LargeAt(18));
}

TEST_F(Init2PageTest, AFailedPlanReturnsToFuelPrediction)
{
    PrepareFlownPlan();
    // A temporary hold in the plan is what makes the planning fail and end in state 4.
    manager->GetWayPoint(2)->SetType(TEMP_HOLD_WAYPOINT);
    Cycle(page, kInit2PageTestId);
    Press(page, kInit2PageTestId, 9);
    for (int32_t cycle = 0; cycle < 20 && record->FuelPlanningState != 4u; ++cycle) {
        performance->PlanFuel();
        Cycle(page, kInit2PageTestId);
    }
    ASSERT_EQ(record->FuelPlanningState, 4u);
    // This press acknowledges the failure: the request returns to idle, and BLOCK shows its boxes
    // again because no proposal was stored.
    Press(page, kInit2PageTestId, 9);
    EXPECT_EQ(record->FuelPlanningState, 0u);
    EXPECT_EQ(Title(), "INIT FUEL PREDICTION");
    EXPECT_EQ(Data(1, 18, 5), "@@@.@");

    // A request that has gone (the state back at idle) also ends the planning title.
    Press(page, kInit2PageTestId, 9);
    ASSERT_EQ(page.GetPageState(), Init2Page::kStateFuelPlanning);
    record->FuelPlanningState = 0;
    Press(page, kInit2PageTestId, 9);
    EXPECT_EQ(page.GetPageState(), Init2Page::kStateFuelPrediction);
    EXPECT_EQ(record->FuelPlanningState, 0u);
}

// ---- ZFW and CG in both layouts ----

struct ZfwCase {
    // From 10 upwards the A320 family layout is used, with the ZFW before the CG; 7 gives the A330
    // layout with the CG first. A number without a slash goes to the first field, one after a
    // leading slash to the second.
    int32_t Type;
    const char* Text;
    bool Zfw;             // a ZFW is stored
    bool Cg;              // a CG is stored
    const char* Shown;    // data line 1 from column 13
};

class Init2PageZfwTest : public Init2PageTest, public ::testing::WithParamInterface<ZfwCase> {};

TEST_P(Init2PageZfwTest, EntersZfwAndCgByLayout)
{
    const ZfwCase& c = GetParam();
    shared->environment.OptAircraft = c.Type;
    if (c.Type >= 10) {
        CMcduBasePage::SetA320FamilyLimits();
    }
    Cycle(page, kInit2PageTestId);
    // Weights settled and the change flag taken, so that only this entry can raise it again.
    for (int32_t pass = 0; pass < 3; ++pass) {
        performance->ComputeWeights();
    }
    // Takes the change flag that the passes above may have left raised. The assertion below stops
    // the test if it is still up, since the later check would then prove nothing.
    performance->RefreshWeightsFromFob();
    ASSERT_FALSE(performance->IsWeightChanged());
    Press(page, kInit2PageTestId, 7, c.Text);
    EXPECT_EQ(WeightsEntered(*record), c.Zfw ? 1 : 0);
    EXPECT_EQ(CgEntered(*record), c.Cg ? 1 : 0);
    // Only a weight counts as a weight change.
    EXPECT_EQ(performance->IsWeightChanged(), c.Zfw);
    if (c.Zfw) {
        EXPECT_DOUBLE_EQ(record->ZeroFuelWeightKg, Zfw(*record) * 1000.0);
    }
    if (c.Cg) {
        EXPECT_DOUBLE_EQ(ZfwCg(*record), 25.0);
    }
    // Eleven columns from 13 cover the whole field, so the slash position is checked too: column
    // 19 in the A320 family layout, column 17 in the A330 one.
    EXPECT_EQ(Data(0, 13, 11), c.Shown);
    if (c.Type >= 10) {
        EXPECT_EQ(Label(0, 15, 9), "ZFW/ZFWCG");
    } else {
        EXPECT_EQ(Label(0, 15, 9), "ZFWCG/ZFW");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Init2PageZfwTest,
    ::testing::Values(ZfwCase{10, "/25.0", false, true, " @@@.@/25.0"}, ZfwCase{10, "60.0", true, false, "  60.0/@@.@"},
                      ZfwCase{10, "60.0/25.0", true, true, "  60.0/25.0"},
                      ZfwCase{7, "/150.0", true, false, "@@.@/150.0 "}, ZfwCase{7, "25.0", false, true, "25.0/@@@.@ "},
                      ZfwCase{7, "25.0/150.0", true, true, "25.0/150.0 "}));

} // namespace
