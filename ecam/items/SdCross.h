#pragma once
// A red cross over the item rectangle, with its outline: marks a placement on the A320 CRUISE
// and WHEEL pages.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

class SdCross : public BaseDisplayItem {
public:
    // The base's default identification ("--", item id -1).
    SdCross() = default;

    void SetUpPositions() override;
    void Draw() override;

    const LineRecord& GetVerticalLine() const { return Vertical; }
    const LineRecord& GetHorizontalLine() const { return Horizontal; }

private:
    LineRecord Vertical;
    LineRecord Horizontal;
};
