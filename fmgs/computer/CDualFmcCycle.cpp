// The frame cycle: the host's inputs, the debounced MCDU power, the powered or the unpowered model
// with its six-step schedule, the end-of-flight handling and the screen copy for the panels.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/Filters.h"

#include <algorithm>
#include <cstring>

// Runs the computer frame by frame: DoModel takes in the host's data, debounces the power of the
// two sides and runs either the powered or the unpowered model. The powered model does the
// time-critical guidance on each frame and spreads the heavier performance, route and output work
// over six steps. Power loss and the end of a flight both lead to ReInitialiseFmgs, each guarded
// so that it happens once per event. The methods share FrameTime, the schedule step and the shared
// memory block, so DoModel must set the frame time before calling them.
uint32_t CDualFmc::SharedPhase() const
{
    return Shm->aircraftState.FmgsFlightPhase;
}

void CDualFmc::DoModel(double dt)
{
    // Both are updated ahead of the freeze test, so the frame counter also advances while the
    // simulation is frozen.
    ++FrameCounter;
    FrameTime = dt;
    if (Shm == nullptr || Shm->control.SimFreeze != 0) {
        return;
    }
    CopyHostInputs();
    MarkScreens();
    for (int32_t side = 0; side < 2; ++side) {
        ActRecord.FmgcAvailable[side] = UpdateMcduPower(side) ? 1 : 0;
    }
    // Power on either side is enough to count the computer as powered.
    const bool powered = ActRecord.FmgcAvailable[0] != 0 || ActRecord.FmgcAvailable[1] != 0;
    if (CountDownWhileFalse(powered, kPowerRunOn, PowerOnCountDown, dt)) {
        DoPoweredModel(dt);
    } else {
        DoUnPoweredModel();
    }
    HandleEndOfFlight();
    // Stored after MarkScreens has compared it with the present value; stored earlier, the end of
    // marking would go unnoticed and the lamps would stay at 3.
    LastScreenMarking = Shm->control.McduScreenMarking;
    FmgsDiagnosticPages();
    static_assert(sizeof(Shm->a320Cockpit.McduScreenCopy) == sizeof(Shm->cockpit.McduScreen));
    // Copied after the model and the diagnostic pages have run, so the panels get this frame's
    // screens.
    memcpy(static_cast<void*>(Shm->a320Cockpit.McduScreenCopy), Shm->cockpit.McduScreen,
           sizeof(Shm->cockpit.McduScreen));
    WatchFlightPhase();
    UpdateBelowLevelFlag();
}

// Byte 369 of each screen is the side's screen byte; the lamp words show 3 while the host marks
// the screens and go back to 0 once when the marking ends.
void CDualFmc::MarkScreens()
{
    const uint8_t marking = Shm->control.McduScreenMarking;
    for (int32_t side = 0; side < 2; ++side) {
        McduScreenBlock& screen = Shm->cockpit.McduScreen[side];
        screen.Powered = Shm->cockpit.FmgsIn.McduScreenByte[side];
        if (marking != 0 && screen.Powered != 0) {
            screen.LeftLampCode = screen.RightLampCode = 3;
        } else if (LastScreenMarking != 0) {
            screen.LeftLampCode = screen.RightLampCode = 0;
        }
    }
}

// Power must last longer than the debounce time without a break: a single unpowered frame sets the
// time back to 0.
bool CDualFmc::UpdateMcduPower(int32_t side)
{
    side = std::clamp(side, 0, 1);
    McduPower[side] = Shm->cockpit.FmgsIn.McduPower[side];
    McduPowerTime[side] = McduPower[side] != 0 ? McduPowerTime[side] + FrameTime : 0.0;
    return McduPowerTime[side] > kPowerDebounce;
}

// Once per DONE phase: the end-of-flight actions, then the full re-initialisation; the history
// winds come back when the phase leaves DONE.
void CDualFmc::HandleEndOfFlight()
{
    if (SharedPhase() == FmgsPhase::Done) {
        if (EndOfFlightHandled == 0) {
            if (EndOfFlightReported == 0) {
                // The reports have to be written before the re-initialisation below, which clears
                // the flight plans and records.
                for (CMcduManagement& mcdu : Mcdu) {  // also EndOfFlight
                    mcdu.WritePrintReports();
                }
                EndOfFlightReported = 1;
            }
            ReInitialiseFmgs();
            EndOfFlightHandled = 1;
        }
        return;
    }
    if (EndOfFlightHandled != 0) {
        for (CMcduManagement& mcdu : Mcdu) {  // also RestoreHistoryWinds
            mcdu.StoreHistoryWind();
        }
    }
    EndOfFlightHandled = 0;
    EndOfFlightReported = 0;
}

// The order carries data between the calls: pages are updated first, then the descent speed, then
// the schedule step, and messages are processed after guidance. A message handed over at the end
// is therefore processed on the next powered frame.
void CDualFmc::DoPoweredModel(double dt)
{
    CheckWaypointIndexes();
    ActRecord.ModelTime += dt;
    // Advanced before use, so after step 0 the next powered frame runs step 1, and step 5 wraps to
    // 0.
    ScheduleStep = ScheduleStep + 1 >= kScheduleSteps ? 0 : ScheduleStep + 1;
    PowerLatch.SetState(false);
    if (PowerLatch.IsFallingEdge()) {
        Log.LogLine("CDualFmc::DoPoweredModel->MCDU Powerwed On");
    }
    SetClearFlags();
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.UpdateMcdu();
    }
    UpdateDescentSpeed();
    RunScheduleStep();
    UpdateLateralSteering();
    UpdateRouteForNd(ScheduleStep);
    UpdateAltitudeTargets();
    if (UseAlternateDescentGuidance != 0) {
        VerticalSpeedCommandAlternate();
    } else {
        VerticalSpeedCommand();
    }
    for (CMessages& messages : Messages) {
        messages.DoMessages();
    }
    if (FrameCounter % kBookkeepingFrames == 0) {
        // One call covers the whole group of frames, taking this frame's length as that of all of
        // them.
        const double step = kBookkeepingFrames * dt;
        ActPerformance.FuelBurnStep(step, Shm->environment.SimSpeedFactor);
        ActPerformance.WeightBurnStep(step, Shm->environment.SimSpeedFactor);
    }
    HandOverMessage();
    CheckSecondaryToWayPoint();
}

// The schedule, written once: performance passes on steps 0, 2 and 4, route passes on 1, 3 and 5.
void CDualFmc::RunScheduleStep()
{
    const FmgsHostInputs& in = Shm->cockpit.FmgsIn;
    // Built once per frame, so the active and the secondary performance work from identical
    // inputs.
    const CPerformanceManager::CycleInputBlock state{
        SharedPhase(),
        {static_cast<double>(in.GroundSpeed), static_cast<double>(in.AircraftAltitude),
         static_cast<double>(in.PathAltitude)}};
    switch (ScheduleStep) {
    case 0:
        ActPerformance.UpdatePerformance(state);
        SecPerformance.UpdatePerformance(state);
        SendRadioTuning();
        UpdateTimedFlags();
        SendDestinationElevation();
        SendDerates();
        break;
    case 1:
        ActRoute.DoRouteUpdate();
        SecRoute.DoRouteUpdate();
        // Must precede UpdateSpeedTargets, because ExpediteTarget reads the green-dot speed from
        // the shared block.
        SendGreenDot();
        UpdateSpeedTargets();
        SendVerticalDeviation();
        CheckIlsAutoTune();
        break;
    case 2:
        ActPerformance.UpdatePerformance(state);
        SecPerformance.UpdatePerformance(state);
        SendIrsAlignPosition();
        UpdateTimedFlags();
        SendAccelAltitudes();
        SendApproachKind();
        break;
    case 3:
        ActRoute.DoRouteUpdate();
        SecRoute.DoRouteUpdate();
        UpdateSpeedTargets();
        SendMinimums();
        SendApproachPathDeviation();
        SendAirportElevation();
        break;
    case 4:
        CheckDataBaseSwap();
        DeleteTopOfClimbInCruise();
        ActPerformance.UpdatePerformance(state);
        SecPerformance.UpdatePerformance(state);
        SendShortRouteFlag();
        SendApproachFlags();
        break;
    default:
        DeleteAltCtlWayPoints();
        SendTakeOffSpeeds();
        ActRoute.DoRouteUpdate();
        SecRoute.DoRouteUpdate();
        SendFlexTemp();
        SendRouteStateFlag();
        UpdateNavAccuracy();
        SendPilotEntry();
        break;
    }
}

// The route message first (colour 0), else the performance message in its colour, on both sides.
void CDualFmc::HandOverMessage()
{
    char text[kMessageSize]{};
    // The performance side is asked only when there is no route message, so its message waits for
    // a later frame instead of being overwritten.
    if (ActRoute.TakeRouteMessage(text, sizeof(text))) {
        for (CMessages& messages : Messages) {
            messages.SetMessage(text, 0);
        }
        return;
    }
    uint32_t colour = 0;
    if (ActPerformance.GetMessage(text, sizeof(text), colour)) {
        for (CMessages& messages : Messages) {
            messages.SetMessage(text, colour);
        }
    }
}

void CDualFmc::DoUnPoweredModel()
{
    PowerLatch.SetState(true);
    if (PowerLatch.IsRisingEdge()) {
        Log.LogLine("CDualFmc::DoUnPoweredModel->MCDU Powerwed Off");
        ReInitialiseFmgs();
        // The re-initialisation clears the latch; taken up again here, the next unpowered frame
        // sees no second edge and the computer re-initialises once per power loss.
        PowerLatch.SetState(true);
        PowerLatch.Accept();
    }
    // Repeated on each unpowered frame, not just at the power loss.
    ActRecord.HelpTextBuffer = KeptHelpText;
    ResetTurnControl();
}

// Clears the active and the secondary side, the messages and the pages. It also resets the power
// latch, so a caller that depends on the latch has to set it again, as DoUnPoweredModel does.
void CDualFmc::ReInitialiseFmgs()
{
    ReInitialiseFmc();
    ClearFlightPlans();
    ClearFmcRecords();
    ClearRoutePerfBlocks();
    ResetAts();
    ActPerformance.ResetFuelEntries();
    ActPerformance.ResetPerformance();
    for (CMessages& messages : Messages) {
        messages.Reset();
    }
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.ResetCurrentPage();
        mcdu.ResetPages();
        mcdu.ResetSecPages();
    }
    SecPerformance.ResetFuelEntries();
    SecPerformance.ResetPerformance();
    ActRecord.RequiredAccuracy = 0.0;
    ActRecord.EstimatedAccuracy = 0.0;
    ActRecord.RequiredAccuracyEntered = 0;
    memset(ActRecord.AccuracyText, 0, sizeof(ActRecord.AccuracyText));
}
