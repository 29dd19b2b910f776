#include "fmgs/perf/PerformanceBands.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"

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

} // namespace perfbands
