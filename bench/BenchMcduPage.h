#pragma once
// What the MCDU page benchmarks share: the full benchmark plan (249 waypoints from EGLL to EDDF),
// a zeroed shared record, empty navigation databases, the page values of a fresh start, a help
// text buffer, kilogram units and a valid IRS position and track.
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/CMcduBasePage.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cstring>
#include <memory>

struct BenchMcduPage {
    static constexpr int32_t kFullPlan = CRouteManager::kLastSlot;

    BenchMcduPage() : plan(kFullPlan)
    {
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        ResetMcduPageGlobals();
        plan.record->HelpTextBuffer = help;
        plan.record->HostInputs.Irs[1].NavValid = 1;
        plan.record->HostInputs.Irs[2].TrackValid = 1;
        plan.record->HostInputs.Irs[2].TrueTrack = 100.0F;
        shared->environment.OptUnitsKg = 1;
    }
    McduPageInitRecord InitRecord()
    {
        return McduPageInitRecord{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                  plan.manager.get(), performance.get()};
    }

    BenchRoutePlan plan;
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    char help[CMcduBasePage::kHelpTextSize + 1]{};
};
