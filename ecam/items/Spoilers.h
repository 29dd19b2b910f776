#pragma once
// The spoiler row of the F/CTL and WHEEL pages as a display item: count and numbering are set
// before placement, which lays the row out in the item rectangle.
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplaySpoilers.h"

#include <cstdint>

class Spoilers : public BaseDisplayItem {
public:
    Spoilers();
    using BaseDisplayItem::Draw;

    void SetNumberOfSpoilers(int32_t n) { Row.SetCount(n); }
    void ShowNumbers() { Row.ShowNumbers(); }
    void SetUpPositions() override;
    // One state per spoiler of the row (GetRow().GetCount() of them).
    void Draw(const uint32_t* states);
    int32_t DrawSpoilers(const uint32_t* states);

    const DisplaySpoilers& GetRow() const { return Row; }

private:
    DisplaySpoilers Row;
};
