// The ARRIVAL pages in cruise over a long plan: one idle cycle (no key) of the ARRIVAL and the
// STAR page as the page manager runs a page that stays shown (target well under 0.1 ms each),
// and the INSERT of a whole arrival with the sample runway, STAR and missed-approach files, which
// runs once per key press (the median is the figure to report). The insertion plan holds 240
// waypoints: the approach point, the STAR and the missed approach need free slots.
#include "BenchMcduPageSet.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/procedures/ArivalPage.h"
#include "fmgs/mcdu/procedures/ArivalStarPage.h"
#include "fmgs/mcdu/procedures/ArivalTransPage.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The transition page with the family's insertion operations in reach of the bench.
class BenchArrivalPage : public ArivalTransPage {
public:
    using ArrivalTopPage::InsertArrival;
    using ArrivalTopPage::InsertStarProcedure;
};

struct BenchArrival : BenchMcduPageSet {
    ArivalPage arrival;
    ArivalStarPage star;
    BenchArrivalPage insertion;

    explicit BenchArrival(int32_t wayPoints) : BenchMcduPageSet(wayPoints)
    {
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        airports->ReadDataBase((data + "/Airports.dat").c_str());
        CRunwayManager::ClearTable();
        runways->ReadDataBase((data + "/Runways.dat").c_str());
        SafeCopy(shared->control.StarFile, (data + "/star.dat").c_str(), sizeof(shared->control.StarFile));
        SafeCopy(shared->control.MappFile, (data + "/mapp.dat").c_str(), sizeof(shared->control.MappFile));
        SafeCopy(plan.record->DestinationIdent, "LFPG", sizeof(plan.record->DestinationIdent));
        arrival.Initialise(shared.get(), PageInit());
        star.Initialise(shared.get(), PageInit());
        insertion.Initialise(shared.get(), PageInit());
        // Entered once from the LAT REV page, the first approach chosen (L3), the STAR page
        // entered: the STAR list of that approach is read.
        Cycle(arrival, 54, 36);
        Cycle(arrival, 54, 54, 3);
        Cycle(star, 55, 54);
    }
};

void BM_ArrivalPageCycle(benchmark::State& state)
{
    BenchArrival bench(250);
    bench.TimeCycles(state, bench.arrival, 54, 54);
}

void BM_StarPageCycle(benchmark::State& state)
{
    BenchArrival bench(250);
    bench.TimeCycles(state, bench.star, 55, 55);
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
