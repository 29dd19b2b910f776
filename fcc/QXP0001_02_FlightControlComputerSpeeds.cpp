#include "fcc/FccInputGuard.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"

#include "base/numerics/Limit.h"

namespace {
// Stall speeds in knots by flap angle (degrees, x) and weight (tonnes, y).
constexpr double kFlapAxis[] = {0.0, 17.0, 22.0, 26.0, 32.0};
constexpr double kWeightAxis[] = {100.0, 125.0, 150.0, 175.0, 200.0, 225.0, 250.0};
constexpr double kStallKnots[] = {
    160.0, 122.0, 107.0, 105.0, 93.0,  //
    161.0, 123.0, 109.0, 105.0, 94.0,  //
    162.0, 124.0, 113.0, 106.0, 95.0,  //
    163.0, 125.0, 114.0, 107.0, 96.0,  //
    165.0, 125.0, 115.0, 109.0, 97.0,  //
    168.0, 129.0, 119.0, 111.0, 99.0,  //
    175.0, 122.0, 119.0, 113.0, 101.0, //
};
constexpr double kMachAxis[] = {0.0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kMachFractions[] = {0.13, 0.1, 0.09, 0.08, 0.07, 0.05, 0.03, 0.02, 0.01, 0.005};

template <size_t N>
constexpr LfiArray Array(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}
const LfiArray kFlapArray = Array(kFlapAxis);
const LfiArray kWeightArray = Array(kWeightAxis);
const LfiArray kStallArray = Array(kStallKnots);
const LfiArray kMachArray = Array(kMachAxis);
const LfiArray kMachFractionArray = Array(kMachFractions);

constexpr double kHeaviestWeight = 291000.0;  // kg, when no weight is available
constexpr double kMaxEffectiveFlap = 32.0;
} // namespace

double QXP0001_02_FlightControlComputer::GetStallSpeed(double flapAngleDegrees, double weightKg)
{
    if (!stallSpeedTable) {
        return 0.0;
    }
    return StallSpeedFromKnots(stallSpeedTable->Lookup2D(flapAngleDegrees, weightKg / 1000.0));
}

void QXP0001_02_FlightControlComputer::InitialiseAlphaSpeeds()
{
    for (int i = 1; i < AlphaSpeedRecord::kSpeeds; i += 2) {
        alphaSpeeds.Speed[i] = -1.0;
    }
    if (!stallSpeedTable) {
        stallSpeedTable = std::make_unique<Table>(&kFlapArray, &kWeightArray, &kStallArray);
    }
    if (!machCorrectionTable) {
        machCorrectionTable = std::make_unique<Table>(&kMachArray, &kMachFractionArray);
    }
}

void QXP0001_02_FlightControlComputer::ReleaseAlphaSpeeds()
{
    stallSpeedTable.reset();
    machCorrectionTable.reset();
}

double QXP0001_02_FlightControlComputer::GetEffectiveFlapAngle()
{
    double half = slatAngle * 0.5;
    if (half < 0.0) {
        half = 0.0;
    }
    double angle = 0.0;
    if (configuration >= 2 && configuration <= 5) {
        angle = Limit(half, flapAngle, kMaxEffectiveFlap);
    }
    alphaSpeeds.Computed = 1;
    vlsFactor = VlsFactorForAngle(angle);
    return angle;
}

double QXP0001_02_FlightControlComputer::GetSpeedCorrection() const
{
    if (sharedRecord == nullptr) {
        return 0.0;
    }
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    return SpeedCorrectionTerm(fcc_guard::Guarded(state.SpeedCorrection1), fcc_guard::Guarded(state.SpeedCorrection2));
}

// Any status but 0 means no usable weight, caution included: the heaviest weight gives the
// highest, safest speeds.
double QXP0001_02_FlightControlComputer::Weight() const
{
    if (sharedRecord == nullptr) {
        return kHeaviestWeight;
    }
    const SdStandardArea& area = sharedRecord->cockpit.SdControl.StandardArea;
    const double weight = area.SdGrossWeight;
    if (area.SdGrossWeightStatus != 0 || !fcc_guard::IsUsable(weight)) {
        return kHeaviestWeight;
    }
    return fcc_guard::Guarded(weight);
}

double QXP0001_02_FlightControlComputer::ComputeNormalLawSpeeds()
{
    const double angle = GetEffectiveFlapAngle();
    alphaSpeeds.Speed[7] = 0.0;
    alphaSpeeds.Speed[5] = 0.0;
    alphaSpeeds.Speed[1] = 0.0;
    if (!machCorrectionTable || sharedRecord == nullptr) {
        return 0.0;
    }
    const double mach = Limit(0.001, fcc_guard::Guarded(sharedRecord->aircraftState.Mach), 1.0);
    const double m = machCorrectionTable->Lookup1D(mach);
    const double s = (1.0 + m) * (GetSpeedCorrection() + GetStallSpeed(angle, Weight()));
    alphaSpeeds.Speed[6] = s;
    alphaSpeeds.Speed[4] = s * 1.1;
    alphaSpeeds.Speed[0] = s * vlsFactor;
    return s;
}

double QXP0001_02_FlightControlComputer::ComputeBackupSpeeds()
{
    const double angle = GetEffectiveFlapAngle();
    const double weight = Weight();
    const double v = GetStallSpeed(angle, weight);
    const double b = GetSpeedCorrection() + 0.75 * v + 0.25 * v * (weight / kHeaviestWeight);
    alphaSpeeds.Speed[3] = 0.0;
    alphaSpeeds.Speed[8] = b * 1.04;
    alphaSpeeds.Speed[2] = alphaSpeeds.Speed[8] * vlsFactor;
    alphaSpeeds.Speed[4] = alphaSpeeds.Speed[8] * 1.1;
    return b;
}
