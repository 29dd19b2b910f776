/*
 * Holds the A330 performance figures as compile-time arrays and builds the interpolation tables
 * that the performance manager reads. The data run from the axis and value arrays, with gaps
 * filled by perffill, through LfiArray descriptors into the Table objects that the constructor
 * creates and the destructor deletes. The climb, descent and fuel look-ups hand a set of band
 * tables and the matching band values to perfbands, while the speed look-ups read a single table.
 * No look-up checks its table pointer for null, so each relies on the constructor having filled
 * it.
 */
#include "fmgs/perf/A330_PerformanceTables.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "base/text/CRevisionGroup.h"
#include "fmgs/perf/PerformanceBands.h"
#include "fmgs/perf/PerformanceTableFill.h"
#include "fmgs/perf/PerformanceUnits.h"

#include <array>

namespace {
const char* const kRevisions[] = {
    "%Z% PerformanceManager QX4301:20 A330_PerformanceTables.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:21 A330_PerformanceTables.h $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:22 PerformanceBands.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:23 PerformanceBands.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A330_PerformanceTables", kRevisions);

using perfunits::kKnotsToMs;
// Applied to the finished result in GetCruiseFuelFlow, so the fuel tables themselves are without
// these 5 percent.
constexpr double kA330FuelMargin = 1.05;
// Marks a cell that has no given value. An array containing it must pass through perffill::AlongX
// or AlongY before it is described as table data, or the marker would be read as a figure.
constexpr double M = kMissingCell;

// ---- Axes ----
constexpr std::array<double, 6> kWeights{40000, 80000, 100000, 150000, 200000, 250000};  // kg
// Seven altitudes against six weights make the 42 cells of a rate array, so a new point on an axis
// needs a new row or column in each array that uses it. An initialiser that is too short still
// compiles and leaves the last cells at zero.
constexpr std::array<double, 7> kRateAltitudes{0, 10000, 20000, 25000, 30000, 35000, 40000};  // ft
constexpr std::array<double, 4> kCruiseAltitudes{25000, 30000, 35000, 40000};  // ft
// The caller has to divide by ten before the look-up: cost index 500 becomes 50 and selects the
// third row of kOptimumFls.
constexpr std::array<double, 5> kCostIndices{0, 25, 50, 75, 100};  // cost index / 10
constexpr std::array<double, 9> kUnreadAltitudes{0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000};
// Descent CAS (kt): the path-angle table's second axis; its first row is the steepest.
constexpr std::array<double, 7> kPathAngleSpeeds{250, 265, 280, 295, 310, 325, 340};
constexpr std::array<double, 5> kFlapAngles{0, 17, 22, 26, 32};  // degrees
constexpr std::array<double, 6> kFuelAltitudes{29000, 31000, 33000, 35000, 37000, 39000};  // ft
constexpr std::array<double, 5> kFuelMachs{0.75, 0.79, 0.81, 0.83, 0.85};
// Entry i is the speed of ClimbRateTables[i] and DescentRateTables[i], so this order and that of
// kClimbRates and kDescentRates must change together.
constexpr double kRateBandValues[A330_PerformanceTables::kRateBands]{200, 250, 300, 350, 400, 450};  // kt
// Tonnes, whereas kWeights is in kg. Entry i belongs to FuelFlowTables[i].
constexpr double kFuelBandValues[A330_PerformanceTables::kFuelBands]{180, 200, 220, 240};  // t

// ---- Single tables ----
constexpr std::array<double, 6> kClimbSpeeds{318, 316, 312, 308, 305, 300};
constexpr std::array<double, 6> kFSpeeds{140, 150, 155, 160, 165, 180};
constexpr std::array<double, 6> kSSpeeds{170, 180, 190, 200, 205, 210};
constexpr std::array<double, 6> kGreenDots{210, 212, 215, 218, 220, 225};
// Filled: only the end values 3.0 and 1.8 are given; the seven between lie on the line.
constexpr std::array<double, 9> kUnreadAltitudeValues =
    perffill::AlongX(std::array<double, 9>{3.0, M, M, M, M, M, M, M, 1.8}, kUnreadAltitudes.data(), 9, 1);
// One row for each speed in kPathAngleSpeeds and one column for each weight in kWeights.
// Descending angles are negative: at 280 kt and 150000 kg the cell is -2.2 degrees.
constexpr std::array<double, 42> kPathAngles{
    -1.8, -2.0, -2.2, -2.4, -2.8, -3.2,
    -1.7, -1.9, -2.1, -2.3, -2.7, -3.1,
    -1.6, -1.8, -2.0, -2.2, -2.6, -2.9,
    -1.5, -1.7, -1.9, -2.1, -2.4, -2.8,
    -1.4, -1.6, -1.8, -2.0, -2.3, -2.7,
    -1.3, -1.5, -1.7, -1.9, -2.2, -2.6,
    -1.2, -1.4, -1.6, -1.8, -2.1, -2.5,
};
constexpr std::array<double, 30> kOptimumFls{
    290, 290, 290, 280, 280, 270,
    310, 310, 300, 300, 300, 300,
    350, 350, 345, 345, 340, 340,
    370, 365, 355, 350, 350, 350,
    390, 385, 370, 365, 360, 355,
};
constexpr std::array<double, 24> kCruiseMachs{
    0.8, 0.78, 0.76, 0.75, 0.74, 0.73,
    0.81, 0.8, 0.79, 0.78, 0.77, 0.76,
    0.815, 0.812, 0.81, 0.8, 0.79, 0.78,
    0.818, 0.815, 0.812, 0.805, 0.8, 0.795,
};
constexpr std::array<double, 24> kDescentMachs{
    0.66, 0.67, 0.68, 0.69, 0.7, 0.71,
    0.67, 0.68, 0.69, 0.7, 0.71, 0.72,
    0.68, 0.69, 0.7, 0.71, 0.72, 0.73,
    0.69, 0.7, 0.71, 0.72, 0.73, 0.74,
};
constexpr std::array<double, 5> kFlapSpeeds{170, 140, 130, 120, 112};
// Filled: only the first and last values are given; the others lie on the line by weight.
constexpr std::array<double, 6> kSpeedTableValues[A330_PerformanceTables::kSpeedTables]{
    // The fill goes by the weight itself and not by the column number, because the weights are
    // unevenly spaced. At 100000 kg the first table holds 220 + 18 * 60000 / 210000, about 225.1
    // kt.
    perffill::AlongX(std::array<double, 6>{220, M, M, M, M, 238}, kWeights.data(), 6, 1),
    perffill::AlongX(std::array<double, 6>{230, M, M, M, M, 242}, kWeights.data(), 6, 1),
    perffill::AlongX(std::array<double, 6>{235, M, M, M, M, 262}, kWeights.data(), 6, 1),
};

// ---- Climb rates, ft/min: rows by altitude, columns by weight ----
constexpr std::array<double, 42> kClimb200{
    6000, 4800, 9200, 4800, 4300, 1800,
    4800, 4600, 6900, 3200, 2000, 1400,
    4400, 4200, 4000, 1600, 1000, 500,
    3800, 3600, 3200, 1000, 800, 300,
    2200, 2000, 1500, 400, 200, 100,
    1800, 1500, 800, 300, 150, 70,
    600, 400, 300, 200, 100, 50,
};
// Filled: rows 10000 to 35000 ft lie between the given 0 and 40000 ft rows.
constexpr std::array<double, 42> kClimb450 = perffill::AlongY(std::array<double, 42>{
    3200, 3000, 9000, 8000, 6000, 3500,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    2000, 1800, 1600, 1100, 100, 50,
}, kRateAltitudes.data(), 6, 7);
// Filled: the 250 to 400 kt bands lie between the 200 and 450 kt bands by speed.
constexpr std::array<double, 42> kClimbRates[A330_PerformanceTables::kRateBands]{
    // The factor is the band's place between the two given bands, (speed - 200) / 250, so 250 kt
    // takes 0.2. Its first cell becomes 6000 + 0.2 * (3200 - 6000) = 5440 ft/min.
    kClimb200,
    perffill::Between(kClimb200, kClimb450, 0.2),
    perffill::Between(kClimb200, kClimb450, 0.4),
    perffill::Between(kClimb200, kClimb450, 0.6),
    perffill::Between(kClimb200, kClimb450, 0.8),
    kClimb450,
};

// ---- Descent rates, ft/min ----
constexpr std::array<double, 42> kDescent200{
    1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1200, 1300, 1400, 1400, 1400,
    1200, 1400, 1400, 1800, 1800, 1800,
    1400, 1700, 1500, 1900, 1900, 1900,
    1600, 1800, 1600, 2000, 2000, 2000,
    1700, 1900, 1700, 2100, 2100, 2100,
    1800, 2000, 1800, 2200, 2200, 2200,
};
// Filled: rows 10000 to 35000 ft lie between the given 0 and 40000 ft rows.
constexpr std::array<double, 42> kDescent450 = perffill::AlongY(std::array<double, 42>{
    3200, 3000, 2000, 1800, 1900, 1600,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    M, M, M, M, M, M,
    2000, 1800, 2450, 2150, 2200, 1800,
}, kRateAltitudes.data(), 6, 7);
// Filled: the 250 to 400 kt bands lie between the 200 and 450 kt bands by speed.
constexpr std::array<double, 42> kDescentRates[A330_PerformanceTables::kRateBands]{
    // The 450 kt band has to be filled by altitude before it can be blended by speed. At 20000 ft
    // and 40000 kg it holds 2600, halfway between 3200 and 2000, and the 250 kt band then gets
    // 1200 + 0.2 * (2600 - 1200) = 1480 ft/min.
    kDescent200,
    perffill::Between(kDescent200, kDescent450, 0.2),
    perffill::Between(kDescent200, kDescent450, 0.4),
    perffill::Between(kDescent200, kDescent450, 0.6),
    perffill::Between(kDescent200, kDescent450, 0.8),
    kDescent450,
};

// ---- Cruise fuel flow, kg/h per engine: rows by Mach, columns by altitude ----
constexpr std::array<double, 30> kFuel180{
    2988, 2627, 2622, 2651, 2692, 2872,
    2946, 2656, 2589, 2508, 2641, 2541,
    2964, 2725, 2633, 2541, 2711, 2641,
    3103, 2840, 2727, 2650, 2813, 2697,
    3174, 3015, 2871, 2764, 3100, 2792,
};
// Filled: only the 37000 and 39000 ft columns are given; the lower columns repeat the 37000 ft one.
constexpr std::array<double, 30> kHeavyFuelGiven{
    M, M, M, M, 4100, 3600,
    M, M, M, M, 4100, 3600,
    M, M, M, M, 4100, 3600,
    M, M, M, M, 4100, 3600,
    M, M, M, M, 4100, 3600,
};
// No cell is given to the left of 37000 ft, so the fill carries 4100 down to 29000 ft and does not
// extend the slope towards 3600. kHeavyFuelGiven keeps its markers and is only the input to this
// step.
constexpr std::array<double, 30> kFuel220 = perffill::AlongX(kHeavyFuelGiven, kFuelAltitudes.data(), 6, 5);
// The same figures as at 220 t, so the table flow does not rise with weight between these two
// bands.
constexpr std::array<double, 30> kFuel240 = kFuel220;
// Filled: the 200 t band is the mean of the 180 t and 220 t bands.
constexpr std::array<double, 30> kFuelFlows[A330_PerformanceTables::kFuelBands]{
    // At 29000 ft and Mach 0.75 the 200 t band holds (2988 + 4100) / 2 = 3544 kg/h.
    kFuel180,
    perffill::Between(kFuel180, kFuel220, 0.5),
    kFuel220,
    kFuel240,
};

// The Table constructors receive the addresses of these descriptors. At namespace scope they last
// for the whole process, and several tables can share one axis.
constexpr LfiArray kWeightAxis = perffill::Describe(kWeights);
constexpr LfiArray kRateAltitudeAxis = perffill::Describe(kRateAltitudes);
constexpr LfiArray kCruiseAltitudeAxis = perffill::Describe(kCruiseAltitudes);
constexpr LfiArray kCostIndexAxis = perffill::Describe(kCostIndices);
constexpr LfiArray kUnreadAltitudeAxis = perffill::Describe(kUnreadAltitudes);
constexpr LfiArray kPathAngleSpeedAxis = perffill::Describe(kPathAngleSpeeds);
constexpr LfiArray kFlapAxis = perffill::Describe(kFlapAngles);
constexpr LfiArray kFuelAltitudeAxis = perffill::Describe(kFuelAltitudes);
constexpr LfiArray kFuelMachAxis = perffill::Describe(kFuelMachs);

constexpr LfiArray kClimbSpeedData = perffill::Describe(kClimbSpeeds);
constexpr LfiArray kFSpeedData = perffill::Describe(kFSpeeds);
constexpr LfiArray kSSpeedData = perffill::Describe(kSSpeeds);
constexpr LfiArray kGreenDotData = perffill::Describe(kGreenDots);
constexpr LfiArray kUnreadAltitudeData = perffill::Describe(kUnreadAltitudeValues);
constexpr LfiArray kPathAngleData = perffill::Describe(kPathAngles);
constexpr LfiArray kOptimumFlData = perffill::Describe(kOptimumFls);
constexpr LfiArray kCruiseMachData = perffill::Describe(kCruiseMachs);
constexpr LfiArray kDescentMachData = perffill::Describe(kDescentMachs);
constexpr LfiArray kFlapSpeedData = perffill::Describe(kFlapSpeeds);
// The entries of this and the following band lists are written out one by one, so a changed table
// or band count means editing them by hand.
constexpr LfiArray kSpeedTableData[A330_PerformanceTables::kSpeedTables]{
    perffill::Describe(kSpeedTableValues[0]), perffill::Describe(kSpeedTableValues[1]), perffill::Describe(kSpeedTableValues[2])};
constexpr LfiArray kClimbRateData[A330_PerformanceTables::kRateBands]{
    perffill::Describe(kClimbRates[0]), perffill::Describe(kClimbRates[1]), perffill::Describe(kClimbRates[2]),
    perffill::Describe(kClimbRates[3]), perffill::Describe(kClimbRates[4]), perffill::Describe(kClimbRates[5])};
constexpr LfiArray kDescentRateData[A330_PerformanceTables::kRateBands]{
    perffill::Describe(kDescentRates[0]), perffill::Describe(kDescentRates[1]), perffill::Describe(kDescentRates[2]),
    perffill::Describe(kDescentRates[3]), perffill::Describe(kDescentRates[4]), perffill::Describe(kDescentRates[5])};
constexpr LfiArray kFuelFlowData[A330_PerformanceTables::kFuelBands]{
    perffill::Describe(kFuelFlows[0]), perffill::Describe(kFuelFlows[1]), perffill::Describe(kFuelFlows[2]), perffill::Describe(kFuelFlows[3])};
} // namespace

// CPerformanceManager::RegisterRevision calls this, so it runs for every manager constructed.
void A330_PerformanceTables::RegisterRevision()
{
    g_revisions.Register();
}

A330_PerformanceTables::A330_PerformanceTables()
{
    ClimbSpeedTable = new Table(&kWeightAxis, &kClimbSpeedData);
    FSpeedTable = new Table(&kWeightAxis, &kFSpeedData);
    SSpeedTable = new Table(&kWeightAxis, &kSSpeedData);
    GreenDotTable = new Table(&kWeightAxis, &kGreenDotData);
    UnreadAltitudeTable = new Table(&kUnreadAltitudeAxis, &kUnreadAltitudeData);
    // The first axis runs along a row of the data and the second selects the row. Weight comes
    // first here because the value arrays have one column per weight; swapped axes would read the
    // wrong cells.
    DescentPathAngleTable = new Table(&kWeightAxis, &kPathAngleSpeedAxis, &kPathAngleData);
    OptimumFlTable = new Table(&kWeightAxis, &kCostIndexAxis, &kOptimumFlData);
    CruiseMachTable = new Table(&kWeightAxis, &kCruiseAltitudeAxis, &kCruiseMachData);
    DescentMachTable = new Table(&kWeightAxis, &kCruiseAltitudeAxis, &kDescentMachData);
    FlapSpeedTable = new Table(&kFlapAxis, &kFlapSpeedData);
    for (int i = 0; i < kSpeedTables; ++i) {
        SpeedTables[i] = new Table(&kWeightAxis, &kSpeedTableData[i]);
    }
    BuildClimbRates();
    BuildDescentRates();
    BuildFuelFlows();
}

A330_PerformanceTables::~A330_PerformanceTables()
{
    // The set owns its tables, so a pointer taken from a public member is valid only until this
    // point.
    perfbands::DeleteSet(*this);
}

void A330_PerformanceTables::BuildClimbRates()
{
    for (int i = 0; i < kRateBands; ++i) {
        // The bands share both axes and differ only in their data; the speed is not an axis but
        // selects among the tables.
        ClimbRateTables[i] = new Table(&kWeightAxis, &kRateAltitudeAxis, &kClimbRateData[i]);
    }
}

void A330_PerformanceTables::BuildDescentRates()
{
    for (int i = 0; i < kRateBands; ++i) {
        DescentRateTables[i] = new Table(&kWeightAxis, &kRateAltitudeAxis, &kDescentRateData[i]);
    }
}

void A330_PerformanceTables::BuildFuelFlows()
{
    for (int i = 0; i < kFuelBands; ++i) {
        // Here altitude is the first axis and Mach the second, matching the columns and rows of
        // the fuel arrays. Weight is not an axis: it selects among the tables.
        FuelFlowTables[i] = new Table(&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelFlowData[i]);
    }
}

double A330_PerformanceTables::GetCruiseFuelFlow(double weight, double altitude, double mach)
{
    // At 180000 kg, 29000 ft (8839.2 m) and Mach 0.75 the table gives 2988 kg/h per engine, which
    // is 1.66 kg/s for both engines and about 1.743 kg/s with the margin.
    return perfbands::FuelFlow(FuelFlowTables, kFuelBandValues, kFuelBands, weight, altitude, mach) * kA330FuelMargin;
}

double A330_PerformanceTables::GetClimbRate(const RateQuery& query)
{
    return perfbands::Rate(ClimbRateTables, kRateBandValues, kRateBands, query);
}

double A330_PerformanceTables::GetDescentRate(const RateQuery& query)
{
    // The descent tables store positive ft/min, so a caller that needs a vertical speed has to
    // apply the sign itself.
    return perfbands::Rate(DescentRateTables, kRateBandValues, kRateBands, query);
}

double A330_PerformanceTables::GetGreenDotPlus10Speed(double weight)
{
    // The 10 is in knots like the table, so it is added before the conversion. At 150000 kg this
    // is 218 + 10 = 228 kt, about 117.3 m/s.
    return (GreenDotTable->Lookup1D(weight) + 10.0) * kKnotsToMs;
}

double A330_PerformanceTables::GetFlapAngleSpeed(double flapAngle)
{
    // The limits are the ends of kFlapAngles, so 40 degrees is read as 32 and gives 112 kt, about
    // 57.6 m/s.
    return FlapSpeedTable->Lookup1D(Limit(0.0, flapAngle, 32.0)) * kKnotsToMs;
}

double A330_PerformanceTables::GetWeightSpeed(int which, double weight)
{
    // An index outside the array is moved to the nearest table: -1 reads table 0 and 7 reads table
    // 2. Unlike the two look-ups above, the result stays in knots.
    return SpeedTables[Limit(0, which, kSpeedTables - 1)]->Lookup1D(weight);
}
