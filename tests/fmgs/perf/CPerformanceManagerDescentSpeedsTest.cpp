/*
 * Checks how the descent Mach and CAS are computed, overridden, published to the shared record and
 * turned into a true airspeed for a given altitude. ComputeDescentSpeeds builds the Mach from a
 * table value and three adjustments, derives the CAS at the crossover altitude, and publishes both
 * unless predictions are off. The TAS queries then use that stored schedule, so it has to be
 * computed before they are called. Expected values are rebuilt with CAtmosphere, in metres and
 * metres per second.
 */
#include "PerformanceManagerFixture.h"

#include "base/numerics/CAtmosphere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// This is 25,000 ft; the schedule flies its CAS below this altitude and its Mach above it.
constexpr double kCPerformanceManagerDescentSpeedsTestCrossover = 7620.0; // m
constexpr double kCruise = 11277.6;   // m, FL370
constexpr double kTableMach = 0.724;  // A330 descent Mach at 200 t, 37,000 ft (0.72 .. 0.73)

class CPerformanceManagerDescentSpeedsTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        // kTableMach holds for 200 t at 37,000 ft, so a change to these weights or to the cruise
        // altitude needs a new table value too.
        SetMemberWeights(210000.0, 200000.0, 180000.0);
        record->CruiseAltitude = kCruise;
        SetDescentCruise(kCruise);
    }
};

TEST_F(CPerformanceManagerDescentSpeedsTest, TheMachCombinesTableCostIndexCabinRateAndRtaAdjustment)
{
    struct Case {
        int32_t CostIndex;
        int32_t CabinRate; // ft/min
        double Rta;
        double Mach;
    };
    // The cost index term runs from -0.025 at 0 to nothing at 1000, and the cabin rate adds 0.025
    // per 350 ft/min after being held within 100 to 999. The last row gives 0.724 - 0.0125 +
    // 0.0714 + 0.01, about 0.793.
    for (const Case c : {
             Case{0, 350, 0.0, kTableMach},                           // -0.025 + 0.025
             Case{1000, 50, 0.0, kTableMach + 0.025 * 100.0 / 350.0}, // rate raised to 100
             Case{500, 2000, 0.01, kTableMach - 0.0125 + 0.025 * 999.0 / 350.0 + 0.01},
         }) {
        CostIndex(*record) = c.CostIndex;
        record->DescentCabinRate = c.CabinRate;
        DescentSpeeds().RtaMachAdjustment = c.Rta;
        performance->ComputeDescentSpeeds();
        const CPerformanceManager::DescentBlock& d = DescentSpeeds();
        EXPECT_NEAR(d.TableDescentMach, kTableMach, 1e-9);
        EXPECT_NEAR(d.DescentMach, c.Mach, 1e-9) << c.CostIndex << " " << c.CabinRate;
        const CAtmosphere atmosphere;
        // Never above the A330's VMO, 330 kt.
        const double vmo = 330.0 * 0.5144456333854638;
        // VMO limits the TAS and the CAS derived from it, but not the Mach, which is expected
        // unchanged above and in the record. In the standard atmosphere 330 kt is about Mach 0.783
        // here, so the last row, at 0.793, is the one that meets the limit.
        EXPECT_NEAR(d.DescentCrossoverTas,
                    std::min(atmosphere.MachToTas(c.Mach, kCPerformanceManagerDescentSpeedsTestCrossover),
                             atmosphere.CasToTas(vmo, kCPerformanceManagerDescentSpeedsTestCrossover)), 1e-6);
        EXPECT_NEAR(d.DescentCas, atmosphere.TasToCas(d.DescentCrossoverTas, kCPerformanceManagerDescentSpeedsTestCrossover), 1e-6);
        EXPECT_LE(d.DescentCas, vmo + 1e-6);
        EXPECT_NEAR(record->ManagedDescentMach, c.Mach, 1e-9);
        EXPECT_NEAR(record->ManagedDescentSpeed, d.DescentCas, 1e-9);
        EXPECT_NEAR(record->DescentTasAtCruise, atmosphere.MachToTas(c.Mach, kCruise), 1e-9);
        EXPECT_NEAR(record->DescentCasAtCruise, atmosphere.TasToCas(record->DescentTasAtCruise, kCruise), 1e-9);
    }
}

TEST_F(CPerformanceManagerDescentSpeedsTest, ASelectedMachOverridesEverythingUntilClearedOrReset)
{
    CostIndex(*record) = 0;
    record->DescentCabinRate = 900;
    DescentSpeeds().RtaMachAdjustment = 0.02;
    // The selected Mach is stored and published by this call itself; the checks below run without
    // ComputeDescentSpeeds.
    performance->SetDescentSpeed(0.78);
    EXPECT_TRUE(performance->IsDescentSpeedSelected());
    EXPECT_NEAR(DescentSpeeds().DescentMach, 0.78, 1e-12);
    EXPECT_NEAR(record->ManagedDescentMach, 0.78, 1e-12);

    performance->ClearDescentSpeed();
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
    EXPECT_NEAR(DescentSpeeds().DescentMach, 0.78, 1e-12); // until the next run
    performance->ComputeDescentSpeeds();
    // With the selection gone the adjustments set above count again: 0.724 - 0.025 + 0.0643 +
    // 0.02, about 0.783.
    EXPECT_NEAR(DescentSpeeds().DescentMach, kTableMach - 0.025 + 0.025 * 900.0 / 350.0 + 0.02, 1e-9);

    // Selects again so that the reset has a selection to drop.
    performance->SetDescentSpeed(0.78);
    performance->ResetPerformance();
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
}

TEST_F(CPerformanceManagerDescentSpeedsTest, NothingIsPublishedWithoutPredictionsAndANanMachIsRefused)
{
    record->NoPredictions = 1;
    // A marker value: if it is still there after the computation, nothing was published.
    record->ManagedDescentMach = 0.5;
    EXPECT_FALSE(performance->PublishDescentSpeeds());
    performance->ComputeDescentSpeeds();
    EXPECT_EQ(record->ManagedDescentMach, 0.5);

    performance->SetDescentSpeed(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
    EXPECT_STRNE(performance->GetErrorText(), "");
}

// Below the crossover the schedule's CAS, above it its Mach; a speed constraint replaces those and
// the speed limit replaces everything below its altitude (the target TAS 1 m above it already).
TEST_F(CPerformanceManagerDescentSpeedsTest, TheLegAndTargetTasFollowScheduleConstraintAndLimit)
{
    // The limit is 10,000 ft and about 250 kt, in metres and metres per second.
    record->DescentSpeedLimitAltitude = 3048.0;
    record->DescentSpeedLimitSpeed = 128.6;
    CostIndex(*record) = 1000;
    performance->ComputeDescentSpeeds();
    PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0},
               {"B", STANDARD_WAYPOINT, 10000.0, POF_DESCENT, SPD_AT_ALT, 3000.0, 0.0, 0.0}});
    const CWayPoint* plain = manager->GetWayPoint(0);
    CWayPoint* limited = manager->GetWayPoint(1);
    // 120 m/s is less than the 128.6 m/s limit, so below the limit altitude the constraint is the
    // one that must win.
    limited->SetSpdConstraint(120.0);
    ASSERT_TRUE(limited->HasSpdConstraint());
    const CAtmosphere atmosphere;
    const double cas = DescentSpeeds().DescentCas;
    const double mach = DescentSpeeds().DescentMach;
    // Without a waypoint the leg gets a fixed 50 m/s, whatever the altitude or schedule.
    EXPECT_EQ(performance->GetDescentLegTas(5000.0, nullptr), 50.0);
    EXPECT_NEAR(performance->GetDescentLegTas(5000.0, plain), atmosphere.CasToTas(cas, 5000.0), 1e-9);
    EXPECT_NEAR(performance->GetDescentLegTas(9000.0, plain), atmosphere.MachToTas(mach, 9000.0), 1e-9);
    // The constraint is a CAS and stays one above the crossover, where the unconstrained leg flies
    // Mach.
    EXPECT_NEAR(performance->GetDescentLegTas(9000.0, limited), atmosphere.CasToTas(120.0, 9000.0), 1e-9);
    // Below the speed-limit altitude the limit holds, unless the constraint asks for less.
    EXPECT_NEAR(performance->GetDescentLegTas(3000.0, limited), atmosphere.CasToTas(120.0, 3000.0), 1e-9);
    EXPECT_NEAR(performance->GetDescentLegTas(3000.0, plain), atmosphere.CasToTas(128.6, 3000.0), 1e-9);
    // The switch lies 1 m above the limit altitude, at 3049 m: 3048.5 m still gets the limit
    // speed, 3049.5 m the schedule's CAS.
    EXPECT_NEAR(performance->GetDescentTargetTas(3048.5), atmosphere.CasToTas(128.6, 3048.5), 1e-9);
    EXPECT_NEAR(performance->GetDescentTargetTas(3049.5), atmosphere.CasToTas(cas, 3049.5), 1e-9);
    EXPECT_NEAR(performance->GetDescentTargetTas(9000.0), atmosphere.MachToTas(mach, 9000.0), 1e-9);
}

} // namespace
