#pragma once
// The fixture of the PERF page tests: the MCDU page kit with its performance manager initialised
// on the records, a small plan EGLL - BIG - LFPG from the sample data, and one object of each PERF
// page for the active and for the secondary flight plan. Cycle runs a page the way the page
// manager does (Update, then the id it ran becomes the previous page id).
#include "McduPageKit.h"

#include "fmgs/mcdu/perf/ClimbPage.h"
#include "fmgs/mcdu/perf/CrzPage.h"
#include "fmgs/mcdu/perf/PerformancePage.h"
#include "fmgs/mcdu/perf/TakeOffPage.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <array>
#include <string>

class PerfPageKit : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        init = CPerformanceManager::InitRecord{manager.get(), perf.get(), record.get()};
        ASSERT_TRUE(performance->Initialise(&init)) << performance->GetErrorText();
        manager->SetPerformanceManagerPtr(performance.get());
        Append("EGLL", RUNWAY_WAYPOINT);
        Append("BIG", STANDARD_WAYPOINT);
        Append("LFPG", END_WAYPOINT);
        for (CMcduBasePage* p : Pages()) {
            const bool secondary = p == &secTakeOff || p == &secClimb || p == &secCrz || p == &secPerfKey;
            ASSERT_TRUE(p->Initialise(shared.Get(), InitRecord(0, secondary))) << p->GetErrorText();
            p->ResetPage();
        }
    }

    std::array<CMcduBasePage*, 8> Pages()
    {
        return {&perfKey, &secPerfKey, &takeOff, &secTakeOff, &climb, &secClimb, &crz, &secCrz};
    }

    // One cycle of the page as the page manager runs it.
    template <class Page>
    int32_t Cycle(Page& page, int32_t id, int32_t key = 0, const char* text = "")
    {
        const int32_t next = page.Update(key, text, id);
        CMcduBasePage::SetPreviousPageId(id);
        return next;
    }
    // A key press with its text, then two cycles without a key (the latches open again).
    template <class Page>
    int32_t Press(Page& page, int32_t id, int32_t key, const char* text = "")
    {
        const int32_t next = Cycle(page, id, key, text);
        Cycle(page, id);
        Cycle(page, id);
        return next;
    }

    bool ScreenIsEmpty() const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&shared->cockpit.McduScreen[0]);
        for (size_t i = 0; i < sizeof(shared->cockpit.McduScreen[0]); ++i) {
            if (bytes[i] != 0) {
                return false;
            }
        }
        return true;
    }
    std::string Data(int row, int from = 0, int count = kMcduShownColumns) const
    {
        return Screen().Data[row].Text(from, count);
    }
    std::string Label(int row, int from = 0, int count = kMcduShownColumns) const
    {
        return Screen().Labels[row].Text(from, count);
    }
    void SetPhase(uint32_t phase) { record->HostInputs.FlightPhase = phase; }

    CPerformanceManager::InitRecord init{};
    PerformancePage perfKey;
    PerformancePage secPerfKey;
    TakeOffPage takeOff;
    TakeOffPage secTakeOff;
    ClimbPage climb;
    ClimbPage secClimb;
    CrzPage crz;
    CrzPage secCrz;
};
