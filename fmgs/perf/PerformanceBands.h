#pragma once
// The band look-ups that the climb-rate, descent-rate and cruise fuel-flow groups of both table sets
// share: a group holds one table per band value (speed or weight). Below the first band value the
// first table answers, at or above the last band value the last one; between two band values both
// tables are read at (x, y) and blended by the fraction of the gap, limited to 0..1. Also the
// deletion of a set's tables.
#include "fmgs/perf/RateQuery.h"

class Table;

namespace perfbands {

double Lookup(Table* const* tables, const double* bands, int count, double value, double x, double y);
// Both engines, kg/s, from tables of kg/h per engine by altitude (ft) and Mach, banded by weight
// in tonnes; the Mach is limited to 0.4..0.86.
double FuelFlow(Table* const* tables, const double* bands, int count, double weight, double altitude, double mach);
// m/s from tables of ft/min by weight and altitude (ft), banded by airspeed in knots; times the
// query's factor.
double Rate(Table* const* tables, const double* bands, int count, const RateQuery& query);
// Deletes the tables that are present.
void Delete(Table* const* tables, int count);

// Deletes every table of a set, the single tables first and the three groups last.
template <typename Set>
void DeleteSet(Set& set)
{
    Table* const singles[] = {set.ClimbSpeedTable, set.FSpeedTable, set.SSpeedTable, set.GreenDotTable,
                              set.UnreadWeightTable, set.UnreadAltitudeTable, set.DescentPathAngleTable,
                              set.OptimumFlTable, set.CruiseMachTable, set.DescentMachTable, set.FlapSpeedTable};
    Delete(singles, static_cast<int>(sizeof(singles) / sizeof(singles[0])));
    Delete(set.SpeedTables, Set::kSpeedTables);
    Delete(set.ClimbRateTables, static_cast<int>(sizeof(set.ClimbRateTables) / sizeof(Table*)));
    Delete(set.DescentRateTables, static_cast<int>(sizeof(set.DescentRateTables) / sizeof(Table*)));
    Delete(set.FuelFlowTables, Set::kFuelBands);
}

} // namespace perfbands
