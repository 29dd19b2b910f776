// The flight-management computer's frame, as its owner steps it: DoModel in cruise with ACT and
// SEC plans of 249 waypoints each, the most a route manager holds (sample navaids and lat/long
// points from EGLL towards EDDF), both MCDUs on their F-PLN pages and the crew's entries made (ZFW
// 60 t, 5 t of fuel, cost index 30, FL350) so that the predictions run: one figure per schedule
// step (each frame runs one of the six, every output job real); the median and the slowest frame
// of a run of frames in which the predictions are recomputed, with the full plan (no room for a
// T/D) and with a plan of 200 waypoints (T/D placed); one pass of the route mailbox for the
// navigation display over both plans; and the snapshot file of both plans saved and read back.
// Targets: every step well under 1 ms (the worst step's median at most 0.5 ms), the median frame
// under 0.1 ms and the slowest (the recomputation) under 2 ms, save plus restore at most 20 ms.
#include "base/files/LogFileClass.h"
#include "base/files/SettingsFileClass.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/computer/CDualFmc.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "navdata/CAirportManager.h"
#include "scenario/FmgsStates.h"
#include "support/BuildPaths.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 30.0;  // s, one frame at 30 Hz
constexpr double kDegreesPerRadian = 57.29577951308232;

struct SamplePoint {
    const char* Ident;
    double Latitude;
    double Longitude;
};
// Navaids of the sample data along the way out of London.
constexpr SamplePoint kSamplePoints[] = {{"BIG", 51.3308, 0.0325}, {"DET", 51.3040, 0.5972}, {"DVR", 51.1625, 1.3597}};

// count waypoints: the sample navaids first, then points along the great circle to EDDF.
void FillPlan(CRouteManager& route, int32_t count)
{
    route.ClearFlightPlan();
    auto add = [&route](const char* ident, double latitude, double longitude, int32_t kind) {
        waypoint r{};
        std::snprintf(r.ident, sizeof(r.ident), "%s", ident);
        r.type = kind;
        r.lat = r.orig_lat = latitude;
        r.lon = r.orig_lon = longitude;
        r.tgt_vtas = 230.0;
        r.database_id = -1;
        route.SetSlot(route.GetWayPointCount(), route.CreateNewWayPoint(r));
        route.IncrementWayPointIndex();
    };
    for (const SamplePoint& p : kSamplePoints) {
        add(p.Ident, p.Latitude, p.Longitude, STANDARD_WAYPOINT);
    }
    const GeoPosition from{kSamplePoints[2].Longitude, kSamplePoints[2].Latitude, 0.0};
    const GeoPosition to{8.5706, 50.0333, 0.0};
    const int32_t rest = count - static_cast<int32_t>(std::size(kSamplePoints));
    const double step = GreatCircleDistance(from, to) / rest;
    GeoPosition at = from;
    for (int32_t i = 1; i <= rest; ++i) {
        const double course = GreatCircleCourse(to, at) * kDegreesPerRadian + (i % 3 == 0 ? 170.0 : 180.0);
        GeoPoint next{};
        PositionFromCourseAndDistance(at, course >= 360.0 ? course - 360.0 : course, step, next);
        at = ToGeoPosition(next);
        char ident[10];
        std::snprintf(ident, sizeof(ident), "N%02dE%03d", static_cast<int>(at.Latitude), i);
        add(ident, at.Latitude, at.Longitude, i == rest ? END_WAYPOINT : STANDARD_WAYPOINT);
    }
    route.RecalculateRoute();
}

// What the crew has entered on INIT A and INIT B by the time the aircraft cruises.
void EnterFlightData(RoutePageInterface& record, CPerformanceManager& performance)
{
    CityPairEntered(record) = 1;
    CostIndex(record) = 30;
    CostIndexEntered(record) = 1;
    record.CruiseAltitude = 350.0 * 100.0 * 0.3048;
    CruiseFlEntered(record) = 1;
    performance.SetZfw(60.0);
    WeightsEntered(record) = 1;
    performance.SetFuelOnBoard(5.0);
}

struct BenchFmgs {
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CDualFmc> fmc;

    explicit BenchFmgs(int32_t waypoints = CRouteManager::kLastSlot)
    {
        LogFileClass::EnableLogging(false);
        ResetMcduPageGlobals();
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        CAirportManager airports;
        airports.ReadDataBase((data + "/Airports.dat").c_str());
        std::snprintf(shared->control.FixDataFile, sizeof(shared->control.FixDataFile), "%s/Fixes.dat", data.c_str());
        std::snprintf(shared->control.NavDataPath, sizeof(shared->control.NavDataPath), "%s", data.c_str());
        shared->environment.OptUnitsKg = 1;
        fmc = std::make_unique<CDualFmc>(shared.get(), 0);
        fmc->SetAircraftType(13);
        WriteFmgsState(*shared, FmgsState::FmgsCruise);
        for (int i = 0; i < 4; ++i) {  // past the power debounce: the computer runs powered
            fmc->DoModel(kDt);
        }
        FillPlan(fmc->GetActRoute(), waypoints);
        FillPlan(fmc->GetSecRoute(), waypoints);
        EnterFlightData(fmc->GetActRecord(), fmc->GetActPerformance());
        EnterFlightData(fmc->GetSecRecord(), fmc->GetSecPerformance());
        for (int32_t side = 0; side < 2; ++side) {
            fmc->GetMcdu(side).SetCurrentPageId(CDualFmc::kRestoredPageId);  // F-PLN
        }
        // Long enough for the predictions to have been computed once.
        for (int i = 0; i < kSettleFrames; ++i) {
            fmc->DoModel(kDt);
        }
    }
    static constexpr int kSettleFrames = 300;
    // Frames until the next one runs the step.
    void RunUntilBefore(int32_t step)
    {
        while ((fmc->GetScheduleStep() + 1) % CDualFmc::kScheduleSteps != step) {
            fmc->DoModel(kDt);
        }
    }
};

void BM_FrameOfScheduleStep(benchmark::State& state)
{
    static BenchFmgs bench;
    const auto step = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench.RunUntilBefore(step);
        state.ResumeTiming();
        bench.fmc->DoModel(kDt);
    }
    state.counters["waypoints"] = bench.fmc->GetActRoute().GetWayPointCount();
}
BENCHMARK(BM_FrameOfScheduleStep)
    ->DenseRange(0, CDualFmc::kScheduleSteps - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Runs of 90 frames (3 s), each after a route change that the performance cycles of both plans
// recompute in one of its frames: the median and the slowest frame over all runs, in microseconds,
// and whether the active plan holds a T/D.
void BM_FramesWithRecompute(benchmark::State& state)
{
    static BenchFmgs full;
    static BenchFmgs shorter(200);
    BenchFmgs& bench = state.range(0) == CRouteManager::kLastSlot ? full : shorter;
    constexpr int kFrames = 90;
    std::vector<double> frames;
    for (auto _ : state) {
        bench.fmc->GetActPerformance().SetRouteChanged();
        bench.fmc->GetSecPerformance().SetRouteChanged();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            bench.fmc->DoModel(kDt);
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    CRouteManager& route = bench.fmc->GetActRoute();
    const int32_t tod = route.GetTopOfDescentSlot();
    state.counters["waypoints"] = route.GetWayPointCount();
    state.counters["tod"] = tod > 0 && route.GetWayPoint(tod)->GetType() == TOD_WAYPOINT ? 1 : 0;
    state.counters["median_us"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["slowest_us"] = frames.empty() ? 0.0 : frames.back();
}
BENCHMARK(BM_FramesWithRecompute)
    ->Arg(CRouteManager::kLastSlot)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One pass of the route mailbox: each index is streamed on two calls running, 0 up to and including
// the ACT plus SEC count, so any 2 x (count + 1) calls in a row stream every entry at least once.
// The step argument turns as the frame's schedule turns it.
void BM_RouteForNdPass(benchmark::State& state)
{
    static BenchFmgs bench;
    CDualFmc& fmc = *bench.fmc;
    const int32_t entries = fmc.GetActRoute().GetWayPointCount() + fmc.GetSecRoute().GetWayPointCount() + 1;
    const int32_t calls = 2 * entries;
    for (auto _ : state) {
        for (int32_t call = 0; call < calls; ++call) {
            fmc.UpdateRouteForNd(call % CDualFmc::kScheduleSteps);
        }
        benchmark::DoNotOptimize(bench.shared->cockpit.FmgsRouteForNd.NdMail);
    }
    state.counters["entries"] = entries;
    state.counters["calls"] = calls;
}
BENCHMARK(BM_RouteForNdPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveAndRestoreFlightPlans(benchmark::State& state)
{
    static BenchFmgs bench;
    TempFolder folder;
    const std::string path = folder.Path("plans.qxf");
    for (auto _ : state) {
        {
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            bench.fmc->SaveFlightPlans(&file);
        }
        SettingsFileClass source(path, SettingsFileClass::kRead);
        bench.fmc->RestoreFlightPlans(&source);
    }
    state.counters["act"] = bench.fmc->GetActRoute().GetWayPointCount();
    state.counters["sec"] = bench.fmc->GetSecRoute().GetWayPointCount();
}
BENCHMARK(BM_SaveAndRestoreFlightPlans)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
