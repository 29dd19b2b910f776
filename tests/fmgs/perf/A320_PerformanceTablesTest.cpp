/*
 * Checks the A320 performance figures at two levels: the raw tables, read at their grid points,
 * and the Get methods built on them. The raw tables work in kilograms, feet, knots, feet per
 * minute and kilograms per hour, while the fuel flow and rate methods take metres and metres per
 * second and return SI values, so the expected results repeat the conversion by hand. The fixture
 * builds new tables for each test, so no state passes between them. A change to the table data has
 * to be matched by the literals here.
 */
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/A320_PerformanceTables.h"

#include "base/numerics/Table.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using perfunits::kKnotsToMs;
constexpr double kFeetToMetres = 0.3048;
const double kWeights[] = {40000, 50000, 60000, 70000, 80000, 90000};
const double kRateAltitudes[] = {0, 10000, 20000, 25000, 30000, 35000, 40000};

class A320_PerformanceTablesTest : public ::testing::Test {
protected:
    std::unique_ptr<A320_PerformanceTables> tables = std::make_unique<A320_PerformanceTables>();
};

TEST_F(A320_PerformanceTablesTest, FuelFlowDoesNotDependOnWeight)
{
    const double altitude = 30000 * kFeetToMetres;
    const double at65 = tables->GetCruiseFuelFlow(65000, altitude, 0.75);
    const double at60 = tables->FuelFlowTables[0]->Lookup2D(30000, 0.75);
    const double at70 = tables->FuelFlowTables[1]->Lookup2D(30000, 0.75);
    // 65000 kg lies halfway between the 60 t and 70 t bands, hence the mean. Times 2 is for the
    // engines and 3600 turns hours into seconds: 1400 * 2 / 3600 is about 0.778 kg/s.
    EXPECT_NEAR(at65, (at60 + at70) / 2.0 * 2.0 / 3600.0, 1e-9);
    EXPECT_NEAR(at65, 1400.0 * 2.0 / 3600.0, 1e-6);  // no margin on the A320 family
    // The weights run from far below the bands to far above them, so holding the end bands must
    // not change the flow either.
    for (const double weight : {30000.0, 60000.0, 84000.0, 120000.0}) {
        EXPECT_DOUBLE_EQ(tables->GetCruiseFuelFlow(weight, altitude, 0.75), at65) << weight;
    }
    EXPECT_DOUBLE_EQ(tables->GetCruiseFuelFlow(65000, altitude, 0.3), tables->GetCruiseFuelFlow(65000, altitude, 0.65));
    EXPECT_DOUBLE_EQ(tables->FuelFlowTables[3]->Lookup2D(40000, 0.8), 1400.0);
    EXPECT_DOUBLE_EQ(tables->FuelFlowTables[2]->Lookup2D(20000, 0.65), 1400.0);
}

TEST_F(A320_PerformanceTablesTest, RatesAndFilledBands)
{
    // Each inner row is one altitude and each column one weight of kWeights, hence the index order
    // [j][i] against Lookup2D(weight, altitude).
    const double climb250[3][6] = {
        {7000, 6000, 4200, 3800, 3000, 2800}, {6000, 5000, 3700, 3000, 2000, 2000}, {1000, 300, 50, 50, 5, 5}};
    const double climbRows[3] = {0, 10000, 40000};
    const double descent200[2][6] = {{1000, 1200, 1500, 1800, 2000, 2000}, {2000, 2500, 2600, 2800, 3200, 3400}};
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(tables->ClimbRateTables[0]->Lookup2D(kWeights[i], climbRows[j]), climb250[j][i]);
        }
        for (int j = 0; j < 2; ++j) {
            EXPECT_DOUBLE_EQ(tables->DescentRateTables[0]->Lookup2D(kWeights[i], j * 40000.0), descent200[j][i]);
        }
    }
    for (const double weight : kWeights) {
        for (const double feet : kRateAltitudes) {
            const double climb = tables->ClimbRateTables[0]->Lookup2D(weight, feet);
            const double descent = tables->DescentRateTables[0]->Lookup2D(weight, feet);
            EXPECT_GT(climb, 0.0);
            EXPECT_GT(descent, 0.0);
            // The speed bands all repeat band 0, so a climb or descent rate of this type depends
            // on weight and altitude but not on speed.
            for (Table* band : tables->ClimbRateTables) {
                EXPECT_DOUBLE_EQ(band->Lookup2D(weight, feet), climb);
            }
            for (Table* band : tables->DescentRateTables) {
                EXPECT_DOUBLE_EQ(band->Lookup2D(weight, feet), descent);
            }
        }
    }
    // The climb rate carries the family's 0.8; 450 kt reads as the 250 kt band.
    const RateQuery fast{20000 * kFeetToMetres, 450 * kKnotsToMs, 70000, 1.0};
    const RateQuery slow{20000 * kFeetToMetres, 250 * kKnotsToMs, 70000, 1.0};
    const double fpm = tables->ClimbRateTables[0]->Lookup2D(70000, 20000);
    EXPECT_NEAR(tables->GetClimbRate(fast), fpm * 0.00508000000002032 * 0.8, 1e-6);
    EXPECT_DOUBLE_EQ(tables->GetClimbRate(fast), tables->GetClimbRate(slow));
    // The descent rate is the table value converted to metres per second, without the 0.8 of the
    // climb.
    EXPECT_NEAR(tables->GetDescentRate(fast), tables->DescentRateTables[0]->Lookup2D(70000, 20000) * 0.00508000000002032,
                1e-6);
    EXPECT_EQ(tables->GetDescentRate(RateQuery{3000, 150, 70000, 0.0}), 0.0);
}

TEST_F(A320_PerformanceTablesTest, SpeedsAndAbsentMembers)
{
    // The flag adds 15 kt at the same weight. This method and GetWeightSpeed() answer in knots,
    // whereas GetGreenDotPlus10Speed() and GetFlapAngleSpeed() answer in metres per second.
    EXPECT_DOUBLE_EQ(tables->GetFSpeedForConfig(false, 60000), 143.0);
    EXPECT_DOUBLE_EQ(tables->GetFSpeedForConfig(true, 60000), 158.0);
    EXPECT_DOUBLE_EQ(tables->SSpeedTable->Lookup1D(90000), 215.0);
    EXPECT_DOUBLE_EQ(tables->ClimbSpeedTable->Lookup1D(40000), 318.0);
    EXPECT_DOUBLE_EQ(tables->GetGreenDotPlus10Speed(70000), 210.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(tables->GetFlapAngleSpeed(22), 130.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(tables->DescentMachTable->Lookup2D(60000, 35000), 0.74);
    // The weight-indexed speeds and their altitude term: nothing up to 9000 ft, 10 kt from 19000 ft.
    EXPECT_DOUBLE_EQ(tables->GetWeightSpeed(0, 60000, 0.0), 205.0);
    EXPECT_NEAR(tables->GetWeightSpeed(1, 60000, 14000 * kFeetToMetres), 210.0, 1e-6);
    // 30000 ft is above 19000 ft, so the full 10 kt are in the 258, which leaves 248 for the
    // weight alone.
    EXPECT_NEAR(tables->GetWeightSpeed(2, 90000, 30000 * kFeetToMetres), 258.0, 1e-6);
    // These members are null for this type, so code shared with the A330, which does fill three of
    // them, must test the pointer before a lookup.
    Table* const absent[] = {tables->UnreadWeightTable, tables->UnreadAltitudeTable, tables->DescentPathAngleTable,
                             tables->OptimumFlTable, tables->CruiseMachTable};
    for (Table* table : absent) {
        EXPECT_EQ(table, nullptr);
    }
}
} // namespace
