#pragma once
// The set-up of the MCDU page benchmarks: the long plan in cruise of BenchRoutePlan with its
// performance manager, a zeroed shared record, the navigation lookups the pages are initialised
// with, and one page cycle as the page manager's dispatcher runs it on side 0.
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

struct BenchMcduPlan {
    BenchRoutePlan plan;
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};

    explicit BenchMcduPlan(int32_t wayPoints) : plan(wayPoints)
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
    // A cycle after the page previous was shown; the page id of the next cycle.
    template <typename Page>
    uint32_t Cycle(Page& page, uint32_t id, uint32_t previous, uint32_t key = 0)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previous));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(id);
        return page.Update(key, "", id);
    }
};
