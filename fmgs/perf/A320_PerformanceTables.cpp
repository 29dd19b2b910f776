/*
 * Supplies the A320's speeds, climb and descent rates and cruise fuel flow by looking them up in
 * tables fixed at compile time. Axes and values are constant arrays wrapped in descriptors; the
 * constructor pairs these into Table objects, which the getters read and the destructor releases.
 * Rates and fuel flow are kept in bands, by speed or by weight, and perfbands works out the result
 * from the band values. Units differ between getters: some convert knots to m/s, while others
 * return the table's own unit, so check each before using its result.
 */
#include "fmgs/perf/A320_PerformanceTables.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "base/text/CRevisionGroup.h"
#include "fmgs/perf/PerformanceBands.h"
#include "fmgs/perf/PerformanceTableFill.h"
#include "fmgs/perf/PerformanceUnits.h"

#include <array>

namespace {
const char* const kRevisions[] = {
    "%Z% PerformanceManager QX4301:24 A320_PerformanceTables.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:25 A320_PerformanceTables.h $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:26 PerformanceTableFill.h $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:27 RateQuery.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_PerformanceTables", kRevisions);

using perfunits::kKnotsToMs;
using perfunits::kMetresToFeet;
// Applied to the climb rate after the lookup, so a table value of 7000 ft/min counts as 5600.
// Descent rates are not scaled.
constexpr double kClimbRateFactor = 0.8;
// Marks a cell without a given value. The tables that use it pass through perffill::AlongY, which
// fills such cells along the altitude axis, so a new table with gaps must do the same.
constexpr double M = kMissingCell;

// ---- Axes ----
constexpr std::array<double, 6> kWeights{40000, 50000, 60000, 70000, 80000, 90000};  // kg
// Together with the six weights this axis fixes the 42 cells of a rate table; adding an altitude
// means adding a row to both the climb and the descent values.
constexpr std::array<double, 7> kRateAltitudes{0, 10000, 20000, 25000, 30000, 35000, 40000};  // ft
// Row axis of the descent Mach table, whose 24 values are four altitudes of six weights.
constexpr std::array<double, 4> kCruiseAltitudes{25000, 30000, 35000, 40000};  // ft
constexpr std::array<double, 5> kFlapAngles{0, 17, 22, 26, 32};  // degrees
constexpr std::array<double, 5> kFuelAltitudes{20000, 25000, 30000, 35000, 40000};  // ft
constexpr std::array<double, 4> kFuelMachs{0.65, 0.7, 0.75, 0.8};
// The band count comes from the class, so too many values fail to compile, but too few would leave
// zero bands at the end.
constexpr double kClimbBandValues[A320_PerformanceTables::kClimbBands]{250, 350, 450};  // kt
constexpr double kDescentBandValues[A320_PerformanceTables::kDescentBands]{200, 250, 350, 450};  // kt
// Tonnes here, whereas the weight axis above is in kg.
constexpr double kFuelBandValues[A320_PerformanceTables::kFuelBands]{60, 70, 80, 90};  // t

// ---- Single tables ----
constexpr std::array<double, 6> kClimbSpeeds{318, 316, 312, 308, 305, 300};
// One value per entry of the weight axis, in the same order, as in the other speed lists by
// weight: 143 belongs to 60000 kg.
constexpr std::array<double, 6> kFSpeeds{117, 130, 143, 154, 167, 190};
constexpr std::array<double, 6> kSSpeeds{152, 170, 185, 200, 211, 215};
constexpr std::array<double, 6> kGreenDots{170, 180, 190, 200, 210, 220};
constexpr std::array<double, 24> kDescentMachs{
    0.7, 0.71, 0.72, 0.73, 0.73, 0.73,
    0.71, 0.72, 0.73, 0.74, 0.74, 0.74,
    0.72, 0.73, 0.74, 0.75, 0.75, 0.75,
    0.73, 0.74, 0.74, 0.74, 0.75, 0.75,
};
// One speed in knots per flap angle, falling from 170 at 0 degrees to 112 at 32 degrees.
constexpr std::array<double, 5> kFlapSpeeds{170, 140, 130, 120, 112};
constexpr std::array<double, 6> kSpeedTableValues{165, 187, 205, 220, 241, 248};

// ---- Climb rates, ft/min: rows by altitude, columns by weight ----
// Filled: rows 20000 to 35000 ft lie between the given 10000 and 40000 ft rows.
constexpr std::array<double, 42> kClimb250 = perffill::AlongY(std::array<double, 42>{
    7000, 6000, 4200, 3800, 3000, 2800,
    6000, 5000, 3700, 3000, 2000, 2000,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    1000, 300, 50, 50, 5, 5,
}, kRateAltitudes.data(), 6, 7);

// ---- Descent rates, ft/min ----
// Filled: rows 10000 to 35000 ft lie between the given 0 and 40000 ft rows; the 250, 350 and
// 450 kt bands, which have no values, repeat the 200 kt band (so 350 and 450 kt stay identical).
constexpr std::array<double, 42> kDescent200 = perffill::AlongY(std::array<double, 42>{
    1000, 1200, 1500, 1800, 2000, 2000,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    2000, 2500, 2600, 2800, 3200, 3400,
}, kRateAltitudes.data(), 6, 7);

// ---- Cruise fuel flow, kg/h per engine: rows by Mach, columns by altitude; the same in every
// weight band ----
constexpr std::array<double, 20> kFuel{
    1400, 1300, 1200, 1100, 1100,
    1500, 1600, 1400, 1200, 1100,
    1600, 1500, 1400, 1200, 1100,
    1700, 1600, 1500, 1300, 1400,
};

// Tables are built from the addresses of these descriptors. As constants at namespace scope they
// are ready before any constructor runs and last until the program ends.
constexpr LfiArray kWeightAxis = perffill::Describe(kWeights);
constexpr LfiArray kRateAltitudeAxis = perffill::Describe(kRateAltitudes);
constexpr LfiArray kCruiseAltitudeAxis = perffill::Describe(kCruiseAltitudes);
constexpr LfiArray kFlapAxis = perffill::Describe(kFlapAngles);
constexpr LfiArray kFuelAltitudeAxis = perffill::Describe(kFuelAltitudes);
constexpr LfiArray kFuelMachAxis = perffill::Describe(kFuelMachs);
constexpr LfiArray kClimbSpeedData = perffill::Describe(kClimbSpeeds);
constexpr LfiArray kFSpeedData = perffill::Describe(kFSpeeds);
constexpr LfiArray kSSpeedData = perffill::Describe(kSSpeeds);
constexpr LfiArray kGreenDotData = perffill::Describe(kGreenDots);
constexpr LfiArray kDescentMachData = perffill::Describe(kDescentMachs);
constexpr LfiArray kFlapSpeedData = perffill::Describe(kFlapSpeeds);
constexpr LfiArray kSpeedTableData = perffill::Describe(kSpeedTableValues);
// Filled: the climb rate above 250 kt does not depend on speed (the 350 and 450 kt bands repeat
// the 250 kt band).
constexpr LfiArray kClimbRateData = perffill::Describe(kClimb250);
constexpr LfiArray kDescentRateData = perffill::Describe(kDescent200);
constexpr LfiArray kFuelData = perffill::Describe(kFuel);
} // namespace

void A320_PerformanceTables::RegisterRevision()
{
    // Makes the revision strings of this group known; it needs no table object.
    g_revisions.Register();
}

A320_PerformanceTables::A320_PerformanceTables()
{
    ClimbSpeedTable = new Table(&kWeightAxis, &kClimbSpeedData);
    FSpeedTable = new Table(&kWeightAxis, &kFSpeedData);
    SSpeedTable = new Table(&kWeightAxis, &kSSpeedData);
    GreenDotTable = new Table(&kWeightAxis, &kGreenDotData);
    // The first axis runs along a row of the data and the second down the rows. At 60000 kg and
    // 30000 ft this reads the third value of the second row, 0.73. Swapping the axes would pair
    // values with the wrong conditions.
    DescentMachTable = new Table(&kWeightAxis, &kCruiseAltitudeAxis, &kDescentMachData);
    FlapSpeedTable = new Table(&kFlapAxis, &kFlapSpeedData);
    for (Table*& table : SpeedTables) {
        // All speed tables start from the same values, so the index given to GetWeightSpeed makes
        // no difference to the result for now.
        table = new Table(&kWeightAxis, &kSpeedTableData);
    }
    BuildClimbRates();
    BuildDescentRates();
    BuildFuelFlows();
}

A320_PerformanceTables::~A320_PerformanceTables()
{
    // The tables are held as plain pointers and released as a set, so a table added to the
    // constructor must be covered there too.
    perfbands::DeleteSet(*this);
}

void A320_PerformanceTables::BuildClimbRates()
{
    for (Table*& table : ClimbRateTables) {
        // Each band gets a Table object of its own, although all of them read the same data;
        // giving one band different rates only needs another descriptor here.
        table = new Table(&kWeightAxis, &kRateAltitudeAxis, &kClimbRateData);
    }
}

void A320_PerformanceTables::BuildDescentRates()
{
    for (Table*& table : DescentRateTables) {
        table = new Table(&kWeightAxis, &kRateAltitudeAxis, &kDescentRateData);
    }
}

void A320_PerformanceTables::BuildFuelFlows()
{
    for (Table*& table : FuelFlowTables) {
        // The fuel data has altitude along the rows and Mach down them, so altitude comes first.
        // At 30000 ft and Mach 0.75 the table gives 1400 kg/h per engine.
        table = new Table(&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelData);
    }
}

double A320_PerformanceTables::GetCruiseFuelFlow(double weight, double altitude, double mach)
{
    return perfbands::FuelFlow(FuelFlowTables, kFuelBandValues, kFuelBands, weight, altitude, mach);
}

double A320_PerformanceTables::GetClimbRate(const RateQuery& query)
{
    return perfbands::Rate(ClimbRateTables, kClimbBandValues, kClimbBands, query) * kClimbRateFactor;
}

double A320_PerformanceTables::GetDescentRate(const RateQuery& query)
{
    // Descent rates are stored as positive numbers, from 1000 to 3400 ft/min.
    return perfbands::Rate(DescentRateTables, kDescentBandValues, kDescentBands, query);
}

double A320_PerformanceTables::GetFSpeedForConfig(bool config3, double weight)
{
    // Configuration 3 adds 15 to the table value: at 60000 kg that is 143 + 15 = 158. The result
    // stays in the table's unit and is not converted to m/s.
    return FSpeedTable->Lookup1D(weight) + (config3 ? 15.0 : 0.0);
}

double A320_PerformanceTables::GetGreenDotPlus10Speed(double weight)
{
    // The 10 is added before the conversion and so counts as knots: at 60000 kg, 190 + 10 = 200
    // kt, returned as about 102.9 m/s.
    return (GreenDotTable->Lookup1D(weight) + 10.0) * kKnotsToMs;
}

double A320_PerformanceTables::GetFlapAngleSpeed(double flapAngle)
{
    // Angles outside the axis are brought to its ends, so 40 degrees is read as 32 and gives 112
    // kt, about 57.6 m/s.
    return FlapSpeedTable->Lookup1D(Limit(0.0, flapAngle, 32.0)) * kKnotsToMs;
}

double A320_PerformanceTables::GetWeightSpeed(int which, double weight, double altitude)
{
    // Takes the altitude in metres and adds 1 for each 1000 ft above 9000 ft, at most 10. At 15000
    // ft the term is 6, and at 60000 kg the result is 205 + 6 = 211; from 19000 ft upwards the
    // term stays at 10.
    const double altitudeTerm = Limit(0.0, altitude * kMetresToFeet - 9000.0, 10000.0) / 1000.0;
    // An index out of range is brought to the nearest table instead of reading past the array.
    return SpeedTables[Limit(0, which, kSpeedTables - 1)]->Lookup1D(weight) + altitudeTerm;
}
