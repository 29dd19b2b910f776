#pragma once
// ATSU DATA LINK (page 9): leads to FLT PLAN SAVE and to COMM MENU.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class AtsuPage : public CMcduBasePage {
public:
    AtsuPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
