#pragma once
// The closest airports (page 16): the four airports nearest the aircraft with their bearing,
// distance and the arrival time at the present ground speed, from the page's own airport lookup.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class NearestAirportPage : public CMcduBasePage {
public:
    static constexpr int32_t kShown = 4;

    NearestAirportPage();

    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    uint8_t keyReleased{1};
};
