#pragma once
// What the MCDU page benchmarks run their pages over: a plan of BenchRoutePlan with its
// performance manager, a zeroed shared record, the navigation-database lookups, a help-text buffer,
// kilogram units, a valid IRS position and track, the init record of side 0's active pages, and
// one cycle as the dispatcher runs a page, alone or timed.
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

struct BenchMcduPageSet {
    explicit BenchMcduPageSet(int32_t wayPoints) : plan(wayPoints)
    {
        ResetMcduPageGlobals();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        shared->environment.OptUnitsKg = 1;
        plan.record->HelpTextBuffer = helpText;
        plan.record->HostInputs.Irs[1].NavValid = 1;
        plan.record->HostInputs.Irs[2].TrackValid = 1;
        plan.record->HostInputs.Irs[2].TrueTrack = 100.0F;
        init = CPerformanceManager::InitRecord{plan.manager.get(), plan.perf.get(), plan.record.get()};
        performance->Initialise(&init);
        plan.manager->SetPerformanceManagerPtr(performance.get());
        plan.manager->RecalculateRoute();
    }
    McduPageInitRecord PageInit() const
    {
        return McduPageInitRecord{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                  plan.manager.get(), performance.get()};
    }
    // The page's cycle with the page `previous` shown on the cycle before (the page's own id for a
    // page that stays shown).
    template <typename Page>
    int32_t Cycle(Page& page, uint32_t id, uint32_t previous, uint32_t key = 0)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previous));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(id);
        return static_cast<int32_t>(page.Update(key, "", id));
    }
    // The timed loop of a benchmark: that cycle without a key, once per iteration.
    template <typename Page>
    void TimeCycles(benchmark::State& state, Page& page, uint32_t id, uint32_t previous)
    {
        for (auto _ : state) {
            benchmark::DoNotOptimize(Cycle(page, id, previous));
        }
    }

    BenchRoutePlan plan;
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};
};
