#pragma once
// The marker beacon legend of the PFD: "OM" in cyan for the outer marker, else "MM" in amber.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class Marker : public BaseDisplayItem {
public:
    Marker();
    ~Marker() override;

    void SetUpPositions() override;
    // Nothing when both flags are 0; the outer marker wins.
    void Draw(uint8_t outer, uint8_t middle);

    plat::Point GetTextPoint() const { return TextPoint; }

private:
    plat::Point TextPoint{};
};
