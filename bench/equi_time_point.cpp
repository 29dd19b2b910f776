// The equi-time point and the alternate route on heap data records with logging disabled:
// UpdateEtp (the old point removed, a full ComputeEpt) on a plan of 248 waypoints whose ETAs and
// target speeds are written as the predictions leave them, and the route cycle over a plan whose
// alternate section holds 40 points. Targets: UpdateEtp 0.1 ms; a route cycle within the 1 ms frame
// as without the section.
#include "BenchRoutePlan.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int32_t kEtpPlan = 248;  // the ETP makes it 249, the most a plan holds
constexpr int32_t kPrimaryPlan = 200;
constexpr int32_t kAlternatePoints = 40;
constexpr int32_t kClock = 36000;  // s
constexpr int32_t kLegTime = 60;   // s between the predicted ETAs

void BM_UpdateEtp(benchmark::State& state)
{
    BenchRoutePlan plan(kEtpPlan);
    plan.record->HostInputs.CurrentTime = kClock;
    plan.Pass();
    plan.manager->UpDateToFrom();
    plan.manager->SetReferenceWaypoint("G000", 0);
    plan.manager->SetReferenceWaypoint("G247", 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t slot = 0; slot < plan.manager->GetWayPointCount(); ++slot) {
            plan.manager->GetWayPoint(slot)->SetEta(kClock + kLegTime * slot);
        }
        state.ResumeTiming();
        plan.manager->UpdateEtp();
    }
    if (plan.record->EtpComputed == 0) {
        state.SkipWithError("no ETP was placed");
    }
}
BENCHMARK(BM_UpdateEtp)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 200 waypoints, END_OF_ROUTE, then ALTN_ORIGIN, 40 ALTNRTE points, the ALTERNATE airport and the
// end marker: 244 waypoints; cruise at 230 m/s once the creation suppression has run out.
void BM_RouteCycleWithAlternateSection(benchmark::State& state)
{
    BenchRoutePlan plan(kPrimaryPlan);
    CRouteManager& route = *plan.manager;
    route.InsertEndOfRoute(route.GetWayPointCount());
    AlternateEntry& alternate = plan.record->AlternateTemp;
    std::snprintf(alternate.Ident, sizeof(alternate.Ident), "EDDK");
    alternate.Latitude = 50.8659;
    alternate.Longitude = 7.1427;
    route.AddAlternateOrigin();
    route.AddAltnEndOf(route.AddAlnernateWayPoint());
    for (int32_t i = 0; i < kAlternatePoints; ++i) {
        CRouteManager::NamedPointEntry point{};
        std::snprintf(point.Ident, sizeof(point.Ident), "A%03d", i);
        point.Latitude = 50.0 + 0.02 * i;
        point.Longitude = 8.5 - 0.035 * i;
        route.InsertAltRouteWayPoint(route.GetAlternateSlot(), point);
    }
    plan.record->HostInputs.FlightPhase = 1;
    while (route.GetSequencingSuppression() > 0) {
        route.DoRouteUpdate();
    }
    plan.record->HostInputs.FlightPhase = 4;
    plan.record->HostInputs.GroundSpeed = 230.0F;
    plan.record->HostInputs.HostTrueAirspeed = 230.0F;
    // Two passes untimed: the second publishes the alternate length.
    while (route.GetCompletedPasses() < 2) {
        route.DoRouteUpdate();
    }
    if (route.GetAlternateDistanceNm() <= 0.0) {
        state.SkipWithError("the alternate length was not published");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.DoRouteUpdate());
    }
}
BENCHMARK(BM_RouteCycleWithAlternateSection)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
