#pragma once
// The ILS course symbol of the heading tape: a magenta upright with a crossbar at 30 % of the
// item's height above its bottom.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class PfdCrs : public BaseDisplayItem {
public:
    PfdCrs();
    ~PfdCrs() override;

    void SetUpPositions() override;
    // The symbol with its upright at x (surface pixels).
    void Draw(int32_t x);

    int32_t GetCrossbarY() const { return CrossbarY; }
    int32_t GetHalfWidth() const { return HalfWidth; }

private:
    int32_t CrossbarY = 0;
    int32_t HalfWidth = 0;
};
