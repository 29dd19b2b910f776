// The DEPARTURES page on a plan of 250 waypoints (246 en-route points, then the SID of three
// points and its discontinuity) over the sample runways and SID file: the idle cycle of the SID
// list (state 2), as the page manager runs it on one side every frame (aim well under 0.1 ms), and
// the INSERT of a SID, which runs once per key press (the median is the figure to report).
#include "BenchMcduPageSet.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/procedures/CDeparturePage.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t kId = CDeparturePage::kActiveId;

struct BenchDepartures : BenchMcduPageSet {
    CDeparturePage page;

    BenchDepartures() : BenchMcduPageSet(246)
    {
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        CRunwayManager::ClearTable();
        runways->ReadDataBase((data + "/Runways.dat").c_str());
        SafeCopy(shared->control.SidFile, (data + "/sid.dat").c_str(), sizeof(shared->control.SidFile));
        SafeCopy(plan.record->OriginIdent, "EGLL", sizeof(plan.record->OriginIdent));
        CityPairEntered(*plan.record) = 1;
        page.Initialise(shared.get(), PageInit());
        page.ResetPage();
        // Entered from LAT REV, runway 27L (row 4) chosen: the SID list.
        Cycle(page, kId, 27);
        Cycle(page, kId, kId, 5);
        Cycle(page, kId, kId);
    }
};

void BM_DeparturesSidListIdleCycle(benchmark::State& state)
{
    BenchDepartures bench;
    bench.TimeCycles(state, bench.page, kId, kId);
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
