#pragma once
// The stepped arrow the map draws at the flight-management intercept point.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class InterceptSymbol : public BaseDisplayItem {
public:
    static constexpr int kLines = 7;

    InterceptSymbol();
    ~InterceptSymbol() override;

    void SetUpPositions() override;
    // Moves the item so its top-left corner is at (x - w, y + h / 2), then draws the figure.
    void Draw(int32_t x, int32_t y, plat::Colour colour);

private:
    int32_t W = 0;
    int32_t H = 0;
    int32_t W3 = 0;
    int32_t W9 = 0;
    int32_t H4 = 0;
    LineRecord Lines[kLines];
};
