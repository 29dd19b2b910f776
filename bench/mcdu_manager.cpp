// One MCDU cycle of both sides, as the flight-management computer runs it every powered frame:
// UpdateMcdu of side 0 on the F-PLN page and of side 1 on FUEL PRED, in cruise over a plan of 250
// waypoints; and the same with side 0 on STEP ALTS (four steps) and side 1 on VERT REV. The figure
// to watch is the time per cycle of both sides (target well under 1 ms).
#include "BenchMcduPageSet.h"

#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CWayPoint.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct BenchMcdu : BenchMcduPageSet {
    std::unique_ptr<CMcduManagement> sides[2] = {std::make_unique<CMcduManagement>(),
                                                 std::make_unique<CMcduManagement>()};

    BenchMcdu() : BenchMcduPageSet(250)
    {
        plan.record->FmgcAvailable[0] = 1;
        plan.record->FmgcAvailable[1] = 1;
        plan.record->DestinationEfob = 5600.0;
        plan.record->FuelOnBoard = 12000.0;
        for (int32_t side = 0; side < 2; ++side) {
            CMcduManagement& m = *sides[side];
            m.SetSecFmcRecord(plan.record.get());
            m.InitialiseSecFltPlan(plan.manager.get(), performance.get());
            m.SetFmcRecord(plan.record.get());
            m.InitialiseMcduManager(shared.get(), plan.manager.get(), performance.get(), side);
            m.SetA330Type(8);
            m.SetKeyRecord(side, &shared->cockpit.McduKeys[side]);
        }
        sides[0]->SetCurrentPageId(McduPageId::FlightPlanPage);
        sides[1]->SetCurrentPageId(McduPageId::FuelPred);
    }
};

void BM_McduCycleOfBothSides(benchmark::State& state)
{
    BenchMcdu bench;
    for (auto _ : state) {
        bench.sides[0]->UpdateMcdu();
        bench.sides[1]->UpdateMcdu();
        benchmark::DoNotOptimize(bench.shared->cockpit.McduScreen[1].LargeRows[0][19]);
    }
}
BENCHMARK(BM_McduCycleOfBothSides)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_McduStepAltsAndVertRev(benchmark::State& state)
{
    BenchMcdu bench;
    RoutePageInterface& r = *bench.plan.record;
    CruiseFlEntered(r) = 1;
    r.RecMaxFl = 410;
    for (int32_t n = 0; n < 4; ++n) {
        StepAltRecord& step = r.StepAlts[n];
        CWayPoint* const point = bench.plan.manager->GetWayPoint(40 + 40 * n);
        std::snprintf(step.Name, sizeof(step.Name), "%s", point != nullptr ? point->GetName() : "");
        std::snprintf(step.FlText, sizeof(step.FlText), "FL%03d", 360 + 10 * n);
        step.PlaceUid = point != nullptr ? point->GetUniqueId() : -1;
        step.PositionEntered = step.AltitudeEntered = step.DistanceValid = step.TimeValid = 1;
        r.StepRowOpen[n] = 1;
    }
    r.VerticalRevisionSlot = 100;
    bench.sides[0]->SetCurrentPageId(McduPageId::CStepAltsPage);
    bench.sides[1]->SetCurrentPageId(McduPageId::CVerticalRevisionPage);
    for (auto _ : state) {
        bench.sides[0]->UpdateMcdu();
        bench.sides[1]->UpdateMcdu();
        benchmark::DoNotOptimize(bench.shared->cockpit.McduScreen[1].LargeRows[0][19]);
    }
}
BENCHMARK(BM_McduStepAltsAndVertRev)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
