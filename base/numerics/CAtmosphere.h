#pragma once
// The International Standard Atmosphere up to the tropopause at 11000 m with an isothermal layer
// above, pressure altitude, the conversions between calibrated airspeed, true airspeed and Mach
// (with an iterative solution for supersonic impact pressures) and air-data records. SI units:
// Pa, K, kg/m3, m, m/s. Invalid inputs give the marker -1 (kInvalidGasValue) where noted; nothing
// reports an error text.
#include "base/numerics/CGas.h"

// One parcel of air as the displays and the flight-management code read it.
struct AirDataRecord {
    double ImpactPressure;     // Pa
    double StaticPressure;     // Pa
    double TotalPressure;      // Pa
    double TrueAirspeed;       // m/s
    double CalibratedAirspeed; // m/s
    double EquivalentAirspeed; // m/s
    double StaticTemperature;  // K
    double TotalTemperature;   // K
    double Density;            // kg/m3
    double SpeedOfSound;       // m/s
    double Mach;
    double DensityRatio;       // density / sea-level density
    double DynamicPressure;    // Pa
    double PressureAltitude;   // m
    double StaticTemperatureC; // degrees C
};
static_assert(sizeof(AirDataRecord) == 120);

// The output of ComputeAirDataFromPressures, by index. The other five entries are not written.
enum AirDataOutput : int {
    kOutputTrueAirspeed = 3,
    kOutputCalibratedAirspeed = 4,
    kOutputStaticAirTemperature = 6,
    kOutputMach = 8,
    kOutputPressureAltitude = 9,
    kAirDataOutputCount = 10,
};

// The constants of a non-standard atmosphere; the two unnamed doubles are not read.
struct AtmosphereConstants {
    double Gamma;
    double StandardPressure;     // Pa
    double StandardDensity;      // kg/m3
    double StandardTemperature;  // K
    double GasConstant;          // J/(kg K)
    double LapseRate;            // K/m
    double Unused1;
    double Unused2;
    double StandardSpeedOfSound; // m/s
    double TropopauseTemperature; // K
    double TropopauseAltitude;   // m
    double TropopausePressure;   // Pa
};

class CAtmosphere : public CGas {
public:
    CAtmosphere();
    // kAir as the default; another kind leaves the constants 0 (no user passes one).
    explicit CAtmosphere(int kind);
    // Sea-level conditions start at the record's standard pressure and temperature.
    explicit CAtmosphere(const AtmosphereConstants& constants);

    // Not called by the constructors.
    static void RegisterRevision();

    // The actual sea level (QNH-like pressure, temperature), limited to 95000..105000 Pa and
    // 233.15..313.15 K.
    void SetSeaLevelConditions(double p, double t);
    // The standard sea level with the same limits; the derived constants keep their values.
    void SetStandardSeaLevel(double p, double t);

    // ISA at altitude h (m).
    double Temperature(double h) const;
    double Pressure(double h) const;
    // -1 when p <= 0.
    double PressureAltitude(double p) const;

    double CasToTas(double cas, double h) const;
    double TasToCas(double tas, double h) const;
    double MachToTas(double m, double h) const;
    // 0 when the speed of sound is not positive.
    double TasToMach(double tas, double h) const;
    double MachToCas(double m, double h) const;
    double TasFromImpactPressure(double qc, double h) const;
    double TasFromTotalPressure(double pt, double h) const;
    double TasFromTotalPressureIncompressible(double pt, double h) const;
    double TasFromDynamicPressure(double q, double h) const;
    // The impact pressure of a calibrated airspeed at the standard sea level.
    double ImpactPressureFromCas(double cas) const;
    // -1 for a zero or negative impact pressure.
    double CasFromImpactPressure(double qc) const;
    double SubsonicSpeedFromImpactPressure(double qc, double p, double rho) const;
    // Subsonic relation up to the impact pressure of Mach 1, an iteration on Mach above it.
    double SpeedFromImpactPressure(double qc, double p, double rho, double a) const;
    // The Rayleigh pitot relation (impact pressure behind a normal shock).
    double SupersonicImpactPressure(double m, double p) const;
    double MachFromPressures(double p, double qc) const;
    double StaticTemperature(double tat, double m) const;
    // With recovery factor r.
    double TotalTemperature(double t, double m, double r) const;

    // Altitude clamped to -1000..15000 m and speed to 0..700 m/s, at the actual sea level.
    void GetAirData(double h, double tas, AirDataRecord& out);
    CAtmosphere& UpdateAirData(double h, double tas);
    // ISA without clamping.
    const AirDataRecord* GetIsaAirData(double h, double tas);
    void InitialiseAirData();
    void CopyAirData(AirDataRecord& out) const;
    // An air-data computer from static pressure, total pressure and total air temperature.
    void ComputeAirDataFromPressures(double p, double pt, double tat);
    void CopyAirDataOutputs(double (&out)[kAirDataOutputCount]) const;

private:
    void SetIsaConstants();
    void ComputeDerivedConstants();
    void ComputeIsaState(double h, double tas);
    void ComputeActualState(double h, double tas);
    // Density, speeds and pressures from the static pressure and temperature.
    void ComputeStateFromDensity(double tas);
    void CopyState(AirDataRecord& out) const;

    AirDataRecord airData{};
    double trueAirspeed = 0.0;
    double calibratedAirspeed = 0.0;
    double equivalentAirspeed = 0.0;
    double densityRatio = 0.0;
    double dynamicPressure = 0.0;
    double pressureAltitude = 0.0;
    double seaLevelPressure = 0.0;
    double seaLevelTemperature = 0.0;

    double standardPressure = 0.0;
    double standardDensity = 0.0;
    double standardTemperature = 0.0;
    double lapseRate = 0.0;
    double standardSpeedOfSound = 0.0;
    double tropopauseTemperature = 0.0;
    double tropopauseAltitude = 0.0;
    double tropopausePressure = 0.0;

    // Derived constants.
    double exponent = 0.0;           // -R L / g
    double baseAltitude = 0.0;       // T0 / L
    double scaleHeight = 0.0;        // R T11 / g
    double inverseExponent = 0.0;
    double inverseScaleHeight = 0.0;
    double gammaPlusOneOverTwo = 0.0;
    double twoGammaOverGammaPlusOne = 0.0;
    double gammaMinusOneOverGammaPlusOne = 0.0;
    double oneOverOneMinusGamma = 0.0;
    double gammaMinusOneOverGamma = 0.0;
    double twoGammaOverGammaMinusOne = 0.0;
    double fiveSoundSpeedSquared = 0.0; // p0 / rho0 x 2 gamma / (gamma - 1)

    double airDataOutputs[kAirDataOutputCount]{};
};
