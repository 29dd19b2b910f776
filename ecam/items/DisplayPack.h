#pragma once
// One air-conditioning pack of the BLEED pages: the pack outline with its pointed roof, the flow
// gauge (0.3 to 1.0) and the bypass gauge (70 to 250) as half circles, the end legends "LO", "HI",
// "C" and "H", and the two temperatures in degrees Celsius. The A320 form draws the outline grey
// and colours the bypass needle and the temperatures by their limits.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SemiCircle.h"

#include <cstdint>

// The pack's words in the SD page data.
struct PackRecord {
    float FirstGauge;
    float SecondGauge;
    float LowerValue; // degrees Celsius
    float UpperValue;
};
static_assert(sizeof(PackRecord) == 16);

class DisplayPack : public BaseDisplayItem {
public:
    static constexpr int kSmallRects = 9;
    static constexpr int kLines = 8;

    DisplayPack();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(const PackRecord& record);
    void DrawA320(const PackRecord& record);

    const SemiCircle& GetFirstGauge() const { return First; }
    const SemiCircle& GetSecondGauge() const { return Second; }
    // R1 to R9; R1 for any other number.
    const plat::Rect& GetSmallRect(int number) const
    {
        return number >= 1 && number <= kSmallRects ? Small[number - 1] : Small[0];
    }

private:
    enum Legend { Cold, Low, Hot, High };

    void DrawLegends();

    SemiCircle First;
    SemiCircle Second;
    DisplaySdValue Upper;
    DisplaySdValue Lower;
    plat::Rect Pack;
    plat::Rect Small[kSmallRects];
    LineRecord WhiteLines[kLines];
    plat::Point Legends[4];
    LineRecord GreyLines[kLines];
};
