/*
 * Computes one roll step per Compute call, after InitialiseGains has set up the filter and the
 * gains. While the shaped and faded command exceeds the dead band, the step follows it and the
 * bank references track the present bank; otherwise the references are held and the hold term and
 * integrator act on them. References and integrator carry over between steps.
 */
#include "fcc/A320_AileronNormal.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_AileronNormal.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 A320_AileronNormal.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_AileronNormal ", kRevisions);

constexpr double kNeutralBankLimit = 33.0;  // degrees
} // namespace

A320_AileronNormal::A320_AileronNormal()
{
    RegisterRevision();
}

void A320_AileronNormal::RegisterRevision()
{
    g_revisions.Register();
}

void A320_AileronNormal::InitialiseGains()
{
    CreateRollRateFilter();
    bankIntegralGain = 0.0001;
    bankGain = 1.0;
    rollRateFeedGain = 0.2;
    bankReference1 = 0.0;
    bankReference2 = 0.0;
    bankIntegrator = 0.0;
    lag = {};
    lag.TimeConstant1 = 0.3;
    lag.Dt = 0.1;
    upperBankLimit = kNeutralBankLimit;
    lowerBankLimit = -kNeutralBankLimit;
    firstNeutral = 1;
}

double A320_AileronNormal::Compute(double stick, const RollLawInput& in)
{
    CopyRollInputs(in);
    if (rollRateFilter) {
        rollFilterOutput = rollRateFilter->Filter(rollInput, in.TimeStep);
    }
    lag.Dt = in.TimeStep;

    const double d = in.DeadBand;
    const double x = ShapeByDeadBand(in.RollCommand, d);
    const double r = GetBankLimitGain(x) * x;
    rollRateCommand = r;
    const double f = rollInput * rollRateFeedGain;

    // The stick picks the bank limit, but the faded command r picks the branch below. So a held
    // stick whose command has faded can reach the hold branch with in.BankLimit still in force;
    // with the stick released, a reference of 45 is cut to 33.
    if (std::fabs(stick) > d) {
        upperBankLimit = in.BankLimit;
        lowerBankLimit = -in.BankLimit;
    } else {
        upperBankLimit = kNeutralBankLimit;
        lowerBankLimit = -kNeutralBankLimit;
    }

    double m = 0.0;
    if (std::fabs(r) > d) {
        bankReference1 = Limit(lowerBankLimit, bankAngle, upperBankLimit);
        bankReference2 = bankReference1;
        // Cleared so that the next hold starts without the sum of the last one.
        bankIntegrator = 0.0;
        m = r - f;
    } else {
        if (firstNeutral) {
            bankReference1 = 0.0;
            bankReference2 = 0.0;
            firstNeutral = 0;
        }
        bankReference1 = Limit(lowerBankLimit, bankReference1, upperBankLimit);
        bankReference2 = Limit(lowerBankLimit, bankReference2, upperBankLimit);
        if (in.Reset) {
            bankReference1 = 0.0;
            bankReference2 = 0.0;
        }
        const double i = UpdateBankIntegrator(in.TimeStep);
        const double h = GetBankHoldTerm();
        // The roll rate counts twice here: with the feed gain 0.2, a rollInput of 5 takes off 1 +
        // 5 = 6.
        m = h + i - f - rollInput;
    }
    return -GetSpeedGain() * m;
}
