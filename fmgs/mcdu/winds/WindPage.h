#pragma once
// The base of the four wind pages (CLIMB, CRUISE, DESCENT and HISTORY WIND) and, by itself, the
// page with id 25. The winds live in the data record: four lists of five entries (0 climb,
// 1 cruise, 2 descent, 3 history), each sorted by altitude with its valid entries first, which the
// performance manager reads to give every waypoint its wind. The base parses a typed wind
// "DIR/SPD/ALT" (degrees from, knots, feet or flight level), inserts it in altitude order,
// deletes a row on CLR, draws one row, and hands a new cruise wind on to the cruise waypoints.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class WindPage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 25;
    static constexpr int32_t kLists = kFmgsWindLists;
    static constexpr int32_t kEntries = kFmgsWindsPerList;
    static constexpr int32_t kClimbList = 0;
    static constexpr int32_t kCruiseList = 1;
    static constexpr int32_t kDescentList = 2;
    static constexpr int32_t kHistoryList = 3;

    WindPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();

    // The typed wind of a row key into the list; refusals leave the list as it was.
    void EnterWind(int32_t list, int32_t key, const char* entry);
    // Direction in degrees (from), speed m/s, altitude metres; false when the list is full and the
    // wind lies above all five (refused, the list unchanged).
    bool InsertWind(int32_t list, double direction, double speed, double altitude);
    void DeleteWind(int32_t list, int32_t key, const char* entry);
    void ClearWindList(int32_t list);
    void ShowWind(int32_t row, int32_t list, uint8_t colour);
    void ShowClimbWind(int32_t row, bool readOnly);
    void ShowDescentWind(int32_t row, bool readOnly);
    void ShowCruiseWind(int32_t row);
    void ShowHistoryWind(int32_t row);
    void PropagateCruiseWind(int32_t slot);
    void SetCruiseWindFromWaypoint(int32_t slot);
    // The current entry split at its first '/'; each part cut to its size less one.
    bool SplitEntryAtSlash(char* before, int32_t beforeSize, char* after, int32_t afterSize) const;
    // The number in the text within 0..360 (or 0..700), else -1.
    int32_t GetDirection(const char* text);
    int32_t GetNumberUpTo700(const char* text);

protected:
    // For the derived pages: their own idents.
    WindPage(const char* sourceIdent, const char* headerIdent);
    // Recounts WindCount of the list.
    void CountWinds(int32_t list);
    static bool IsList(int32_t list) { return list >= 0 && list < kLists; }
    // The last steps of a wind page's cycle: the scratchpad, the key tables while the press latch
    // is set, and the latch.
    int32_t FinishCycle(int32_t key, const char* entry, int32_t currentId);
    // CLR and a typed wind on a row key, unless the list is read-only.
    void EditList(int32_t list, int32_t key, const char* entry, bool readOnly);
    // The flight phase of the data record, an FmgsPhase (unknown without a record).
    uint32_t FlightPhase() const;

    int32_t cruiseWaypointId{-1};
    const char* entryText{};
    uint8_t pressLatch{1};

private:
    int32_t GetNumberUpTo(const char* text, int32_t highest);
    void RefuseWind(const char* entry, const char* tail);
};
