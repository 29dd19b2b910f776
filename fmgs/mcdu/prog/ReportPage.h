#pragma once
// REPORT (page 47, from PROG's "<REPORT"): a position report. The last waypoint overflown with its
// time, altitude, outside temperature, wind and fuel on board; the TO and NEXT waypoints with their
// predicted times; the top of descent in cruise; the destination line. No entries, no keys.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class ReportPage : public CMcduBasePage {
public:
    ReportPage();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void ShowOverhead();
    void ShowWaypoint(int32_t slot, int32_t row);
    void ShowTopOfDescent();
    // The formatted value cut to width characters, green and large.
    void SendCut(int32_t row, int32_t column, int32_t width, const char* format, double value);

    uint8_t keyReleased{1};
};
