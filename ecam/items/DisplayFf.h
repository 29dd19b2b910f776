#pragma once
// The fuel-flow readout of one engine in the N1 layout: the whole value, centred.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayFf : public BaseDisplayItem {
public:
    DisplayFf();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Coloured by the status rule: nothing for status 1.
    void Draw(float value, int32_t status);

    plat::Point GetValuePoint() const { return Value; }

private:
    plat::Point Value;
};
