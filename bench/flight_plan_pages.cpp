// One cycle of the F-PLN page and one of the LAT REV page at a waypoint, without a key, in cruise
// over a plan of 250 waypoints, as the page manager runs them on one side every frame. The figures
// to watch are the median times per cycle (target well under 1 ms together; aim at 0.1 ms each,
// since both sides and the route cycle share the frame).
#include "BenchMcduPageSet.h"

#include "fmgs/mcdu/fplan/CStandardLatRevPage.h"
#include "fmgs/mcdu/fplan/FlightPlanPage.h"

#include <benchmark/benchmark.h>

namespace {

struct BenchPages : BenchMcduPageSet {
    FlightPlanPage fpln;
    CStandardLatRevPage latRev;

    BenchPages() : BenchMcduPageSet(250)
    {
        fpln.Initialise(shared.get(), PageInit());
        latRev.Initialise(shared.get(), PageInit());
        plan.record->LateralRevisionSlot = 120;
    }
};

void BM_FlightPlanPageCycle(benchmark::State& state)
{
    BenchPages bench;
    bench.TimeCycles(state, bench.fpln, 26, 26);
}

void BM_LatRevAtWaypointCycle(benchmark::State& state)
{
    BenchPages bench;
    bench.TimeCycles(state, bench.latRev, 35, 35);
}

} // namespace

BENCHMARK(BM_FlightPlanPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LatRevAtWaypointCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
