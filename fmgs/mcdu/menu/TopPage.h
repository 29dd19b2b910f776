#pragma once
// The A/C STATUS page (page id 0): the aircraft type, the engine type, the active and the second
// navigation database cycle with the swap prompt, the performance factor and, before take-off, the
// prompt to the STATUS (P/N XLOAD) page. The cycles are chosen once, from the host's date on the
// first cycle; only the swap key moves them afterwards.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class TopPage : public CMcduBasePage {
public:
    static constexpr int32_t kCycleCount = 5;
    static constexpr int32_t kCycleTextSize = 17;

    TopPage();

    // The current id, or 75 (STATUS) for LSK 6R; LSK 3L swaps the databases.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    int32_t GetActiveCycle() const { return activeCycle; }
    int32_t GetSecondCycle() const { return secondCycle; }

private:
    void ChooseCycles();
    void ShowTitleAndEngine();
    void ShowDataBases();

    uint8_t initialised{};
    int32_t activeCycle{};
    int32_t secondCycle{};
};
