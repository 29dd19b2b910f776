#pragma once
// The fuel-used readout of the ENGINE and CRUISE pages, centred on the item's top centre: as a
// value record, or (A320 family) as a plain whole number.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayFuelUsed : public BaseDisplayItem {
public:
    static constexpr int32_t kTextSize = 20;

    DisplayFuelUsed();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Font 213, centred; colours and the not-drawable rule of the value record.
    void Draw(float value, int32_t status);
    // The value truncated: status 0 green, 3 green (font 160 lowered to the large digits' baseline
    // when small), 4 amber, 5 red; any other nothing.
    void DrawA320(float value, int32_t status, bool small);

    plat::Point GetAnchor() const { return Anchor; }

private:
    plat::Point Anchor;
    char Text[kTextSize] = {};
};
