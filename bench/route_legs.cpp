// The leg update of the route manager: one slot, and one whole pass over a full plan of 248
// waypoints along the great circle from EGLL to EDDF (what the recalculation after an edit runs in
// one frame), on heap data records in cruise, with logging disabled; and one database insertion into
// that plan with the route recalculation that follows it.
#include "base/files/LogFileClass.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "tools/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

constexpr int32_t kWayPoints = 248;
constexpr double kDegreesPerRadian = 57.29577951308232;

struct Plan {
    Plan()
    {
        LogFileClass::EnableLogging(false);
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        manager->InitialiseRouteManagement(&pair);
        record->HostInputs.FlightPhase = 4;
        record->HostInputs.AircraftLatitude = 51.45;
        record->HostInputs.AircraftLongitude = -0.40;
        const GeoPosition from{-0.4619, 51.4706, 0.0};
        const GeoPosition to{8.5706, 50.0333, 0.0};
        const double step = GreatCircleDistance(from, to) / (kWayPoints - 1);
        GeoPosition at = from;
        for (int32_t i = 0; i < kWayPoints; ++i) {
            waypoint r{};
            std::snprintf(r.ident, sizeof(r.ident), "G%03d", i);
            r.type = i + 1 == kWayPoints ? END_WAYPOINT : STANDARD_WAYPOINT;
            r.lat = r.orig_lat = at.Latitude;
            r.lon = r.orig_lon = at.Longitude;
            r.tgt_vtas = 230.0;
            r.database_id = -1;
            CWayPoint* point = manager->CreateNewWayPoint(r);
            manager->SetSlot(manager->GetWayPointCount(), point);
            manager->IncrementWayPointIndex();
            // Every third leg bends by a few degrees, so that turns are computed.
            const double course = GreatCircleCourse(to, at) * kDegreesPerRadian + (i % 3 == 0 ? 170.0 : 180.0);
            GeoPoint next{};
            PositionFromCourseAndDistance(at, course >= 360.0 ? course - 360.0 : course, step, next);
            at = ToGeoPosition(next);
        }
    }

    void Pass()
    {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->UpdateWayPointLeg(slot);
        }
    }

    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> manager = std::make_unique<CRouteManager>();
};

void BM_LegUpdateOfOneSlot(benchmark::State& state)
{
    Plan plan;
    plan.Pass();
    for (auto _ : state) {
        plan.manager->UpdateWayPointLeg(120);
        benchmark::DoNotOptimize(plan.manager->GetDistanceToGoSum());
    }
}
BENCHMARK(BM_LegUpdateOfOneSlot)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LegUpdatePassOver248Slots(benchmark::State& state)
{
    Plan plan;
    for (auto _ : state) {
        plan.Pass();
        benchmark::DoNotOptimize(plan.manager->GetDistanceToGoSum());
    }
}
BENCHMARK(BM_LegUpdatePassOver248Slots)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A fix inserted in the middle of the plan (the DISC behind it finds the plan full), the route
// recalculated; the deletion that restores the plan is not timed.
void BM_DatabaseInsertionWithRecalculation(benchmark::State& state)
{
    Plan plan;
    synthetic::ScratchFolder folder("plandor-route-bench-");
    std::ofstream(folder.Path("Fixes.dat")) << "Fixes: identifier|latitude|longitude\nKONAN|51.3308|2.0000\n";
    if (!plan.manager->ReadFixDataBase(folder.Path("Fixes.dat").c_str())) {
        state.SkipWithError("the fix file was not read");
        return;
    }
    plan.Pass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.manager->InsertWayPoint(120, CWayPointManager::kFixIdBase));
        plan.manager->RecalculateRoute();
        state.PauseTiming();
        plan.manager->DeleteWayPoint(120);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DatabaseInsertionWithRecalculation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
