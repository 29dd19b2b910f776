#pragma once
// A part of the ellipse inscribed in the item rectangle, for the rounded ends of the DOORS pages'
// fuselage. The parts split where the rectangle's diagonals meet the ellipse.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayPartElipse : public BaseDisplayItem {
public:
    DisplayPartElipse();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Thick pen: 0 the upper-left half, 1 the upper-right half, 2 all but the top quarter, 3 the
    // bottom quarter, any other part the left quarter.
    void DrawQuarter(int32_t part, plat::Colour colour);

private:
    plat::Rect Box;
    plat::Point TopLeft;
    plat::Point TopRight;
    plat::Point BottomLeft;
    plat::Point BottomRight;
};
