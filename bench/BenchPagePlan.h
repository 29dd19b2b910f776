#pragma once
// What the MCDU page benchmarks share: a plan of the route-manager benchmarks with its performance
// manager, a zeroed heap shared record, the database managers and the help-text buffer, and the
// init record that sets a page up over them (side 0, the active plan).
#include "BenchRoutePlan.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/mcdu/McduPageRecords.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cstring>
#include <memory>

struct BenchPagePlan {
    explicit BenchPagePlan(int32_t wayPoints) : plan(wayPoints)
    {
        ResetMcduPageGlobals();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        shared->environment.OptUnitsKg = 1;
        plan.record->HelpTextBuffer = helpText;
        init = CPerformanceManager::InitRecord{plan.manager.get(), plan.perf.get(), plan.record.get()};
        performance->Initialise(&init);
        plan.manager->SetPerformanceManagerPtr(performance.get());
        plan.manager->RecalculateRoute();
    }
    McduPageInitRecord Pages()
    {
        return McduPageInitRecord{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                  plan.manager.get(), performance.get()};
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
