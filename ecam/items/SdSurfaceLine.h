#pragma once
// The vertical position scale of one flight-control surface on the F/CTL page: a line with end
// marks and a green triangular index at the surface position (+1.0 the top end, -1.0 the bottom,
// not clamped). The status form shows the scale white or amber with side marks, a centre tick and
// an optional neutral tick, and an amber "XX" in place of the index for state 1. The marks side
// mirrors the layout so the scales of left and right surfaces face each other.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "ecam/items/SdSurfaceRecord.h"

#include <cstdint>

class SdSurfaceLine : public BaseDisplayItem {
public:
    SdSurfaceLine();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void SetMarksLeft() { MarksLeft = true; }
    void SetMarksRight() { MarksLeft = false; }
    // The F/CTL page's names for the two mark sides: marks shown is marks left, the default.
    void ShowScaleMarks() { SetMarksLeft(); }
    void HideScaleMarks() { SetMarksRight(); }
    void SetNeutralPosition(double position);

    void Draw(float position, int32_t unused);
    void DrawTwoIndexes(float leftPosition, float rightPosition, int32_t unused);
    void DrawWithStatus(float position, int32_t unused1, int32_t unused2, int32_t state, bool ok);
    // The page's form: position and state from its surface record.
    void DrawWithStatus(SdSurfaceRecord surface, bool ok);
    void DrawWithStatusPlainScale(float position, int32_t unused1, int32_t unused2, int32_t state, bool ok);

    void DrawScale(plat::Colour colour);
    void DrawStatusScale(plat::Colour colour);
    void DrawLeftIndex(float position);
    void DrawRightIndex(float position);
    int32_t PositionToOffset(float position) const;
    void DrawNotAvailable(int32_t x);
    void DrawTriangleRight(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);
    void DrawTriangleLeft(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);

    bool GetMarksLeft() const { return MarksLeft; }
    int32_t GetCentreY() const { return CentreYPixels; }
    int32_t GetHalfHeight() const { return HalfHeight; }
    int32_t GetLineX() const { return ScaleLine.X1; }

private:
    // The status picture with either scale.
    void DrawStatusForm(float position, int32_t state, bool ok, bool statusScale);
    int32_t YOf(float position) const;

    LineRecord ScaleLine;
    LineRecord CentreTick;
    LineRecord NeutralTick;
    int32_t TickEndX = 0;
    plat::Rect TopEndMark;
    plat::Rect BottomEndMark;
    LineRecord LeftIndex;
    LineRecord RightIndex;
    int32_t IndexHalfHeight = 0;
    int32_t HalfHeight = 0;
    plat::Rect ItemRect;
    int32_t CentreYPixels = 0;
    bool MarksLeft = true;
    plat::Rect LeftTopMark;
    plat::Rect LeftBottomMark;
    plat::Rect RightTopMark;
    plat::Rect RightBottomMark;
    bool NeutralSet = false;
    float NeutralPosition = 0.0f;
};
