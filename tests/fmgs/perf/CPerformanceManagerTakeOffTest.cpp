/*
 * Checks the take-off thrust reduction and acceleration altitudes from reset, through pilot
 * entries, to the flags that say the aircraft is above them. The compute calls turn the entries in
 * the record into limited values, written both to the performance data and to the record's echo
 * fields. CheckTakeOffAltitudes then compares an altitude with those values according to flight
 * phase.
 */
#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

namespace {
using CPerformanceManagerTakeOffTest = PerformanceManagerFixture;

TEST_F(CPerformanceManagerTakeOffTest, ResetGivesFifteenHundredFeet)
{
    // Start from values other than the default, so that 457.2 m, which is 1500 ft, must come from
    // the reset.
    record->TakeOffThrRedAltitude = 900.0;
    record->GoAroundThrRedAltitude = 900.0;
    perf->AccelerationAltitude = 900.0;
    performance->ResetPerformance();
    const double values[] = {record->TakeOffThrRedAltitude,  record->TakeOffAccAltitude,
                             record->ThrustReductionEcho,    record->AccelerationEcho,
                             record->GoAroundThrRedAltitude, perf->ThrustReductionAltitude,
                             perf->AccelerationAltitude};
    for (const double value : values) {
        EXPECT_DOUBLE_EQ(value, 457.2);
    }
}

TEST_F(CPerformanceManagerTakeOffTest, EntriesLimitedAboveTheOrigin)
{
    record->OriginElevation = 200.0;
    record->TakeOffThrRedAltitude = 100.0;
    record->TakeOffAccAltitude = 20000.0;
    // No city pair: nothing.
    performance->ComputeThrustReductionAltitude();
    performance->ComputeAccelerationAltitude();
    EXPECT_DOUBLE_EQ(perf->ThrustReductionAltitude, 457.2);
    EXPECT_DOUBLE_EQ(perf->AccelerationAltitude, 457.2);

    CityPairEntered(*record) = 1;
    performance->ComputeThrustReductionAltitude();
    performance->ComputeAccelerationAltitude();
    // The floor is 400 ft (121.92 m) above the origin, so an entry of 100 becomes 321.92. The
    // 10000 m ceiling does not shift with the origin's elevation.
    EXPECT_DOUBLE_EQ(perf->ThrustReductionAltitude, 200.0 + 121.92);
    EXPECT_DOUBLE_EQ(record->ThrustReductionEcho, 200.0 + 121.92);
    EXPECT_DOUBLE_EQ(perf->AccelerationAltitude, 10000.0);
    EXPECT_DOUBLE_EQ(record->AccelerationEcho, 10000.0);
    record->TakeOffThrRedAltitude = 800.0;
    performance->ComputeThrustReductionAltitude();
    EXPECT_DOUBLE_EQ(perf->ThrustReductionAltitude, 800.0);
}

TEST_F(CPerformanceManagerTakeOffTest, AboveTheAltitudesByPhase)
{
    perf->ThrustReductionAltitude = 500.0;
    perf->AccelerationAltitude = 700.0;
    record->GoAroundThrRedAltitude = 1000.0;
    struct Case {
        uint32_t Phase;
        double Altitude;
        uint8_t AboveThrustReduction;
        uint8_t AboveAcceleration;
    };
    // The comparison is strict, as exactly 500 in climb sets neither flag. Go-around takes 1000 as
    // its thrust reduction altitude but keeps 700 for acceleration, and cruise leaves the thrust
    // reduction flag at 0 even at 9000.
    const Case cases[] = {
        {FmgsPhase::TakeOff, 600.0, 1, 0},
        {FmgsPhase::Climb, 800.0, 1, 1},
        {FmgsPhase::Climb, 500.0, 0, 0},
        {FmgsPhase::GoAround, 800.0, 0, 1}, // the go-around altitude
        {FmgsPhase::GoAround, 1001.0, 1, 1},
        {FmgsPhase::Cruise, 9000.0, 0, 1},
    };
    for (const Case& c : cases) {
        record->HostInputs.FlightPhase = c.Phase;
        performance->CheckTakeOffAltitudes(c.Altitude);
        EXPECT_EQ(perf->AboveThrustReduction, c.AboveThrustReduction) << c.Phase << " " << c.Altitude;
        EXPECT_EQ(perf->AboveAcceleration, c.AboveAcceleration) << c.Phase << " " << c.Altitude;
    }
    // A reference below 100 m is not set.
    perf->ThrustReductionAltitude = 99.0;
    perf->AccelerationAltitude = 99.0;
    record->HostInputs.FlightPhase = FmgsPhase::Climb;
    performance->CheckTakeOffAltitudes(5000.0);
    EXPECT_EQ(perf->AboveThrustReduction, 0);
    // The cruise case left this flag at 1, so the call has to clear it, not just skip setting it.
    EXPECT_EQ(perf->AboveAcceleration, 0);
}
} // namespace
