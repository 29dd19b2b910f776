#pragma once
// The DIRECT TO page (page id 3, the DIR key). The pilot types an ident and presses 1L, or picks a
// flight-plan waypoint with 2L..6L and then DIR TO, ABEAM PTS, RADIAL IN or RADIAL OUT; the
// completed direct-to edits the route manager's plan and the page returns to the F-PLN page (26).
// The flight-plan lines under the entry are drawn by its own formatter, a duplicate ident is
// resolved by its own DUPLICATE NAMES chooser. Every key is handled here: no generic key tables.
#include "base/numerics/GeoPosition.h"
#include "fmgs/mcdu/fplan/CShowFlightPlan.h"
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CDirPage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 3;
    static constexpr int32_t kFlightPlanId = 26;
    // DirState.
    static constexpr int32_t kSelecting = 0;
    static constexpr int32_t kPlanWaypoint = 1;
    static constexpr int32_t kDatabaseWaypoint = 2;
    static constexpr int32_t kComplete = 3;

    CDirPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
    int32_t GetDirState() const { return dirState; }
    int32_t GetScrollIndex() const { return scrollIndex; }

private:
    void EnterPage(const char* scratchpadText);
    bool IsPositionValid() const;
    void UpdateAircraftTrack();
    void UpdateScroll(int32_t key);
    // Step 5: true while the chooser owns the page.
    bool RunChooser(int32_t key);
    void StateStep(int32_t key);
    void ShowCommon();
    void ShowSelection();
    void ShowPlanWaypointOptions();
    void ShowDatabaseWaypoint();
    void SelectPlanWaypoint(int32_t key);
    void SearchIdent();
    void TakeDatabaseIdent(int32_t id);
    int32_t PlanSlotOf(const char* ident, double latitude, double longitude);
    void SendEntry(const char* format, int32_t width);
    // The four direct-to forms.
    bool DoDirectToWaypoint();
    bool DoAbeamWaypoint();
    bool DoRadialWaypoint(bool inbound);
    void UpdateFromWaypoint();
    GeoPosition AircraftPosition() const;

    CShowFlightPlan flightPlanLines;
    CChooseNavAidPage navAidChooser;
    int32_t dirState{kSelecting};
    int32_t rowSlots[CShowFlightPlan::kRows]{};
    int32_t scrollIndex{};
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenId{-1};
    uint8_t choosePending{};
    waypoint selectedRecord{};
    uint8_t selectedFound{};
    int32_t selectedSlot{-1};
    int32_t selectedUid{-1};
    uint8_t databaseTarget{};
    uint8_t keepFromName{};
    double aircraftTrack{};  // degrees true
    uint8_t initialised{};
};
