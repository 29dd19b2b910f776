// One cycle of the MCDU flight-plan pages on a full plan of 249 waypoints along the great circle
// from EGLL to EDDF, on heap records with logging disabled: the six flight-plan lines drawn by the
// line formatter (the rows scrolled one slot on per iteration, TIME and EFOB modes), a DIR TO page
// cycle with its waypoint list and one INIT A page cycle. A page cycle's target is well under
// 0.1 ms: the frame allows 1 ms for both MCDUs and everything else.
#include "BenchMcduPageSet.h"

#include "fmgs/mcdu/dir/CDirPage.h"
#include "fmgs/mcdu/fplan/CShowFlightPlan.h"
#include "fmgs/mcdu/init/CInitPage.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int32_t kFullPlan = CRouteManager::kLastSlot;

// The full plan under the pages.
struct PageBench : BenchMcduPageSet {
    PageBench() : BenchMcduPageSet(kFullPlan) {}
};

void BM_FlightPlanLines(benchmark::State& state)
{
    PageBench bench;
    CShowFlightPlan lines;
    lines.Initialise(ShowFlightPlanInit{0, bench.plan.record.get(), bench.plan.manager.get(), bench.shared.get()});
    lines.SetLabelsEnabled(1);
    const uint8_t mode = static_cast<uint8_t>(state.range(0));
    int32_t first = 0;
    for (auto _ : state) {
        int32_t rows[CShowFlightPlan::kRows];
        for (int32_t row = 0; row < CShowFlightPlan::kRows; ++row) {
            rows[row] = (first + row) % kFullPlan;
        }
        lines.ShowLines(rows, mode);
        first = (first + 1) % kFullPlan;
        benchmark::DoNotOptimize(bench.shared->cockpit.McduScreen[0]);
    }
}
BENCHMARK(BM_FlightPlanLines)
    ->Arg(CShowFlightPlan::kTimeMode)
    ->Arg(CShowFlightPlan::kEfobMode)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The page shown on every cycle without a key: the list of the plan's waypoints and the prompts.
void BM_DirToCycle(benchmark::State& state)
{
    PageBench bench;
    CDirPage dir;
    dir.Initialise(bench.shared.get(), bench.PageInit());
    CMcduBasePage::SetPreviousPageId(CDirPage::kOwnId);
    dir.Update(0, "", CDirPage::kOwnId);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dir.Update(0, "", CDirPage::kOwnId));
    }
}
BENCHMARK(BM_DirToCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// On the ground with the plan's city pair entered: the page drawn, its checks and the key handler.
void BM_InitCycle(benchmark::State& state)
{
    PageBench bench;
    bench.plan.record->HostInputs.FlightPhase = 1;
    CInitPage init;
    init.Initialise(bench.shared.get(), bench.PageInit());
    CMcduBasePage::SetPreviousPageId(CInitPage::kOwnId);
    init.Update(0, "", CInitPage::kOwnId);
    for (auto _ : state) {
        benchmark::DoNotOptimize(init.Update(0, "", CInitPage::kOwnId));
    }
}
BENCHMARK(BM_InitCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
