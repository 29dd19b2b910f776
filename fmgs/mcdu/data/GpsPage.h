#pragma once
// GPS MONITOR (page id 65): a display-only page showing, for GPS1 and GPS2 alike, the aircraft
// position, true track, UTC, ground speed, altitude and the fixed figure of merit and mode. No
// line-select key leads anywhere; the page keys leave it.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class GpsPage : public CMcduBasePage {
public:
    GpsPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void InitLsk() override;
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();

private:
    // One receiver's three data lines from the row.
    void ShowReceiver(int32_t firstRow);

    uint8_t pressLatch{1};
};
