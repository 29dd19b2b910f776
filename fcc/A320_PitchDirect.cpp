/*
 * Computes the elevator command without attitude hold: command, unit gain, upper limit, damping
 * and speed gain, in that order. The caller's external flag picks both the command scaling and the
 * source of the gain pair.
 */
#include "fcc/A320_PitchDirect.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchDirect.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchDirect.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_PitchDirect ", kRevisions);

// Never reached: the direct law does not enable the low-speed protection, so the upper limit
// passes every command.
constexpr double kUpperLimit = 1000.0;
} // namespace

A320_PitchDirect::A320_PitchDirect()
{
    RegisterRevision();
}

void A320_PitchDirect::RegisterRevision()
{
    g_revisions.Register();
}

void A320_PitchDirect::InitialiseGains()
{
    SetPitchGains(2.0, 0.2);
}

// The pair is used by the external form alone; the normal form takes its pair from Spare1 and
// Spare2 of the input.
void A320_PitchDirect::SetGains(double gain1, double gain2)
{
    externalGain1 = gain1;
    externalGain2 = gain2;
}

double A320_PitchDirect::Compute(bool external, const PitchLawInput& in)
{
    CopyPitchInputs(in);
    const double m0 = in.PitchCommand;
    runningTime += in.TimeStep;
    // With a direct-law speed gain of 1 and a bias of 0, a command of 10 gives 2 in the external
    // form and 10 in the normal form.
    const double m = external ? GetDirectLawSpeedGain() * (m0 * externalCommandGain) + commandBias
                              : m0 * normalCommandGain + commandBias;
    const double g = external ? GetUnitGain(externalGain1, externalGain2, m0)
                              : GetUnitGain(in.Spare1, in.Spare2, m0);
    const double u = ApplyUpperLimit(m * g, kUpperLimit);
    const double z = u - GetPitchRateDamping(pitchRate);
    const double o = GetSpeedGain() * z;
    gainBelowOne = g < 1.0 ? 1 : 0;
    return -o;
}
