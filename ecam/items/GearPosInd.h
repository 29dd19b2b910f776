#pragma once
// The landing-gear position symbol of the A320-family WHEEL page: a triangle pointing down, green
// or red by the position state or absent, optionally hatched with vertical lines; an amber "XX"
// with the top edge and two short marks when the position is not valid. States: 0 green, 1 and 3
// red, any other not drawn.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class GearPosInd : public BaseDisplayItem {
public:
    static constexpr int32_t kHatchLines = 6;

    GearPosInd();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(int32_t state, bool valid);
    // A drawn state first blanks the inside, then adds the hatch.
    void DrawHatched(int32_t state, bool valid);

    const LineRecord& GetCentreHatch() const { return CentreHatch; }
    // The hatch line of the index; the first for one outside 0..5.
    const LineRecord& GetHatch(int32_t index) const { return Hatch[index >= 0 && index < kHatchLines ? index : 0]; }

private:
    // Whether the outline was drawn (valid and a drawn state); the "XX" form when not valid.
    bool DrawOutline(int32_t state, bool valid);

    LineRecord CentreHatch;
    LineRecord Hatch[kHatchLines];
    LineRecord TopEdge;
    LineRecord LeftSide;
    LineRecord RightSide;
    plat::Rect ItemRect;
    plat::Point InvalidPoint;
    LineRecord LeftMark;
    LineRecord RightMark;
};
