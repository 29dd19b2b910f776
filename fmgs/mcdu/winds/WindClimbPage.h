#pragma once
// CLIMB WIND (page id 61, secondary 86): the climb wind list (list 0), editable in the flight
// phases before the climb (unknown, preflight, take-off) and after the flight (done). On the
// active page in preflight 1R leads to HISTORY WIND.
#include "fmgs/mcdu/winds/WindPage.h"

#include <cstdint>

class WindClimbPage : public WindPage {
public:
    WindClimbPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void InitLsk() override;
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();
    void ShowHistoryPrompt();
    // Read-only from the climb to the go-around and in any phase past done.
    static bool IsReadOnlyPhase(uint32_t phase);

private:
    uint8_t readOnly{};
};
