#pragma once
// The white aircraft outline of the A330 FUEL page: fourteen straight lines at fixed percentages
// of the item, so the outline scales with it.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class FuelOutline : public BaseDisplayItem {
public:
    static constexpr int kLines = 14;

    FuelOutline();

    void SetUpPositions() override;
    void Draw() override;

    const LineRecord& GetLine(int index) const { return Lines[index]; }

private:
    LineRecord Lines[kLines];
};
