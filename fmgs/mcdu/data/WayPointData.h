#pragma once
// Stored WAYPOINT (page 15): a fix or station ident typed on 1L shows the positions of up to four
// namesakes from the waypoint database.
#include "fmgs/mcdu/data/StoredDataPage.h"

#include <cstdint>

class WayPointData : public StoredDataPage {
public:
    WayPointData();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void LookUp() override;

    int32_t foundIds[kMaxResults]{-1, -1, -1, -1};
    int32_t foundCount{};
};
