// One descent prediction over the route-manager benchmarks' plan of 248 waypoints along the great
// circle from EGLL to EDDF (with the T/D it places, 249: the most a plan can hold), cruise at FL370,
// destination end at sea level, in CRZ with logging disabled, for both table sets. Each run deletes
// the previous T/D, integrates back from the end to where the profile reaches FL370 (about 80 legs
// of 2.6 km), writes the estimates and marks, and inserts T/D again. Target: well under 1 ms.
#include "BenchRoutePlan.h"

#include "fmgs/perf/CPerformanceManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kCruiseAltitude = 37000.0 * 0.3048; // m

struct BenchDescentPlan : BenchRoutePlan {
    explicit BenchDescentPlan(bool a320)
    {
        Pass();
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->GetWayPoint(slot)->SetPhase(slot == 0 ? POF_RUNWAY : POF_CRUISE);
        }
        manager->GetWayPoint(manager->GetWayPointCount() - 1)->SetTgtAlt(0.0);
        record->CruiseAltitude = kCruiseAltitude;
        // The descent starts from the plan's last step altitude when there is one.
        record->LastStepAltitude = kCruiseAltitude;
        record->ZeroFuelWeightKg = a320 ? 60000.0 : 150000.0;
        init = CPerformanceManager::InitRecord{manager.get(), perf.get(), record.get()};
        performance->Initialise(&init);
        manager->SetPerformanceManagerPtr(performance.get());
        a320 ? performance->SetA320FamilyConstants() : performance->SetA330Constants();
        performance->ResetSpeedLimits();
    }

    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
};

void BM_DescentPredictions(benchmark::State& state)
{
    BenchDescentPlan plan(state.range(0) != 0);
    for (auto _ : state) {
        plan.performance->DoDescentPredictions2();
    }
    if (plan.manager->GetTopOfDescentSlot() < 1) {
        state.SkipWithError("no T/D was placed");
    }
    state.SetLabel(state.range(0) != 0 ? "A320" : "A330");
}
BENCHMARK(BM_DescentPredictions)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
