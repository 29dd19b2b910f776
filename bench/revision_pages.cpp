// One cycle of the MCDU revision pages on a full plan of 249 waypoints along the great circle from
// EGLL to EDDF, on heap records with logging disabled. A page cycle's target is well under 0.1 ms:
// the frame allows 1 ms for both MCDUs and everything else.
#include "BenchMcduPage.h"

// ---- HOLD and FIX INFO ----
#include "fmgs/mcdu/CHoldPage.h"
#include "fmgs/mcdu/FixInfo.h"
#include "fmgs/route/CWayPoint.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int32_t kFullPlan = BenchMcduPage::kFullPlan;

// ---- HOLD and FIX INFO ----

// The page bench with the plan's legs computed and a last hold exit to show.
struct HoldFixInfoBench : BenchMcduPage {
    HoldFixInfoBench()
    {
        plan.record->HoldExitFuel = 5000.0;
        plan.record->HoldExitTime = 36000;
        plan.Pass();
    }
};

// The computed hold inserted on entry in the middle of the plan; then the page drawn every cycle.
void BM_HoldPageCycle(benchmark::State& state)
{
    HoldFixInfoBench bench;
    bench.plan.record->LateralRevisionSlot = kFullPlan / 2;
    CHoldPage hold;
    hold.Initialise(bench.shared.get(), bench.InitRecord());
    CMcduBasePage::SetPreviousPageId(35);
    hold.Update(0, "", 67);
    CMcduBasePage::SetPreviousPageId(67);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hold.Update(0, "", 67));
    }
}
BENCHMARK(BM_HoldPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both sub-pages with a reference fix and three radials, every crossing valid (the abeam and
// radial crossings on legs in the middle and at the end of the plan); sub-page 1/2 drawn.
void BM_FixInfoCycle(benchmark::State& state)
{
    HoldFixInfoBench bench;
    RoutePageInterface& r = *bench.plan.record;
    FixInfo page;
    page.Initialise(bench.shared.get(), bench.InitRecord());
    CMcduBasePage::SetPreviousPageId(35);
    page.Update(0, "", FixInfo::kOwnId);
    CMcduBasePage::SetPreviousPageId(FixInfo::kOwnId);
    const char* radials[3] = {"090", "180", "270"};
    for (int32_t sub = 0; sub < FixInfo::kSubPages; ++sub) {
        FixInfoBlock& block = r.FixInfo[sub];
        block.RefSet = 1;
        std::strcpy(block.RefIdent, "G100");
        block.RefLat = 51.0;
        block.RefLong = 4.0;
        for (int32_t radial = 0; radial < FixInfo::kRadials; ++radial) {
            page.Update(static_cast<uint32_t>(2 + radial), radials[radial], FixInfo::kOwnId);
            page.Update(0, "", FixInfo::kOwnId);
        }
        const auto leg = [&](int32_t slot) { return static_cast<int32_t>(bench.plan.manager->GetWayPoint(slot)->GetUniqueId()); };
        block.Abeam.LegWayPointId = leg(kFullPlan / 2);
        block.Abeam.Distance = 5000.0;
        for (int32_t radial = 0; radial < FixInfo::kRadials; ++radial) {
            block.Radial[radial].LegWayPointId = leg(kFullPlan / 2 + 40 * radial);
            block.Radial[radial].Distance = 3000.0 + 1000.0 * radial;
        }
        page.Update(16, "", FixInfo::kOwnId);
        page.Update(0, "", FixInfo::kOwnId);
    }
    page.Update(15, "", FixInfo::kOwnId);
    page.Update(0, "", FixInfo::kOwnId);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Update(0, "", FixInfo::kOwnId));
    }
    if (r.FixInfo[0].Radial[2].Valid == 0 || r.FixInfo[0].Abeam.Valid == 0) {
        state.SkipWithError("a crossing was not valid");
    }
}
BENCHMARK(BM_FixInfoCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
