#pragma once
// DATA INDEX 1/2 (page 14): the road to the monitor pages, the closest airports, the equal-time
// point, the print function and, by the right arrow, DATA INDEX 2/2. The A/C STATUS prompt and the
// left arrow lead nowhere.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class DataPage : public CMcduBasePage {
public:
    DataPage();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
