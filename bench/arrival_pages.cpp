// The ARRIVAL pages in cruise over a long plan: one idle cycle (no key) of the ARRIVAL and the
// STAR page as the page manager runs a page that stays shown (target well under 0.1 ms each),
// and the INSERT of a whole arrival with the sample runway, STAR and missed-approach files, which
// runs once per key press (the median is the figure to report). The insertion plan holds 240
// waypoints: the approach point, the STAR and the missed approach need free slots.
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/ArivalPage.h"
#include "fmgs/mcdu/ArivalStarPage.h"
#include "fmgs/mcdu/ArivalTransPage.h"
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

// The transition page with the family's insertion operations in reach of the bench.
class BenchArrivalPage : public ArivalTransPage {
public:
    using ArrivalTopPage::InsertArrival;
    using ArrivalTopPage::InsertStarProcedure;
};

struct BenchArrival {
    BenchRoutePlan plan;
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
    ArivalPage arrival;
    ArivalStarPage star;
    BenchArrivalPage insertion;

    explicit BenchArrival(int32_t wayPoints) : plan(wayPoints)
    {
        ResetMcduPageGlobals();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        shared->environment.OptUnitsKg = 1;
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        airports->ReadDataBase((data + "/Airports.dat").c_str());
        CRunwayManager::ClearTable();
        runways->ReadDataBase((data + "/Runways.dat").c_str());
        SafeCopy(shared->control.StarFile, (data + "/star.dat").c_str(), sizeof(shared->control.StarFile));
        SafeCopy(shared->control.MappFile, (data + "/mapp.dat").c_str(), sizeof(shared->control.MappFile));
        RoutePageInterface& r = *plan.record;
        r.HelpTextBuffer = helpText;
        SafeCopy(r.DestinationIdent, "LFPG", sizeof(r.DestinationIdent));
        init = CPerformanceManager::InitRecord{plan.manager.get(), plan.perf.get(), plan.record.get()};
        performance->Initialise(&init);
        plan.manager->SetPerformanceManagerPtr(performance.get());
        plan.manager->RecalculateRoute();
        const McduPageInitRecord pages{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                       plan.manager.get(), performance.get()};
        arrival.Initialise(shared.get(), pages);
        star.Initialise(shared.get(), pages);
        insertion.Initialise(shared.get(), pages);
        // Entered once from the LAT REV page, the first approach chosen (L3), the STAR page
        // entered: the STAR list of that approach is read.
        Cycle(arrival, 54, 36);
        Cycle(arrival, 54, 54, 3);
        Cycle(star, 55, 54);
    }
    // As the dispatcher runs a page: the previous id and the displayed id, then the page.
    template <typename Page>
    uint32_t Cycle(Page& page, uint32_t id, uint32_t previous, uint32_t key = 0)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previous));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(id);
        return page.Update(key, "", id);
    }
};

void BM_ArrivalPageCycle(benchmark::State& state)
{
    BenchArrival bench(250);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Cycle(bench.arrival, 54, 54));
    }
}

void BM_StarPageCycle(benchmark::State& state)
{
    BenchArrival bench(250);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Cycle(bench.star, 55, 55));
    }
}

// The temporary STAR of the chosen transition, then INSERT; the STAR goes in while the clock
// is stopped, as it does on the transition page before the INSERT press.
void BM_InsertArrival(benchmark::State& state)
{
    BenchArrival bench(240);
    for (auto _ : state) {
        state.PauseTiming();
        bench.insertion.InsertStarProcedure(0);
        state.ResumeTiming();
        bench.insertion.InsertArrival();
        benchmark::DoNotOptimize(bench.plan.manager->GetWayPointCount());
    }
}

} // namespace

BENCHMARK(BM_ArrivalPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StarPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertArrival)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
