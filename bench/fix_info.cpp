// The route manager's per-cycle background work and its pseudo-waypoint placements on a plan of 248
// waypoints (the list holds 249) from EGLL to EDDF: one round of 17 route cycles with all eight
// FIX INFO searches working (each asked again when it ends), and the placement of the descent and
// climb speed-limit points and of the ILS deceleration point, each with the route recalculation it
// causes.
#include "bench/BenchRoutePlan.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kWayPoints = 248;  // room for the one point each placement adds
constexpr int32_t kRound = 17;

struct Plan : BenchRoutePlan {
    Plan() : BenchRoutePlan(kWayPoints)
    {
        Pass();
        // Predicted altitudes falling from 11000 m to 0 along the plan; the speed limits at 3048 m.
        const int32_t count = manager->GetWayPointCount();
        for (int32_t slot = 0; slot < count; ++slot) {
            manager->GetWayPoint(slot)->SetPredAlt(11000.0 * (count - 1 - slot) / (count - 1));
        }
        record->DescentSpeedLimitAltitude = 3048.0;
        record->DescentSpeedLimitSpeed = 128.6;
        record->ClimbSpeedLimitAltitude = 3048.0;
        record->ClimbSpeedLimitSpeed = 128.6;
        for (FixInfoBlock& block : record->FixInfo) {
            // Near the middle of the plan; the radials point away from it, so every search walks.
            block.RefLat = 51.2;
            block.RefLong = 4.0;
            for (int32_t radial = 0; radial < 3; ++radial) {
                block.Radial[radial].Bearing = 0.0;
            }
        }
        Request();
    }

    // Every search that is not working is asked again.
    void Request()
    {
        for (FixInfoBlock& block : record->FixInfo) {
            if (block.AbeamState != CBkgTask::kWorking) {
                block.AbeamState = CBkgTask::kRequested;
            }
            for (int32_t& state : block.RadialState) {
                if (state != CBkgTask::kWorking) {
                    state = CBkgTask::kRequested;
                }
            }
        }
    }
};

void BM_BackgroundTaskRound(benchmark::State& state)
{
    Plan plan;
    for (auto _ : state) {
        for (int32_t cycle = 0; cycle < kRound; ++cycle) {
            plan.manager->RunBackgroundTasks();
        }
        plan.Request();
        benchmark::DoNotOptimize(plan.record->FixInfo[1].RadialPoint[2]);
    }
}
BENCHMARK(BM_BackgroundTaskRound)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each placement first deletes the point of the one before. The limit moves between two altitudes,
// as a point placed again at its own altitude is refused before anything changes.
constexpr double kLimits[2] = {3048.0, 2900.0};

void BM_InsertDescentSpdLim(benchmark::State& state)
{
    Plan plan;
    int32_t turn = 0;
    for (auto _ : state) {
        plan.record->DescentSpeedLimitAltitude = kLimits[turn ^= 1];
        plan.manager->InsertDescentSpdLim();
        benchmark::DoNotOptimize(plan.manager->GetDesSpdLimId());
    }
}
BENCHMARK(BM_InsertDescentSpdLim)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_InsertClbSpdLim(benchmark::State& state)
{
    Plan plan;
    // A climb: the predicted altitudes rising along the plan.
    const int32_t count = plan.manager->GetWayPointCount();
    for (int32_t slot = 0; slot < count; ++slot) {
        plan.manager->GetWayPoint(slot)->SetPredAlt(11000.0 * slot / (count - 1));
    }
    int32_t turn = 0;
    for (auto _ : state) {
        plan.record->ClimbSpeedLimitAltitude = kLimits[turn ^= 1];
        plan.manager->InsertClbSpdLim();
        benchmark::DoNotOptimize(plan.manager->GetClbSpdLimId());
    }
}
BENCHMARK(BM_InsertClbSpdLim)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UpdateIlsDecelWayPoint(benchmark::State& state)
{
    Plan plan;
    plan.manager->GetWayPoint(kWayPoints - 2)->SetType(ILS_INCPT_WAYPOINT);
    plan.record->ApproachKind = 1;
    for (auto _ : state) {
        plan.manager->UpdateIlsDecelWayPoint();
        benchmark::DoNotOptimize(plan.manager->GetWayPointCount());
    }
}
BENCHMARK(BM_UpdateIlsDecelWayPoint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
