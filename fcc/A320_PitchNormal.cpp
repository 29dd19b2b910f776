#include "fcc/A320_PitchNormal.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchNormal.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchNormal.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_PitchNormal ", kRevisions);

constexpr double k30Feet = 9.144000000036577;   // m: the flare attitude starts to fall
constexpr double k50Feet = 15.24000000006096;   // m: the flare attitude becomes the reference
constexpr double kFlareRate = 0.1;              // degrees per second per metre of radio altitude
constexpr double kFlareFloor = 2.0;             // degrees
} // namespace

A320_PitchNormal::A320_PitchNormal()
{
    RegisterRevision();
}

void A320_PitchNormal::RegisterRevision()
{
    g_revisions.Register();
}

void A320_PitchNormal::InitialiseGains()
{
    SetPitchGains(1.0, 1.0);
}

double A320_PitchNormal::Compute(const PitchLawInput& in)
{
    CopyPitchInputs(in);
    const double x = ShapeByDeadBand(in.PitchCommand, in.DeadBand);
    const double lowSpeed = GetLowSpeedTerm(in.TimeStep, in.AlphaSpeeds);
    const double c = x * GetAttitudeLimitGain(true, x) * GetPitchRateLimitGain() * commandGain;
    const double v = ApplyLowerLimit(ApplyUpperLimit(c, lowSpeed), in.HighSpeedTerm);
    const double e = v - GetPitchAttitudeRate() * attitudeRateGain;
    return CompleteStep(e, c, in);
}

double A320_PitchNormal::CompleteStep(double e, double c, const PitchLawInput& in)
{
    const double i = UpdateAttitudeIntegrator(c, in.TimeStep);
    const double p = GetAttitudeError(c);
    const double damping = GetPitchRateDamping(pitchRate);
    const double s = e * errorGain - damping;
    const double t = p * attitudeErrorGain + s + i;
    const double t2 = t - GetOutput();
    const double o = GetSpeedGain() * t2;

    outputRecord.ShapedError = s;
    outputRecord.Sum = t;
    outputRecord.SumLessOutput = t2;
    outputRecord.Output = o;
    outputRecord.Integrator = i;
    outputRecord.Reference2 = attitudeReference2;
    outputRecord.Damping = damping;
    outputRecord.RawCommand = in.PitchCommand;
    outputRecord.PitchAttitude = pitchAttitude;
    outputRecord.Tracking = trackingFlag;
    lawSpecificValue = o;
    return -o;
}

double A320_PitchNormal::ComputeFlare(double attitude, double radioAltitude, const PitchLawInput& in)
{
    if (radioAltitude <= k30Feet) {
        flareAttitude -= radioAltitude * kFlareRate * in.TimeStep;
    } else {
        flareAttitude = attitude;
    }
    // The upper bound is tested first: with the attitude below 2 degrees the result is the
    // attitude only while the flare attitude is at or above it, else 2.
    flareAttitude = Limit(kFlareFloor, flareAttitude, attitude);
    flareFlag = radioAltitude < k50Feet ? 1 : 0;
    return Compute(in);
}
