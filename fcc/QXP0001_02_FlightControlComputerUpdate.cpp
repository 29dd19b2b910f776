#include "fcc/FccInputGuard.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"

#include "base/numerics/Limit.h"

#include <cmath>

namespace {
constexpr const char* kModeOrigin = "QXP0001_02_FlightControlComputer";
constexpr const char* kModeTexts[] = {"Entering Direct Mode", "Entering Alternate Mode", "Entering Normal Mode",
                                      "Entering Unpowered Mode", "Entering Invalid Mode"};
constexpr double kAirspeedWithoutAirData = 200.0;  // m/s
constexpr double k50Feet = 15.24;                   // m
constexpr double k10Feet = 3.048;                   // m
constexpr double kFadeTime = 1.0;                   // s
constexpr double kProtectionLead = 8.0;             // s of speed trend
constexpr double kStabMinimum = -11.5;              // degrees
constexpr double kStabMaximum = 4.5;

FccCycleInputs GuardedInputs(const FccCycleInputs& in)
{
    FccCycleInputs out = in;
    double* const values[] = {&out.PitchStick,    &out.RollStick,   &out.Pedal,           &out.ExternalPitch,
                              &out.ExternalRoll,  &out.ExternalYaw, &out.UpperPitchLimit, &out.LowerPitchLimit};
    for (double* value : values) {
        *value = fcc_guard::Guarded(*value);
    }
    return out;
}
} // namespace

void QXP0001_02_FlightControlComputer::UpdateFcc(double dt, const FccCycleInputs& cycleInputs)
{
    if (!ready) {
        return;
    }
    ReadBusInputs();
    timeStep = fcc_guard::GuardedTimeStep(dt);
    inputs = GuardedInputs(cycleInputs);
    powered = inputs.Powered;
    discrete1 = inputs.Discrete1;
    externalCommand = inputs.ExternalCommand;
    const uint8_t copies[] = {airDataValid, inertialValid, radioAltitudeValid, surfacesFollow, powered};
    for (int i = 0; i < 5; ++i) {
        validityCopies[i] = copies[i];
    }
    lawInputs.PitchRate = rawInputs[RawPitchRate];
    lawInputs.YawRate = rawInputs[RawYawRate];
    lawInputs.RollRate = rawInputs[RawRollRate];
    lawInputs.Airspeed = airDataValid ? rawInputs[RawAirspeed] : kAirspeedWithoutAirData;
    lawInputs.PitchAttitude = rawInputs[RawPitchAttitude];
    lawInputs.BankAngle = rawInputs[RawBankAngle];
    lawInputs.Signal43 = rawInputs[RawSignal43];
    lawInputs.YawDamperInput = rawInputs[RawYawDamper];
    requestedLaw = inputs.RequestedLaw;

    UpdateMode(SelectMode());
    status = inertialValid;
    Block().FccStatus = status;
    inputField11 = inputs.Spare;
    WriteSharedRecord();
    below10Feet = radioAltitudeValid && rawInputs[RawRadioAltitude] < k10Feet ? 1 : 0;
    pitchLaw.UpdateGroundBias(below10Feet != 0, timeStep);
}

int32_t QXP0001_02_FlightControlComputer::SelectMode() const
{
    if (!powered || forcedOff) {
        return Unpowered;
    }
    if (!airDataValid || !inertialValid || requestedLaw == 4) {
        return Invalid;
    }
    if (requestedLaw == 0) {
        return Direct;
    }
    return requestedLaw == 1 ? Alternate : Normal;
}

void QXP0001_02_FlightControlComputer::UpdateMode(int32_t newMode)
{
    const bool changed = newMode != mode || externalCommand != previousExternalCommand;
    below50Feet = radioAltitudeValid && rawInputs[RawRadioAltitude] < k50Feet ? 1 : 0;
    double stallSpeed = 0.0;
    switch (newMode) {
    case Direct:
        if (!changed) {
            RunExternalLaws();
            stallSpeed = ComputeBackupSpeeds();
        }
        lawActive = 1;
        break;
    case Alternate:
        pitchLaw.SetProtection(false);
        rollLaw.SetProtection(false);
        if (!changed) {
            if (externalCommand || below50Feet || ground) {
                RunExternalLaws();
            } else {
                RunNormalLaws();
            }
            stallSpeed = ComputeBackupSpeedsEntry();
        }
        lawActive = 1;
        break;
    case Normal:
        pitchLaw.SetProtection(true);
        rollLaw.SetProtection(true);
        if (!changed) {
            if (externalCommand || below50Feet) {
                RunExternalLaws();
            } else {
                RunNormalLaws();
            }
            stallSpeed = ComputeNormalLawSpeeds();
        }
        lawActive = 1;
        break;
    default:
        ClearLawState(newMode == Unpowered);
        lawActive = 0;
        break;
    }
    if (changed) {
        if (messages && newMode >= Direct && newMode <= Invalid) {
            messages->Post(kModeOrigin, kModeTexts[newMode]);
        }
        for (int i = 0; i < kCommands; ++i) {
            latchedOutputs[i] = lawOutputs[i];
        }
        fadeTime = 0.0;
        trimCommand = 0.0;
        trimPermission = 0;
        ReReference();
    }
    mode = newMode;
    const double s = Limit(0.0, fadeTime, kFadeTime);
    for (int i = 0; i < kCommands; ++i) {
        commands[i] = (1.0 - s) * latchedOutputs[i] + s * lawOutputs[i];
    }
    fadeTime += timeStep;
    previousExternalCommand = externalCommand;
    sharedRecord->environment.FccStallSpeed = stallSpeed;
}

// The unpowered and invalid modes, entered anew every cycle: an unpowered computer also drops
// its LRI and its characteristic speeds and resets its laws.
void QXP0001_02_FlightControlComputer::ClearLawState(bool unpowered)
{
    outputBus->SetLriValid(unpowered ? 0 : 1, lri);
    outputBus->SetLriSourceValid(fccIndex, lri, 0);
    for (int i = 0; i < kCommands; ++i) {
        lawOutputs[i] = 0.0;
        lastCommands[i] = 0.0;
    }
    trimCommand = 0.0;
    trimPermission = 0;
    if (unpowered) {
        alphaSpeeds.Computed = 0;
        ResetLaws();
    }
}

void QXP0001_02_FlightControlComputer::RunNormalLaws()
{
    outputBus->SetLriValid(1, lri);
    const double alphaFloor = ComputeAlphaFloorCommand();
    const double overspeed = ComputeOverspeedCommand();
    lawOutputs[0] = pitchLaw.ComputeNormalLaw(inputs.PitchStick, timeStep, alphaFloor, overspeed, lawInputs);
    trimCommand = pitchLaw.UpdateStabTrim(clean != 0, lawOutputs[0], timeStep, lawInputs.BankAngle);
    trimPermission = pitchLaw.IsTrimAllowed() ? 1 : 0;
    lawOutputs[1] = rollLaw.ComputeNormalLaw(inputs.RollStick, timeStep, lawInputs);
    lawOutputs[2] = yawLaw.Compute(inputs.Pedal, timeStep, lawInputs);
    FinishLawRun();
}

void QXP0001_02_FlightControlComputer::RunExternalLaws()
{
    outputBus->SetLriValid(1, lri);
    double pitchInput = inputs.PitchStick;
    double rollInput = inputs.RollStick;
    double yawInput = inputs.Pedal;
    if (externalCommand) {
        pitchInput = inputs.ExternalPitch;
        rollInput = inputs.ExternalRoll;
        yawInput = inputs.ExternalYaw + inputs.Pedal;
        pitchLaw.SetExternalLimits(inputs.UpperPitchLimit, inputs.LowerPitchLimit);
    }
    lawOutputs[0] = pitchLaw.ComputeExternalLaw(pitchInput, timeStep, lawInputs, externalCommand != 0);
    trimCommand = pitchLaw.UpdateStabTrim(clean != 0, lawOutputs[0], timeStep, lawInputs.BankAngle);
    trimPermission = pitchLaw.IsTrimAllowed() ? 1 : 0;
    lawOutputs[1] = rollLaw.ComputeExternalLaw(rollInput, timeStep, lawInputs);
    lawOutputs[2] = yawLaw.Compute(yawInput, timeStep, lawInputs);
    FinishLawRun();
}

void QXP0001_02_FlightControlComputer::FinishLawRun()
{
    pitchBusValue = pitchLaw.GetBusValue();
    rollBusValue = rollLaw.GetBusValue();
    OutputOnBus();
    SetArincBusOutputs();
    StoreCommands();
    MonitorSurfaces();
}

double QXP0001_02_FlightControlComputer::ComputeAlphaFloorCommand()
{
    // Entry 4 is the previous cycle's: the speeds are computed after the laws.
    const double c = (rawInputs[RawAirspeed] - alphaSpeeds.Speed[4]) + kProtectionLead * speedTrend;
    alphaFloorIntegral = Limit(-20.0, alphaFloorIntegral + c * 0.75 * timeStep, 35.0);
    return c + (alphaFloorIntegral - rawInputs[RawPitchAttitude]);
}

double QXP0001_02_FlightControlComputer::ComputeOverspeedCommand()
{
    const double c = (rawInputs[RawAirspeed] - maximumSpeed) + kProtectionLead * speedTrend;
    overspeedIntegral = Limit(-12.0, overspeedIntegral + c * 0.5 * timeStep, 35.0);
    return c + (overspeedIntegral - rawInputs[RawPitchAttitude]);
}

void QXP0001_02_FlightControlComputer::WriteSharedRecord()
{
    FccRecord& block = Block();
    block.PitchCommand = commands[0];
    block.RollCommand = commands[1];
    block.YawCommand = commands[2];
    block.TrimRateCommand = trimCommand;
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    // A NaN position fails the range test, as it must: it is not a position within the range.
    const bool stabInRange = state.StabTrimPosition >= kStabMinimum && state.StabTrimPosition <= kStabMaximum;
    const bool inhibited = state.FccTrimInhibit1 != 0 && state.FccTrimInhibit2 != 0;
    block.TrimActive = trimPermission && stabInRange && !inhibited && mode != Direct ? 1 : 0;
    const double* pitchValues = pitchLaw.GetLawValues();
    for (int i = 0; i < PitchCLaw::kLawValues; ++i) {
        block.PitchLawValues[i] = pitchValues[i];
    }
    const double* rollValues = rollLaw.GetLawValues();
    for (int i = 0; i < RollCLaw::kLawValues; ++i) {
        block.RollLawValues[i] = rollValues[i];
    }
}
