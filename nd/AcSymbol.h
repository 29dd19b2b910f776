#pragma once
// The yellow aircraft symbol of the PLAN page, drawn at the projected present position and turned
// to the heading: fuselage, wings and tail plane in the square-capped wide pen.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class AcSymbol : public BaseDisplayItem {
public:
    AcSymbol();
    ~AcSymbol() override;

    void SetUpPositions() override;
    // Heading in degrees, clockwise from straight up.
    void Draw(int32_t x, int32_t y, double heading);

    int32_t GetUnit() const { return Unit; }

private:
    // The wide line between the points at r along a and at r along b.
    void Line(int32_t x, int32_t y, int32_t r1, double a1, int32_t r2, double a2);

    int32_t Unit = 0;
    int32_t HalfUnit = 0;
    int32_t QuarterUnit = 0;
};
