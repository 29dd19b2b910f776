/*
 * Checks the A330 performance tables: literal rows at their grid points, the bands filled in
 * between them, and the methods that pick bands, convert units and apply factors. The fixture's
 * helpers read a raw fuel band or call the fuel flow method with feet turned into metres, so a
 * test can rebuild the expected result from raw bands and compare the two. The given rows anchor
 * the filled ones, so when a literal row changes, the values interpolated from it move as well.
 */
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/A330_PerformanceTables.h"

#include "base/numerics/Table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
using perfunits::kKnotsToMs;
constexpr double kA330_PerformanceTablesTestFeetToMetres = 0.3048;
// Feet per minute to metres per second, 0.3048 / 60 = 0.00508. The rate tables hold feet per
// minute and the rate methods return metres per second.
constexpr double kFpmToMs = 0.00508000000002032;
const double kA330_PerformanceTablesTestWeights[] = {40000, 80000, 100000, 150000, 200000, 250000};
const double kA330_PerformanceTablesTestRateAltitudes[] = {0, 10000, 20000, 25000, 30000, 35000, 40000};
// Fuel tables have altitude as the first axis and Mach as the second, unlike the rate tables,
// whose first axis is weight.
const double kFuelAltitudes[] = {29000, 31000, 33000, 35000, 37000, 39000};
const double kFuelMachs[] = {0.75, 0.79, 0.81, 0.83, 0.85};

class A330_PerformanceTablesTest : public ::testing::Test {
protected:
    // Per engine, kg/h, of one fuel band at a grid point.
    double Band(int band, double feet, double mach) { return tables->FuelFlowTables[band]->Lookup2D(feet, mach); }
    double FuelFlow(double weight, double feet, double mach)
    {
        return tables->GetCruiseFuelFlow(weight, feet * kA330_PerformanceTablesTestFeetToMetres, mach);
    }
    // From one engine's kilograms per hour to the aircraft's kilograms per second: two engines,
    // 3600 seconds and a margin of 5 percent.
    static double Total(double perEngine) { return perEngine * 2.0 / 3600.0 * 1.05; }

    std::unique_ptr<A330_PerformanceTables> tables = std::make_unique<A330_PerformanceTables>();
};

TEST_F(A330_PerformanceTablesTest, FuelFlowWeightBands)
{
    struct Case {
        double Tonnes;
        int Lower;
        int Upper;
        double Fraction;
    };
    // The cases fit bands 0 to 3 standing at 180, 200, 220 and 240 t. 190 t is halfway from band 0
    // to band 1 and 230 t halfway from band 2 to band 3, while 170 t and 250 t lie outside and
    // hold the end band with no extrapolation.
    const Case cases[] = {{170, 0, 0, 0.0}, {180, 0, 0, 0.0}, {190, 0, 1, 0.5}, {230, 2, 3, 0.5}, {250, 3, 3, 0.0}};
    for (const Case& c : cases) {
        // 34000 ft and Mach 0.8 lie between grid points, so the blend between weight bands is also
        // checked on values that are themselves interpolated.
        for (const double feet : {29000.0, 34000.0, 39000.0}) {
            for (const double mach : {0.75, 0.8, 0.85}) {
                const double a = Band(c.Lower, feet, mach);
                const double expected = Total(a + c.Fraction * (Band(c.Upper, feet, mach) - a));
                EXPECT_NEAR(FuelFlow(c.Tonnes * 1000.0, feet, mach), expected, 1e-9) << c.Tonnes << " t " << feet;
            }
        }
    }
}

TEST_F(A330_PerformanceTablesTest, FuelFlowUnitsAndMachLimits)
{
    // 170 t reads band 0, where 29000 ft and Mach 0.75 give 2988 kg/h: 2988 * 2 / 3600 = 1.66,
    // times 1.05 = 1.743 kg/s. The next line repeats it as a plain number, independent of the
    // formula.
    EXPECT_NEAR(FuelFlow(170000, 29000, 0.75), 2988.0 * 2.0 / 3600.0 * 1.05, 1e-6);
    EXPECT_NEAR(FuelFlow(170000, 29000, 0.75), 1.743, 5e-4);
    // Mach 0.3 reads as 0.4, below the table: the first row holds.
    EXPECT_DOUBLE_EQ(FuelFlow(200000, 33000, 0.3), FuelFlow(200000, 33000, 0.75));
    // Above the table the last Mach row, 0.85, holds in the same way.
    EXPECT_DOUBLE_EQ(FuelFlow(200000, 33000, 0.95), FuelFlow(200000, 33000, 0.85));
}

TEST_F(A330_PerformanceTablesTest, FilledFuelBands)
{
    for (const double mach : kFuelMachs) {
        EXPECT_DOUBLE_EQ(Band(2, 29000, mach), 4100.0);
        EXPECT_DOUBLE_EQ(Band(2, 37000, mach), 4100.0);
        EXPECT_DOUBLE_EQ(Band(2, 39000, mach), 3600.0);
        EXPECT_DOUBLE_EQ(Band(3, 35000, mach), 4100.0);
        for (const double feet : kFuelAltitudes) {
            // Band 1 is the mean of its neighbours at every grid point. At 29000 ft and Mach 0.75
            // that is (2988 + 4100) / 2 = 3544, so an edit to band 0 or band 2 has to carry over
            // into band 1.
            EXPECT_DOUBLE_EQ(Band(1, feet, mach), (Band(0, feet, mach) + Band(2, feet, mach)) / 2.0) << feet;
        }
    }
}

TEST_F(A330_PerformanceTablesTest, RateBandsBySpeed)
{
    const double weight = 150000;
    const double feet = 20000;
    // Raw band values in metres per second at one fixed weight and altitude, so that speed and
    // factor are the only things that vary in the queries below.
    auto climb = [&](int band) { return tables->ClimbRateTables[band]->Lookup2D(weight, feet) * kFpmToMs; };
    auto descent = [&](int band) { return tables->DescentRateTables[band]->Lookup2D(weight, feet) * kFpmToMs; };
    auto query = [&](double knots, double factor) {
        return RateQuery{feet * kA330_PerformanceTablesTestFeetToMetres, knots * kKnotsToMs, weight, factor};
    };
    // The six bands stand 50 kt apart from 200 to 450 kt. 100 kt and 500 kt hold the end bands,
    // and 225 kt is halfway between bands 0 and 1, hence their mean.
    EXPECT_NEAR(tables->GetClimbRate(query(100, 1.0)), climb(0), 1e-6);
    EXPECT_NEAR(tables->GetClimbRate(query(500, 1.0)), climb(5), 1e-6);
    EXPECT_NEAR(tables->GetClimbRate(query(225, 1.0)), (climb(0) + climb(1)) / 2.0, 1e-4);
    EXPECT_NEAR(tables->GetDescentRate(query(100, 1.0)), descent(0), 1e-6);
    EXPECT_NEAR(tables->GetDescentRate(query(500, 1.0)), descent(5), 1e-6);
    // 300 kt falls on band 2, since (300 - 200) / 50 = 2. The factor multiplies the finished rate,
    // so 2.0 doubles it and 0.0 in the next lines gives exactly zero.
    EXPECT_NEAR(tables->GetClimbRate(query(300, 2.0)), 2.0 * climb(2), 1e-4);
    EXPECT_EQ(tables->GetClimbRate(query(300, 0.0)), 0.0);
    EXPECT_EQ(tables->GetDescentRate(query(300, 0.0)), 0.0);
}

TEST_F(A330_PerformanceTablesTest, GivenRowsReadBackAtTheirBreakPoints)
{
    struct Row {
        // A pointer to member names the table, so one loop can check different tables of the
        // fixture's object. Y is the second axis, and Values holds one number for each weight of
        // the grid, in its order.
        Table* A330_PerformanceTables::*Member;
        double Y;
        std::vector<double> Values;
    };
    const Row rows[] = {
        {&A330_PerformanceTables::OptimumFlTable, 0, {290, 290, 290, 280, 280, 270}},
        {&A330_PerformanceTables::OptimumFlTable, 50, {350, 350, 345, 345, 340, 340}},
        {&A330_PerformanceTables::OptimumFlTable, 100, {390, 385, 370, 365, 360, 355}},
        {&A330_PerformanceTables::CruiseMachTable, 25000, {0.8, 0.78, 0.76, 0.75, 0.74, 0.73}},
        {&A330_PerformanceTables::CruiseMachTable, 40000, {0.818, 0.815, 0.812, 0.805, 0.8, 0.795}},
        {&A330_PerformanceTables::DescentMachTable, 30000, {0.67, 0.68, 0.69, 0.7, 0.71, 0.72}},
        {&A330_PerformanceTables::DescentMachTable, 40000, {0.69, 0.7, 0.71, 0.72, 0.73, 0.74}},
        {&A330_PerformanceTables::DescentPathAngleTable, 250, {-1.8, -2, -2.2, -2.4, -2.8, -3.2}},
        {&A330_PerformanceTables::DescentPathAngleTable, 340, {-1.2, -1.4, -1.6, -1.8, -2.1, -2.5}},
    };
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.Values.size(); ++i) {
            EXPECT_DOUBLE_EQ((tables.get()->*row.Member)->Lookup2D(kA330_PerformanceTablesTestWeights[i], row.Y), row.Values[i]) << row.Y;
        }
    }
    // Rows follow the rate altitudes from 0 to 40000 ft and columns follow the weights, so the
    // index order is the reverse of the lookup's arguments.
    const double climb200[7][6] = {
        {6000, 4800, 9200, 4800, 4300, 1800}, {4800, 4600, 6900, 3200, 2000, 1400},
        {4400, 4200, 4000, 1600, 1000, 500},  {3800, 3600, 3200, 1000, 800, 300},
        {2200, 2000, 1500, 400, 200, 100},    {1800, 1500, 800, 300, 150, 70},
        {600, 400, 300, 200, 100, 50},
    };
    const double descent200[7][6] = {
        {1000, 1000, 1000, 1000, 1000, 1000}, {1000, 1200, 1300, 1400, 1400, 1400},
        {1200, 1400, 1400, 1800, 1800, 1800}, {1400, 1700, 1500, 1900, 1900, 1900},
        {1600, 1800, 1600, 2000, 2000, 2000}, {1700, 1900, 1700, 2100, 2100, 2100},
        {1800, 2000, 1800, 2200, 2200, 2200},
    };
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(tables->ClimbRateTables[0]->Lookup2D(kA330_PerformanceTablesTestWeights[i], kA330_PerformanceTablesTestRateAltitudes[j]), climb200[j][i]);
            EXPECT_DOUBLE_EQ(tables->DescentRateTables[0]->Lookup2D(kA330_PerformanceTablesTestWeights[i], kA330_PerformanceTablesTestRateAltitudes[j]), descent200[j][i]);
        }
    }
    // For the fastest band only the rows at 0 and 40000 ft are listed. The altitudes between them
    // are filled from these two.
    const double climb450[2][6] = {{3200, 3000, 9000, 8000, 6000, 3500}, {2000, 1800, 1600, 1100, 100, 50}};
    const double descent450[2][6] = {{3200, 3000, 2000, 1800, 1900, 1600}, {2000, 1800, 2450, 2150, 2200, 1800}};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(tables->ClimbRateTables[5]->Lookup2D(kA330_PerformanceTablesTestWeights[i], j * 40000.0), climb450[j][i]);
            EXPECT_DOUBLE_EQ(tables->DescentRateTables[5]->Lookup2D(kA330_PerformanceTablesTestWeights[i], j * 40000.0), descent450[j][i]);
        }
    }
    // Here the rows are Mach numbers and the columns altitudes, so kFuelAltitudes goes with i and
    // kFuelMachs with j.
    const double fuel180[5][6] = {
        {2988, 2627, 2622, 2651, 2692, 2872}, {2946, 2656, 2589, 2508, 2641, 2541},
        {2964, 2725, 2633, 2541, 2711, 2641}, {3103, 2840, 2727, 2650, 2813, 2697},
        {3174, 3015, 2871, 2764, 3100, 2792},
    };
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(Band(0, kFuelAltitudes[i], kFuelMachs[j]), fuel180[j][i]);
        }
    }
}

TEST_F(A330_PerformanceTablesTest, OneDimensionalTables)
{
    struct Row {
        Table* A330_PerformanceTables::*Member;
        std::vector<double> Values;
    };
    const Row rows[] = {
        {&A330_PerformanceTables::ClimbSpeedTable, {318, 316, 312, 308, 305, 300}},
        {&A330_PerformanceTables::FSpeedTable, {140, 150, 155, 160, 165, 180}},
        {&A330_PerformanceTables::SSpeedTable, {170, 180, 190, 200, 205, 210}},
        {&A330_PerformanceTables::GreenDotTable, {210, 212, 215, 218, 220, 225}},
    };
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.Values.size(); ++i) {
            // Read straight from the table these speeds are in knots; the methods called further
            // down convert to metres per second.
            EXPECT_DOUBLE_EQ((tables.get()->*row.Member)->Lookup1D(kA330_PerformanceTablesTestWeights[i]), row.Values[i]);
        }
    }
    const double flaps[] = {0, 17, 22, 26, 32};
    const double flapSpeeds[] = {170, 140, 130, 120, 112};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(tables->GetFlapAngleSpeed(flaps[i]), flapSpeeds[i] * kKnotsToMs);
    }
    // Angles outside 0 to 32 hold the end speeds: -5 reads as 0 and 40 as 32.
    EXPECT_DOUBLE_EQ(tables->GetFlapAngleSpeed(-5), 170 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(tables->GetFlapAngleSpeed(40), 112 * kKnotsToMs);
    // The green dot table has 220 kt at 200000 kg, and the method adds 10 before converting.
    EXPECT_DOUBLE_EQ(tables->GetGreenDotPlus10Speed(200000), 230 * kKnotsToMs);
}

TEST_F(A330_PerformanceTablesTest, FilledValuesFollowTheRule)
{
    for (const double weight : kA330_PerformanceTablesTestWeights) {
        // 20000 ft is the middle of the altitude axis, so the filled value is the mean of both
        // ends: at 40000 kg, (3200 + 2000) / 2 = 2600 ft/min.
        EXPECT_DOUBLE_EQ(tables->ClimbRateTables[5]->Lookup2D(weight, 20000),
                         (tables->ClimbRateTables[5]->Lookup2D(weight, 0) +
                          tables->ClimbRateTables[5]->Lookup2D(weight, 40000)) / 2.0);
        for (const double feet : kA330_PerformanceTablesTestRateAltitudes) {
            const double low = tables->ClimbRateTables[0]->Lookup2D(weight, feet);
            const double high = tables->ClimbRateTables[5]->Lookup2D(weight, feet);
            // Band 2 is two of five steps from band 0 to band 5, hence 0.4. At 40000 kg and 0 ft
            // that is 6000 + 0.4 * (3200 - 6000) = 4880 ft/min.
            EXPECT_NEAR(tables->ClimbRateTables[2]->Lookup2D(weight, feet), low + 0.4 * (high - low), 1e-9);
        }
    }
    // End values given, the rest on the line.
    EXPECT_DOUBLE_EQ(tables->GetWeightSpeed(0, 40000), 220.0);
    EXPECT_DOUBLE_EQ(tables->GetWeightSpeed(0, 250000), 238.0);
    // 145000 kg is the midpoint of 40000 and 250000 kg, so this reads the middle of the line, not
    // one of its given ends.
    EXPECT_DOUBLE_EQ(tables->GetWeightSpeed(1, 145000), 236.0);
    EXPECT_DOUBLE_EQ(tables->GetWeightSpeed(2, 250000), 262.0);
    EXPECT_DOUBLE_EQ(tables->UnreadAltitudeTable->Lookup1D(0), 3.0);
    // Halfway up the altitude axis the line from 3.0 to 1.8 gives 2.4.
    EXPECT_DOUBLE_EQ(tables->UnreadAltitudeTable->Lookup1D(20000), 2.4);
    EXPECT_DOUBLE_EQ(tables->UnreadAltitudeTable->Lookup1D(40000), 1.8);
    EXPECT_EQ(tables->UnreadWeightTable, nullptr);
}

TEST_F(A330_PerformanceTablesTest, EveryRateIsPositiveOnItsGrid)
{
    // The loop takes its limit from kRateBands, so the filled bands are covered along with the two
    // given ones. The smallest given climb rate is 50 ft/min, at 250000 kg and 40000 ft, so a
    // small change there could already bring a rate to zero.
    for (int band = 0; band < A330_PerformanceTables::kRateBands; ++band) {
        for (const double weight : kA330_PerformanceTablesTestWeights) {
            for (const double feet : kA330_PerformanceTablesTestRateAltitudes) {
                EXPECT_GT(tables->ClimbRateTables[band]->Lookup2D(weight, feet), 0.0) << band;
                EXPECT_GT(tables->DescentRateTables[band]->Lookup2D(weight, feet), 0.0) << band;
            }
        }
    }
}
} // namespace
