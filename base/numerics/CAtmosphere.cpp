/*
 * Models a standard atmosphere as temperature and pressure over altitude and builds speed
 * conversions and air-data records on it. ComputeDerivedConstants prepares factors that the
 * formulas read, so the constructors run it before computing a first record. Conversions between
 * calibrated and true airspeed go through impact pressure, taken at standard sea level for the one
 * and at altitude for the other. The conversions are const, while the methods that compute a
 * record overwrite the object's working state and copy it out. GetAirData applies the actual sea
 * level, GetIsaAirData the standard one.
 */
#include "base/numerics/CAtmosphere.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/Filters.h"
#include "base/numerics/Limit.h"

#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% Atmosphere QX2033:10 CAtmosphere.cpp $Revision: 1.4 $",
    "%Z% Atmosphere QX2033:11 Temperature.cpp $Revision: 1.2 $",
    "%Z% Atmosphere QX2033:12 Pressure.cpp $Revision: 1.3 $",
    "%Z% Atmosphere QX2033:13 AtmosphericConstants.h $Revision: 1.2 $",
    "%Z% Atmosphere QX2033:14 Altitude.cpp $Revision: 1.2 $",
    "%Z% Atmosphere QX2033:15 Speed.cpp $Revision: 1.5 $",
    "%Z% Atmosphere QX2033:16 AirData.cpp $Revision: 1.3 $",
    "%Z% Atmosphere QX2033:17 AtmosphereStructures.h $Revision: 1.2 $",
    "%Z% Atmosphere QX2033:18 CAtmosphere.h $Revision: 1.4 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// The gravity of the atmosphere model (not the 9.80665 of the textbook standard).
constexpr double kGravity = 9.8065; // m/s2

// ISA values.
constexpr double kStandardPressure = 101325.0;    // Pa
constexpr double kStandardDensity = 1.225;        // kg/m3
constexpr double kStandardTemperature = 288.15;   // K
constexpr double kLapseRate = -0.0065;            // K/m
constexpr double kStandardSpeedOfSound = 340.29;  // m/s
constexpr double kTropopauseTemperature = 216.65; // K
constexpr double kTropopauseAltitude = 11000.0;   // m
constexpr double kTropopausePressure = 22631.7;   // Pa

// Limits of the sea-level conditions.
constexpr double kMinSeaLevelPressure = 95000.0;  // Pa
constexpr double kMaxSeaLevelPressure = 105000.0; // Pa
constexpr double kMinSeaLevelTemperature = 233.15; // K
constexpr double kMaxSeaLevelTemperature = 313.15; // K

// Limits of GetAirData.
constexpr double kMinAltitude = -1000.0; // m
constexpr double kMaxAltitude = 15000.0; // m
constexpr double kMaxTrueAirspeed = 700.0; // m/s

// The supersonic iteration on Mach: stop within 5 Pa of the target impact pressure, move at most
// 0.02 of Mach per pass.
constexpr double kImpactPressureTolerance = 5.0; // Pa
constexpr int kMaxIterations = 10000;
constexpr double kMachPerPascal = 1e-6;
constexpr double kMaxMachStep = 0.02;

// Keeps a zero density or pressure from dividing by zero.
constexpr double kGuard = 1e-10;
constexpr double kCelsiusOffset = 273.15;
} // namespace

void CAtmosphere::RegisterRevision()
{
    g_revisions.Register();
}

CAtmosphere::CAtmosphere() : CAtmosphere(kAir)
{
}

CAtmosphere::CAtmosphere(int kind) : CGas(kind)
{
    if (kind != kAir) {
        return;
    }
    // The order matters: the derived factors come from the constants, and the first record is
    // computed with those factors.
    SetIsaConstants();
    seaLevelPressure = kStandardPressure;
    seaLevelTemperature = kStandardTemperature;
    ComputeDerivedConstants();
    InitialiseAirData();
}

CAtmosphere::CAtmosphere(const AtmosphereConstants& c) : CGas(c.Gamma, c.GasConstant)
{
    standardPressure = c.StandardPressure;
    standardDensity = c.StandardDensity;
    standardTemperature = c.StandardTemperature;
    lapseRate = c.LapseRate;
    standardSpeedOfSound = c.StandardSpeedOfSound;
    tropopauseTemperature = c.TropopauseTemperature;
    tropopauseAltitude = c.TropopauseAltitude;
    tropopausePressure = c.TropopausePressure;
    seaLevelPressure = standardPressure;
    seaLevelTemperature = standardTemperature;
    ComputeDerivedConstants();
    InitialiseAirData();
}

void CAtmosphere::SetIsaConstants()
{
    standardPressure = kStandardPressure;
    standardDensity = kStandardDensity;
    standardTemperature = kStandardTemperature;
    lapseRate = kLapseRate;
    standardSpeedOfSound = kStandardSpeedOfSound;
    tropopauseTemperature = kTropopauseTemperature;
    tropopauseAltitude = kTropopauseAltitude;
    tropopausePressure = kTropopausePressure;
}

// Needs gamma and gasConstant from CGas and the standard values in place. The lapse rate must not
// be 0 nor gamma 1, as both would put a zero into a divisor.
void CAtmosphere::ComputeDerivedConstants()
{
    exponent = -gasConstant * lapseRate / kGravity;
    // Negative, about -44331 m for the ISA values, because the lapse rate is; Pressure and
    // PressureAltitude rely on that sign.
    baseAltitude = standardTemperature / lapseRate;
    scaleHeight = gasConstant * tropopauseTemperature / kGravity;
    inverseExponent = 1.0 / exponent;
    inverseScaleHeight = 1.0 / scaleHeight;
    gammaPlusOneOverTwo = (gamma + 1.0) / 2.0;
    twoGammaOverGammaPlusOne = 2.0 * gamma / (gamma + 1.0);
    gammaMinusOneOverGammaPlusOne = (gamma - 1.0) / (gamma + 1.0);
    oneOverOneMinusGamma = 1.0 / (1.0 - gamma);
    gammaMinusOneOverGamma = (gamma - 1.0) / gamma;
    twoGammaOverGammaMinusOne = 2.0 * gamma / (gamma - 1.0);
    // For gamma = 1.4 the last factor is 7, or 5 times gamma, so this is five times the squared
    // speed of sound: about 579000 m2/s2.
    fiveSoundSpeedSquared = standardPressure / standardDensity * twoGammaOverGammaMinusOne;
}

void CAtmosphere::SetSeaLevelConditions(double p, double t)
{
    // Both values are read only by ComputeActualState: the conversions and the ISA record do not
    // depend on them, and a record already stored stays as it was until the next update.
    seaLevelPressure = Limit(kMinSeaLevelPressure, p, kMaxSeaLevelPressure);
    seaLevelTemperature = Limit(kMinSeaLevelTemperature, t, kMaxSeaLevelTemperature);
}

void CAtmosphere::SetStandardSeaLevel(double p, double t)
{
    standardPressure = Limit(kMinSeaLevelPressure, p, kMaxSeaLevelPressure);
    standardTemperature = Limit(kMinSeaLevelTemperature, t, kMaxSeaLevelTemperature);
}

double CAtmosphere::Temperature(double h) const
{
    // At 5000 m this gives 288.15 - 32.5 = 255.65 K. The linear part reaches 216.65 K at 11000 m,
    // so the ISA layers join without a jump.
    return h < tropopauseAltitude ? standardTemperature + lapseRate * h : tropopauseTemperature;
}

double CAtmosphere::Pressure(double h) const
{
    if (h >= tropopauseAltitude) {
        return tropopausePressure * exp((tropopauseAltitude - h) * inverseScaleHeight);
    }
    return standardPressure * pow(h / baseAltitude + 1.0, inverseExponent);
}

double CAtmosphere::PressureAltitude(double p) const
{
    if (p <= 0.0) {
        return kInvalidGasValue;
    }
    // The inverse of Pressure, split at the same point, so the two must change together. At
    // exactly this pressure the logarithm is 0 and the answer is the tropopause altitude. In the
    // lower layer a pressure above the standard one gives a negative altitude.
    if (p <= tropopausePressure) {
        const double ratio = p / tropopausePressure;
        return tropopauseAltitude - scaleHeight * (ratio >= 1.0 ? 0.0 : log(ratio));
    }
    return (pow(p / standardPressure, exponent) - 1.0) * baseAltitude;
}

double CAtmosphere::CasToTas(double cas, double h) const
{
    // Impact pressure links the two speeds: the calibrated airspeed fixes it at standard sea
    // level, and the true airspeed is the speed that produces the same pressure at altitude h.
    return TasFromImpactPressure(ImpactPressureFromCas(cas), h);
}

double CAtmosphere::TasToCas(double tas, double h) const
{
    const double p = Pressure(h);
    const double rho = Density(Temperature(h), p);
    return CasFromImpactPressure(ImpactPressure(tas, p, rho));
}

double CAtmosphere::MachToTas(double m, double h) const
{
    return m * SpeedOfSound(Temperature(h));
}

double CAtmosphere::TasToMach(double tas, double h) const
{
    const double a = SpeedOfSound(Temperature(h));
    return a <= 0.0 ? 0.0 : tas / a;
}

double CAtmosphere::MachToCas(double m, double h) const
{
    return TasToCas(MachToTas(m, h), h);
}

double CAtmosphere::TasFromImpactPressure(double qc, double h) const
{
    const double p = Pressure(h);
    const double t = Temperature(h);
    return SpeedFromImpactPressure(qc, p, Density(t, p), SpeedOfSound(t));
}

double CAtmosphere::TasFromTotalPressure(double pt, double h) const
{
    return TasFromImpactPressure(pt - Pressure(h), h);
}

double CAtmosphere::TasFromTotalPressureIncompressible(double pt, double h) const
{
    const double p = Pressure(h);
    if (pt < p) {
        return kInvalidGasValue;
    }
    const double square = 2.0 * (pt - p) / Density(Temperature(h), p);
    return square < 0.0 ? kInvalidGasValue : sqrt(square);
}

double CAtmosphere::TasFromDynamicPressure(double q, double h) const
{
    const double square = 2.0 * q / Density(Temperature(h), Pressure(h));
    return square < 0.0 ? kInvalidGasValue : sqrt(square);
}

double CAtmosphere::ImpactPressureFromCas(double cas) const
{
    if (cas >= standardSpeedOfSound) {
        return SupersonicImpactPressure(cas / standardSpeedOfSound, standardPressure);
    }
    return ImpactPressure(cas, standardPressure, standardDensity);
}

double CAtmosphere::CasFromImpactPressure(double qc) const
{
    if (qc < 0.0) {
        return kInvalidGasValue;
    }
    const double x = pow(qc / standardPressure + 1.0, gammaMinusOneOverGamma) - 1.0;
    // x is 0 for zero impact pressure, so standing still gives the marker -1 here and not a speed
    // of 0.
    return x <= 0.0 ? kInvalidGasValue : sqrt(x * fiveSoundSpeedSquared);
}

double CAtmosphere::SubsonicSpeedFromImpactPressure(double qc, double p, double rho) const
{
    return sqrt(p / (rho + kGuard) * twoGammaOverGammaMinusOne *
                (pow(1.0 + qc / (p + kGuard), gammaMinusOneOverGamma) - 1.0));
}

double CAtmosphere::SpeedFromImpactPressure(double qc, double p, double rho, double a) const
{
    // Both pitot relations agree at Mach 1.
    if (qc <= SupersonicImpactPressure(1.0, p)) {
        // For gamma = 1.4 the limit is 0.893 times p, about 90480 Pa at 101325 Pa.
        return SubsonicSpeedFromImpactPressure(qc, p, rho);
    }
    // The loop compares the impact pressure of the previous pass, so the Mach returned is one step
    // past the last compared estimate.
    double m = 1.0;
    double previous = 0.0;
    // Starting previous at 0 lets the first pass run. An error of 20000 Pa or more moves Mach by
    // the full 0.02, a smaller one in proportion, so the steps shrink near the target and the last
    // is at most 0.000005. The pass limit ends the loop when the target is not reached.
    for (int count = 0; fabs(qc - previous) > kImpactPressureTolerance && count < kMaxIterations; ++count) {
        previous = SupersonicImpactPressure(m, p);
        m += Saturate((qc - previous) * kMachPerPascal, kMaxMachStep, -kMaxMachStep);
    }
    return m * a;
}

double CAtmosphere::SupersonicImpactPressure(double m, double p) const
{
    // Meant for Mach 1 upwards. At Mach 1 with gamma 1.4 the second power is 1 and the first is
    // 1.2 to the 3.5, or 1.893, which leaves 0.893 p.
    const double m2 = m * m;
    return p * (pow(gammaPlusOneOverTwo * m2, gammaOverGammaMinusOne) *
                    pow(twoGammaOverGammaPlusOne * m2 - gammaMinusOneOverGammaPlusOne, oneOverOneMinusGamma) -
                1.0);
}

double CAtmosphere::MachFromPressures(double p, double qc) const
{
    if (p <= 0.0) {
        return kInvalidGasValue;
    }
    if (qc <= 0.0) {
        return 0.0;
    }
    // The 5 is 2 / (gamma - 1) for gamma = 1.4, so it fits air only. A qc / p of 0.2755 gives Mach
    // 0.6.
    const double x = 5.0 * (pow(qc / p + 1.0, gammaMinusOneOverGamma) - 1.0);
    return x <= 0.0 ? kInvalidGasValue : sqrt(x);
}

double CAtmosphere::StaticTemperature(double tat, double m) const
{
    return tat <= 0.0 ? kInvalidGasValue : tat / ((gamma - 1.0) / 2.0 * m * m + 1.0);
}

double CAtmosphere::TotalTemperature(double t, double m, double r) const
{
    return t <= 0.0 ? kInvalidGasValue : ((gamma - 1.0) / 2.0 * m * m * r + 1.0) * t;
}

void CAtmosphere::ComputeIsaState(double h, double tas)
{
    staticPressure = Pressure(h);
    pressureAltitude = PressureAltitude(staticPressure);
    trueAirspeed = tas;
    staticTemperature = Temperature(pressureAltitude);
    ComputeStateFromDensity(tas);
}

void CAtmosphere::ComputeActualState(double h, double tas)
{
    // A sea-level pressure below the standard raises the pressure altitude; the sea level's ISA
    // deviation applies at every altitude.
    pressureAltitude = PressureAltitude(Pressure(h)) + PressureAltitude(seaLevelPressure);
    // With a sea level of 95000 Pa the shift is about 540 m, so h = 1000 m gets the pressure of
    // 1540 m.
    staticPressure = Pressure(pressureAltitude);
    trueAirspeed = tas;
    // A sea level 10 K warmer than standard makes the air 10 K warmer above the tropopause too.
    staticTemperature = Temperature(pressureAltitude) - (standardTemperature - seaLevelTemperature);
    ComputeStateFromDensity(tas);
}

void CAtmosphere::ComputeStateFromDensity(double tas)
{
    density = Density();
    densityRatio = density / standardDensity;
    speedOfSound = SpeedOfSound(staticTemperature);
    mach = tas / speedOfSound;
    const bool subsonic = mach <= 1.0;
    impactPressure = subsonic ? ImpactPressure(tas, staticPressure, density) : SupersonicImpactPressure(mach, staticPressure);
    totalPressure = staticPressure + impactPressure;
    totalTemperature = TotalTemperature(staticTemperature, mach, 1.0);
    // Flight above Mach 1 can still have a subsonic calibrated airspeed: Mach 1.2 at 11000 m gives
    // about 31850 Pa, far below the 90480 Pa of Mach 1 at sea level. SpeedFromImpactPressure
    // therefore chooses the relation afresh.
    calibratedAirspeed = subsonic ? SubsonicSpeedFromImpactPressure(impactPressure, standardPressure, standardDensity)
                                  : SpeedFromImpactPressure(impactPressure, standardPressure, standardDensity,
                                                            standardSpeedOfSound);
    // At a quarter of the sea-level density this is half the true airspeed. Squared below, it
    // gives the same dynamic pressure as the actual density with the true airspeed.
    equivalentAirspeed = sqrt(densityRatio) * tas;
    dynamicPressure = 0.5 * standardDensity * equivalentAirspeed * equivalentAirspeed;
}

void CAtmosphere::CopyState(AirDataRecord& out) const
{
    out.ImpactPressure = impactPressure;
    out.StaticPressure = staticPressure;
    out.TotalPressure = totalPressure;
    out.TrueAirspeed = trueAirspeed;
    out.CalibratedAirspeed = calibratedAirspeed;
    out.EquivalentAirspeed = equivalentAirspeed;
    out.StaticTemperature = staticTemperature;
    out.TotalTemperature = totalTemperature;
    out.Density = density;
    out.SpeedOfSound = speedOfSound;
    out.Mach = mach;
    out.DensityRatio = densityRatio;
    out.DynamicPressure = dynamicPressure;
    out.PressureAltitude = pressureAltitude;
    out.StaticTemperatureC = staticTemperature - kCelsiusOffset;
}

void CAtmosphere::GetAirData(double h, double tas, AirDataRecord& out)
{
    // The stored airData changes only when it is itself passed as out, as UpdateAirData does; the
    // working state is overwritten either way.
    ComputeActualState(Limit(kMinAltitude, h, kMaxAltitude), Limit(0.0, tas, kMaxTrueAirspeed));
    CopyState(out);
}

CAtmosphere& CAtmosphere::UpdateAirData(double h, double tas)
{
    GetAirData(h, tas, airData);
    return *this;
}

const AirDataRecord* CAtmosphere::GetIsaAirData(double h, double tas)
{
    ComputeIsaState(h, tas);
    CopyState(airData);
    // Points into this object: the next call of this method or of UpdateAirData overwrites the
    // record, and it ends with the object.
    return &airData;
}

void CAtmosphere::InitialiseAirData()
{
    GetIsaAirData(0.0, 0.0);
}

void CAtmosphere::CopyAirData(AirDataRecord& out) const
{
    out = airData;
}

void CAtmosphere::ComputeAirDataFromPressures(double p, double pt, double tat)
{
    const double altitude = PressureAltitude(p);
    // A total pressure below the static one counts as no airspeed. For a positive static pressure,
    // Mach and true airspeed are then 0, but the calibrated airspeed is -1.
    const double qc = pt - p < 0.0 ? 0.0 : pt - p;
    const double m = MachFromPressures(p, qc);
    airDataOutputs[kOutputMach] = m;
    airDataOutputs[kOutputCalibratedAirspeed] = CasFromImpactPressure(qc);
    // Uses the ISA temperature at the pressure altitude; tat enters only the static temperature.
    airDataOutputs[kOutputTrueAirspeed] = TasFromImpactPressure(qc, altitude);
    airDataOutputs[kOutputStaticAirTemperature] = StaticTemperature(tat, m);
    airDataOutputs[kOutputPressureAltitude] = altitude;
}

void CAtmosphere::CopyAirDataOutputs(double (&out)[kAirDataOutputCount]) const
{
    // Copies the whole array; entries the computation does not write still hold the 0 of their
    // initialiser.
    memcpy(out, airDataOutputs, sizeof(airDataOutputs));
}
