#include "fmgs/perf/PerformanceBands.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "fmgs/perf/PerformanceUnits.h"

namespace perfbands {

double Lookup(Table* const* tables, const double* bands, int count, double value, double x, double y)
{
    if (value < bands[0]) {
        return tables[0]->Lookup2D(x, y);
    }
    if (value >= bands[count - 1]) {
        return tables[count - 1]->Lookup2D(x, y);
    }
    int lower = 0;
    while (lower + 2 < count && value >= bands[lower + 1]) {
        ++lower;
    }
    const double fraction = Limit(0.0, (value - bands[lower]) / (bands[lower + 1] - bands[lower]), 1.0);
    const double a = tables[lower]->Lookup2D(x, y);
    const double b = tables[lower + 1]->Lookup2D(x, y);
    return a + fraction * (b - a);
}

double FuelFlow(Table* const* tables, const double* bands, int count, double weight, double altitude, double mach)
{
    const double perEngine =
        Lookup(tables, bands, count, weight / 1000.0, altitude * perfunits::kMetresToFeet, Limit(0.4, mach, 0.86));
    return perEngine * 2.0 / 3600.0;
}

double Rate(Table* const* tables, const double* bands, int count, const RateQuery& query)
{
    const double fpm = Lookup(tables, bands, count, query.Airspeed * perfunits::kMsToKnots, query.Weight,
                              query.Altitude * perfunits::kMetresToFeet);
    return fpm * query.Factor * perfunits::kFpmToMs;
}

void Delete(Table* const* tables, int count)
{
    for (int i = 0; i < count; ++i) {
        delete tables[i];
    }
}

} // namespace perfbands
