#pragma once
// The LAT REV page at the origin (page id 27; 81 on the secondary plan). It revises the waypoint on
// the F-PLN page's first line, whichever line opened it: DEPARTURES and FIX INFO, ENABLE ALTN and
// NEW DEST; the NEXT WPT and LL XING fields are shown but take no entry here.
#include "fmgs/mcdu/fplan/CLatRevPageBase.h"

#include <cstdint>

class LatRevPage : public CLatRevPageBase {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0};
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "", "<DEPARTURE", "         LL XING/INCR/NO", "         [     ] /[]/[] ", "               NEXT WPT ", "",
        "               NEW DEST ", "", "", "", "", "<RETURN",
    };

    LatRevPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    // The key tables and targets of the page's plan.
    void InitLsk() override;
    // The origin airport's position while a city pair is entered.
    void ShowData() override;

private:
    waypoint revised{};
    uint8_t keyReleased{1};
};
