#pragma once
// The labelled rotor-speed readout of one engine: a label ("N3", or "N2" in the EPR layout of
// engines without N3), "%" and the value with its tenths digit, on dark grey while the rotor turns
// slowly.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayN3 : public BaseDisplayItem {
public:
    DisplayN3();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(float value, int32_t status);
    // The label and "%" whatever the status; "XX" for status 1; nothing below 2.0 %; grey up to
    // 36.0 % inclusive.
    void DrawWithLabel(float value, int32_t status, const char* label);

    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetLabelPoint() const { return Label; }
    plat::Point GetUnitsPoint() const { return Units; }
    const plat::Rect& GetGreyBox() const { return GreyBox; }

private:
    plat::Point Value;
    plat::Point Label;
    plat::Point Units;
    plat::Rect GreyBox;
};
