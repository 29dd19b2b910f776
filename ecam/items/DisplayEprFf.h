#pragma once
// The labelled fuel-flow readout of one engine in the EPR layout: "FF", "KG/H" and the whole value.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayEprFf : public BaseDisplayItem {
public:
    DisplayEprFf();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // The label and units whatever the status; "XX" for status 1; the value only above 1.0.
    void Draw(float value, int32_t status);

    plat::Point GetValuePoint() const { return Value; }
    plat::Point GetLabelPoint() const { return Label; }
    plat::Point GetUnitsPoint() const { return Units; }

private:
    plat::Point Value;
    plat::Point Label;
    plat::Point Units;
};
