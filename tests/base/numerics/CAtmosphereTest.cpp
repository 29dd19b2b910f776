/*
 * Checks an atmosphere model and its gas relations against published tables, against their own
 * inverses and against expected error values. Altitude gives temperature and pressure, these give
 * density and speed of sound, and the airspeed conversions pass through impact pressure, with one
 * relation below Mach 1 and another above it. The later tests cover the records that gather these
 * results, and the object state behind them: the last computed air data and the sea-level
 * conditions. Altitudes are in metres, speeds in m/s, pressures in pascals and temperatures in
 * kelvin unless a name or comment says otherwise.
 */
#include "base/numerics/CAtmosphere.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kKnot = 1852.0 / 3600.0; // m/s

// ICAO standard atmosphere (ICAO Doc 7488), geopotential altitude: temperature and pressure.
struct IsaRow { double altitude, temperature, pressure; };
// The rows cover both layers of the model: temperature falls with height up to 11000 m and stays
// at 216.65 K above. Each row is used in both directions, altitude to pressure and back.
const IsaRow kIcao[] = {
    {0, 288.15, 101325.0},
    {1000, 281.65, 89874.6},
    {5000, 255.65, 54019.9},
    {10000, 223.15, 26436.2},
    {11000, 216.65, 22632.1},
    {15000, 216.65, 12044.6},
    {20000, 216.65, 5474.89},
};

} // namespace

TEST(Atmosphere, IsaAgainstTheIcaoStandardAtmosphere)
{
    const CAtmosphere atmosphere;
    for (const IsaRow& row : kIcao) {
        EXPECT_NEAR(atmosphere.Temperature(row.altitude), row.temperature, 1e-9) << row.altitude;
        // At 11000 m the model holds 22631.7 Pa against the table's 22632.1, a relative gap of
        // about 1.8e-5, so the tolerance of 2e-5 leaves little room.
        EXPECT_NEAR(atmosphere.Pressure(row.altitude) / row.pressure, 1.0, 2e-5) << row.altitude;
        EXPECT_NEAR(atmosphere.PressureAltitude(row.pressure), row.altitude, 1.0) << row.altitude;
    }
    // The model's own figures at the ends of its layers.
    EXPECT_EQ(atmosphere.Pressure(0), 101325.0);
    EXPECT_DOUBLE_EQ(atmosphere.Pressure(11000), 22631.7);
    EXPECT_NEAR(atmosphere.PressureAltitude(101325.0), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(atmosphere.PressureAltitude(22631.7), 11000.0);
    // No altitude belongs to zero pressure, so the marker value comes back. Callers have to test
    // for kInvalidGasValue before using a result.
    EXPECT_EQ(atmosphere.PressureAltitude(0.0), kInvalidGasValue);
    // Speed of sound: ICAO 340.294 m/s at 288.15 K; 295.07 m/s at 216.65 K.
    EXPECT_NEAR(atmosphere.SpeedOfSound(288.15), 340.29, 0.005);
    EXPECT_NEAR(atmosphere.TasToMach(295.07, 11000), 1.0, 1e-4);
}

TEST(Atmosphere, GasRelations)
{
    const CGas air(CGas::kAir);
    EXPECT_EQ(air.GetGamma(), 1.4);
    EXPECT_EQ(air.GetGasConstant(), 287.05);
    // 101325 / (287.05 x 288.15) is about 1.225012, not exactly 1.225. The reverse calculation
    // therefore misses 101325 by about 1 Pa, which the tolerance of 5 Pa covers.
    EXPECT_NEAR(air.Density(288.15, 101325.0), 1.225, 5e-5);
    EXPECT_NEAR(air.PressureFromDensity(288.15, 1.225), 101325.0, 5.0);
    EXPECT_EQ(air.SpeedOfSound(0.0), kInvalidGasValue);
    EXPECT_EQ(air.Density(-1.0, 101325.0), kInvalidGasValue);
    EXPECT_EQ(air.PressureFromDensity(288.15, 0.0), kInvalidGasValue);
    // Zero speed is a valid input here and gives zero impact pressure, unlike the zero temperature
    // and zero density above.
    EXPECT_EQ(air.ImpactPressure(0.0, 101325.0, 1.225), 0.0);
    // A gas code that is not known leaves both constants at zero instead of falling back to air.
    const CGas other(7);
    EXPECT_EQ(other.GetGamma(), 0.0);
    EXPECT_EQ(other.GetGasConstant(), 0.0);
}

// Rayleigh pitot formula: total pressure behind a normal shock over free-stream static pressure.
// Reference: NACA Report 1135, table II (pt2 / p at Mach 1 1.893, Mach 1.5 3.413, Mach 2 5.640).
TEST(Atmosphere, RayleighPitotAgainstNaca1135)
{
    const CAtmosphere atmosphere;
    struct Row { double mach, totalOverStatic; };
    for (const Row& row : {Row{1.0, 1.893}, Row{1.5, 3.413}, Row{2.0, 5.640}}) {
        // The function returns total minus static pressure. With a static pressure of 1.0, adding
        // 1.0 gives the ratio in the table.
        EXPECT_NEAR(atmosphere.SupersonicImpactPressure(row.mach, 1.0) + 1.0, row.totalOverStatic, 0.001) << row.mach;
    }
    // Both pitot relations agree at Mach 1.
    const double p = 101325.0;
    const double rho = 1.225;
    const double a = atmosphere.SpeedOfSound(288.15);
    // The density is derived from the same temperature as the speed of sound. With the rounded
    // 1.225 the speed a would no longer be exactly Mach 1 in the subsonic relation, and the two
    // sides would drift apart.
    EXPECT_NEAR(atmosphere.ImpactPressure(a, p, atmosphere.Density(288.15, p)), atmosphere.SupersonicImpactPressure(1.0, p),
                1.0);
    EXPECT_NEAR(atmosphere.SubsonicSpeedFromImpactPressure(atmosphere.ImpactPressure(200.0, p, rho), p, rho), 200.0, 1e-6);
}

// Airspeed conversions. Reference: ICAO standard atmosphere airspeed tables (250 KCAS at
// 10000 ft is 288.7 KTAS; M0.78 at FL350 is 264.4 KCAS).
TEST(Atmosphere, CasTasMachConversions)
{
    const CAtmosphere atmosphere;
    // 3048 m is 10000 ft and 10668 m is 35000 ft. Results are divided by kKnot because the model
    // works in m/s.
    EXPECT_NEAR(atmosphere.CasToTas(250 * kKnot, 3048.0) / kKnot, 288.7, 0.2);
    EXPECT_NEAR(atmosphere.MachToCas(0.78, 10668.0) / kKnot, 264.4, 0.2);
    // A true airspeed of zero is reported as invalid, not as a calibrated airspeed of zero, in
    // line with CasFromImpactPressure(0.0).
    EXPECT_EQ(atmosphere.TasToCas(0.0, 5000.0), kInvalidGasValue);

    // Subsonic legs (TasToCas uses the subsonic relation only). At sea level CAS and TAS agree to
    // the 5e-6 by which 101325 / (287.05 x 288.15) differs from 1.225.
    struct Trip { double cas, altitude; };
    // Each trip goes from CAS to TAS and back, then through Mach to both again, so an error in one
    // conversion cannot hide behind its own inverse. The altitudes include the layer boundary at
    // 11000 m and a point above it.
    for (const Trip& t : {Trip{60, 0}, Trip{120, 1500}, Trip{160, 6000}, Trip{150, 11000}, Trip{120, 13000}}) {
        EXPECT_NEAR(atmosphere.CasToTas(t.cas, 0.0) / t.cas, 1.0, 1e-5) << t.cas;
        const double tas = atmosphere.CasToTas(t.cas, t.altitude);
        EXPECT_NEAR(atmosphere.TasToCas(tas, t.altitude), t.cas, 1e-6) << t.cas << " at " << t.altitude;
        const double mach = atmosphere.TasToMach(tas, t.altitude);
        EXPECT_NEAR(atmosphere.MachToTas(mach, t.altitude), tas, 1e-9);
        EXPECT_NEAR(atmosphere.MachToCas(mach, t.altitude), t.cas, 1e-6);
    }
}

TEST(Atmosphere, SupersonicImpactPressureIteration)
{
    const CAtmosphere atmosphere;
    // 400 / 340.29 is about Mach 1.18, so the supersonic relation is chosen. The exact comparison
    // also pins the sea-level constants 340.29 and 101325 that are used for CAS.
    const double qc = atmosphere.ImpactPressureFromCas(400.0);
    EXPECT_EQ(qc, atmosphere.SupersonicImpactPressure(400.0 / 340.29, 101325.0));
    const double tas = atmosphere.CasToTas(400.0, 0.0);
    // The solved speed is put back into the forward relation. The tolerance of 10 Pa allows for a
    // search that stops near the target rather than on it.
    const double reached = atmosphere.SupersonicImpactPressure(tas / atmosphere.SpeedOfSound(288.15), 101325.0);
    EXPECT_NEAR(reached, qc, 10.0);
    EXPECT_NEAR(tas, 400.0, 0.1);
    // A target that cannot be reached still ends: the loop is counted.
    EXPECT_TRUE(std::isfinite(atmosphere.TasFromImpactPressure(1e12, 20000.0)));
}

TEST(Atmosphere, PressureAndDensityHelpers)
{
    const CAtmosphere atmosphere;
    const double p = atmosphere.Pressure(3000.0);
    const double rho = atmosphere.Density(atmosphere.Temperature(3000.0), p);
    // The incompressible form adds 0.5 x density x speed squared to the static pressure, so the
    // excess over p must lead back to 100 m/s. A total pressure below the static one has no real
    // root and is marked invalid.
    EXPECT_NEAR(atmosphere.TasFromTotalPressureIncompressible(p + 0.5 * rho * 100.0 * 100.0, 3000.0), 100.0, 1e-9);
    EXPECT_EQ(atmosphere.TasFromTotalPressureIncompressible(p - 1.0, 3000.0), kInvalidGasValue);
    EXPECT_NEAR(atmosphere.TasFromDynamicPressure(0.5 * rho * 80.0 * 80.0, 3000.0), 80.0, 1e-9);
    EXPECT_EQ(atmosphere.TasFromDynamicPressure(-10.0, 3000.0), kInvalidGasValue);
    const double qc = atmosphere.ImpactPressure(150.0, p, rho);
    EXPECT_NEAR(atmosphere.TasFromTotalPressure(p + qc, 3000.0), 150.0, 1e-6);
    EXPECT_NEAR(atmosphere.MachFromPressures(p, qc), 150.0 / atmosphere.SpeedOfSound(atmosphere.Temperature(3000.0)), 1e-4);
    EXPECT_EQ(atmosphere.MachFromPressures(0.0, qc), kInvalidGasValue);
    // Zero impact pressure means Mach 0 here, while CasFromImpactPressure below treats the same
    // input as invalid.
    EXPECT_EQ(atmosphere.MachFromPressures(p, 0.0), 0.0);
    EXPECT_EQ(atmosphere.CasFromImpactPressure(-1.0), kInvalidGasValue);
    EXPECT_EQ(atmosphere.CasFromImpactPressure(0.0), kInvalidGasValue);
    EXPECT_NEAR(atmosphere.StaticTemperature(atmosphere.TotalTemperature(250.0, 0.8, 1.0), 0.8), 250.0, 1e-9);
    // The factor is 1 + 0.2 x 0.8 x 0.8 = 1.128, where 0.2 is (1.4 - 1) / 2, so 250 K rises to 282
    // K.
    EXPECT_NEAR(atmosphere.TotalTemperature(250.0, 0.8, 1.0), 250.0 * 1.128, 1e-9);
    EXPECT_EQ(atmosphere.StaticTemperature(0.0, 0.5), kInvalidGasValue);
    EXPECT_EQ(atmosphere.TotalTemperature(-5.0, 0.5, 1.0), kInvalidGasValue);
}

TEST(Atmosphere, AirDataRecords)
{
    CAtmosphere atmosphere;
    AirDataRecord initial{};
    // A new object already holds the standard sea-level state at zero speed, so copying before the
    // first update is allowed.
    atmosphere.CopyAirData(initial);
    EXPECT_EQ(initial.StaticPressure, 101325.0);
    EXPECT_EQ(initial.StaticTemperature, 288.15);
    EXPECT_EQ(initial.TrueAirspeed, 0.0);

    const double tas = atmosphere.CasToTas(250 * kKnot, 3048.0);
    const AirDataRecord* isa = atmosphere.GetIsaAirData(3048.0, tas);
    EXPECT_NEAR(isa->CalibratedAirspeed, 250 * kKnot, 1e-6);
    EXPECT_NEAR(isa->PressureAltitude, 3048.0, 1e-6);
    // At 3048 m the lapse takes off 19.812 K, which leaves about -4.8 degrees Celsius.
    EXPECT_NEAR(isa->StaticTemperatureC, 288.15 - 0.0065 * 3048.0 - 273.15, 1e-6);
    EXPECT_NEAR(isa->EquivalentAirspeed, std::sqrt(isa->DensityRatio) * tas, 1e-9);
    // Equivalent airspeed goes with the sea-level density 1.225, not with the density at altitude.
    EXPECT_NEAR(isa->DynamicPressure, 0.5 * 1.225 * isa->EquivalentAirspeed * isa->EquivalentAirspeed, 1e-6);
    EXPECT_NEAR(isa->TotalPressure, isa->StaticPressure + isa->ImpactPressure, 1e-9);
    EXPECT_NEAR(isa->Mach, tas / isa->SpeedOfSound, 1e-12);

    // The earlier result isa is not read after this call, so the checks hold whether or not the
    // two pointers share storage.
    const AirDataRecord* fast = atmosphere.GetIsaAirData(0.0, 400.0); // the supersonic branch
    EXPECT_NEAR(fast->CalibratedAirspeed, 400.0, 0.1);

    // The actual sea level equal to the standard gives the ISA state.
    AirDataRecord actual{};
    atmosphere.GetAirData(3048.0, tas, actual);
    EXPECT_NEAR(actual.CalibratedAirspeed, 250 * kKnot, 1e-6);

    // Inputs are clamped to -1000..15000 m and 0..700 m/s.
    AirDataRecord clamped{}, limit{};
    atmosphere.GetAirData(20000.0, 800.0, clamped);
    atmosphere.GetAirData(15000.0, 700.0, limit);
    EXPECT_EQ(memcmp(&clamped, &limit, sizeof(clamped)), 0);

    AirDataRecord own{};
    // UpdateAirData keeps its result for the chained CopyAirData, which must match GetAirData bit
    // for bit.
    atmosphere.UpdateAirData(15000.0, 700.0).CopyAirData(own);
    EXPECT_EQ(memcmp(&own, &limit, sizeof(own)), 0);
}

TEST(Atmosphere, SeaLevelConditions)
{
    CAtmosphere limited, edge;
    // Values below the limits are raised to 95000 Pa and 233.15 K, so both objects must give
    // identical records.
    limited.SetSeaLevelConditions(90000.0, 200.0);
    edge.SetSeaLevelConditions(95000.0, 233.15);
    AirDataRecord a{}, b{};
    limited.GetAirData(1000.0, 100.0, a);
    edge.GetAirData(1000.0, 100.0, b);
    EXPECT_EQ(memcmp(&a, &b, sizeof(a)), 0);
    // A low sea-level pressure raises the pressure altitude; the cold sea level applies above it.
    EXPECT_NEAR(a.PressureAltitude, 1000.0 + limited.PressureAltitude(95000.0), 1e-6);
    // 95000 Pa adds roughly 540 m of pressure altitude. The 55 K is the gap between the standard
    // 288.15 K and the limited 233.15 K, taken off the standard temperature at that height.
    EXPECT_NEAR(a.StaticTemperature, limited.Temperature(a.PressureAltitude) - 55.0, 1e-9);

    CAtmosphere standard;
    // Unlike SetSeaLevelConditions, this moves the model's own base, so Pressure and Temperature
    // change too. Here the inputs are limited to 105000 Pa and 233.15 K.
    standard.SetStandardSeaLevel(120000.0, 100.0);
    EXPECT_EQ(standard.Pressure(0.0), 105000.0);
    EXPECT_EQ(standard.Temperature(0.0), 233.15);
}

TEST(Atmosphere, ConstantsRecordAndAirDataComputer)
{
    // The values are filled in by position, so their order must follow the members of
    // AtmosphereConstants.
    const AtmosphereConstants isa{1.4, 101325.0, 1.225, 288.15, 287.05, -0.0065, 0, 0, 340.29, 216.65, 11000.0, 22631.7};
    CAtmosphere fromRecord(isa);
    CAtmosphere standard;
    // The heights lie on both sides of 11000 m, so the constants of both layers are compared,
    // exactly.
    for (double h : {0.0, 4000.0, 12000.0}) {
        EXPECT_EQ(fromRecord.Pressure(h), standard.Pressure(h));
        EXPECT_EQ(fromRecord.CasToTas(120.0, h), standard.CasToTas(120.0, h));
    }

    // Static pressure, total pressure and total temperature of 250 KCAS at 3048 m.
    const double h = 3048.0;
    const double p = standard.Pressure(h);
    const double t = standard.Temperature(h);
    const double tas = standard.CasToTas(250 * kKnot, h);
    const double mach = standard.TasToMach(tas, h);
    const double pt = p + standard.ImpactPressure(tas, p, standard.Density(t, p));
    // The three arguments are what sensors would measure at a known state, built with the forward
    // relations. The outputs must lead back to that state.
    standard.ComputeAirDataFromPressures(p, pt, standard.TotalTemperature(t, mach, 1.0));
    double out[kAirDataOutputCount] = {};
    standard.CopyAirDataOutputs(out);
    EXPECT_NEAR(out[kOutputTrueAirspeed], tas, 1e-6);
    EXPECT_NEAR(out[kOutputCalibratedAirspeed], 250 * kKnot, 1e-6);
    EXPECT_NEAR(out[kOutputStaticAirTemperature], t, 1e-6);
    EXPECT_NEAR(out[kOutputMach], mach, 1e-9);
    EXPECT_NEAR(out[kOutputPressureAltitude], h, 1e-6);
    // The array starts as zeros, so this also holds if the copy leaves entry 0 untouched.
    EXPECT_EQ(out[0], 0.0);
}
