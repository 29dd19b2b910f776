// The revision pages reached from the LAT REV pages, over a plan of the route-manager benchmarks.
// A page cycle's target is well under 0.1 ms: the frame allows 1 ms for both MCDUs and everything
// else.
//
// AIRWAYS: the TO entry of the fifth row, which reads the five rows' segments from the airways
// file (each read a whole scan of the capacity-size file of tools/navdatagen) and inserts their
// points behind the revised waypoint. It runs once per key press, not every cycle; the figure to
// report is the median per entry. The five airways are written at the end of the file, so every
// read scans it whole; each iteration first enters the five VIA rows again (not timed) and ends
// by erasing the temporary legs.
#include "BenchMcduPageSet.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/fplan/AirwaysPage.h"
#include "fmgs/mcdu/fplan/CHoldPage.h"
#include "fmgs/mcdu/fplan/FixInfo.h"
#include "fmgs/route/CWayPoint.h"
#include "tools/ScratchFolder.h"
#include "tools/SyntheticNavData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// ---- AIRWAYS ----

constexpr int32_t kRevisedSlot = 100;
constexpr int32_t kAirwayRows = 5;
constexpr int32_t kPointsPerAirway = 12;

// Airway BWn runs east through points BnP00 .. BnP11; BW0 starts at the revised waypoint G100,
// and BWn+1 starts where BWn ends, at a crossing the intercept file names.
std::string PointName(int32_t airway, int32_t point)
{
    if (airway == 0 && point == 0) {
        return "G100";
    }
    if (point == 0) {
        return PointName(airway - 1, kPointsPerAirway - 1);
    }
    char name[16];
    std::snprintf(name, sizeof(name), "B%dP%02d", airway, point);
    return name;
}

class AirwayFiles {
public:
    explicit AirwayFiles(double latitude, double longitude) : folder("plandor-revision-bench-")
    {
        constexpr synthetic::NavDataSizes sizes{};
        const int32_t count = synthetic::AirwayCount(sizes.AirwayLines);
        written = synthetic::WriteAirways(folder.Get(), sizes.AirwayLines) &&
                  synthetic::WriteAirwayIntercepts(folder.Get(), sizes.InterceptLines, count);
        std::ofstream airways(Airways(), std::ios::app);
        std::ofstream intercepts(Intercepts(), std::ios::app);
        for (int32_t n = 0; n < kAirwayRows; ++n) {
            for (int32_t k = 0; k < kPointsPerAirway; ++k) {
                // One line east of the revised waypoint, a tenth of a degree between points.
                const double east = longitude + 0.1 * (n * (kPointsPerAirway - 1) + k);
                airways << "EUR,BW" << n << "," << 10 * (k + 1) << "," << PointName(n, k) << "," << latitude << ","
                        << east << ",FL245,FL460,FIX,high\n";
            }
            if (n > 0) {
                intercepts << "BW" << n << "|EUR|10|BW" << n - 1 << "|" << 10 * kPointsPerAirway << "|"
                           << PointName(n, 0) << "|" << latitude << "|"
                           << longitude + 0.1 * (n * (kPointsPerAirway - 1)) << "\n";
            }
        }
        written = written && airways.good() && intercepts.good();
    }
    std::string Airways() const { return folder.Path("Airways.dat"); }
    std::string Intercepts() const { return folder.Path("AirwaysIntercept.dat"); }
    bool IsWritten() const { return written; }

private:
    synthetic::ScratchFolder folder;
    bool written = false;
};

// With the 55 points of the five legs the plan of 150 waypoints stays below its 249.
struct AirwaysBench : BenchMcduPageSet {
    std::unique_ptr<AirwaysPage> page = std::make_unique<AirwaysPage>();
    std::unique_ptr<AirwayFiles> files;
    uint32_t shown = 35;

    AirwaysBench() : BenchMcduPageSet(150)
    {
        page->Initialise(shared.get(), PageInit());
        plan.record->LateralRevisionSlot = kRevisedSlot;
        const CWayPoint* revised = plan.manager->GetWayPoint(kRevisedSlot);
        files = std::make_unique<AirwayFiles>(revised->GetLat(), revised->GetLong());
        SafeCopy(shared->control.AirwaysFile, files->Airways().c_str(), sizeof(shared->control.AirwaysFile));
        SafeCopy(shared->control.AirwaysInterceptFile, files->Intercepts().c_str(),
                 sizeof(shared->control.AirwaysInterceptFile));
    }
    // One press as the dispatcher delivers it: the key, then a cycle without it.
    void Press(uint32_t key, const char* text)
    {
        for (const uint32_t k : {key, 0U}) {
            CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(shown));
            shown = AirwaysPage::kActiveId;
            page->Update(k, k != 0 ? text : "", AirwaysPage::kActiveId);
        }
    }
    // The page entered afresh and the five VIA rows.
    bool EnterRows()
    {
        shown = 35;
        for (int32_t n = 0; n < kAirwayRows; ++n) {
            Press(static_cast<uint32_t>(n + 1), ("BW" + std::to_string(n)).c_str());
        }
        return plan.record->AirwayRows[kAirwayRows - 1].ViaSet != 0;
    }
};

void BM_AirwaysToEntryOfFiveRows(benchmark::State& state)
{
    AirwaysBench bench;
    if (!bench.files->IsWritten()) {
        state.SkipWithError("cannot write the airway files");
        return;
    }
    const int32_t before = bench.plan.manager->GetWayPointCount();
    const std::string exit = PointName(kAirwayRows - 1, kPointsPerAirway - 1);
    for (auto _ : state) {
        state.PauseTiming();
        const bool rows = bench.EnterRows();
        state.ResumeTiming();
        bench.Press(11, exit.c_str());  // R5: the TO of row 4
        state.PauseTiming();
        const int32_t inserted = bench.plan.manager->GetWayPointCount() - before;
        bench.plan.manager->EraseTemporaryFlightPlan();
        state.ResumeTiming();
        if (!rows || inserted != kAirwayRows * (kPointsPerAirway - 1)) {
            state.SkipWithError("the five rows did not insert their legs");
            break;
        }
    }
}

// ---- HOLD and FIX INFO ----

// The page bench with the plan's legs computed and a last hold exit to show.
struct HoldFixInfoBench : BenchMcduPageSet {
    HoldFixInfoBench() : BenchMcduPageSet(CRouteManager::kLastSlot)
    {
        plan.record->HoldExitFuel = 5000.0;
        plan.record->HoldExitTime = 36000;
        plan.Pass();
    }
};

// The computed hold inserted on entry in the middle of the plan; then the page drawn every cycle.
void BM_HoldPageCycle(benchmark::State& state)
{
    HoldFixInfoBench bench;
    bench.plan.record->LateralRevisionSlot = CRouteManager::kLastSlot / 2;
    CHoldPage hold;
    hold.Initialise(bench.shared.get(), bench.PageInit());
    CMcduBasePage::SetPreviousPageId(35);
    hold.Update(0, "", 67);
    CMcduBasePage::SetPreviousPageId(67);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hold.Update(0, "", 67));
    }
}
BENCHMARK(BM_HoldPageCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both sub-pages with a reference fix and three radials, every crossing valid (the abeam and
// radial crossings on legs in the middle and at the end of the plan); sub-page 1/2 drawn.
void BM_FixInfoCycle(benchmark::State& state)
{
    HoldFixInfoBench bench;
    RoutePageInterface& r = *bench.plan.record;
    FixInfo page;
    page.Initialise(bench.shared.get(), bench.PageInit());
    CMcduBasePage::SetPreviousPageId(35);
    page.Update(0, "", FixInfo::kOwnId);
    CMcduBasePage::SetPreviousPageId(FixInfo::kOwnId);
    const char* radials[3] = {"090", "180", "270"};
    for (int32_t sub = 0; sub < FixInfo::kSubPages; ++sub) {
        FixInfoBlock& block = r.FixInfo[sub];
        block.RefSet = 1;
        std::strcpy(block.RefIdent, "G100");
        block.RefLat = 51.0;
        block.RefLong = 4.0;
        for (int32_t radial = 0; radial < FixInfo::kRadials; ++radial) {
            page.Update(static_cast<uint32_t>(2 + radial), radials[radial], FixInfo::kOwnId);
            page.Update(0, "", FixInfo::kOwnId);
        }
        const auto leg = [&](int32_t slot) { return static_cast<int32_t>(bench.plan.manager->GetWayPoint(slot)->GetUniqueId()); };
        block.Abeam.LegWayPointId = leg(CRouteManager::kLastSlot / 2);
        block.Abeam.Distance = 5000.0;
        for (int32_t radial = 0; radial < FixInfo::kRadials; ++radial) {
            block.Radial[radial].LegWayPointId = leg(CRouteManager::kLastSlot / 2 + 40 * radial);
            block.Radial[radial].Distance = 3000.0 + 1000.0 * radial;
        }
        page.Update(16, "", FixInfo::kOwnId);
        page.Update(0, "", FixInfo::kOwnId);
    }
    page.Update(15, "", FixInfo::kOwnId);
    page.Update(0, "", FixInfo::kOwnId);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Update(0, "", FixInfo::kOwnId));
    }
    if (r.FixInfo[0].Radial[2].Valid == 0 || r.FixInfo[0].Abeam.Valid == 0) {
        state.SkipWithError("a crossing was not valid");
    }
}
BENCHMARK(BM_FixInfoCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK(BM_AirwaysToEntryOfFiveRows)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);
