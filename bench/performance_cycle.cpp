// The performance cycle over the route-manager benchmarks' plan along the great circle from EGLL to
// EDDF (247 waypoints, 249 with the T/C and T/D it places: the most a plan holds), an A330 in CLIMB
// at 180 t with every input for predictions entered, logging disabled: (1) one ordinary step that
// finds no recompute reason, and (2) one step that recomputes everything (winds, climb, descent,
// cruise and approach predictions) on a route change. The computer runs the cycle inside a frame:
// targets well under 50 us for the step and well under 1 ms for the recomputation.
#include "BenchRoutePlan.h"

#include "fmgs/perf/CPerformanceManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t kWayPoints = CRouteManager::kLastSlot - 2;
constexpr uint32_t kClimb = 3;
constexpr int32_t kClimbWayPoints = 20;
constexpr int32_t kDescentWayPoints = 40;

struct BenchCyclePlan : BenchRoutePlan {
    BenchCyclePlan() : BenchRoutePlan(kWayPoints)
    {
        Pass();
        const int32_t count = manager->GetWayPointCount();
        for (int32_t slot = 0; slot < count; ++slot) {
            const int32_t phase = slot == 0 ? POF_RUNWAY
                                            : (slot <= kClimbWayPoints ? POF_CLIMB
                                                                       : (slot < count - kDescentWayPoints ? POF_CRUISE
                                                                                                           : POF_DESCENT));
            manager->GetWayPoint(slot)->SetPhase(phase);
        }
        manager->GetWayPoint(count - 1)->SetTgtAlt(100.0);
        record->HostInputs.FlightPhase = kClimb;
        record->HostInputs.AircraftLatitude = 51.4706;
        record->HostInputs.AircraftLongitude = -0.4619;
        record->HostInputs.AircraftAltitude = 1000.0F;
        record->CruiseAltitude = 11000.0;
        CostIndex(*record) = 30;
        record->WindLists[0][0] = WindEntry{270.0, 20.0, 3000.0, {}, 1, 1};
        record->WindLists[1][0] = WindEntry{250.0, 40.0, 11000.0, {}, 1, 1};
        record->WindLists[2][0] = WindEntry{230.0, 15.0, 5000.0, {}, 1, 1};
        init = CPerformanceManager::InitRecord{manager.get(), perf.get(), record.get()};
        performance->Initialise(&init);
        manager->SetPerformanceManagerPtr(performance.get());
        performance->ResetSpeedLimits();
        // After the set-up, which clears the weight entries.
        CityPairEntered(*record) = 1;
        CruiseFlEntered(*record) = 1;
        CostIndexEntered(*record) = 1;
        WeightsEntered(*record) = 1;
        record->ZeroFuelWeightKg = 150000.0;
        record->FuelOnBoard = 30000.0;
        for (int32_t n = 0; n < 4 * kWayPoints && !manager->IsRouteComputed(); ++n) {
            manager->DoRouteUpdate();
        }
        // The first cruise-altitude check recomputes once; afterwards the steps find nothing new.
        for (int32_t n = 0; n < 18; ++n) {
            Step();
        }
    }

    void Step() { performance->UpdatePerformance(CPerformanceManager::CycleInputBlock{kClimb, {0.0, 0.0, 1000.0}}); }

    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
};

void BM_PlainPerformanceStep(benchmark::State& state)
{
    BenchCyclePlan plan;
    if (!plan.manager->IsRouteComputed() || plan.manager->GetTopOfClimbSlot() < 1) {
        state.SkipWithError("the route was not computed or not predicted");
        return;
    }
    plan.perf->PredictionState = 0;
    for (auto _ : state) {
        plan.Step();
    }
    if (plan.perf->PredictionState != 0) {
        state.SkipWithError("a step recomputed the predictions");
    }
}
BENCHMARK(BM_PlainPerformanceStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RecomputingPerformanceStep(benchmark::State& state)
{
    BenchCyclePlan plan;
    for (auto _ : state) {
        plan.performance->SetRouteChanged();
        plan.perf->PredictionState = 0;
        plan.Step();
        if (plan.perf->PredictionState != -1) {
            state.SkipWithError("the step did not recompute");
            break;
        }
    }
    if (plan.manager->GetTopOfClimbSlot() < 1 || plan.manager->GetTopOfDescentSlot() < 1) {
        state.SkipWithError("no T/C or T/D was placed");
    }
}
BENCHMARK(BM_RecomputingPerformanceStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
