#pragma once
// The white outline of the fin and rudder area of the A330 F/CTL page, with the legend "RUD".
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "app/TextRecord.h"

#include <cstdint>

class SdOutLine : public BaseDisplayItem {
public:
    static constexpr int kLineCount = 6;

    SdOutLine();

    void SetUpPositions() override;
    // Lines 1, 2, 4, 3, 5, 6 white with the 1-pixel pen, then the legend.
    void Draw() override;
    // Lines 1 to 4 in the colour with the thin width, 5 and 6 with the 1-pixel pen; the legend
    // white.
    void DrawInColour(plat::Colour colour);

    // Lines 1 to 6 (1 to 4 the sides, 5 and 6 the foot); line 1 for any other number.
    const LineRecord& GetLine(int number) const
    {
        return number >= 1 && number <= kLineCount ? Lines[number - 1] : Lines[0];
    }
    const TextRecord& GetLegend() const { return Legend; }

private:
    plat::Rect Box;
    LineRecord Lines[kLineCount];
    TextRecord Legend;
    char LegendText[4] = "RUD";
};
