#pragma once
// A door symbol of the A330 WHEEL page: a right-angled triangle with vertical stripes hanging from
// its top edge, mirrored by the side (0 or 1). States: 0 green, 1 and 3 red, any other not drawn.
// The alternate shape is read at placement only: set after placement it waits for the next one.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class UDoor : public BaseDisplayItem {
public:
    static constexpr int32_t kStripes = 4;

    UDoor();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Clamped to 0..1.
    void SetSide(int32_t side);
    void SetAlternateShape() { Alternate = true; }
    void Draw(int32_t state);
    void DrawFrameSide0(plat::Colour colour);
    void DrawFrameSide1(plat::Colour colour);

    int32_t GetSide() const { return Side; }
    // Stripe end n (0..3) of a side; (0, 0) outside.
    plat::Point GetStripeEnd(int32_t side, int32_t n) const;
    plat::Point GetSparePoint() const { return StripeEnds[2 * kStripes]; }

private:
    void SetUpNormal();
    void SetUpAlternate();
    void SetUpStripes(const double (&f0)[kStripes], const double (&g0)[kStripes], const double (&g1)[kStripes],
                      int32_t side1Shift);
    void DrawStripes(int32_t side, plat::Colour colour);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);

    bool Alternate = false;
    plat::Point StripeEnds[2 * kStripes + 1];
    plat::Rect ItemRect;
    int32_t Side = 0;
};
