#pragma once
// The F-PLN page (page id 26; 78 on the secondary flight plan, the same class initialised with the
// page base's secondary flag). It lists the plan of its route manager five waypoints at a time
// with the destination line below, and it is where every lateral and vertical revision starts: a
// line-select key beside a waypoint opens the revision page of that waypoint's kind, an entry on
// 2L..5L inserts a waypoint, CLR deletes one, 6L and 6R erase or insert a temporary plan or a
// pending new destination. An ident that names several database waypoints shows the DUPLICATE
// NAMES chooser in place of the page until the pilot picks one or cancels.
#include "base/record/McduRecords.h"
#include "fmgs/mcdu/fplan/CShowFlightPlan.h"
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class FlightPlanPage : public CMcduBasePage {
public:
    static constexpr int32_t kLines = 5;
    // The target page ids, in the order of Targets.
    enum Target : int32_t {
        kLatRevOrigin = 0, kLatRevWaypoint, kLatRevDestination, kVertRev, kFlightPlan, kLatRevFromPpos, kHold,
        kTargetCount,
    };
    static constexpr int32_t kActiveTargets[kTargetCount] = {27, 35, 36, 50, 26, 44, 67};
    static constexpr int32_t kSecondaryTargets[kTargetCount] = {81, 82, 96, 102, 78, 103, 89};
    // Cycles of the secondary page before it makes its temporary plan permanent by itself.
    static constexpr int32_t kSecInsertCycles = 20;

    FlightPlanPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    // The page's own scroll position, taken on the next return from the pages that keep it; a
    // negative index is ignored.
    void SetScrollPosition(int32_t index);

    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;
    void DoCalculations() override;

    int32_t GetScrollIndex() const { return scrollIndex; }
    int32_t GetLineSlot(int32_t line) const { return line >= 0 && line <= kLines ? lineSlots[line] : -1; }
    bool IsChooserActive() const { return chooserActive != 0; }
    bool IsLayoutB() const { return layoutB != 0; }
    int32_t GetSecInsertCounter() const { return secInsertCounter; }

private:
    // Update's steps.
    void UpdateScroll(int32_t key);
    bool ReturnsToOwnScroll(int32_t previous) const;
    bool RunChooser(int32_t key);
    void ShowTitle();
    void CountSecInsert();

    // The keys.
    int32_t HandleFlightPlanKey(int32_t key, int32_t currentId);
    int32_t LeftLineKey(int32_t line, const waypoint& point, int32_t currentId);
    int32_t RightLineKey(int32_t line, const waypoint& point, int32_t currentId);
    int32_t EraseKey(int32_t currentId);
    void InsertKey();
    int32_t RevisionPage(const waypoint& point, int32_t currentId);
    void DeleteLine(int32_t slot, const waypoint& point);
    void ToggleHoldExit(const waypoint& point);

    // The insertion of an entry at a line.
    void InsertAtLine(int32_t slot);
    void InsertLatLong();
    void SearchDataBase();
    void InsertCandidate(int32_t id);
    void TakeChoice(int32_t chosen);
    void ApplyAlternateInsert();
    bool IsClrEntry() const;

    int32_t pendingEntryType{kEntryEmpty};
    char pendingEntryText[kTextSize]{};
    PbdEntry parsedEntry{};
    char searchIdent[10]{};
    int32_t insertionSlot{};
    int32_t lineSlots[kLines + 1]{0, 1, 2, 3, 4, -1};
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenCandidate{-1};
    uint8_t chooserActive{};
    uint8_t chooserActiveBefore{};
    CChooseNavAidPage chooser;
    CShowFlightPlan flightPlanLines;
    uint8_t layoutB{};
    int32_t wayPointCount{};
    int32_t scrollIndex{};
    uint8_t alternateInsert{};
    uint8_t keyReleased{1};
    int32_t planTargets[kTargetCount]{};
    int32_t secInsertCounter{};
    uint8_t initialised{};
};
