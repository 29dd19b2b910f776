#pragma once
// IRS MONITOR (page 30): the list of the three IRSs; choosing one selects it (the data record's
// IrsSelected, shared by both sides) and opens the IRS page.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class IrsMonPage : public CMcduBasePage {
public:
    IrsMonPage();

    void InitLsk() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
