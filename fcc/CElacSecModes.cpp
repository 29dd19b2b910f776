#include "fcc/CElacSec.h"

#include "base/numerics/Limit.h"
#include "fcc/FccInputGuard.h"

namespace {
constexpr double kTimerTop = 5.1;
constexpr double kHighLiftTop = 3.1;
constexpr double kSlowFade = 0.2;  // per second

void SetWeights(WeightSet& set, double w0, double w1, double w2)
{
    set.W0 = w0;
    set.W1 = w1;
    set.W2 = w2;
}
} // namespace

void CElacSec::SetFlightWeights()
{
    for (WeightSet* set : {&weightsA, &weightsB}) {
        SetWeights(*set, 0.0, 0.0, 1.0);
        for (uint8_t& flag : set->T) {
            flag = 0;
        }
    }
}

void CElacSec::SetGroundWeights()
{
    for (WeightSet* set : {&weightsA, &weightsB}) {
        SetWeights(*set, 1.0, 0.0, 0.0);
        for (uint8_t& flag : set->T) {
            flag = 0;
        }
    }
}

void CElacSec::EnterFlightMode()
{
    timers[GroundMode] = 0.0;
    timers[GroundConfirm] = 0.0;
    timers[OnGroundTimer] = 0.0;
    timers[HighLiftTimer] = 0.0;
    timers[Flight] = kTimerTop;
    modeState = externalPitchEngaged != 0 ? 6 : 2;
}

void CElacSec::EnterGroundMode()
{
    timers[GroundMode] = kTimerTop;
    timers[GroundConfirm] = kTimerTop;
    timers[OnGroundTimer] = kTimerTop;
    timers[Flight] = 0.0;
    timers[HighLiftTimer] = 0.0;
    modeState = 0;
}

void CElacSec::UpdateModes()
{
    if (!IsReady()) {
        return;
    }
    const double dt = timeStep;
    const bool ground = onGround != 0;
    if (ground) {
        timers[OnGroundTimer] += dt;
        timeOnGround += dt;
        timeInAir = 0.0;
    } else {
        timers[OnGroundTimer] -= dt;
        timeInAir += dt;
        timeOnGround = 0.0;
    }
    const double pitch = inputs.PitchAttitude;
    const bool flightCondition = lowAltitude == 0 || (!ground && pitch > 8.0);
    const bool groundModeCondition = pitch < 2.5 && timers[OnGroundTimer] > 5.0;
    const bool flareCondition = lowAltitude != 0 && timeInAir > 100.0;
    const bool highLiftCondition = highLift != 0 && timeInAir > 100.0;
    const bool groundConfirmed = timers[OnGroundTimer] > 5.0;

    if (flightCondition) {
        timers[Flight] += dt;
    }
    if (ground) {
        timers[Flight] = 0.0;
    }
    if (groundModeCondition) {
        timers[GroundMode] += dt;
    }
    if (groundConfirmed) {
        timers[GroundConfirm] += dt;
    }
    timers[HighLiftTimer] += highLiftCondition ? dt : -dt;

    UpdateBlendWeights(weightsA, true, flightCondition, false, groundModeCondition);
    UpdateBlendWeights(weightsB, false, flightCondition, highLiftCondition, groundConfirmed);
    MonitorBlend();

    timers[OnGroundTimer] = Limit(0.0, timers[OnGroundTimer], kTimerTop);
    timers[Flight] = Limit(0.0, timers[Flight], kTimerTop);
    timers[HighLiftTimer] = Limit(0.0, timers[HighLiftTimer], kHighLiftTop);

    timers[Air2] += dt;
    timers[Ground2] += dt;
    if (ground) {
        timers[Air2] = 0.0;
    } else {
        timers[Ground2] = 0.0;
    }

    switch (pitchLaw) {
    case 0:
        if (ground) {
            EnterGroundMode();
        } else {
            EnterFlightMode();
        }
        break;
    case 1:
        UpdateAlternateLawMode();
        break;
    case 2:
        UpdateNormalLawMode(flareCondition, lowAltitude == 0);
        break;
    default:
        EnterGroundMode();
        break;
    }
}

void CElacSec::UpdateNormalLawMode(bool flare, bool aboveFlare)
{
    const bool engaged = externalPitchEngaged != 0;
    switch (modeState) {
    case 0:
        if (timers[Flight] > 0.0) {
            modeState = 1;
        }
        break;
    case 1:
        if (timers[Flight] > 5.0) {
            EnterFlightMode();
            modeState = 2;
        }
        break;
    case 2:
        if (flare) {
            modeState = 3;
        }
        if (engaged) {
            modeState = 6;
        }
        if (onGround != 0) {
            modeState = 0;
        }
        break;
    case 3:
    case 4:
        if (timeOnGround > 0.9) {
            modeState = 4;
        }
        if (aboveFlare) {
            modeState = 2;
        }
        if (timers[GroundMode] > 0.0) {
            modeState = 5;
        }
        break;
    case 5:
        if (timers[GroundMode] > 5.0) {
            EnterGroundMode();
        }
        if (timers[Flight] > 5.0) {
            EnterFlightMode();
        }
        break;
    case 6:
        if (engaged) {
            break;
        }
        if (timers[OnGroundTimer] > 5.0) {
            EnterGroundMode();
        } else if (timers[OnGroundTimer] > 0.0) {
            modeState = 5;
        } else if (timers[Flight] > 0.0 && timers[Flight] <= 5.0) {
            modeState = 1;
        } else {
            EnterFlightMode();
        }
        break;
    default:
        break;
    }
}

void CElacSec::UpdateAlternateLawMode()
{
    switch (modeState) {
    case 0:
        if (timers[Flight] > 0.0) {
            modeState = 1;
        }
        break;
    case 1:
        if (timers[Flight] > 5.0) {
            modeState = 2;
        }
        break;
    case 2:
        if (timers[HighLiftTimer] > 0.0) {
            modeState = 3;
        }
        if (externalPitchEngaged != 0) {
            modeState = 6;
        }
        break;
    case 3:
        if (timers[HighLiftTimer] > 3.0) {
            modeState = 4;
        }
        break;
    case 4:
        if (timers[GroundConfirm] > 0.0) {
            modeState = 5;
        }
        break;
    case 5:
        if (timers[GroundConfirm] > 3.0) {
            modeState = 0;
        }
        if (timers[Flight] > 5.0) {
            modeState = 2;
        }
        break;
    case 6:
        if (externalPitchEngaged != 0) {
            break;
        }
        if (timers[OnGroundTimer] > 3.0) {
            EnterGroundMode();
        } else if (timers[OnGroundTimer] > 0.0) {
            modeState = 5;
        } else if (timers[HighLiftTimer] > 3.0) {
            modeState = 4;
        } else if (timers[HighLiftTimer] > 0.0) {
            modeState = 3;
        } else {
            EnterFlightMode();
        }
        break;
    default:
        break;
    }
}

void CElacSec::UpdateBlendWeights(WeightSet& set, bool setA, bool a, bool b, bool c)
{
    const double dt = timeStep;
    const bool g = timeInAir > 50.0;
    set.T[0] = a || set.T[0] != 0 ? 1 : 0;
    if (setA) {
        set.T[1] = lowAltitude != 0 && g ? 1 : 0;
        set.T[2] = lowAltitude == 0 && g && set.W1 > 0.0 ? 1 : 0;
    } else {
        set.T[1] = b && g ? 1 : 0;
        set.T[2] = !b && g && set.T[1] != 0 ? 1 : 0;
    }
    set.T[3] = (c && set.W1 > 0.9) || set.T[3] != 0 ? 1 : 0;
    if (timeInAir > 30.0 && set.W0 > 0.01) {
        SetWeights(set, 0.0, 0.0, 1.0);
        set.T[0] = 0;
    }
    if (lowAltitude != 0 && onGround != 0) {
        set.T[0] = 0;
    }
    if (timeOnGround > 8.0 && set.W1 > 0.01) {
        SetWeights(set, 1.0, 0.0, 0.0);
        set.T[3] = 0;
    }
    if (set.T[2] != 0) {
        set.W1 -= dt;
        set.W2 += dt;
        set.W0 = 0.0;
    }
    if (set.T[3] != 0) {
        set.W1 -= kSlowFade * dt;
        set.W0 += kSlowFade * dt;
        set.W2 -= kSlowFade * dt;
    }
    if (set.T[0] != 0) {
        set.W2 += kSlowFade * dt;
        set.W0 -= kSlowFade * dt;
        set.W1 -= kSlowFade * dt;
    }
    if (set.T[1] != 0) {
        set.W1 += dt;
        set.W2 -= dt;
        set.W0 = 0.0;
    }
    set.W2 = Limit(0.0, set.W2, 1.0);
    set.W1 = Limit(0.0, set.W1, 1.0);
    set.W0 = Limit(0.0, set.W0, 1.0);
}

void CElacSec::MonitorBlend()
{
    const WeightSet* set = nullptr;
    if (pitchLaw == 1) {
        set = &weightsB;
    } else if (pitchLaw == 2) {
        set = &weightsA;
    } else {
        return;
    }
    const double dt = timeStep;
    for (uint8_t& flag : monitor.Flags) {
        flag = 0;
    }
    if (timeOnGround > 100.0 && set->W0 < 0.999) {
        monitor.Flags[1] = 1;
    }
    const double sum = set->W0 + set->W1 + set->W2;
    if (sum > 1.01) {
        monitor.Flags[3] = 1;
    }
    if (sum < 0.99) {
        monitor.Flags[2] = 1;
    }
    const double output = monitor.PitchOutput;
    if (output > system->ElevatorUpperLimit - 1.0 || output < system->ElevatorLowerLimit + 1.0) {
        monitor.NearLimitTimer += dt;
    } else {
        monitor.NearLimitTimer = 0.0;
    }
    if (monitor.NearLimitTimer > 10.0) {
        monitor.Flags[4] = 1;
    }
    bool any = false;
    for (uint8_t flag : monitor.Flags) {
        any = any || flag != 0;
    }
    monitor.FaultTimer = any ? monitor.FaultTimer + dt : 0.0;
    if (monitor.FaultTimer > 10.0) {
        if (monitor.Latch == 0) {
            for (int i = 0; i < ElacSecMonitorRecord::kFlags; ++i) {
                monitor.Latched[i] = monitor.Flags[i];
            }
        }
        monitor.Latch = 1;
    }
    monitorLatchCopy = monitor.Latch;
}

double CElacSec::GetOverspeedError(double weight) const
{
    return (maximumSpeed - inputs.Airspeed) * speedErrorGain * weight;
}

double CElacSec::GetSpeedTrendTerm(double weight) const
{
    return Limit(-3.0, inputs.SpeedTrend, 3.0) * trendGain * weight;
}

double CElacSec::ComputeHighSpeedProtection()
{
    const double w = fcc_guard::Guarded(system->HighSpeedWeight);
    if (w < 0.99) {
        highSpeedIntegrator = 0.0;
    }
    const double v = GetOverspeedError(w) - GetSpeedTrendTerm(w);
    highSpeedIntegrator = Limit(-12.0, highSpeedIntegrator + v * integralGain * timeStep, 35.0);
    return v + (highSpeedIntegrator - inputs.PitchAttitude);
}

void CElacSec::FillPitchInput(PitchLawInput& in)
{
    in.PitchCommand = ownerInputs.PitchCommand;
    in.DeadBand = ownerInputs.DeadBand;
    in.TimeStep = timeStep;
    in.HighSpeedTerm = ComputeHighSpeedProtection();
    in.Airspeed = inputs.Airspeed;
    in.PitchAttitude = inputs.PitchAttitude;
    in.PitchRate = inputs.PitchRate;
    in.BankAngle = inputs.BankAngle;
    in.YawRate = inputs.YawRate;
    in.AlphaSpeeds = &alphaSpeeds;
}

double CElacSec::ComputePitch()
{
    if (!IsReady()) {
        return 0.0;
    }
    PitchLawInput in;
    FillPitchInput(in);
    double d = 0.0;
    double f = 0.0;
    double p = 0.0;
    primaryNormal.ClearFlareFlag();
    flareNormal.ClearFlareFlag();
    if (modeState == 0 || modeState == 1 || modeState == 2 || modeState == 6) {
        pitchAttitudeCopy = inputs.PitchAttitude;
    }
    const double attitude = inputs.PitchAttitude;
    switch (pitchLaw) {
    case 1:
        p = alternate.Compute(in, firstAlternateCause != 0);
        d = direct.Compute(false, in);
        f = d;
        primaryNormal.SetAttitudeReference(attitude);
        flareNormal.SetAttitudeReference(attitude);
        activeWeights[0] = weightsB.W0;
        activeWeights[1] = weightsB.W1;
        activeWeights[2] = weightsB.W2;
        break;
    case 2:
        p = primaryNormal.Compute(in);
        d = direct.Compute(false, in);
        f = flareNormal.ComputeFlare(pitchAttitudeCopy, inputs.RadioAltitude, in);
        alternate.SetAttitudeReference(attitude);
        activeWeights[0] = weightsA.W0;
        activeWeights[1] = weightsA.W1;
        activeWeights[2] = weightsA.W2;
        break;
    case 0:
        d = direct.Compute(false, in);
        p = d;
        f = d;
        activeWeights[0] = 0.0;
        activeWeights[1] = 0.0;
        activeWeights[2] = 1.0;
        break;
    default:
        break;
    }
    if (modeState == 6) {
        alternate.SetAttitudeReference(attitude);
        primaryNormal.SetAttitudeReference(attitude);
        flareNormal.SetAttitudeReference(attitude);
        in.PitchCommand = externalPitch[1];
        externalDirect.SetGains(externalPitch[3], externalPitch[4]);
        externalOutput = externalDirect.Compute(true, in);
        externalFade += timeStep;
    } else {
        externalFade -= timeStep;
    }
    externalFade = Limit(0.0, externalFade, 1.0);
    const double blended = d * activeWeights[0] + f * activeWeights[1] + p * activeWeights[2];
    const double output = externalFade * externalOutput + (1.0 - externalFade) * blended;
    pitchOutputs[0] = d;
    pitchOutputs[1] = f;
    pitchOutputs[2] = p;
    pitchOutputs[3] = externalOutput;
    pitchWeights[0] = activeWeights[0];
    pitchWeights[1] = activeWeights[1];
    pitchWeights[2] = activeWeights[2];
    pitchWeights[3] = externalFade;
    monitor.PitchOutput = output;
    // The trim law follows this cycle's elevator command.
    trimLawInput = output;
    return output;
}
