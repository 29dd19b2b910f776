/*
 * Feeds GreenDot one set of inputs at a time and checks the speeds read back. The true airspeed is
 * a weight term plus an altitude term, held between a floor tied to VLS and a 500 m/s cap, and CAS
 * and Mach describe that same speed. Each test calls Compute before it reads a getter. CAtmosphere
 * supplies the expected value where a CAS and TAS conversion is involved.
 */
#include "fmgs/perf/GreenDot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// The braces fill Input in member order: weight, altitude in m, temperature in deg C, VLS in m/s,
// type. The first four are all doubles, so swapped arguments would still compile.
GreenDot::Input At(double weight, double altitude, double temperature, double vls, int type)
{
    return GreenDot::Input{weight, altitude, temperature, vls, type};
}

TEST(GreenDotTest, WeightTermByType)
{
    GreenDot dot;
    dot.Compute(At(200000, 0, 15, 60, 9));
    EXPECT_NEAR(dot.GetTas(), 111.6, 0.05);
    EXPECT_NEAR(dot.GetCas(), dot.GetTas(), 0.05);  // sea level ISA
    EXPECT_DOUBLE_EQ(dot.GetResultCas(), dot.GetCas());
    dot.Compute(At(65000, 0, 15, 60, 13));
    EXPECT_NEAR(dot.GetTas(), 108.6, 0.05);
    EXPECT_NEAR(dot.GetMach(), 108.6 / 340.3, 0.001);
}

TEST(GreenDotTest, AltitudeTermAndFloor)
{
    struct Case {
        double Altitude;
        double Expected;
    };
    // Type 6 has no weight term: the altitude term alone, above its small floor.
    for (const Case c : {Case{5000, -1}, Case{10000, 4.77}, Case{15000, 10.91}, Case{20000, 10.91}}) {
        GreenDot dot;
        const double isa = c.Altitude < 11000 ? 15 - 0.0065 * c.Altitude : -56.5;
        dot.Compute(At(200000, c.Altitude, isa, 0.0, 6));
        double floor = 0.0;
        {
            CAtmosphere atmosphere;
            // VLS is 0 here, so the floor is 0 + 2 m/s CAS, converted to TAS at the case's
            // altitude.
            floor = atmosphere.CasToTas(2.0, c.Altitude);
        }
        if (c.Expected < 0) {
            EXPECT_NEAR(dot.GetTas(), floor, 1e-9);
        } else {
            EXPECT_NEAR(dot.GetTas(), c.Expected, 0.005) << c.Altitude;
        }
    }
    // A VLS above the terms: the floor VLS + 2 m/s (CAS) holds.
    GreenDot dot;
    dot.Compute(At(200000, 3000, 0, 150, 9));
    EXPECT_NEAR(dot.GetCas(), 152.0, 1e-6);
    // The sum is capped at 500 m/s.
    dot.Compute(At(1.0e9, 0, 15, 60, 9));
    EXPECT_DOUBLE_EQ(dot.GetTas(), 500.0);
}

TEST(GreenDotTest, ImpossibleTemperatureGivesTheFloor)
{
    // Below absolute zero, exactly at it, and NaN, which fails every ordered comparison. Each must
    // end at 60 + 2 = 62 m/s CAS.
    for (const double temperature : {-300.0, -273.15, std::numeric_limits<double>::quiet_NaN()}) {
        GreenDot dot;
        dot.Compute(At(200000, 0, temperature, 60, 9));
        EXPECT_TRUE(std::isfinite(dot.GetTas())) << temperature;
        EXPECT_NEAR(dot.GetCas(), 62.0, 1e-6) << temperature;
    }
}

TEST(GreenDotTest, ReadOuts)
{
    GreenDot dot;
    dot.Compute(At(200000, 12000, -56.5, 60, 9));
    float speeds[3] = {};
    dot.GetFloatSpeeds(speeds);
    EXPECT_FLOAT_EQ(speeds[0], static_cast<float>(dot.GetCas()));
    EXPECT_FLOAT_EQ(speeds[1], static_cast<float>(dot.GetTas()));
    EXPECT_FLOAT_EQ(speeds[2], static_cast<float>(dot.GetMach()));
    double diagnostics[6] = {};
    dot.GetDiagnostics(diagnostics);
    CAtmosphere atmosphere;
    // 12000 - 6500 = 5500, so the altitude term is 7.5 m/s TAS.
    const double altitudeTerm = 0.45 * 5500.0 / 330.0;
    EXPECT_NEAR(diagnostics[1], atmosphere.TasToCas(altitudeTerm, 12000), 1e-9);
    EXPECT_NEAR(diagnostics[0], atmosphere.TasToCas(dot.GetTas() - altitudeTerm, 12000), 1e-9);
    EXPECT_DOUBLE_EQ(diagnostics[2], 60.0);
    EXPECT_DOUBLE_EQ(diagnostics[3], 200000.0);
    EXPECT_DOUBLE_EQ(diagnostics[4], 12000.0);
    EXPECT_DOUBLE_EQ(diagnostics[5], dot.GetCas());
}
} // namespace
