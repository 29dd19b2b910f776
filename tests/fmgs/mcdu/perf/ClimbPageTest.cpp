/*
 * Runs the climb page and its secondary copy cycle by cycle, without a manager in between. Cycle
 * and Press return the id of the page to show next: the page's own id when it stays, another one
 * when a key or the flight phase leads away. The previous page id, the key held in the last cycle
 * and a pending confirmation carry over from call to call, so the order of the calls within a test
 * matters.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kId = 19;
constexpr int32_t kSecId = 91;
constexpr double kClimbPageTestFt = CMcduBasePage::kFeetToMetres;

class ClimbPageTest : public PerfPageKit {
protected:
    void SetUp() override
    {
        PerfPageKit::SetUp();
        SetPhase(1);
        record->HostInputs.CruiseFlNumber = 350;
        // This ceiling is what a PRED TO entry is held to; it lies above the cruise level so that
        // both cases can be reached.
        record->ClimbPredToLimit = 39000.0 * kClimbPageTestFt;
        record->OriginElevation = 100.0;
        // 36000 seconds is 10:00, the time of day to which predicted durations are added.
        record->HostInputs.CurrentTime = 36000;
        performance->SetZfw(150.0);
        performance->SetFuelOnBoard(40.0);
        // 26 is the id of neither climb page, so the first cycle of a test counts as entering the
        // page.
        CMcduBasePage::SetPreviousPageId(26);
    }
};

TEST_F(ClimbPageTest, FirstVisitTakesTheCruiseLevelAndPredToIsLimited)
{
    // The entry copies the cruise level into PRED TO: 350 becomes 35000 ft, stored in metres.
    Cycle(climb, kId);
    EXPECT_EQ(Data(1, 19, 5), "FL350");
    EXPECT_NEAR(record->ClimbPredToAltitude, 35000.0 * kClimbPageTestFt, 1e-6);
    // A level above the ceiling is not refused but lowered to it, so FL410 ends up as FL390.
    Press(climb, kId, 8, "FL410");
    EXPECT_DOUBLE_EQ(record->ClimbPredToAltitude, record->ClimbPredToLimit);
    EXPECT_EQ(Data(1, 19, 5), "FL390");
    Press(secClimb, kSecId, 8, "FL200");  // the secondary plan has no PRED TO
    EXPECT_DOUBLE_EQ(record->ClimbPredToAltitude, record->ClimbPredToLimit);
}

TEST_F(ClimbPageTest, HeldKeyActsOnTheFirstCycleOnly)
{
    Cycle(climb, kId, 2, "55");
    EXPECT_EQ(CostIndex(*record), 55);
    // The key has not been released since the 55, so the new text is ignored however many cycles
    // it is held.
    Cycle(climb, kId, 2, "66");
    Cycle(climb, kId, 2, "66");
    EXPECT_EQ(CostIndex(*record), 55);
    // After cycles without a key, the same key counts as a new press.
    Cycle(climb, kId);
    Cycle(climb, kId);
    Cycle(climb, kId, 2, "66");
    EXPECT_EQ(CostIndex(*record), 66);
    Cycle(climb, kId);  // the screen is drawn before the keys of a cycle
    EXPECT_EQ(Data(1, 0, 3), " 66");
    // The reset sets the index to 0 but leaves its flag at 1, so it still counts as entered.
    climb.ResetPage();
    EXPECT_EQ(CostIndex(*record), 0);
    EXPECT_EQ(CostIndexEntered(*record), 1);
}

TEST_F(ClimbPageTest, PreselectionKeysOnlyBeforeTheClimb)
{
    Press(climb, kId, 4, "250");
    EXPECT_EQ(record->ClimbPreselEntered, 1);
    EXPECT_EQ(record->ClimbPresel, 250);
    EXPECT_EQ(Data(3, 0, 3), "250");
    // In phase 3 neither the clearing key 3 nor the entry key 4 touches the preselection, and the
    // line carries the selected speed instead.
    SetPhase(3);
    Press(climb, kId, 3);
    Press(climb, kId, 4, "300");
    EXPECT_EQ(record->ClimbPreselEntered, 1);
    EXPECT_EQ(record->ClimbPresel, 250);
    EXPECT_EQ(Label(3, 1, 8), "SELECTED");
    SetPhase(1);
    Press(climb, kId, 3);
    EXPECT_EQ(record->ClimbPreselEntered, 0);
}

TEST_F(ClimbPageTest, DerateOnlyForTheFirstThreeEngines)
{
    shared->environment.OptEngine = 0;
    Cycle(climb, kId);
    EXPECT_EQ(Data(4, 19, 4), "[ ]*");
    Press(climb, kId, 11, "D1");
    EXPECT_EQ(record->DerateD1, 1);
    EXPECT_EQ(Data(4, 20, 2), "D1");
    EXPECT_EQ(Label(4, 17, 6), "DERATE");
    shared->environment.OptEngine = 3;
    // The page does not blank the derate field when it has no derate to offer, so the old label
    // has to be cleared before its absence can be checked.
    ClearScreen();
    Press(climb, kId, 11, "D2");
    // The new D2 is not taken, and the D1 entered under option 0 is dropped as well.
    EXPECT_EQ(record->DerateD1, 0);
    EXPECT_EQ(record->DerateD2, 0);
    EXPECT_EQ(Label(4, 17, 6), "      ");
}

TEST_F(ClimbPageTest, PhaseChangeAndPhaseKeys)
{
    SetPhase(4);
    ClearScreen();
    // Past the climb, the page hands over before it draws anything. The secondary copy leads to 20
    // too, not to its own cruise page 92.
    EXPECT_EQ(Cycle(climb, kId), 20);
    EXPECT_EQ(Cycle(secClimb, kSecId), 20);
    EXPECT_TRUE(ScreenIsEmpty());

    SetPhase(1);
    EXPECT_EQ(Press(climb, kId, 6), 18);
    EXPECT_EQ(Press(secClimb, kSecId, 6), 90);
    EXPECT_EQ(Press(climb, kId, 12), 20);
    EXPECT_EQ(Press(secClimb, kSecId, 12), 92);
}

TEST_F(ClimbPageTest, ApproachPhaseNeedsTwoPressesAndLeavingClearsTheConfirmation)
{
    SetPhase(3);
    Cycle(climb, kId);
    EXPECT_EQ(Data(5), "{APPR PHASE       PHASE>");
    // The first press only arms the confirmation: the page stays and no request is made yet.
    EXPECT_EQ(Press(climb, kId, 6), kId);
    EXPECT_EQ(climb.ConfirmApproachPhase, 1);
    EXPECT_EQ(Data(5, 0, 19), "*CONFIRM APPR PHASE");
    EXPECT_EQ(Press(climb, kId, 12), 20);  // the key table still leads on
    EXPECT_EQ(record->ApproachPhaseRequest, 0);

    // Pretending to come from another page makes the next cycle a fresh entry, which drops the
    // pending confirmation, so two more presses are needed.
    CMcduBasePage::SetPreviousPageId(26);
    Cycle(climb, kId);
    EXPECT_EQ(climb.ConfirmApproachPhase, 0);
    Press(climb, kId, 6);
    EXPECT_EQ(Press(climb, kId, 6), 22);
    EXPECT_EQ(record->ApproachPhaseRequest, 1);

    // On the secondary copy every cycle is a fresh entry: the second press never completes.
    record->ApproachPhaseRequest = 0;
    Press(secClimb, kSecId, 6);
    EXPECT_EQ(Press(secClimb, kSecId, 6), kSecId);
    EXPECT_EQ(record->ApproachPhaseRequest, 0);
}

TEST_F(ClimbPageTest, EachPredictionIsRefreshedEveryThirdCycle)
{
    SetPhase(3);
    record->HostInputs.AircraftAltitude = 2000.0F;
    record->HostInputs.SpeedManaged = 1;
    record->ManagedClimbSpeed = 280.0 * CMcduBasePage::kKnotsToMs;
    record->ManagedClimbMach = 0.78;
    record->ClimbExpeditePrediction.Speed = 250.0 * CMcduBasePage::kKnotsToMs;
    int managed[6]{};
    int expedite[6]{};
    for (int cycle = 0; cycle < 6; ++cycle) {
        // The mark -1 is put back before each cycle. A slot that no longer holds it was written in
        // that cycle, even if only with zeros.
        record->ClimbManagedPrediction.Time = -1;
        record->ClimbExpeditePrediction.Time = -1;
        Cycle(climb, kId);
        managed[cycle] = record->ClimbManagedPrediction.Time != -1 ? 1 : 0;
        expedite[cycle] = record->ClimbExpeditePrediction.Time != -1 ? 1 : 0;
    }
    // The two slots take their turns in different cycles, expedite one cycle before managed, which
    // spreads the computing load.
    EXPECT_EQ(std::vector<int>(managed, managed + 6), (std::vector<int>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(std::vector<int>(expedite, expedite + 6), (std::vector<int>{0, 1, 0, 0, 1, 0}));

    double distance = 0.0;
    int32_t seconds = 0;
    ASSERT_TRUE(performance->PredictClimbToAltitude(35000.0 * kClimbPageTestFt, 280.0, distance, seconds));
    EXPECT_NEAR(record->ClimbManagedPrediction.Distance, distance, 1e-6);
    EXPECT_EQ(record->ClimbManagedPrediction.Time, seconds + 36000);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Labels[1].Text(11, 7), "PRED TO");
    EXPECT_EQ(s.Data[2].Text(11, 4), climb.FormatHoursMinutes(seconds + 36000));
    EXPECT_EQ(s.Data[2].Text(0, 7), "279/.78");  // 280 kt in m/s and back, truncated
}

TEST_F(ClimbPageTest, MachPreselectionGivesNoSelectedPrediction)
{
    SetPhase(2);  // the take-off phase predicts from the aircraft with its present weight
    record->HostInputs.AircraftAltitude = 100.0F;
    record->HostInputs.SpeedManaged = 0;
    // A Mach is stored in thousandths, so .78 becomes 780. It gives no speed in knots, and a slot
    // without a speed is zeroed and not drawn.
    Press(climb, kId, 4, ".78");
    EXPECT_EQ(record->ClimbPresel, 780);
    // Three cycles are one full round of the refresh, so the selected slot has had its turn
    // whatever the starting point.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Cycle(climb, kId);
    }
    EXPECT_EQ(record->ClimbSelectedPrediction.Speed, 0.0);
    EXPECT_EQ(record->ClimbSelectedPrediction.Time, 0);
    EXPECT_EQ(Data(3, 0, 4), ".78 ");
    EXPECT_EQ(Data(3, 11, 13), std::string(13, ' '));

    Press(climb, kId, 4, "250");
    for (int cycle = 0; cycle < 3; ++cycle) {
        Cycle(climb, kId);
    }
    EXPECT_NEAR(record->ClimbSelectedPrediction.Speed, 250.0 * CMcduBasePage::kKnotsToMs, 1e-9);
    // More than 36000 means that a duration was added to the current time.
    EXPECT_GT(record->ClimbSelectedPrediction.Time, 36000);
    EXPECT_NE(Data(3, 11, 4), "    ");
}

} // namespace
