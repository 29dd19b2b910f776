#include "fcc/CElacSec.h"

#include "base/numerics/Limit.h"
#include "fcc/FccInputGuard.h"

namespace {
// Stall speeds in knots by flap angle (degrees, x) and weight (tonnes, y), one row per weight.
constexpr double kFlapAxis[] = {0.0, 10.0, 15.0, 20.0, 40.0};
constexpr double kWeightAxis[] = {30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0};
constexpr double kStallKnots[] = {
    88.0,  80.0,  75.0,  69.0,  64.0,  //
    106.0, 100.0, 95.0,  90.0,  85.0,  //
    116.0, 110.0, 105.0, 101.0, 95.0,  //
    130.0, 120.0, 115.0, 110.0, 105.0, //
    140.0, 125.0, 120.0, 117.0, 112.0, //
    160.0, 135.0, 130.0, 126.0, 120.0, //
    190.0, 145.0, 140.0, 135.0, 130.0, //
};
// Increments by altitude in feet; added to the speeds in m/s as they stand.
constexpr double kAltitudeAxis[] = {0.0, 10000.0, 20000.0, 30000.0, 35000.0, 40000.0};
constexpr double kIncrements[] = {0.0, 5.0, 18.0, 28.0, 29.0, 29.0};

template <size_t N>
constexpr LfiArray Array(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}
const LfiArray kFlapArray = Array(kFlapAxis);
const LfiArray kWeightArray = Array(kWeightAxis);
const LfiArray kStallArray = Array(kStallKnots);
const LfiArray kAltitudeArray = Array(kAltitudeAxis);
const LfiArray kIncrementArray = Array(kIncrements);

constexpr double kMetresToFeet = 3.280839895;
constexpr double kBackupFactor = 1.04;
} // namespace

double CElacSec::GetStallSpeed(double flapAngleDegrees, double weightKg)
{
    return StallSpeedFromKnots(LookUpStallSpeed(flapAngleDegrees, weightKg / 1000.0));
}

double CElacSec::LookUpStallSpeed(double flapAngleDegrees, double weightTonnes)
{
    if (!stallSpeedTable) {
        return 0.0;
    }
    return stallSpeedTable->Lookup2D(fcc_guard::Guarded(flapAngleDegrees), fcc_guard::Guarded(weightTonnes));
}

double CElacSec::LookUpAltitudeIncrement(double altitudeFeet)
{
    if (!altitudeIncrementTable) {
        return 0.0;
    }
    return altitudeIncrementTable->Lookup1D(fcc_guard::Guarded(altitudeFeet));
}

void CElacSec::InitialiseAlphaSpeeds()
{
    for (double& speed : alphaSpeeds.Speed) {
        speed = -1.0;
    }
    if (!stallSpeedTable) {
        stallSpeedTable = std::make_unique<Table>(&kFlapArray, &kWeightArray, &kStallArray);
    }
    if (!altitudeIncrementTable) {
        altitudeIncrementTable = std::make_unique<Table>(&kAltitudeArray, &kIncrementArray);
    }
}

void CElacSec::ReleaseAlphaSpeeds()
{
    stallSpeedTable.reset();
    altitudeIncrementTable.reset();
}

void CElacSec::UpdateAlphaSpeeds()
{
    if (!IsReady()) {
        return;
    }
    lastAlphaSpeed = pitchLaw == 2 ? ComputeNormalLawSpeeds() : ComputeBackupSpeeds();
}

double CElacSec::GetEffectiveFlapAngle()
{
    double half = slatAngle * 0.5;
    if (half < 0.0) {
        half = 0.0;
    }
    double angle = 0.0;
    if (flapLever >= 2 && flapLever <= 5) {
        angle = Limit(half, flapAngle, maxEffectiveFlapAngle);
    }
    alphaSpeeds.Computed = 1;
    vlsFactor = VlsFactorForAngle(angle);
    return angle;
}

double CElacSec::GetSpeedCorrection() const
{
    const AircraftStateBlock& state = sharedRecord->aircraftState;
    return SpeedCorrectionTerm(fcc_guard::Guarded(state.SpeedCorrection1), fcc_guard::Guarded(state.SpeedCorrection2));
}

double CElacSec::GetAircraftWeight() const
{
    return fcc_guard::Guarded(sharedRecord->aircraftState.AircraftWeight);
}

double CElacSec::ComputeStallSpeed(double flapAngleDegrees, double weightKg)
{
    const double feet = fcc_guard::Guarded(sharedRecord->aircraftState.FlightAltitude) * kMetresToFeet;
    return GetStallSpeed(flapAngleDegrees, weightKg) + LookUpAltitudeIncrement(feet) + GetSpeedCorrection();
}

double CElacSec::ComputeNormalLawSpeeds()
{
    const double e = GetEffectiveFlapAngle();
    alphaSpeeds.Speed[7] = 0.0;
    alphaSpeeds.Speed[5] = 0.0;
    alphaSpeeds.Speed[1] = 0.0;
    const double s = ComputeStallSpeed(e, GetAircraftWeight());
    alphaSpeeds.Speed[6] = s;
    alphaSpeeds.Speed[4] = s * factor11;
    alphaSpeeds.Speed[0] = s * vlsFactor;
    return s;
}

double CElacSec::ComputeBackupSpeeds()
{
    const double e = GetEffectiveFlapAngle();
    const double s = ComputeStallSpeed(e, GetAircraftWeight());
    alphaSpeeds.Speed[3] = 0.0;
    alphaSpeeds.Speed[8] = s * kBackupFactor;
    alphaSpeeds.Speed[2] = alphaSpeeds.Speed[8] * vlsFactor;
    alphaSpeeds.Speed[4] = alphaSpeeds.Speed[8] * factor11;
    return s;
}
