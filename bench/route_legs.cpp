// The leg update of the route manager: one slot, and one whole pass over a full plan of 248
// waypoints along the great circle from EGLL to EDDF (what the recalculation after an edit runs in
// one frame), on heap data records in cruise, with logging disabled; and one database insertion into
// that plan with the route recalculation that follows it.
#include "BenchRoutePlan.h"
#include "tools/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

using Plan = BenchRoutePlan;

void BM_LegUpdateOfOneSlot(benchmark::State& state)
{
    Plan plan;
    plan.Pass();
    for (auto _ : state) {
        plan.manager->UpdateWayPointLeg(120);
        benchmark::DoNotOptimize(plan.manager->GetDistanceToGoSum());
    }
}
BENCHMARK(BM_LegUpdateOfOneSlot)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LegUpdatePassOver248Slots(benchmark::State& state)
{
    Plan plan;
    for (auto _ : state) {
        plan.Pass();
        benchmark::DoNotOptimize(plan.manager->GetDistanceToGoSum());
    }
}
BENCHMARK(BM_LegUpdatePassOver248Slots)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A fix inserted in the middle of the plan (the DISC behind it finds the plan full), the route
// recalculated; the deletion that restores the plan is not timed.
void BM_DatabaseInsertionWithRecalculation(benchmark::State& state)
{
    Plan plan;
    synthetic::ScratchFolder folder("plandor-route-bench-");
    std::ofstream(folder.Path("Fixes.dat")) << "Fixes: identifier|latitude|longitude\nKONAN|51.3308|2.0000\n";
    if (!plan.manager->ReadFixDataBase(folder.Path("Fixes.dat").c_str())) {
        state.SkipWithError("the fix file was not read");
        return;
    }
    plan.Pass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.manager->InsertWayPoint(120, CWayPointManager::kFixIdBase));
        plan.manager->RecalculateRoute();
        state.PauseTiming();
        plan.manager->DeleteWayPoint(120);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DatabaseInsertionWithRecalculation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
