#pragma once
// A small bent arrow of the system pages: a shaft from the middle of the left edge to the centre,
// then a stroke to the top-right (up) or bottom-right (down) corner with an open head.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class UpDnArrow : public BaseDisplayItem {
public:
    UpDnArrow();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(bool up, plat::Colour colour);

    const LineRecord& GetShaft() const { return Shaft; }
    const LineRecord& GetStroke(bool up) const { return up ? UpStroke : DownStroke; }

private:
    LineRecord Shaft;
    LineRecord UpStroke;
    LineRecord DownStroke;
    LineRecord UpBarbs[2];
    LineRecord DownBarbs[2];
};
