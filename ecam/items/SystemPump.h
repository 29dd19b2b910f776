#pragma once
// The pump symbol of the FUEL pages: a square box with a flow bar, or the amber "LO" legend.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class SystemPump : public BaseDisplayItem {
public:
    // The state that shows "LO" instead of a bar.
    static constexpr int32_t kLowState = 11;

    SystemPump();
    using BaseDisplayItem::Draw;

    // The bars; frames thin for "LO", thick otherwise.
    void SetUpPositions() override;
    // Both frames thin until the next placement.
    void UseThinFrame();
    // States: 1 long vertical, 2 short vertical, 3 long horizontal, 4 short horizontal, 6 to 10
    // diagonal, all green; 11 "LO"; 5 and any other amber short horizontal. The box is cleared
    // first.
    void Draw(int32_t state);
    void DrawLo();

    int32_t GetLowFrameWidth() const { return LowFrameWidth; }
    int32_t GetFrameWidth() const { return FrameWidth; }

private:
    LineRecord LongVertical;
    LineRecord LongHorizontal;
    LineRecord ShortVertical;
    LineRecord ShortHorizontal;
    LineRecord DiagonalBar;
    int32_t LowFrameWidth = 0;
    int32_t FrameWidth = 0;
};
