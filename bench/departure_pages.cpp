// The DEPARTURES page on a plan of 250 waypoints (246 en-route points, then the SID of three
// points and its discontinuity) over the sample runways and SID file: the idle cycle of the SID
// list (state 2), as the page manager runs it on one side every frame (aim well under 0.1 ms), and
// the INSERT of a SID, which runs once per key press (the median is the figure to report).
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/CDeparturePage.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr uint32_t kId = CDeparturePage::kActiveId;

struct BenchDepartures {
    BenchRoutePlan plan{246};
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    CDeparturePage page;

    BenchDepartures()
    {
        ResetMcduPageGlobals();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        CRunwayManager::ClearTable();
        runways->ReadDataBase((data + "/Runways.dat").c_str());
        SafeCopy(shared->control.SidFile, (data + "/sid.dat").c_str(), sizeof(shared->control.SidFile));
        RoutePageInterface& r = *plan.record;
        r.HelpTextBuffer = helpText;
        SafeCopy(r.OriginIdent, "EGLL", sizeof(r.OriginIdent));
        CityPairEntered(r) = 1;
        init = CPerformanceManager::InitRecord{plan.manager.get(), plan.perf.get(), plan.record.get()};
        performance->Initialise(&init);
        plan.manager->SetPerformanceManagerPtr(performance.get());
        const McduPageInitRecord pages{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                       plan.manager.get(), performance.get()};
        page.Initialise(shared.get(), pages);
        // Entered from LAT REV, runway 27L (row 4) chosen: the SID list.
        Cycle(27, 0);
        Cycle(kId, 5);
        Cycle(kId, 0);
    }
    // As the dispatcher runs the page after the page shown before.
    int32_t Cycle(uint32_t previous, uint32_t key)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previous));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(kId);
        return page.Update(static_cast<int32_t>(key), "", static_cast<int32_t>(kId));
    }
};

void BM_DeparturesSidListIdleCycle(benchmark::State& state)
{
    BenchDepartures bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Cycle(kId, 0));
    }
    state.counters["state"] = bench.page.GetState();
}

void BM_DeparturesInsertTheSelection(benchmark::State& state)
{
    BenchDepartures bench;
    for (auto _ : state) {
        state.PauseTiming();
        // BPK7F into the temporary plan, as choosing it does.
        bench.page.GetSid(0, 0);
        state.ResumeTiming();
        bench.page.InsertTheSelection();
    }
    state.counters["waypoints"] = bench.plan.manager->GetWayPointCount();
}

} // namespace

BENCHMARK(BM_DeparturesSidListIdleCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeparturesInsertTheSelection)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
