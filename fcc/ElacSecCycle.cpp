#include "fcc/ElacSecCycle.h"

#include "fcc/FccInputGuard.h"

ElacSecCycle::ElacSecCycle(GenericSimSharedMemory* shared, int32_t identity) : sharedRecord(shared)
{
    computer.SetComputerId(identity);
    computer.Initialise(0, shared);
    computer.SetSystemRecord(&system);
}

void ElacSecCycle::Step(double dt)
{
    if (!computer.IsReady()) {
        return;
    }
    computer.SetTimeStep(dt);
    computer.SetInputs(ownerInputs);
    // The freeze flag keeps every input frozen.
    if (sharedRecord->control.SimFreeze == 0) {
        computer.ReadInputs();
        computer.UpdateHydraulics();
        computer.ReadExternalPitch();
    }
    if (!resetDone) {
        computer.Reset();
        resetDone = true;
    }
    computer.SelectLaws(failed);
    computer.UpdateModes();
    elevatorCommand = computer.ComputePitch();
    computer.UpdateStabTrim(computer.GetTimeStep());
    computer.UpdateAlphaSpeeds();

    const ElacSecBusInputs& in = computer.GetBusInputs();
    RollLawInput roll = rollInputs;
    roll.RollCommand = fcc_guard::Guarded(rollInputs.RollCommand);
    roll.DeadBand = fcc_guard::Guarded(rollInputs.DeadBand);
    roll.FurtherSignal = fcc_guard::Guarded(rollInputs.FurtherSignal);
    roll.BankLimit = fcc_guard::Guarded(rollInputs.BankLimit);
    roll.TimeStep = computer.GetTimeStep();
    roll.Airspeed = in.Airspeed;
    roll.BankAngle = in.BankAngle;
    roll.RollInput = in.Signal25;  // the roll rate
    if (computer.GetRollLaw() == 2) {
        aileronCommand = computer.AileronLaw().Compute(roll.RollCommand, roll);
    } else if (computer.GetRollLaw() == 0) {
        aileronCommand = computer.RollAlternateLaw().ComputeDirect(roll.RollCommand, roll);
    }
}
