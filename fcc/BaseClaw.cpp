#include "fcc/BaseClaw.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 BaseClaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("BaseClaw ", kRevisions);

constexpr double k190Knots = 97.74467034323811;   // m/s
constexpr double k300Knots = 154.33369001563915;  // m/s
constexpr double kNeutralAttitudeFloor = -4.0;    // degrees, lower limit without the law's own
constexpr double kBaseClawIntegratorLimit = 4.0;
constexpr double kAttitudeErrorLimit = 30.0;
constexpr double kTrendLimit = 4.0;
constexpr double kBankIntegratorLimit = 20.0;
constexpr double kBankHoldLimit = 33.0;
constexpr double kBankPrediction = 3.0;           // s of roll input ahead
constexpr int kOneTenthStallSpeed = 4;            // entry of the alpha-speed record
} // namespace

BaseClaw::BaseClaw()
{
    RegisterRevision();
    InitialiseProtection();
}

void BaseClaw::RegisterRevision()
{
    g_revisions.Register();
}

void BaseClaw::InitialiseGains() {}

double BaseClaw::GetOutput()
{
    return 0.0;
}

void BaseClaw::InitialiseProtection()
{
    lowSpeedErrorGain = -1.0;
    lowSpeedTrendGain = -8.0;
    lowSpeedTerm = 0.0;
    lowSpeedProtection = 0;
}

void BaseClaw::SetStickThresholds(double threshold1, double threshold2)
{
    stickThreshold1 = threshold1;
    stickThreshold2 = threshold2;
}

void BaseClaw::SetInputs(const double (&record)[kInputValues])
{
    for (int i = 0; i < kInputValues; ++i) {
        lawInputs[i] = record[i];
    }
}

void BaseClaw::SetAttitudeReference(double attitude)
{
    attitudeReference1 = attitude;
    attitudeReference2 = attitude;
    attitudeIntegrator = 0.0;
}

void BaseClaw::SetBankReference(double bank)
{
    bankReference1 = bank;
    bankReference2 = bank;
    bankIntegrator = 0.0;
    ResetRollFilter();
}

void BaseClaw::ResetRollFilter()
{
    if (rollRateFilter) {
        rollRateFilter->Initialise(0.0);
    }
}

double BaseClaw::ShapeByDeadBand(double command, double deadBand)
{
    if (std::fabs(command) < deadBand) {
        return 0.0;
    }
    return command >= 0.0 ? command - deadBand : command + deadBand;
}

double BaseClaw::GetSpeedGain() const
{
    return Limit(0.1, 1.1 - 0.003 * airspeed, 0.8);
}

double BaseClaw::GetRollSpeedGain() const
{
    return Limit(0.1, 1.0 - 0.005 * airspeed, 1.0);
}

double BaseClaw::GetDirectLawSpeedGain() const
{
    double gain = 1.0;
    if (airspeed > k300Knots) {
        gain = 0.5;
    } else if (airspeed < k190Knots) {
        gain = 1.0 + (k190Knots - airspeed) / 22.0;
    }
    return Limit(0.5, gain, 3.0);
}

double BaseClaw::GetUnitGain(double, double, double) const
{
    return 1.0;
}

double BaseClaw::GetPitchRateLimitGain() const
{
    return Limit(0.0, pitchRateLimit - std::fabs(pitchRate), 1.0);
}

double BaseClaw::GetLowerAttitudeLimit(bool useAttitudeLimit) const
{
    return useAttitudeLimit ? lowerAttitudeLimit : kNeutralAttitudeFloor;
}

double BaseClaw::GetAttitudeLimitGain(bool useAttitudeLimit, double command) const
{
    const double lower = GetLowerAttitudeLimit(useAttitudeLimit);
    double gain = 1.0;
    if (pitchAttitude <= 0.0 && command < 0.0) {
        gain = (pitchAttitude - lower) * 0.2;
    } else if (pitchAttitude > 0.0 && command > 0.0) {
        gain = (upperAttitudeLimit - pitchAttitude) * 0.2;
    }
    return Limit(0.0, gain, 1.0);
}

double BaseClaw::GetPitchAttitudeRate() const
{
    const double bank = bankAngle * kDegreesToRadians;
    const double q = pitchRate * kDegreesToRadians;
    const double r = yawRate * kDegreesToRadians;
    return (q * std::cos(bank) - r * std::sin(bank)) * kRadiansToDegrees;
}

double BaseClaw::GetPitchRateDamping(double rate)
{
    return WashoutFilter(rate, washout) * dampingGain;
}

double BaseClaw::ApplyUpperLimit(double value, double limit)
{
    if (!lowSpeedProtection) {
        upperLimitFlag = 0;
        return value;
    }
    upperLimitFlag = value >= limit ? 1 : 0;
    lastUpperLimit = limit;
    return upperLimitFlag ? limit : value;
}

double BaseClaw::ApplyLowerLimit(double value, double limit)
{
    lowerLimitFlag = value <= limit ? 1 : 0;
    return lowerLimitFlag ? limit : value;
}

double BaseClaw::GetLowSpeedTerm(double, const AlphaSpeedRecord* record)
{
    // No record counts as one not yet computed.
    alphaSpeeds = record ? *record : AlphaSpeedRecord{};
    if (!record || alphaSpeeds.Speed[kOneTenthStallSpeed] < 0.0) {
        lowSpeedProtection = 0;
        lowSpeedTerm = 0.0;
        return 0.0;
    }
    lowSpeedProtection = 1;
    lowSpeedTerm = GetLowSpeedError() - GetLowSpeedTrendTerm();
    return lowSpeedTerm;
}

double BaseClaw::GetLowSpeedError() const
{
    return (alphaSpeeds.Speed[kOneTenthStallSpeed] - airspeed) * lowSpeedErrorGain;
}

double BaseClaw::GetLowSpeedTrendTerm() const
{
    return Limit(-kTrendLimit, speedTrend, kTrendLimit) * lowSpeedTrendGain;
}

void BaseClaw::UpdateAttitudeReference(bool track)
{
    trackingFlag = 0;
    if (flareFlag) {
        attitudeReference1 = flareAttitude;
        attitudeReference2 = flareAttitude;
    } else if (track) {
        attitudeReference1 = pitchAttitude;
        attitudeReference2 = pitchAttitude;
        trackingFlag = 1;
    } else {
        attitudeReference1 = attitudeReference2;
    }
    attitudeReference1 = Limit(lowerAttitudeLimit, attitudeReference1, upperAttitudeLimit);
    attitudeReference2 = Limit(lowerAttitudeLimit, attitudeReference2, upperAttitudeLimit);
}

double BaseClaw::UpdateAttitudeIntegrator(double command, double dt)
{
    const bool limited = upperLimitFlag || lowerLimitFlag;
    if (std::fabs(command) <= stickThreshold1) {
        UpdateAttitudeReference(limited);
        attitudeIntegrator = Limit(-kBaseClawIntegratorLimit,
                                   attitudeIntegrator + (attitudeReference1 - pitchAttitude) * integratorGain * dt,
                                   kBaseClawIntegratorLimit);
    } else {
        UpdateAttitudeReference(true);
        const double step = dt * integratorGain * 0.1;
        attitudeIntegrator += attitudeIntegrator > 0.0 ? -step : step;
    }
    return attitudeIntegrator;
}

double BaseClaw::GetAttitudeError(double command)
{
    attitudeError = 0.0;
    if (std::fabs(command) <= stickThreshold1 && !upperLimitFlag) {
        attitudeError = Limit(-kAttitudeErrorLimit, attitudeReference1 - pitchAttitude, kAttitudeErrorLimit);
    }
    return attitudeError;
}

double BaseClaw::GetBankLimitGain(double command)
{
    const double predicted = bankAngle + kBankPrediction * rollInput;
    double gain = 1.0;
    if (bankAngle <= 0.0 && command < 0.0) {
        gain = predicted - lowerBankLimit;
    } else if (bankAngle > 0.0 && command > 0.0) {
        gain = upperBankLimit - predicted;
    }
    return LagFilter(Limit(0.0, gain, 1.0), lag);
}

double BaseClaw::UpdateBankIntegrator(double dt)
{
    bankIntegrator = Limit(-kBankIntegratorLimit,
                           bankIntegrator + (bankReference1 - bankAngle) * bankGain * bankIntegralGain * dt,
                           kBankIntegratorLimit);
    return bankIntegrator;
}

double BaseClaw::GetBankHoldTerm() const
{
    return Limit(-kBankHoldLimit, (bankReference2 - bankAngle) * bankGain, kBankHoldLimit);
}

void BaseClaw::CopyPitchInputs(const PitchLawInput& in)
{
    airspeed = in.Airspeed;
    pitchAttitude = in.PitchAttitude;
    pitchRate = in.PitchRate;
    bankAngle = in.BankAngle;
    yawRate = in.YawRate;
    washout.Dt = in.TimeStep;
    lag.Dt = in.TimeStep;
}

void BaseClaw::SetPitchGains(double error, double command)
{
    washout = {};
    washout.TimeConstant1 = 0.1;
    washout.TimeConstant2 = 0.1;
    washout.Dt = 0.1;
    lag = {};
    lag.TimeConstant1 = 0.3;
    lag.Dt = 0.1;
    errorGain = error;
    dampingGain = 0.4;
    attitudeErrorGain = 4.0;
    commandGain = command;
    attitudeRateGain = 0.25;
}

void BaseClaw::CopyRollInputs(const RollLawInput& in)
{
    airspeed = in.Airspeed;
    bankAngle = in.BankAngle;
    rollInput = in.RollInput;
    pitchRate = in.FurtherSignal;
}

void BaseClaw::CreateRollRateFilter()
{
    FilterParameters definition = {};
    definition.Type = FilterType::Washout;
    definition.Filter.TimeConstant1 = 0.1;  // gain
    definition.Filter.TimeConstant2 = 0.1;
    definition.Filter.Dt = 0.1;
    rollRateFilter = std::make_unique<EngineeringFilter>(definition);
    rollRateFilter->Initialise(0.0);
}
