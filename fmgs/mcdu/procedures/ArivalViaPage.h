#pragma once
// The APPROACH VIAS page of the arrival (page id 56; 85 on the secondary plan). The data record's
// via list is emptied whenever a STAR is chosen and nothing fills it, so the page marks the via
// "NONE" and hands on to the transition page at once; with vias it would list them.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include <cstdint>

class ArivalViaPage : public ArrivalTopPage {
public:
    ArivalViaPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

private:
    int32_t ViaCount() const;
    void ShowVias();
    void SelectVia(int32_t n);
};
