// The frame cycle: MCDU power debounce and run-on, re-initialisation on power loss and at the end
// of flight, the freeze byte, the phase watch, the schedule and the computer's own output jobs.
#include "StartedDualFmcKit.h"

#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstring>
#include <string>

namespace {
// Runs the frame cycle of a dual flight-management computer by writing the shared host, control
// and cockpit blocks, stepping frames of 0.25 s and reading the records, outputs and log
// afterwards. Power, flight phase and the freeze byte decide what a frame does, and the schedule
// step decides which of the computer's own jobs runs in it. Re-initialisation is counted through
// its log line, held in this constant, so changing that text breaks several tests. Tests that need
// the powered model call PowerUp first and start LogCapture after it, while tests of a single job
// call that job directly without frames.
constexpr const char* kReInitialised = "CDualFmc::ReInitialiseFmc->Re-Initialised the MCDU/FMC";

class DualFmcCycleTest : public StartedDualFmcKit {};

// The debounce limit is exclusive: two frames give 2 x 0.25 = 0.5 s and leave the side off, and
// the third reaches 0.75 s and switches it on. Side 0 gets no power and must stay unavailable.
TEST_F(DualFmcCycleTest, ASideIsPoweredOnlyAfterMoreThanHalfASecond)
{
    In().McduPower[1] = 1;
    Frames(2);  // exactly 0.5 s
    EXPECT_EQ(fmc->GetActRecord().FmgcAvailable[1], 0);
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().FmgcAvailable[1], 1);
    EXPECT_EQ(fmc->GetActRecord().FmgcAvailable[0], 0);
    // The first powered frame after construction runs step 1.
    EXPECT_EQ(fmc->GetScheduleStep(), 1);
    // Switching off has no debounce: one frame without power is enough to drop the side.
    In().McduPower[1] = 0;
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().FmgcAvailable[1], 0);
}

TEST_F(DualFmcCycleTest, UnpoweredFromTheStartReInitialisesOnceOnFrameOne)
{
    // The kit's own computer is destroyed before the capture starts, so the log holds only what
    // the newly made one writes.
    fmc.reset();
    LogCapture log;
    Make();
    // Eleven unpowered frames must log one re-initialisation, not one per frame, and must leave
    // the schedule at step 0.
    Frames(11);
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, "CDualFmc::DoUnPoweredModel->MCDU Powerwed Off"), 1);
    EXPECT_EQ(Count(text, kReInitialised), 1);
    EXPECT_EQ(fmc->GetScheduleStep(), 0);
}

// The run-on is measured in frames: 79 x 0.25 = 19.75 s is still inside it, and the 80th frame
// reaches 20 s. That frame no longer advances the schedule, which is why the step read after frame
// 79 must still stand.
TEST_F(DualFmcCycleTest, PowerLossKeepsThePoweredModelForTwentySeconds)
{
    PowerUp();
    LogCapture log;
    Power(false);
    Frames(79);  // 19.75 s: still the powered model, whose schedule moves
    const int32_t step = fmc->GetScheduleStep();
    Frames(1);   // 20 s: the run-on ends
    EXPECT_EQ(fmc->GetScheduleStep(), step);
    // These further unpowered frames would expose a re-initialisation that repeats. The power-up
    // after them adds the single "On" line, which must follow the "Off" line.
    Frames(20);
    PowerUp();
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, kReInitialised), 1);
    EXPECT_EQ(Count(text, "CDualFmc::DoUnPoweredModel->MCDU Powerwed Off"), 1);
    EXPECT_EQ(Count(text, "CDualFmc::DoPoweredModel->MCDU Powerwed On"), 1);
    EXPECT_LT(text.find("Powerwed Off"), text.find("Powerwed On"));
}

// Thirty frames in phase 8 count as one event. The two frames in phase 1 end it and arm the next,
// so two visits to phase 8 give two re-initialisations.
TEST_F(DualFmcCycleTest, DoneReInitialisesOncePerDonePhase)
{
    PowerUp();
    LogCapture log;
    shared->aircraftState.FmgsFlightPhase = 8;
    Frames(30);
    shared->aircraftState.FmgsFlightPhase = 1;
    Frames(2);
    shared->aircraftState.FmgsFlightPhase = 8;
    Frames(30);
    EXPECT_EQ(Count(log.Text(), kReInitialised), 2);
}

TEST_F(DualFmcCycleTest, DoneWritesTheEndOfFlightReportOfTheFlightBeforeTheReset)
{
    PowerUp();
    RoutePageInterface& act = fmc->GetActRecord();
    // The flight number marks this flight. Finding it in the report while the field itself reads
    // not entered shows that the report was written before the reset emptied the record.
    act.FlightNumberField.Entered = 1;
    HeapSimRecord::SetText(act.FlightNumberField.Text, "QX123");
    shared->aircraftState.FmgsFlightPhase = FmgsPhase::Done;
    Frames(30);
    const std::string first = LogFolderFile("EndFltReport.txt");
    // rfind with start position 0 can match only at the beginning, so this checks that the file
    // starts with the report header.
    EXPECT_EQ(first.rfind("Report No. 1\nFM FLIGHT REPORT\n", 0), 0U) << first;
    EXPECT_NE(first.find("QX123"), std::string::npos) << first;
    EXPECT_EQ(act.FlightNumberField.Entered, 0);
    // A power loss while DONE lasts re-initialises the computer again but writes no second report.
    Power(false);
    // 90 x 0.25 = 22.5 s outlasts the 20 s run-on, so the power loss really leads to a
    // re-initialisation before power returns.
    Frames(90);
    Power(true);
    Frames(3);
    EXPECT_EQ(LogFolderFile("EndFltReport.txt"), first);
    // The next flight's DONE writes the next report, of that flight.
    shared->aircraftState.FmgsFlightPhase = FmgsPhase::Preflight;
    Frames(2);
    shared->aircraftState.FmgsFlightPhase = FmgsPhase::Done;
    Frames(30);
    const std::string second = LogFolderFile("EndFltReport.txt");
    // The number counts on across the re-initialisations, and the file now begins with the second
    // report. The old flight number must be missing because the record was reset in between.
    EXPECT_EQ(second.rfind("Report No. 2\nFM FLIGHT REPORT\n", 0), 0U) << second;
    EXPECT_EQ(second.find("QX123"), std::string::npos) << second;
}

// List 2 is filled with one descent wind, and list 3 is where it must reappear. The wind has to
// outlast the reset on entering phase 8, since it is handed back only on the first frame after
// that phase ends.
TEST_F(DualFmcCycleTest, TheDescentWindsComeBackAsHistoryWindsOnLeavingDone)
{
    PowerUp();
    RoutePageInterface& act = fmc->GetActRecord();
    act.WindLists[2][0].WindToDirection = 250.0;
    act.WindLists[2][0].Speed = 20.0;
    act.WindCount[2] = 1;
    shared->aircraftState.FmgsFlightPhase = 8;
    Frames(10);
    EXPECT_EQ(act.WindCount[3], 0);  // the reset cleared the record after the report
    shared->aircraftState.FmgsFlightPhase = 1;
    Frames(1);
    EXPECT_EQ(act.WindCount[3], 1);
    EXPECT_EQ(act.WindLists[3][0].WindToDirection, 250.0);
    EXPECT_EQ(act.WindLists[3][0].Speed, 20.0);
    // Only on leaving DONE: a later frame's clear of the list stays.
    act.WindCount[3] = 0;
    Frames(3);
    EXPECT_EQ(act.WindCount[3], 0);
}

// The altitude is changed just before the freeze, so a frozen frame that still took in host inputs
// would show 1234 in the record. Seven frozen frames move the frame counter by 7 and leave the
// schedule step alone; the first frame after release takes the altitude in.
TEST_F(DualFmcCycleTest, TheFreezeByteLetsOnlyTheFrameCounterMove)
{
    PowerUp();
    const int32_t step = fmc->GetScheduleStep();
    const int32_t frames = fmc->GetFrameCounter();
    In().AircraftAltitude = 1234.0F;
    shared->control.SimFreeze = 1;
    Frames(7);
    EXPECT_EQ(fmc->GetFrameCounter(), frames + 7);
    EXPECT_EQ(fmc->GetScheduleStep(), step);
    EXPECT_EQ(fmc->GetActRecord().HostInputs.AircraftAltitude, 0.0F);
    shared->control.SimFreeze = 0;
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().HostInputs.AircraftAltitude, 1234.0F);
}

// DecelSequenced serves as the visible trace of the reset. It is cleared on the frame in which the
// phase becomes 7; set again while the phase stays 7, it must survive, so the reset hangs on the
// change and not on the phase itself.
TEST_F(DualFmcCycleTest, GoAroundEnteredTwiceResetsTheCruiseLevelOnce)
{
    PowerUp();
    fmc->GetActRecord().DecelSequenced = 1;
    In().FlightPhase = 7;
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().DecelSequenced, 0);
    fmc->GetActRecord().DecelSequenced = 1;
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().DecelSequenced, 1);
}

// Before each frame the outputs get marker values that no job writes. Each check compares "the
// job's result is there" with "this was its step", so it fails both when a job is missed and when
// it runs on another step.
TEST_F(DualFmcCycleTest, EachOwnJobWritesOnlyOnItsStep)
{
    PowerUp();
    // Phase 2 makes the elevation job send the origin's elevation, so its result can be recognised
    // as 25.
    shared->aircraftState.FmgsFlightPhase = 2;
    RoutePageInterface& act = fmc->GetActRecord();
    for (int frame = 0; frame < 12; ++frame) {
        // The database swap's clear of step 4 takes the plan and both records with it.
        act.OriginElevation = 25.0;
        // The plan is refilled only when empty, otherwise the waypoint would be appended again on
        // each pass.
        if (fmc->GetActRoute().GetWayPointCount() == 0) {
            Append(fmc->GetActRoute(), "EGLL", RUNWAY_WAYPOINT);
        }
        // The swap mark is set anew for each frame so that step 4 finds it whenever it comes
        // round, while the other steps must leave the plan in place.
        fmc->GetActRoute().SetDataBaseSwapped();
        HeapSimRecord::SetText(act.AccuracyText, "X");
        shared->cockpit.FmgsAirportElevation = 999.0F;
        shared->cockpit.FmgsPilotEntries = 999;
        shared->cockpit.FmgsIrsAlignRequest = 9;
        Frames(1);
        const int32_t step = fmc->GetScheduleStep();
        EXPECT_EQ(shared->cockpit.FmgsIrsAlignRequest == 0, step == 2) << step;
        EXPECT_EQ(shared->cockpit.FmgsAirportElevation == 25.0F, step == 3) << step;
        EXPECT_EQ(fmc->GetActRoute().GetWayPointCount() == 0, step == 4) << step;
        EXPECT_EQ(shared->cockpit.FmgsPilotEntries == 1U, step == 5) << step;
        const std::string accuracy = act.AccuracyText;
        // Either word will do here, as only the overwriting of the marker "X" matters; the choice
        // between them is tested in NavigationAccuracyByPhase.
        EXPECT_EQ(accuracy == "HIGH" || accuracy == "LOW", step == 5) << step;
    }
}

// The phase comes from the shared aircraft state. Phases 2 and 3 send the origin's 25, phases 4
// and 7 the destination's 119, and 0, 1 and 8 send -1 although both elevations are set.
TEST_F(DualFmcCycleTest, AirportElevationByPhase)
{
    fmc->GetActRecord().OriginElevation = 25.0;
    fmc->GetActRecord().DestinationElevation = 119.0;
    const std::pair<uint32_t, float> cases[] = {{0, -1.0F}, {1, -1.0F}, {8, -1.0F}, {2, 25.0F}, {3, 25.0F},
                                                {4, 119.0F}, {7, 119.0F}};
    for (const auto& [phase, expected] : cases) {
        shared->aircraftState.FmgsFlightPhase = phase;
        fmc->SendAirportElevation();
        EXPECT_EQ(shared->cockpit.FmgsAirportElevation, expected) << phase;
    }
}

// Here the phase is read from the record's host inputs, so the test sets it there and needs no
// frame. In phase 6 the estimate of 0.25 lies within the required 0.3, which gives HIGH.
TEST_F(DualFmcCycleTest, NavigationAccuracyByPhase)
{
    RoutePageInterface& r = fmc->GetActRecord();
    r.HostInputs.FlightPhase = 6;
    fmc->UpdateNavAccuracy();
    EXPECT_DOUBLE_EQ(r.RequiredAccuracy, 0.3);
    EXPECT_DOUBLE_EQ(r.EstimatedAccuracy, 0.25);
    EXPECT_STREQ(r.AccuracyText, "HIGH");
    r.HostInputs.FlightPhase = 1;
    fmc->UpdateNavAccuracy();
    EXPECT_STREQ(r.AccuracyText, "LOW");
    // An entered requirement is kept instead of the phase's own value. With 5.0 allowed, the text
    // in the unchanged phase 1 turns from LOW to HIGH.
    r.RequiredAccuracyEntered = 1;
    r.RequiredAccuracy = 5.0;
    fmc->UpdateNavAccuracy();
    EXPECT_DOUBLE_EQ(r.RequiredAccuracy, 5.0);
    EXPECT_STREQ(r.AccuracyText, "HIGH");
    // Once the entered flag is cleared, the next update replaces the 5.0 with the value of the
    // phase, here 0.0.
    r.RequiredAccuracyEntered = 0;
    r.HostInputs.FlightPhase = 0;
    fmc->UpdateNavAccuracy();
    EXPECT_DOUBLE_EQ(r.RequiredAccuracy, 0.0);
    EXPECT_DOUBLE_EQ(r.EstimatedAccuracy, 2.7);
}

// The flaps value counts only together with its entered flag; without an entry the output is 1,
// not 0.
TEST_F(DualFmcCycleTest, PilotEntryIsTheEnteredFlapsElseOne)
{
    fmc->SendPilotEntry();
    EXPECT_EQ(shared->cockpit.FmgsPilotEntries, 1U);
    fmc->GetActRecord().TakeOffFlaps = 3;
    fmc->GetActRecord().TakeOffFlapsEntered = 1;
    fmc->SendPilotEntry();
    EXPECT_EQ(shared->cockpit.FmgsPilotEntries, 3U);
}

// Marking lights code 3 on both lamps of side 0, whose screen byte is set, and leaves side 1 at 0.
// Taking the marking away must put the codes back to 0 on the next frame.
TEST_F(DualFmcCycleTest, ScreenMarkingAndTheCopyForThePanels)
{
    In().McduScreenByte[0] = 1;
    shared->control.McduScreenMarking = 1;
    Frames(1);
    EXPECT_EQ(shared->cockpit.McduScreen[0].Powered, 1);
    EXPECT_EQ(shared->cockpit.McduScreen[0].LeftLampCode, 3U);
    EXPECT_EQ(shared->cockpit.McduScreen[0].RightLampCode, 3U);
    EXPECT_EQ(shared->cockpit.McduScreen[1].LeftLampCode, 0U);
    shared->control.McduScreenMarking = 0;
    Frames(1);
    EXPECT_EQ(shared->cockpit.McduScreen[0].LeftLampCode, 0U);
    // Unpowered, the screens still reach the panels' copy.
    shared->cockpit.McduScreen[1].Title[0].Character = 'X';
    Frames(1);
    EXPECT_EQ(memcmp(shared->a320Cockpit.McduScreenCopy, shared->cockpit.McduScreen,
                     sizeof(shared->cockpit.McduScreen)), 0);
    EXPECT_EQ(shared->a320Cockpit.McduScreenCopy[1].Title[0].Character, 'X');
}

// The cruise level of 100 is 10000 ft, or 3048 m. At 5.5 m above it the flag is set and at 4.5 m
// it is cleared, which brackets the 5 m margin. UpdateBelowLevelFlag must run before the flag is
// read.
TEST_F(DualFmcCycleTest, AboveSelectedAltitudeEitherSideOfFiveMetres)
{
    In().CruiseFlNumber = 100;  // 3048 m
    In().AircraftAltitude = 3048.0F + 5.5F;
    fmc->UpdateBelowLevelFlag();
    EXPECT_TRUE(fmc->IsAboveSelectedAltitude());
    In().AircraftAltitude = 3048.0F + 4.5F;
    fmc->UpdateBelowLevelFlag();
    EXPECT_FALSE(fmc->IsAboveSelectedAltitude());
}

// A rising request sets the flag of that side in both records. The panel's ClrPressed then takes
// it back in the active record only; the secondary record keeps its 1.
TEST_F(DualFmcCycleTest, ClrEdgesOfTheKeyRecord)
{
    PowerUp();
    LogCapture log;
    McduKeyRecord& keys = shared->cockpit.McduKeys[1];
    fmc->GetActRecord().ClearMessageWanted[1] = 1;
    keys.ClrRequest = 1;
    fmc->SetClearFlags();
    EXPECT_EQ(fmc->GetActRecord().ClrPressed[1], 1);
    EXPECT_EQ(fmc->GetSecRecord().ClrPressed[1], 1);
    EXPECT_EQ(fmc->GetActRecord().ClrPressed[0], 0);
    fmc->SetClearFlags();  // held: no second edge
    keys.ClrPressed = 1;
    fmc->SetClearFlags();
    EXPECT_EQ(fmc->GetActRecord().ClrPressed[1], 0);
    EXPECT_EQ(fmc->GetSecRecord().ClrPressed[1], 1);
    const std::string text = log.Text();
    EXPECT_EQ(Count(text, "CDualFmc::SetClearFlag->Setting McduData->ClearSet to false"), 1);
    // The newline in the search text is needed: without it the "to false" line, which starts with
    // the same words, would be counted too.
    EXPECT_EQ(Count(text, "CDualFmc::SetClearFlag->Setting McduData->ClearSet\n"), 1);
}

TEST_F(DualFmcCycleTest, AClrRequestShowsClrOnItsSideWhileTheClrPromptIsWanted)
{
    PowerUp();
    RoutePageInterface& act = fmc->GetActRecord();
    struct Case {
        int32_t Side;
        uint8_t Wanted;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.Side * 10 + c.Wanted);
        for (int32_t side = 0; side < 2; ++side) {
            act.MessageRecord[side] = FmgsMessageRecord{};
            // The opposite side is always set to want the prompt, so a "CLR" appearing there would
            // show that the sides are mixed up.
            act.ClearMessageWanted[side] = side == c.Side ? c.Wanted : 1;
        }
        McduKeyRecord& keys = shared->cockpit.McduKeys[c.Side];
        keys.ClrRequest = 1;
        fmc->SetClearFlags();
        // Releasing the request lets the next case on the same side produce a new edge.
        keys.ClrRequest = 0;
        fmc->SetClearFlags();
        for (int32_t side = 0; side < 2; ++side) {
            const FmgsMessageRecord& line = act.MessageRecord[side];
            const bool shown = side == c.Side && c.Wanted != 0;
            // The length is bounded by the field, so the check does not rely on a terminating
            // zero.
            EXPECT_EQ(std::string(line.Text, strnlen(line.Text, sizeof(line.Text))), shown ? "CLR" : "") << side;
            EXPECT_EQ(line.NewMessage, shown ? 1 : 0) << side;
            EXPECT_EQ(line.Colour, 0U) << side;
        }
    }
}

// The first call finds no swap mark and must leave the plan alone. Only the call after
// SetDataBaseSwapped clears it, along with both managed speed flags, and logs once.
TEST_F(DualFmcCycleTest, DataBaseSwapClearsTheActivePlanAndTheSpeedFlags)
{
    Append(fmc->GetActRoute(), "EGLL", RUNWAY_WAYPOINT);
    shared->cockpit.FmgsManagedSpeedA = 1;
    shared->cockpit.FmgsManagedSpeedB = 1;
    LogCapture log;
    fmc->CheckDataBaseSwap();
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 1);
    fmc->GetActRoute().SetDataBaseSwapped();
    fmc->CheckDataBaseSwap();
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 0);
    EXPECT_EQ(shared->cockpit.FmgsManagedSpeedA, 0);
    EXPECT_EQ(shared->cockpit.FmgsManagedSpeedB, 0);
    EXPECT_EQ(Count(log.Text(), "CDualFmc::CheckDataBaseSwap->Data base has been swapped"), 1);
}

// With the check mode as the kit leaves it the match reads 1 even for an empty secondary plan.
// Mode 5 makes the comparison real: an empty plan fails.
TEST_F(DualFmcCycleTest, SecondaryToWayPointCheck)
{
    RoutePageInterface& sec = fmc->GetSecRecord();
    fmc->CheckSecondaryToWayPoint();
    EXPECT_EQ(sec.SecToWayPointMatch, 1);
    In().SecCheckMode = 5;
    fmc->CheckSecondaryToWayPoint();
    EXPECT_EQ(sec.SecToWayPointMatch, 0);
    Append(fmc->GetSecRoute(), "EGLL", RUNWAY_WAYPOINT);
    Append(fmc->GetSecRoute(), "DVR", STANDARD_WAYPOINT);
    // The displayed ident is spaced out, yet "D V R" must match the second waypoint "DVR", so
    // blanks do not count in the comparison.
    HeapSimRecord::SetText(shared->cockpit.FmgsToWaypointForNd.NdToIdent, "D V R");
    fmc->CheckSecondaryToWayPoint();
    EXPECT_EQ(sec.SecToWayPointMatch, 1);
    HeapSimRecord::FillText(shared->cockpit.FmgsToWaypointForNd.NdToIdent, 'Q');
    fmc->CheckSecondaryToWayPoint();
    EXPECT_EQ(sec.SecToWayPointMatch, 0);
}

// Both messages are waiting when the frame runs. Only one is handed over, so the one left behind
// reveals the order.
TEST_F(DualFmcCycleTest, TheRouteMessageIsHandedOverFirst)
{
    PowerUp();
    fmc->GetActPerformance().SetMessage("PERF MESSAGE", 1);
    fmc->GetActRoute().PostRouteMessage("ROUTE MESSAGE");
    Frames(1);
    char text[32]{};
    uint32_t colour = 9;
    // The performance message is still pending: the route message went first.
    EXPECT_TRUE(fmc->GetActPerformance().GetMessage(text, sizeof(text), colour));
    EXPECT_STREQ(text, "PERF MESSAGE");
}
} // namespace

namespace {

// CLR on an empty scratch pad as the panel sends it, the "CLR" the computer answers with on any
// page, then a line key sent with "CLR" on the discontinuity of the F-PLN page: the discontinuity
// goes. Without the answer a discontinuity could be cleared only by typing C, L and R.
TEST_F(DualFmcCycleTest, ClrThenALineKeyDeletesADiscontinuity)
{
    PowerUp();
    CRouteManager& route = fmc->GetActRoute();
    Append(route, "EGLL", STANDARD_WAYPOINT);
    Append(route, "DISC", DISC_WAYPOINT);
    Append(route, "OCK", STANDARD_WAYPOINT);
    Append(route, "LFPG", END_WAYPOINT);
    McduKeyRecord& keys = shared->cockpit.McduKeys[0];
    keys.PageKeyCode = McduPageKeyCode::FPlan;
    Frames(1);
    // Returning the key code to 0 and running a frame releases the key, so that the next press is
    // seen as a new one.
    keys.PageKeyCode = 0;
    Frames(1);
    ASSERT_EQ(fmc->GetCurrentPageId(), McduPageId::FlightPlanPage);

    keys.ClrRequest = 1;
    Frames(1);
    keys.ClrRequest = 0;
    const McduScreenBlock& screen = shared->cockpit.McduScreen[0];
    // The answer must be on the screen after the single frame with the request held; no frame has
    // run since the release.
    EXPECT_EQ(std::string(screen.Message, strnlen(screen.Message, sizeof(screen.Message))), "CLR");
    Frames(1);

    std::strcpy(keys.ScratchPad, "CLR");
    keys.KeyCode = McduKeyCode::LskL1 + 1;
    Frames(1);
    keys.KeyCode = 0;
    Frames(1);
    // The whole plan is searched, because the deletion may shift the remaining waypoints to other
    // slots.
    for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
        EXPECT_NE(route.GetWayPoint(slot)->GetType(), DISC_WAYPOINT) << slot;
    }
    EXPECT_EQ(fmc->GetActRecord().ClrPressed[0], 0) << "the CLR is used up";
}

} // namespace
