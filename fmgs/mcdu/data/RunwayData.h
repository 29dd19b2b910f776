#pragma once
// Stored RUNWAY (page 39): an airport ident and runway typed on 1L (LFPG27R) shows the runway's ILS
// ident, threshold position, length in feet and course from the runway database.
#include "fmgs/mcdu/data/StoredDataPage.h"

#include <cstdint>

class RunwayData : public StoredDataPage {
public:
    RunwayData();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void LookUp() override;
};
