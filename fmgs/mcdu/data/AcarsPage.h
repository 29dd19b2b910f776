#pragma once
// ACARS FUNCTION (page 72): two fixed sub-pages of datalink requests and reports, whose prompts
// have no action behind them; 6L leads back to DATA INDEX, 6R on to PRINT FUNCTION, the arrows
// switch between the sub-pages.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class AcarsPage : public CMcduBasePage {
public:
    AcarsPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void ShowSubPage();

    uint8_t firstSubPage{1};  // 1 while 1/2 is shown, 0 for 2/2
    uint8_t keyReleased{1};
};
