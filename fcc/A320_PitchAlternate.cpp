/*
 * Computes the elevator command like the normal law, but adds the low-speed and high-speed terms
 * to the shaped command rather than bounding it. Compute forms the two terms, lets the inhibit
 * flag drop them and passes the error on to the inherited CompleteStep.
 */
#include "fcc/A320_PitchAlternate.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchAlternate.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_PitchAlternate.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_PitchAlternate ", kRevisions);

constexpr double kLimitShare = 0.1;
} // namespace

A320_PitchAlternate::A320_PitchAlternate()
{
    RegisterRevision();
}

void A320_PitchAlternate::RegisterRevision()
{
    g_revisions.Register();
}

void A320_PitchAlternate::InitialiseGains()
{
    A320_PitchNormal::InitialiseGains();
    upperAttitudeLimit = 60.0;
    lowerAttitudeLimit = -60.0;
}

double A320_PitchAlternate::ApplyLowSpeedLimit(double command, double lowSpeedTerm)
{
    // ApplyUpperLimit must run before the flag is read. While the flag is set, a limited command
    // of 20 gives a term of 2; otherwise the term is 0.
    const double limited = ApplyUpperLimit(command, lowSpeedTerm);
    return upperLimitFlag ? kLimitShare * limited : 0.0;
}

double A320_PitchAlternate::ApplyHighSpeedLimit(double command, double highSpeedTerm)
{
    const double limited = ApplyLowerLimit(command, highSpeedTerm);
    return lowerLimitFlag ? kLimitShare * limited : 0.0;
}

double A320_PitchAlternate::Compute(const PitchLawInput& in, bool inhibit)
{
    CopyPitchInputs(in);
    const double x = ShapeByDeadBand(in.PitchCommand, in.DeadBand);
    const double lowSpeed = GetLowSpeedTerm(in.TimeStep, in.AlphaSpeeds);
    const double c = x * commandGain;
    const double a = ApplyLowSpeedLimit(c, lowSpeed);
    const double b = ApplyHighSpeedLimit(c, in.HighSpeedTerm);
    double m = c + a + b;
    if (inhibit) {
        upperLimitFlag = 0;
        lowerLimitFlag = 0;
        m = c;
    }
    const double e = m - GetPitchAttitudeRate() * attitudeRateGain;
    // c goes in without the two terms, so the attitude integrator and error follow the shaped
    // command alone.
    return CompleteStep(e, c, in);
}
