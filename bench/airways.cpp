// Airway queries against capacity-size files (about 150 000 airway lines, 50 000 intercept
// lines). Every file query opens and scans its file from the start, as the readers do; the
// queries ask for airways near the end of the file, so each is a whole scan. The geometric
// intercept and the company-route listing of 1000 files are measured beside them.
#include "navdata/CAirwaysInterceptManager.h"
#include "navdata/CAirwaysManager.h"
#include "navdata/CCompanyRoute.h"
#include "tools/FileWriter.h"
#include "tools/ScratchFolder.h"
#include "tools/SyntheticNavData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr synthetic::NavDataSizes kSizes{};
const int32_t kAirways = synthetic::AirwayCount(kSizes.AirwayLines);

class AirwayFiles {
public:
    AirwayFiles()
        : folder("plandor-airways-bench-"),
          written(synthetic::WriteAirways(folder.Get(), kSizes.AirwayLines) &&
                  synthetic::WriteAirwayIntercepts(folder.Get(), kSizes.InterceptLines, kAirways))
    {
        synthetic::InterceptPair(kSizes.InterceptLines - 1, kAirways, &lastPairFirst, &lastPairSecond);
    }

    std::string Airways() const { return folder.Path("Airways.dat"); }
    std::string Intercepts() const { return folder.Path("AirwaysIntercept.dat"); }
    bool IsWritten() const { return written; }

    int32_t lastPairFirst = 0;
    int32_t lastPairSecond = 0;

private:
    synthetic::ScratchFolder folder;
    bool written;
};

const AirwayFiles& Files()
{
    static AirwayFiles files;
    return files;
}

// Runs the query once per iteration; a query that fails stops the benchmark with an error.
template <typename Query>
void Measure(benchmark::State& state, Query query)
{
    if (!Files().IsWritten()) {
        state.SkipWithError("cannot write the synthetic airway files");
        return;
    }
    for (auto _ : state) {
        if (!query()) {
            state.SkipWithError("query failed");
            break;
        }
    }
}

// The last airway of the file, written in one region only.
const std::string kLastAirway = synthetic::AirwayName(kAirways - 1);

void BM_ReadAirwayInRegion(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    Measure(state, [&] { return airways.ReadAirwayInRegion({path.c_str(), kLastAirway.c_str(), 11}); });
}

void BM_ReadAirwayOfRegion(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    const int32_t region = (kAirways - 1) % synthetic::kRegionCount + 1;
    Measure(state, [&] { return airways.ReadAirwayOfRegion(path.c_str(), kLastAirway.c_str(), region); });
}

void BM_ReadAirwayWith(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    const std::string point = synthetic::AirwayPointName(kAirways - 1, 15);
    char name[16];
    Measure(state, [&] {
        snprintf(name, sizeof(name), "%s", kLastAirway.c_str());
        return airways.ReadAirwayWith({path.c_str(), name, sizeof(name), point.c_str()});
    });
}

void BM_ReadAirwayBetween(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    const std::string entry = synthetic::AirwayPointName(kAirways - 1, 25);
    const std::string exit = synthetic::AirwayPointName(kAirways - 1, 5);
    AirwayRecord segment{};
    Measure(state, [&] {
        return airways.ReadAirwayBetween({path.c_str(), kLastAirway.c_str(), entry.c_str(), exit.c_str()}) &&
               airways.GetSegmentPoints(&segment, true) == 21;
    });
}

void BM_ReadAirwayRegions(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    // The first airway of the last group of ten has a second region.
    const std::string name = synthetic::AirwayName((kAirways - 1) / 10 * 10);
    Measure(state, [&] { return airways.ReadAirwayRegions(path.c_str(), name.c_str()) == 2; });
}

void BM_FindInterceptsNearest(benchmark::State& state)
{
    CAirwaysInterceptManager intercepts;
    intercepts.SetPosition(51.5, -0.5);
    const std::string path = Files().Intercepts();
    const std::string first = synthetic::AirwayName(Files().lastPairFirst);
    const std::string second = synthetic::AirwayName(Files().lastPairSecond);
    const int32_t region = Files().lastPairFirst % synthetic::kRegionCount + 1;
    FixRecord crossing{};
    const InterceptRequest request{path.c_str(), first.c_str(), second.c_str(), region, &crossing};
    Measure(state, [&] { return intercepts.FindIntercepts(&request); });
}

// The worst geometric case: two 30-point airways whose legs never cross (841 leg pairs).
void BM_FindInterceptOnAirway(benchmark::State& state)
{
    CAirwaysManager airways;
    const std::string path = Files().Airways();
    AirwayRecord first{};
    AirwayRecord second{};
    if (!airways.ReadAirwayInRegion({path.c_str(), kLastAirway.c_str(), 11})) {
        state.SkipWithError("cannot read the airway");
        return;
    }
    airways.GetAirwayRecord(&first);
    second = first;
    for (AirwayPoint& point : second.Points) {
        point.Latitude += 5.0;
    }
    CAirwaysInterceptManager intercepts;
    Measure(state, [&] { return !intercepts.FindInterceptOnAirway(&first, &second); });
}

void BM_ListCompanyRoutes(benchmark::State& state)
{
    static const synthetic::ScratchFolder folder("plandor-routes-bench-");
    static const bool written = [] {
        for (int32_t i = 0; i < CCompanyRoute::kMaxRoutes; ++i) {
            synthetic::FileWriter(folder.Path(("EGLL_LFPG_R" + std::to_string(i) + ".Flp").c_str()), "");
        }
        return true;
    }();
    CCompanyRoute routes;
    routes.SetDirectory(folder.Get().c_str());
    CompanyRouteEntry first[5];
    Measure(state, [&] { return written && routes.ListRoutesFromTo({"EGLL", "LFPG", 5, first}) == 1000; });
}

// Whole-file scans: a few iterations per repetition, the median of the repetitions reported.
#define AIRWAY_QUERY(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)
AIRWAY_QUERY(BM_ReadAirwayInRegion);
AIRWAY_QUERY(BM_ReadAirwayOfRegion);
AIRWAY_QUERY(BM_ReadAirwayWith);
AIRWAY_QUERY(BM_ReadAirwayBetween);
AIRWAY_QUERY(BM_ReadAirwayRegions);
AIRWAY_QUERY(BM_FindInterceptsNearest);
AIRWAY_QUERY(BM_ListCompanyRoutes);
BENCHMARK(BM_FindInterceptOnAirway)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
