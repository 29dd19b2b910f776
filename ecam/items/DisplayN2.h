#pragma once
// The N2 readout of one engine: the value with its tenths digit, on a dark grey field while the
// rotor turns slowly.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayN2 : public BaseDisplayItem {
public:
    DisplayN2();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Engine-block form: nothing below 2.0 % or for status 1; grey up to 36.0 % inclusive.
    void Draw(float value, int32_t status);
    // A320 form: "XX" for status 1, nothing for status 6, grey up to 56.0 %, no lower limit.
    void DrawA320(float value, int32_t status);

    plat::Point GetValuePoint() const { return Value; }
    const plat::Rect& GetBackground() const { return Background; }

private:
    void DrawOnField(float value, int32_t status, double greyLimit);

    plat::Point Value;
    plat::Rect Background;
};
