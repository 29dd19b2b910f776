// The route cycle on a full plan of 249 waypoints along the great circle from EGLL to EDDF, on heap
// data records in cruise with logging disabled: an ordinary cycle (one leg, nothing sequenced), a
// cycle that sequences the TO waypoint (the slots shift down, the segment table is rebuilt), and
// one frame of the hold course while a hold is flown. The frame allows 1 ms for both plans and
// everything else: the targets are 0.1 ms for an ordinary cycle and 0.25 ms for a sequencing one.
#include "BenchRoutePlan.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t kFullPlan = CRouteManager::kLastSlot;
constexpr int32_t kRefillBelow = 200;

// The creation suppression run out on the ground, then cruise at 230 m/s.
void Settle(BenchRoutePlan& plan)
{
    plan.record->HostInputs.FlightPhase = 1;
    while (plan.manager->GetSequencingSuppression() > 0) {
        plan.manager->DoRouteUpdate();
    }
    plan.record->HostInputs.FlightPhase = 4;
    plan.record->HostInputs.GroundSpeed = 230.0F;
    plan.record->HostInputs.HostTrueAirspeed = 230.0F;
}

void BM_OrdinaryRouteCycle(benchmark::State& state)
{
    BenchRoutePlan plan(kFullPlan);
    Settle(plan);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.manager->DoRouteUpdate());
    }
}
BENCHMARK(BM_OrdinaryRouteCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each cycle finds the aircraft over its TO waypoint; the plan is built again (not timed) once it
// has shrunk below 200 waypoints.
void BM_SequencingRouteCycle(benchmark::State& state)
{
    auto plan = std::make_unique<BenchRoutePlan>(kFullPlan);
    Settle(*plan);
    for (auto _ : state) {
        if (plan->manager->GetWayPointCount() < kRefillBelow) {
            state.PauseTiming();
            plan = std::make_unique<BenchRoutePlan>(kFullPlan);
            Settle(*plan);
            state.ResumeTiming();
        }
        const CWayPoint* const to = plan->manager->GetToWayPoint();
        plan->record->HostInputs.AircraftLatitude = to->GetLat();
        plan->record->HostInputs.AircraftLongitude = to->GetLong();
        benchmark::DoNotOptimize(plan->manager->DoRouteUpdate());
    }
    if (plan->record->ActualWaypointCount == 0) {
        state.SkipWithError("nothing was sequenced");
    }
}
BENCHMARK(BM_SequencingRouteCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HoldCourseInAHold(benchmark::State& state)
{
    BenchRoutePlan plan(kFullPlan);
    CWayPoint* const hold = plan.manager->GetWayPoint(1);
    hold->SetType(HOLD_WAYPOINT);
    HoldDefinition definition{90.0, 60.0, 120.0, hold->GetLat(), hold->GetLong(), "G001"};
    hold->DefineHold(definition, false);
    hold->SetHoldState(1);
    plan.record->HoldData.RouteStateFlag = 1;
    if (!plan.manager->StartHold(hold)) {
        state.SkipWithError("the hold did not start");
        return;
    }
    hold->ActivateHold();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.manager->GetHoldCourse(0.1));
    }
}
BENCHMARK(BM_HoldCourseInAHold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
