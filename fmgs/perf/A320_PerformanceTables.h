#pragma once
// The A320 family's compiled-in performance data, in the same form as A330_PerformanceTables: the
// set's own look-ups take and give SI units, the manager reads the member tables directly. Members
// that no reader has and no data exists for are null. Which values are engineering data and which
// were filled: fmgs/perf/README.md.
#include "fmgs/perf/RateQuery.h"

class Table;

class A320_PerformanceTables {
public:
    static constexpr int kClimbBands = 3;    // 250, 350, 450 kt
    static constexpr int kDescentBands = 4;  // 200, 250, 350, 450 kt
    static constexpr int kFuelBands = 4;     // 60, 70, 80, 90 t
    static constexpr int kSpeedTables = 3;

    A320_PerformanceTables();
    ~A320_PerformanceTables();
    A320_PerformanceTables(const A320_PerformanceTables&) = delete;
    A320_PerformanceTables& operator=(const A320_PerformanceTables&) = delete;

    // The strings of the set's units, once per process (nothing calls it: the A330 set's
    // registration stands for the tables).
    static void RegisterRevision();

    // Both engines, kg/s, from the weight (kg), altitude (m) and Mach (limited to 0.4..0.86).
    double GetCruiseFuelFlow(double weight, double altitude, double mach);
    // m/s; the climb rate carries the family's 0.8, the descent rate is positive.
    double GetClimbRate(const RateQuery& query);
    double GetDescentRate(const RateQuery& query);
    // The F-speed table value (kt) at the weight (kg), plus 15 kt for configuration 3.
    double GetFSpeedForConfig(bool config3, double weight);
    // Look-ups nothing calls: the green-dot table plus 10 kt (m/s), the speed for the flap angle
    // (limited to 0..32 degrees, m/s), and the three weight-indexed speed tables (which 0..2, kt)
    // with their altitude term: (altitude in ft - 9000, limited to 0..10000) / 1000 kt, so 0 kt at
    // 9000 ft and below, 10 kt at 19000 ft and above.
    double GetGreenDotPlus10Speed(double weight);
    double GetFlapAngleSpeed(double flapAngle);
    double GetWeightSpeed(int which, double weight, double altitude);

    // Members in their fixed order; a member without data is null.
    Table* ClimbSpeedTable{};            // CAS kt by weight, read by nothing
    Table* FSpeedTable{};                // kt by weight
    Table* SSpeedTable{};                // kt by weight
    Table* GreenDotTable{};              // kt by weight
    Table* UnreadWeightTable{};          // no data: always null
    Table* UnreadAltitudeTable{};        // no data: always null
    Table* DescentPathAngleTable{};      // no data (the A330 table serves both): always null
    Table* OptimumFlTable{};             // no data (the A330 table serves both): always null
    Table* CruiseMachTable{};            // no data (the A330 table serves both): always null
    Table* DescentMachTable{};           // by weight and cruise altitude ft
    Table* ClimbRateTables[kClimbBands]{};      // ft/min by weight and altitude ft
    Table* DescentRateTables[kDescentBands]{};  // ft/min by weight and altitude ft
    Table* FlapSpeedTable{};             // kt by flap angle
    Table* FuelFlowTables[kFuelBands]{};        // kg/h per engine by altitude ft and Mach
    Table* SpeedTables[kSpeedTables]{};         // kt by weight

private:
    void BuildClimbRates();
    void BuildDescentRates();
    void BuildFuelFlows();
};
