#pragma once
// The SEC INDEX page (page id 37, the SEC key): the secondary flight plan as a whole. COPY ACTIVE
// makes it a copy of the active flight plan and its data record, DELETE SEC clears it, ACTIVATE
// SEC puts it in place of the active plan (and keeps it); links lead to SEC F-PLN (78), SEC INIT
// (76) and SEC PERF (100). The object belongs to the secondary plan: its base's route manager and
// data record are the secondary plan's. The page manager gives it the active plan and the TAKE
// OFF, STEP ALTS and arrival-approaches pages of both plans once, when it initialises its pages.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class ArivalPage;
class CStepAltsPage;
class TakeOffPage;

class SecondaryTop : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 37;

    // The active flight plan as the page manager hands it over; Spare is kept and not used.
    struct ActivePlanRecord {
        CRouteManager* RouteManager;
        CPerformanceManager* PerformanceManager;
        RoutePageInterface* Record;
        void* Spare;
    };
    // The page objects of one plan; any of them may be null.
    struct PlanPages {
        TakeOffPage* TakeOff;
        CStepAltsPage* StepAlts;
        ArivalPage* Arrival;
    };

    SecondaryTop();

    // L2, R1 and R2 lead to 78, 76 and 100; every other key keeps currentId.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    void SetActivePlan(const ActivePlanRecord& plan);
    void SetPageObjects(const PlanPages& active, const PlanPages& secondary);

    // At least one waypoint, and city pair, cruise level, cost index and ZFW all entered.
    bool SecondaryExists() const;
    // The secondary plan and its record cleared.
    void DeleteSecondary();
    // The secondary plan and record made a copy of the active ones.
    void CopyActive();
    // The active plan and record made a copy of the secondary ones, which stay.
    void ActivateSecondary();

    const PlanPages& GetActivePages() const { return activePages; }
    const PlanPages& GetSecondaryPages() const { return secondaryPages; }

private:
    void ShowItems();
    int32_t DoKey(int32_t key, int32_t currentId);
    // The record's own clear, keeping its debug-file and help-text pointers.
    static void ClearPlanRecord(RoutePageInterface& r);
    // Every waypoint of from into the same slot of to.
    static void CopyWayPoints(CRouteManager& from, CRouteManager& to);
    // The start and end waypoints of from, those that are valid, into to.
    static void CopyEndPoints(const CRouteManager& from, CRouteManager& to);

    bool secondaryExists{};
    uint8_t keyReleased{1};
    ActivePlanRecord activePlan{};
    PlanPages activePages{};
    PlanPages secondaryPages{};
};
