/*
 * Checks the climb prediction by working out the expected result separately: one rate of climb,
 * taken at the start altitude, gives the time, and the time multiplied by the TAS gives the
 * distance. The tests set the flight phase and cost index in the shared record, call
 * PredictClimbToAltitude and compare its outputs with values built from TasFor and
 * ClimbRateOfType. The phase decides the start altitude and weight, the cost index the speed. The
 * last test covers inputs that give no prediction.
 */
#include "PerformanceManagerFixture.h"

#include "base/numerics/CAtmosphere.h"
#include "fmgs/perf/PerformanceUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kCrossover = 7620.0; // m
constexpr double kSpeedKt = 300.0;

class CPerformanceManagerClimbToAltitudeTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        record->OriginElevation = 100.0;
        // Tonnes here, but kilograms in the member weights below. 150 + 40 t makes the 190000 kg
        // expected in flight, which differs from the 200000 kg used before flight, so picking the
        // wrong weight shows.
        performance->SetZfw(150.0);
        performance->SetFuelOnBoard(40.0);
        SetMemberWeights(200000.0, 200000.0, 180000.0);
    }

    // The TAS at the crossover altitude of the cost-index-reduced CAS, m/s.
    static double TasFor(double costIndex)
    {
        // Limited to 0..1: an index of 1000 takes nothing off the CAS, 500 takes off 7.5 m/s and 0
        // the full 15 m/s.
        const double ci = std::min(std::max(costIndex / 1000.0, 0.0), 1.0);
        return CAtmosphere().CasToTas(kSpeedKt * perfunits::kKnotsToMs - (1.0 - ci) * 15.0, kCrossover);
    }
};

// Rate once at the start altitude: t = climb / rate, distance = TAS x t, whole seconds.
TEST_F(CPerformanceManagerClimbToAltitudeTest, BeforeFlightTheClimbStartsAtTheOriginWithTheTakeOffWeight)
{
    record->HostInputs.FlightPhase = FmgsPhase::Preflight;
    record->HostInputs.AircraftAltitude = 2000.0F; // not used before flight
    CostIndex(*record) = 1000;
    double distance = 0.0;
    int32_t seconds = 0;
    ASSERT_TRUE(performance->PredictClimbToAltitude(3100.0, kSpeedKt, distance, seconds));
    const double tas = TasFor(1000.0);
    const double rate = ClimbRateOfType(100.0, tas, 200000.0);
    // Guards the division below, where a rate near zero would make the expected time meaningless.
    ASSERT_GT(rate, 0.1);
    const double time = 3000.0 / rate;
    EXPECT_NEAR(distance, tas * time, 1e-6);
    EXPECT_EQ(seconds, static_cast<int32_t>(time));
}

TEST_F(CPerformanceManagerClimbToAltitudeTest, InFlightTheClimbStartsAtTheAircraftWithItsPresentWeight)
{
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    record->HostInputs.AircraftAltitude = 2000.0F;
    CostIndex(*record) = 1000;
    double distance = 0.0;
    int32_t seconds = 0;
    ASSERT_TRUE(performance->PredictClimbToAltitude(6000.0, kSpeedKt, distance, seconds));
    const double tas = TasFor(1000.0);
    // The climb is 6000 - 2000 = 4000 m; the origin elevation of 100 m plays no part in flight.
    const double time = 4000.0 / ClimbRateOfType(2000.0, tas, 190000.0);
    EXPECT_NEAR(distance, tas * time, 1e-6);
    EXPECT_EQ(seconds, static_cast<int32_t>(time));
}

TEST_F(CPerformanceManagerClimbToAltitudeTest, CostIndexZeroLowersTheClimbSpeedBy15MetresPerSecond)
{
    record->HostInputs.FlightPhase = FmgsPhase::Preflight;
    double distance[2]{};
    int32_t seconds[2]{};
    const int32_t indices[2] = {0, 1000};
    for (int i = 0; i < 2; ++i) {
        CostIndex(*record) = indices[i];
        ASSERT_TRUE(performance->PredictClimbToAltitude(3100.0, kSpeedKt, distance[i], seconds[i]));
        const double tas = TasFor(static_cast<double>(indices[i]));
        EXPECT_NEAR(distance[i], tas * 3000.0 / ClimbRateOfType(100.0, tas, 200000.0), 1e-6) << indices[i];
    }
    EXPECT_LT(distance[0], distance[1]);
    // The 15 m/s come off the CAS before the conversion, so the TAS difference is compared with
    // two conversions and not with 15.
    EXPECT_NEAR(TasFor(1000.0) - TasFor(0.0),
                CAtmosphere().CasToTas(kSpeedKt * perfunits::kKnotsToMs, kCrossover) -
                    CAtmosphere().CasToTas(kSpeedKt * perfunits::kKnotsToMs - 15.0, kCrossover),
                1e-9);
}

TEST_F(CPerformanceManagerClimbToAltitudeTest, NoPredictionBelowOneMetreOfClimbOrWithoutAltitudeAndSpeed)
{
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    record->HostInputs.AircraftAltitude = 3000.0F;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double Altitude, Speed;
    };
    // The first case climbs only 0.5 m and the second lies below the aircraft.
    for (const Case c : {Case{3000.5, kSpeedKt}, Case{2500.0, kSpeedKt}, Case{0.5, kSpeedKt}, Case{6000.0, 0.5},
                         Case{nan, kSpeedKt}, Case{6000.0, nan}}) {
        // Marker values: a refused prediction must leave both outputs as the caller had them.
        double distance = -1.0;
        int32_t seconds = -1;
        EXPECT_FALSE(performance->PredictClimbToAltitude(c.Altitude, c.Speed, distance, seconds))
            << c.Altitude << " " << c.Speed;
        EXPECT_EQ(distance, -1.0);
        EXPECT_EQ(seconds, -1);
    }
}

} // namespace
