#pragma once
// The transfer valve between an outer and an inner tank of the A320 FUEL page: a circle with a
// stub line, open (across towards the inner tank) or closed (down through the wing).
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class A320FuelXfr : public BaseDisplayItem {
public:
    A320FuelXfr();

    using BaseDisplayItem::Draw;
    void RegisterRevision() override;
    // The stub length in item widths; before placement.
    void SetLengthFactor(int32_t factor) { LengthFactor = factor; }
    // 0 the left valve (open stub to the right), 1 the right one; stored clamped to 0..1.
    void SetSide(int32_t side) { Side = side < 0 ? 0 : (side > 1 ? 1 : side); }
    void SetUpPositions() override;
    void DrawOpen(plat::Colour colour);
    void DrawClosed(plat::Colour colour);
    void DrawOpenAmber();
    void DrawClosedAmber();

    int32_t GetLengthFactor() const { return LengthFactor; }
    int32_t GetSide() const { return Side; }
    const plat::Rect& GetCircle() const { return Circle; }
    const LineRecord& GetOpenStub(int32_t side) const { return Across[side == 0 ? 0 : 1]; }
    const LineRecord& GetClosedStub(int32_t side) const { return Down[side == 0 ? 0 : 1]; }

private:
    void DrawWithStub(const LineRecord& stub, plat::Colour colour);

    int32_t LengthFactor = 4;
    int32_t Side = 0;
    plat::Rect Circle;
    LineRecord Across[2];
    LineRecord Down[2];
};
