#pragma once
// The MCDU page benchmarks' set-up: the benchmark flight plan (BenchRoutePlan, 250 waypoints by
// default) with its performance manager, a zeroed shared record, empty navigation lookups and a
// help-text buffer, and one page cycle as the page manager's dispatcher runs it.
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

struct BenchPlanPages {
    BenchRoutePlan plan{250};
    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};

    BenchPlanPages()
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
    // The init record of the pages of the benchmark plan.
    McduPageInitRecord Pages() const
    {
        return McduPageInitRecord{0, 0, plan.record.get(), navAids.get(), airports.get(), runways.get(),
                                  plan.manager.get(), performance.get()};
    }
    // One cycle without a key of a page shown as id, the side having shown previousId before.
    template <typename Page>
    uint32_t Cycle(Page& page, uint32_t previousId, uint32_t id)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previousId));
        plan.record->DisplayedPageId[0] = static_cast<int32_t>(id);
        return page.Update(0, "", id);
    }
    // A cycle of a page that stays shown.
    template <typename Page>
    uint32_t Cycle(Page& page, uint32_t id)
    {
        return Cycle(page, id, id);
    }
};
