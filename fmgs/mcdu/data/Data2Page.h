#pragma once
// DATA INDEX 2/2 (page 29): the prompts to the stored WAYPOINT, NAVAID, RUNWAY and ROUTE pages; the
// right-hand prompts lead to NO FUNCTION and the left arrow back to DATA INDEX 1/2.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class Data2Page : public CMcduBasePage {
public:
    Data2Page();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
