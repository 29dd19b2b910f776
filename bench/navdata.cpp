// Loading a capacity-size navigation data set (20 000 airports, 40 000 runways, 290 000 fixes,
// 15 000 stations) and the searches the displays and the flight-management side make all the time.
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "tools/ScratchFolder.h"
#include "tools/SyntheticNavData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The synthetic set, written once per run into a temporary folder.
class DataSet {
public:
    DataSet() : folder("plandor-navdata-bench-"), written(synthetic::WriteNavDataSet(folder.Get(), {})) {}

    std::string Path(const char* name) const { return folder.Path(name); }
    const std::string& Folder() const { return folder.Get(); }
    bool IsWritten() const { return written; }

private:
    synthetic::ScratchFolder folder;
    bool written;
};

const DataSet& TheDataSet()
{
    static DataSet set;
    return set;
}

void ClearAll()
{
    CRunwayManager::ClearTable();
    CAirportManager::ClearTable();
    CFixManager::ClearTable();
    CNavAidManager().ClearTable();
}

// The start-up order: runways, airports, fixes, navaids.
bool LoadAll()
{
    const DataSet& set = TheDataSet();
    CRunwayManager runways;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
    return runways.ReadDataBase(set.Path("Runways.dat").c_str()) &&
           airports.ReadDataBase(set.Path("Airports.dat").c_str()) &&
           fixes.ReadFixDataBase(set.Path("Fixes.dat").c_str()) && navaids.ReadDataBase(set.Folder().c_str());
}

void EnsureLoaded(benchmark::State& state)
{
    if (!TheDataSet().IsWritten() || CFixManager().GetNumberOfFixes() == 0) {
        ClearAll();
        if (!LoadAll()) {
            state.SkipWithError("cannot load the synthetic data set");
        }
    }
}

void BM_LoadAllDatabases(benchmark::State& state)
{
    if (!TheDataSet().IsWritten()) {
        state.SkipWithError("cannot write the synthetic data set");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ClearAll();
        state.ResumeTiming();
        if (!LoadAll()) {
            state.SkipWithError("load failed");
            break;
        }
    }
    state.counters["airports"] = CAirportManager().GetNumberOfAirports();
    state.counters["runways"] = CRunwayManager().GetNumberOfRunways();
    state.counters["fixes"] = CFixManager().GetNumberOfFixes();
    state.counters["navaids"] = CNavAidManager::GetNumberOfNavAids();
}
BENCHMARK(BM_LoadAllDatabases)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NearestAirports(benchmark::State& state)
{
    EnsureLoaded(state);
    CAirportManager airports;
    NearbyAirport out[20];
    for (auto _ : state) {
        benchmark::DoNotOptimize(airports.FindNearestAirports(40.0, 10.0, out, 20));
    }
}
BENCHMARK(BM_NearestAirports)->Unit(benchmark::kMicrosecond);

void BM_FindAirport(benchmark::State& state)
{
    EnsureLoaded(state);
    CAirportManager airports;
    for (auto _ : state) {
        benchmark::DoNotOptimize(airports.FindAirport("ZZZZ"));
    }
}
BENCHMARK(BM_FindAirport)->Unit(benchmark::kMicrosecond);

void BM_FindFixes(benchmark::State& state)
{
    EnsureLoaded(state);
    CFixManager fixes;
    int32_t out[10];
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixes.FindFixes("ZZZZZ", out, 10));
    }
}
BENCHMARK(BM_FindFixes)->Unit(benchmark::kMicrosecond);

void BM_SearchFixSubstring(benchmark::State& state)
{
    EnsureLoaded(state);
    CFixManager fixes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixes.SearchFix("QQZ"));
    }
}
BENCHMARK(BM_SearchFixSubstring)->Unit(benchmark::kMicrosecond);

void BM_NavAidByIdent(benchmark::State& state)
{
    EnsureLoaded(state);
    CNavAidManager navaids;
    int32_t out[4];
    for (auto _ : state) {
        benchmark::DoNotOptimize(navaids.FindNavAids("ZZZ", out, 4));
    }
}
BENCHMARK(BM_NavAidByIdent)->Unit(benchmark::kMicrosecond);

void BM_WaypointLookUp(benchmark::State& state)
{
    EnsureLoaded(state);
    CWayPointManager waypoints;
    for (auto _ : state) {
        benchmark::DoNotOptimize(waypoints.GetFirstIdByName("ABCDE"));
        benchmark::DoNotOptimize(waypoints.GetFirstIdByName("ABC"));
    }
}
BENCHMARK(BM_WaypointLookUp)->Unit(benchmark::kMicrosecond);

void BM_WaypointNameKnown(benchmark::State& state)
{
    EnsureLoaded(state);
    CWayPointManager waypoints;
    for (auto _ : state) {
        benchmark::DoNotOptimize(waypoints.IsNameKnown("QQZZ"));
    }
}
BENCHMARK(BM_WaypointNameKnown)->Unit(benchmark::kMicrosecond);

void BM_IlsByFrequencyNear(benchmark::State& state)
{
    EnsureLoaded(state);
    CRunwayManager runways;
    const double position[2] = {10.0, 40.0};
    int32_t out[8];
    for (auto _ : state) {
        benchmark::DoNotOptimize(runways.GetIlsByFrequencyNear(110.1, out, 8, position));
    }
}
BENCHMARK(BM_IlsByFrequencyNear)->Unit(benchmark::kMicrosecond);

} // namespace
