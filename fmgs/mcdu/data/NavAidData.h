#pragma once
// Stored NAVAID (page 38): a station ident typed on 1L shows the class, position, frequency,
// elevation and range of up to four namesakes, one at a time; the arrows step through them.
#include "fmgs/mcdu/data/StoredDataPage.h"

#include <cstdint>

class NavAidData : public StoredDataPage {
public:
    NavAidData();

    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

private:
    void LookUp() override;
    void StepShown(int32_t key);

    int32_t foundIds[kMaxResults]{-1, -1, -1, -1};
    int32_t foundCount{};
    int32_t shownIndex{};
};
