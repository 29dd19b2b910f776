#include "fcc/RollCLaw.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% RollCLaw QX-P-0001-02-7012 RollCLaw.cpp $Revision: 1.1 $",
    "%Z% RollCLaw QX-P-0001-02-7012 RollCLaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("RollCLaw ", kRevisions);

constexpr double kNeutralStick = 0.01;
constexpr double kNeutralBank = 30.0;
constexpr double kManoeuvreBank = 67.0;
constexpr double kRollCLawIntegralLimit = 20.0;
constexpr double kBankTermLimit = 30.0;
constexpr double kBankDemandLimit = 88.0;
} // namespace

RollCLaw::RollCLaw() : rollRateFilter(FilterType::Washout, 0.1, 0.1)
{
    RegisterRevision();
    Initialise();
}

void RollCLaw::RegisterRevision()
{
    g_revisions.Register();
}

void RollCLaw::Initialise()
{
    bankUpper = kNeutralBank;
    bankLower = -kNeutralBank;
    protectionLag.TimeConstant1 = 0.3;
    integralGain = 0.0001;
    bankErrorGain = 1.0;
    rollDampingGain = 0.2;
    externalRollRateGain = 1.0;
}

void RollCLaw::Reset()
{
    rollRateFilter.Initialise(0.0);
}

void RollCLaw::SetReference(double bank)
{
    integralReference = bank;
    proportionalReference = bank;
    bankIntegral = 0.0;
    rollRateFilter.Initialise(0.0);
}

void RollCLaw::CopyInputs(const FccLawInputs& in)
{
    q = in.PitchRate;
    r = in.YawRate;
    p = in.RollRate;
    v = in.Airspeed;
    theta = in.PitchAttitude;
    phi = in.BankAngle;
}

double RollCLaw::FadeFactor() const
{
    return 1.0 - Limit(0.0, (gainFadeInput - 0.6) * 3.0, 0.9);
}

// The stick's share left before the predicted bank reaches the limits of the previous cycle,
// smoothed by the protection lag.
double RollCLaw::BankFactor(double stick, double dt)
{
    double factor = 1.0;
    if (phi > 0.0 && stick > 0.0) {
        factor = bankUpper - (3.0 * p + phi);
    } else if (phi <= 0.0 && stick < 0.0) {
        factor = 3.0 * p + phi - bankLower;
    }
    protectionLag.Dt = dt;
    return LagFilter(Limit(0.0, factor, 1.0), protectionLag);
}

double RollCLaw::ComputeNormalLaw(double stick, double dt, const FccLawInputs& in)
{
    CopyInputs(in);
    rollRateWashout = rollRateFilter.Filter(p, dt);
    const double demand = protectionsOn ? stick * BankFactor(stick, dt) : stick;
    const double damping = p * rollDampingGain;
    busValue = demand;
    const double limit = std::fabs(stick) <= kNeutralStick ? kNeutralBank : kManoeuvreBank;
    bankUpper = limit;
    bankLower = -limit;
    double sum = 0.0;
    double rateTerm = 0.0;
    if (std::fabs(demand) <= kNeutralStick) {
        integralReference = Limit(bankLower, integralReference, bankUpper);
        proportionalReference = Limit(bankLower, proportionalReference, bankUpper);
        bankIntegral = Limit(-kRollCLawIntegralLimit,
                             bankIntegral + (integralReference - phi) * bankErrorGain * integralGain * dt,
                             kRollCLawIntegralLimit);
        const double bankTerm = Limit(-kBankTermLimit, (proportionalReference - phi) * bankErrorGain, kBankTermLimit);
        sum = bankTerm + bankIntegral - damping - p;
        rateTerm = p;
    } else {
        integralReference = Limit(bankLower, phi, bankUpper);
        proportionalReference = integralReference;
        bankIntegral = 0.0;
        sum = demand - damping;
    }
    const double output = -FadeFactor() * sum;
    const double values[kLawValues] = {demand, rateTerm, proportionalReference, bankIntegral, damping, output};
    for (int i = 0; i < kLawValues; ++i) {
        lawValues[i] = values[i];
    }
    return Limit(-kManoeuvreBank, output, kManoeuvreBank);
}

double RollCLaw::ComputeExternalLaw(double bankDemand, double dt, const FccLawInputs& in)
{
    CopyInputs(in);
    rollRateWashout = rollRateFilter.Filter(p, dt);
    const double limited = Limit(-kBankDemandLimit, bankDemand, kBankDemandLimit);
    const double error = limited - (rollRateWashout * externalRollRateGain + phi);
    const double output = Limit(-kManoeuvreBank, -FadeFactor() * error, kManoeuvreBank);
    const double values[kLawValues] = {limited, error, bankDemand, phi, rollRateWashout, output};
    for (int i = 0; i < kLawValues; ++i) {
        lawValues[i] = values[i];
    }
    return output;
}
