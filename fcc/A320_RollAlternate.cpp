/*
 * Computes aileron commands from a bank command, either closed on the bank angle or straight from
 * the command. The bank-hold form uses the roll rate last filtered by FilterRollRate, so that must
 * be called before it in each step for a fresh value; rollIntegrator carries over between steps.
 */
#include "fcc/A320_RollAlternate.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_RollAlternate.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_RollAlternate.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_RollAlternate ", kRevisions);

constexpr double kBankCommandLimit = 88.0;  // degrees
constexpr double kOutputLimit = 67.0;       // degrees of aileron
constexpr double kIntegratorLimit = 5.0;
constexpr double kFilterRecordGain = 2.0;
} // namespace

A320_RollAlternate::A320_RollAlternate()
{
    RegisterRevision();
}

void A320_RollAlternate::RegisterRevision()
{
    g_revisions.Register();
}

void A320_RollAlternate::InitialiseGains()
{
    CreateRollRateFilter();
    rollRateFeedGain = 2.0;
    lawSpecificValue = 1.0;  // roll output gain
}

void A320_RollAlternate::FilterRollRate(double value, double dt)
{
    if (rollRateFilter) {
        rollFilterOutput = rollRateFilter->Filter(value, dt);
    }
}

double A320_RollAlternate::ComputeWithBankHold(double command, const RollLawInput& in)
{
    CopyRollInputs(in);
    const double c = Limit(-kBankCommandLimit, command, kBankCommandLimit);
    // With a command of 100 and a bank of 80, c is 88 and e is 8 when the filter output is 0.
    const double e = rollFilterOutput * rollRateFeedGain + (c - bankAngle);
    // Adds once per call, without the time step, and the clamp keeps a lasting error from building
    // up more than 5.
    rollIntegrator = Limit(-kIntegratorLimit, rollIntegrator + e * rollIntegralGain, kIntegratorLimit);
    const double out = -(e + rollIntegrator) * GetRollSpeedGain() * lawSpecificValue;
    const double last[kInputValues] = {command, bankAngle, e, rollIntegrator, out, rollFilterOutput,
                                       rollFilterOutput * kFilterRecordGain};
    SetInputs(last);
    return Limit(-kOutputLimit, out, kOutputLimit);
}

// The integrator is not updated here, so a later return to the bank-hold form goes on from its old
// value.
double A320_RollAlternate::ComputeDirect(double command, const RollLawInput& in)
{
    CopyRollInputs(in);
    const double c = Limit(-kBankCommandLimit, command, kBankCommandLimit);
    return Limit(-kOutputLimit, -c * GetRollSpeedGain(), kOutputLimit);
}
