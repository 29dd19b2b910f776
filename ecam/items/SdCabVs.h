#pragma once
// The cabin vertical speed dial: -2000 ft/min at the bottom, 0 at the left, +2000 at the top, the
// value in ft/min. The CRUISE page hides the "V/S" and "FT/MN" labels.
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"

#include <cstdint>

class SdCabVs : public BaseDisplayItem {
public:
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;

    SdCabVs();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void HideLabels() { LabelsHidden = true; }
    // Status 4 turns arc, needle and value amber; 6 hides the value.
    void Draw(float metresPerSecond, int32_t status);

    const DisplayDial& GetDial() const { return Gauge; }
    const DisplaySdValue& GetValue() const { return Value; }
    const SdText& GetSpareText() const { return Spare; }

private:
    DisplayDial Gauge;
    DisplaySdValue Value;
    SdText LowerTwo;
    SdText UpperTwo;
    SdText Title;
    SdText Units;
    SdText Spare; // built, never placed or drawn
    bool LabelsHidden = false;
};
