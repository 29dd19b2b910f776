#pragma once
// The band look-up that the climb-rate, descent-rate and cruise fuel-flow groups of both table sets
// share: a group holds one table per band value (speed or weight). Below the first band value the
// first table answers, at or above the last band value the last one; between two band values both
// tables are read at (x, y) and blended by the fraction of the gap, limited to 0..1.
class Table;

namespace perfbands {

double Lookup(Table* const* tables, const double* bands, int count, double value, double x, double y);

} // namespace perfbands
