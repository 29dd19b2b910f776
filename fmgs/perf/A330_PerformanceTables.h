#pragma once
// The A330's compiled-in performance data: interpolation tables over constant arrays defined once
// for the process, built by the constructor and deleted by the destructor. The set's own look-ups
// take and give SI units; the performance manager also reads the member tables directly (speeds
// in knots, altitudes in feet, weights in kg) and converts the result itself. Which values are
// engineering data and which were filled: fmgs/perf/README.md.
#include "fmgs/perf/RateQuery.h"

class Table;

class A330_PerformanceTables {
public:
    static constexpr int kRateBands = 6;     // 200, 250, 300, 350, 400, 450 kt
    static constexpr int kFuelBands = 4;     // 180, 200, 220, 240 t
    static constexpr int kSpeedTables = 3;

    A330_PerformanceTables();
    ~A330_PerformanceTables();
    A330_PerformanceTables(const A330_PerformanceTables&) = delete;
    A330_PerformanceTables& operator=(const A330_PerformanceTables&) = delete;

    // The strings of the set's units, once per process.
    static void RegisterRevision();

    // Both engines, kg/s, from the weight (kg), altitude (m) and Mach (limited to 0.4..0.86).
    double GetCruiseFuelFlow(double weight, double altitude, double mach);
    // m/s; the descent rate is positive.
    double GetClimbRate(const RateQuery& query);
    double GetDescentRate(const RateQuery& query);
    // The green-dot table value plus 10 kt, in m/s.
    double GetGreenDotPlus10Speed(double weight);
    // Look-ups nothing calls yet: the speed for the flap angle (limited to 0..32 degrees), m/s, and
    // the three weight-indexed speed tables (which 0..2), kt.
    double GetFlapAngleSpeed(double flapAngle);
    double GetWeightSpeed(int which, double weight);

    // Members in their fixed order; a member without data is null.
    Table* ClimbSpeedTable{};            // CAS kt by weight
    Table* FSpeedTable{};                // kt by weight
    Table* SSpeedTable{};                // kt by weight
    Table* GreenDotTable{};              // kt by weight
    Table* UnreadWeightTable{};          // no data: always null
    Table* UnreadAltitudeTable{};        // by altitude ft, read by nothing
    Table* DescentPathAngleTable{};      // degrees by weight and descent CAS kt
    Table* OptimumFlTable{};             // flight level by weight and cost index / 10
    Table* CruiseMachTable{};            // by weight and cruise altitude ft
    Table* DescentMachTable{};           // by weight and cruise altitude ft
    Table* ClimbRateTables[kRateBands]{};    // ft/min by weight and altitude ft
    Table* DescentRateTables[kRateBands]{};  // ft/min by weight and altitude ft
    Table* FlapSpeedTable{};             // kt by flap angle
    Table* FuelFlowTables[kFuelBands]{};     // kg/h per engine by altitude ft and Mach
    Table* SpeedTables[kSpeedTables]{};      // kt by weight

private:
    void BuildClimbRates();
    void BuildDescentRates();
    void BuildFuelFlows();
};
