#pragma once
// The cabin differential pressure dial: 0 to 10 PSI, the amber limit from 9 to 10, the value in
// PSI with one decimal under the title "P" after a white triangle (the delta).
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

class SdDeltaP : public BaseDisplayItem {
public:
    static constexpr float kPsiPerPascal = 0.00014503996f;

    SdDeltaP();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Status 4 turns arc and needle amber; 6 hides the value.
    void Draw(float pascals, int32_t status);

    const DisplayDial& GetDial() const { return Gauge; }
    const DisplaySdValue& GetValue() const { return Value; }

private:
    DisplayDial Gauge;
    DisplaySdValue Value;
    SdText Zero;
    SdText Ten;
    SdText Title;
    SdText Units;
    SystemTriangle Delta;
};
