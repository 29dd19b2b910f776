// One cycle of the F-PLN page and one of the LAT REV page at a waypoint, without a key, in cruise
// over a plan of 250 waypoints, as the page manager runs them on one side every frame. The figures
// to watch are the median times per cycle (target well under 1 ms together; aim at 0.1 ms each,
// since both sides and the route cycle share the frame).
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/CStandardLatRevPage.h"
#include "fmgs/mcdu/FlightPlanPage.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

struct BenchPages {
    BenchRoutePlan plan{250};
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    FlightPlanPage fpln;
    CStandardLatRevPage latRev;

    BenchPages()
    {
        ResetMcduPageGlobals();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        shared->environment.OptUnitsKg = 1;
        plan.record->HelpTextBuffer = helpText;
        init = CPerformanceManager::InitRecord{plan.manager.get(), plan.perf.get(), plan.record.get()};
        performance->Initialise(&init);
        plan.manager->SetPerformanceManagerPtr(performance.get());
        plan.manager->RecalculateRoute();
        const McduPageInitRecord pages{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                       plan.manager.get(), performance.get()};
        fpln.Initialise(shared.get(), pages);
        latRev.Initialise(shared.get(), pages);
        plan.record->LateralRevisionSlot = 120;
    }
    // As the dispatcher runs a page that stays shown.
    template <typename Page>
    uint32_t Cycle(Page& page, uint32_t id)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(id));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(id);
        return page.Update(0, "", id);
    }
};

void BM_FlightPlanPageCycle(benchmark::State& state)
{
    BenchPages bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Cycle(bench.fpln, 26));
    }
}

void BM_LatRevAtWaypointCycle(benchmark::State& state)
{
    BenchPages bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Cycle(bench.latRev, 35));
    }
}

} // namespace

BENCHMARK(BM_FlightPlanPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LatRevAtWaypointCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
