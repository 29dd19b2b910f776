#pragma once
// The LAT REV page at the destination (page id 36; 96 on the secondary plan): the end waypoint's
// ident and position, ALTERNATE, ARRIVAL, ENABLE ALTN and the return to the F-PLN page.
#include "fmgs/mcdu/fplan/CLatRevPageBase.h"

#include <cstdint>

class DestinationLatRevPage : public CLatRevPageBase {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 7, 0, 0, 0, 0, 0, 0, 7, 0, 8, 0};
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "", "                ARRIVAL>", "", "", "               NEXT WPT ", "", "", "", "", "<ALT", "", "<RETURN",
    };
    // ENABLE ALTN of this page diverts from slot 2.
    static constexpr int32_t kAlternateSlot = 2;

    DestinationLatRevPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

private:
    void RefreshTargets();

    waypoint endWayPoint{};
    int32_t alternateTarget{};
    int32_t flightPlanTarget{};
    int32_t arrivalTarget{};
    uint8_t keyReleased{1};
};
