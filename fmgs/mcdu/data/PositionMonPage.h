#pragma once
// POSITION MONITOR (page 32): the flight-management position beside the mean of the usable IRS
// positions and each IRS's distance from it. 6L freezes and unfreezes the display; leaving the page
// and coming back always shows it live.
#include "fmgs/mcdu/data/IrsSnapshot.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class PositionMonPage : public CMcduBasePage {
public:
    PositionMonPage();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

    bool IsFrozen() const { return snapshot.Frozen != 0; }

private:
    void ShowTitle();
    void ShowMixIrs();
    void ShowIrsDistances();

    IrsSnapshot snapshot{};
    uint8_t keyReleased{1};
};
