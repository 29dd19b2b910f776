#pragma once
// The cabin altitude dial of the CAB PRESS pages: 0 to 10000 ft from the lower left over the left
// to the top, the red limit at the top end, the value in feet under "CAB ALT".
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"

#include <cstdint>

class SdCAbAlt : public BaseDisplayItem {
public:
    static constexpr float kFeetPerMetre = 3.28084f;

    SdCAbAlt();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Colours: 0 and 6 white arc, green needle; 5 red; every other status amber. Status 6 hides
    // the value; the needle stops at 0 and 10000 ft, the value does not.
    void Draw(float metres, uint32_t status);

    const DisplayDial& GetDial() const { return Gauge; }
    const DisplaySdValue& GetValue() const { return Value; }

private:
    DisplayDial Gauge;
    DisplaySdValue Value;
    SdText Zero;
    SdText Ten;
    SdText Title;
    SdText Units;
};
