// The ROUTE SELECTION and SEC INDEX pages with a flight plan of 250 waypoints. ROUTE SELECTION over
// the sample company routes (assets/Routes): its idle cycle (no key, the page staying shown),
// which the page manager runs every frame and which must stay well under 0.1 ms, and its entry
// cycle, which lists the routes folder for the city pair and reads the first route's summary once
// per entry. SEC INDEX: its idle cycle with a secondary plan, and COPY ACTIVE and ACTIVATE SEC of
// the 250 waypoints, which run once per key press. The figures to watch are the medians.
#include "BenchMcduPageSet.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/init/CRouteSelectionPage.h"
#include "fmgs/mcdu/sec/SecondaryTop.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct BenchRouteSelection : BenchMcduPageSet {
    CRouteSelectionPage routes;

    BenchRouteSelection() : BenchMcduPageSet(250)
    {
        const std::string folder = std::string(buildpaths::SourceFolder()) + "/assets/Routes";
        SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));
        SafeCopy(plan.record->CityPairField.Text, "EGLL/LFPG", sizeof(plan.record->CityPairField.Text));
        CityPairEntered(*plan.record) = 1;
        routes.Initialise(shared.get(), PageInit());
        Cycle(routes, CRouteSelectionPage::kOwnId, 2);
    }
};

void BM_RouteSelectionIdleCycle(benchmark::State& state)
{
    BenchRouteSelection bench;
    bench.TimeCycles(state, bench.routes, CRouteSelectionPage::kOwnId, CRouteSelectionPage::kOwnId);
}

void BM_RouteSelectionEntryCycle(benchmark::State& state)
{
    BenchRouteSelection bench;
    bench.TimeCycles(state, bench.routes, CRouteSelectionPage::kOwnId, 2);
}

// The SEC INDEX page of a secondary plan that starts as a copy of the active one.
struct BenchSecIndex : BenchMcduPageSet {
    BenchRoutePlan secondary{2};
    CPerformanceManager::InitRecord secInit{};
    std::unique_ptr<CPerformanceManager> secPerformance = std::make_unique<CPerformanceManager>();
    char secHelpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    SecondaryTop secIndex;

    BenchSecIndex() : BenchMcduPageSet(250)
    {
        for (RoutePageInterface* r : {plan.record.get(), secondary.record.get()}) {
            CityPairEntered(*r) = 1;
            CruiseFlEntered(*r) = 1;
            CostIndexEntered(*r) = 1;
            WeightsEntered(*r) = 1;
        }
        secondary.record->HelpTextBuffer = secHelpText;
        secInit = CPerformanceManager::InitRecord{secondary.manager.get(), secondary.perf.get(),
                                                  secondary.record.get()};
        secPerformance->Initialise(&secInit);
        McduPageInitRecord pages{0, 1, secondary.record.get(), navAids.get(), airports.get(), runways.get(),
                                 secondary.manager.get(), secPerformance.get()};
        secIndex.Initialise(shared.get(), pages);
        secIndex.SetActivePlan({plan.manager.get(), performance.get(), plan.record.get(), nullptr});
        secIndex.CopyActive();
        secondary.record->ActivateAllowed = 1;
    }
};

void BM_SecIndexIdleCycle(benchmark::State& state)
{
    BenchSecIndex bench;
    bench.TimeCycles(state, bench.secIndex, SecondaryTop::kOwnId, SecondaryTop::kOwnId);
}

void BM_SecIndexCopyActive(benchmark::State& state)
{
    BenchSecIndex bench;
    for (auto _ : state) {
        bench.secIndex.CopyActive();
        benchmark::DoNotOptimize(bench.secondary.manager->GetWayPointCount());
    }
}

void BM_SecIndexActivate(benchmark::State& state)
{
    BenchSecIndex bench;
    for (auto _ : state) {
        bench.secIndex.ActivateSecondary();
        benchmark::DoNotOptimize(bench.plan.manager->GetWayPointCount());
    }
}

} // namespace

BENCHMARK(BM_RouteSelectionIdleCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RouteSelectionEntryCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SecIndexIdleCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SecIndexCopyActive)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SecIndexActivate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
