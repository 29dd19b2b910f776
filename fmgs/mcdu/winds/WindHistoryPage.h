#pragma once
// HISTORY WIND (page id 64, active plan only): the winds of the last descent, kept by the page
// from one flight to the next. They are written into list 3 of the data record when the page is
// first shown and when a new flight begins; INSERT copies them into the climb list.
#include "fmgs/mcdu/winds/WindPage.h"

#include <cstdint>

class WindHistoryPage : public WindPage {
public:
    WindHistoryPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void InitLsk() override;
    void ShowData() override;
    void ShowLabels();
    // The three winds a page starts with; the count 2 lets rows 0 to 2 show.
    void SetDefaultHistory();
    // The page's winds into list 3 and its count into WindCount [3].
    void SetHistory();
    // The descent list (list 2) and its count become the page's winds, then SetHistory.
    void TakeDescentWinds();

    const WindEntry& GetHistoryWind(int32_t entry) const { return history[entry < 0 || entry >= kEntries ? 0 : entry]; }
    int32_t GetHistoryCount() const { return historyCount; }

private:
    WindEntry history[kEntries]{};
    int32_t historyCount{};
};
