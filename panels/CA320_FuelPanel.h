#pragma once
// The A320 overhead fuel panel: eight latching lit buttons and two pictures that mask the parts of
// the panel the A321 does not have. The host's reset request puts the six pump buttons in.
#include "panels/CButtonRowPanel.h"
#include "panels/LightClass.h"

class CA320_FuelPanel : public CButtonRowPanel {
public:
    static constexpr int32_t kButtonCount = 8;
    static constexpr uint32_t kA321TypeCode = 11;

    CA320_FuelPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    // The masks, on for the A321, then the buttons.
    void Draw(plat::Dc* dc);
    // Buttons 0 to 5 in, 6 and 7 as they are.
    void ResetToDefault() override;

    const LightClass& GetMask(int32_t index) const { return masks[index]; }

private:
    CButtonClass row[kButtonCount];
    LightClass masks[2];
    const uint32_t* typeCode;
};
