#include "fcc/PitchCLaw.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% PitchCLaw QX-P-0001-02-7011 PitchCLaw.cpp $Revision: 1.1 $",
    "%Z% PitchCLaw QX-P-0001-02-7011 PitchCLaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("PitchCLaw ", kRevisions);

constexpr double k190Knots = 97.74467034323811;  // m/s
constexpr double kNeutralDemand = 0.001;
constexpr double kDemandCeiling = 1000.0;
constexpr double kOutputLimit = 30.0;
constexpr double kIntegralLimit = 4.0;
constexpr double kGroundBiasHold = 20.0; // s
constexpr double kGroundBiasFloor = -8.0;
} // namespace

PitchCLaw::PitchCLaw()
{
    RegisterRevision();
    InitialiseGains();
}

void PitchCLaw::RegisterRevision()
{
    g_revisions.Register();
}

void PitchCLaw::InitialiseGains()
{
    maxAttitude = 30.0;
    minAttitude = -15.0;
    externalMaxAttitude = 30.0;
    externalMinAttitude = -15.0;
    washout.TimeConstant1 = 0.1;
    washout.TimeConstant2 = 0.1;
    dampingGain = 2.0;
    washoutGain = 1.0;
    attitudeErrorGain = 4.0;
    stickGain = 0.2;
    verticalRateGain = 0.25;
    integralRate = 1.0;
    externalPitchGain = 0.22;
    directStickGain = 1.0;
    InitialiseTrim();
}

void PitchCLaw::InitialiseTrim()
{
    trim.State = 1;
    trim.UpperLimit = 10.0;
    trim.LowerLimit = -10.0;
    trim.UpperOutput = -0.1;
    trim.LowerOutput = 0.1;
}

void PitchCLaw::Reset()
{
    InitialiseGains();
    ResetTrimTimer();
}

void PitchCLaw::SetReference(double attitude)
{
    attitudeReference = attitude;
    capturedAttitude = attitude;
    attitudeIntegral = 0.0;
    timeSinceReference = 0.0;
}

void PitchCLaw::SetExternalLimits(double upper, double lower)
{
    externalMaxAttitude = upper;
    externalMinAttitude = lower;
}

double PitchCLaw::SpeedGain(double airspeed)
{
    return Limit(0.1, 1.3 - 0.003 * airspeed, 1.0);
}

double PitchCLaw::LowSpeedGain(double airspeed)
{
    if (airspeed > k190Knots) {
        return 1.0;
    }
    return Limit(1.0, (k190Knots - airspeed) / 22.0 + 1.0, 3.0);
}

void PitchCLaw::CopyInputs(const FccLawInputs& in)
{
    q = in.PitchRate;
    r = in.YawRate;
    v = in.Airspeed;
    theta = in.PitchAttitude;
    phi = in.BankAngle;
}

double PitchCLaw::Washout(double dt)
{
    washout.Dt = dt;
    return WashoutFilter(q, washout) * washoutGain;
}

// 1 while the input does not push the attitude past a limit; fades out over the last 5 degrees.
double PitchCLaw::AttitudeFactor(double input, double upper, double lower) const
{
    if (theta > 0.0 && input > 0.0) {
        return Limit(0.0, (upper - theta) * 0.2, 1.0);
    }
    if (theta <= 0.0 && input < 0.0) {
        return Limit(0.0, (theta - lower) * 0.2, 1.0);
    }
    return 1.0;
}

void PitchCLaw::CaptureAttitude()
{
    capturedAttitude = Limit(minAttitude, theta, maxAttitude);
    attitudeReference = capturedAttitude;
}

double PitchCLaw::ComputeNormalLaw(double stick, double dt, double alphaFloor, double overspeed, const FccLawInputs& in)
{
    CopyInputs(in);
    const double k = protectionsOn ? AttitudeFactor(stick, maxAttitude, minAttitude) : 1.0;
    const double demand = k * stick * stickGain;
    alphaProtectionActive = demand >= alphaFloor ? 1 : 0;
    const double bounded = alphaProtectionActive ? alphaFloor : demand;
    const double d2 = bounded <= overspeed ? overspeed : bounded;
    const double phiRadians = phi * kDegreesToRadians;
    const double verticalRate = q * std::cos(phiRadians) - r * std::sin(phiRadians);
    const double e1 = d2 - verticalRateGain * verticalRate;

    if (alphaProtectionActive) {
        CaptureAttitude();
    }
    const bool neutral = demand >= -kNeutralDemand && demand <= kNeutralDemand;
    if (neutral) {
        attitudeReference = Limit(minAttitude, capturedAttitude, maxAttitude);
        attitudeIntegral = Limit(-kIntegralLimit, attitudeIntegral + (attitudeReference - theta) * integralRate * dt,
                                 kIntegralLimit);
    } else {
        CaptureAttitude();
        // Bleeds towards 0 by one step, unlimited, so it chatters by dt around 0.
        attitudeIntegral += attitudeIntegral > 0.0 ? -integralRate * dt : integralRate * dt;
    }
    attitudeError = neutral && !alphaProtectionActive ? Limit(-kOutputLimit, attitudeReference - theta, kOutputLimit)
                                                      : 0.0;
    const double e2 = e1 * dampingGain - Washout(dt);
    const double sum = attitudeError * attitudeErrorGain + e2 + attitudeIntegral;
    scheduledOutput = SpeedGain(v) * sum;
    busValue = GetBusValue();
    const double sinPhi = std::sin(phiRadians);
    const double values[kLawValues] = {stick,  demand,          alphaFloor, overspeed, d2,  verticalRate, attitudeReference,
                                       e1,     e2,              sum,        sum,       scheduledOutput, Washout(dt),
                                       sinPhi * sinPhi};
    for (int i = 0; i < kLawValues; ++i) {
        lawValues[i] = values[i];
    }
    return -Limit(-kOutputLimit, scheduledOutput, kOutputLimit);
}

double PitchCLaw::ComputeExternalLaw(double input, double dt, const FccLawInputs& in, bool external)
{
    CopyInputs(in);
    timeSinceReference += dt;
    double d0 = input * directStickGain + groundBias;
    double k = 1.0;
    if (external) {
        d0 = input * externalPitchGain * LowSpeedGain(v) + groundBias;
        k = AttitudeFactor(input, externalMaxAttitude, externalMinAttitude);
    }
    double demand = d0 * k;
    if (demand >= kDemandCeiling) {
        demand = kDemandCeiling;
        alphaProtectionActive = 1;
    }
    externalLimitActive = k < 1.0 ? 1 : 0;
    return -Limit(-kOutputLimit, SpeedGain(v) * (demand - Washout(dt)), kOutputLimit);
}

void PitchCLaw::UpdateGroundBias(bool below10Feet, double dt)
{
    if (!below10Feet) {
        groundTimer = 0.0;
        groundBias = 0.0;
        return;
    }
    if (groundTimer <= kGroundBiasHold) {
        groundBias -= dt;
        groundTimer += dt;
    } else {
        groundBias += dt;
    }
    groundBias = Limit(kGroundBiasFloor, groundBias, 0.0);
}

double PitchCLaw::GetBusValue() const
{
    return scheduledOutput / SpeedGain(v) / dampingGain / stickGain;
}
