#pragma once
// The crew oxygen pressure of the DOOR/OXY pages: the value in PSI under "CKPT OXY", with the
// "REGUL LO PR" warning. Status codes: 0, 4, 5 and 6 show the value in the large font; 3 shows it
// in the font the small-font flag picks; 1, 2 and any other code hide it. 5 adds the warning, 6
// turns the legend amber.
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"

#include <cstdint>

struct OxygenRecord {
    float Pressure; // Pa
    uint32_t Status;
};
static_assert(sizeof(OxygenRecord) == 8);

class DisplayOxygen : public BaseDisplayItem {
public:
    static constexpr double kPsiPerPascal = 0.0001450399562340815;

    DisplayOxygen();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // The corner mark is on or off for this frame and the later ones.
    void Draw(const OxygenRecord& record, uint8_t smallFont, uint8_t cornerMark);

private:
    SdText Title;
    DisplaySdValue Pressure;
    SdText Units;
    SdText Warning;
};
