#include "ecam/items/SdSurfaceLine.h"

#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdSurfaceLine QX-P-0001-03-1155 SdSurfaceLine.cpp $Revision: 1.1 $",
    "%Z% SdSurfaceLine QX-P-0001-03-1155 SdSurfaceLine.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdSurfaceLine", kRevisions);

constexpr int32_t kNotAvailableState = 1;
} // namespace

SdSurfaceLine::SdSurfaceLine() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdSurfaceLine::SetUpPositions()
{
    CalculateRectangle(ItemRect);
    plat::Point top;
    GetTopCentre(top);
    const int32_t cx = top.x;
    const int32_t t = ItemRect.top;
    const int32_t b = ItemRect.bottom;
    ScaleLine = LineRecord{cx, t, cx, b};
    const int32_t h = b - t;
    HalfHeight = h / 2;
    CentreYPixels = t + HalfHeight;
    TopEndMark = plat::Rect{cx - ScaleValue(3), t, cx + ScaleValue(3), t + (h * 5) / 100};
    BottomEndMark = plat::Rect{cx - ScaleValue(3), b - (h * 5) / 100, cx + ScaleValue(3), b};
    LeftIndex = LineRecord{cx - ScaleValue(20), 0, cx, 0};
    RightIndex = LineRecord{cx, 0, cx + ScaleValue(20), 0};
    IndexHalfHeight = ScaleValue(8);
    LeftTopMark = plat::Rect{cx - ScaleValue(6), t - ScaleValue(12), cx, t + ScaleValue(4)};
    LeftBottomMark = plat::Rect{cx - ScaleValue(6), b, cx, b + ScaleValue(8)};
    RightTopMark = plat::Rect{cx + ScaleValue(6), t - ScaleValue(12), cx, t + ScaleValue(4)};
    RightBottomMark = plat::Rect{cx + ScaleValue(6), b, cx, b + ScaleValue(8)};
}

void SdSurfaceLine::SetNeutralPosition(double position)
{
    NeutralPosition = static_cast<float>(position);
    NeutralSet = true;
}

int32_t SdSurfaceLine::PositionToOffset(float position) const
{
    // The product in double: in float the neutral -0.08 of a half height of 50 would give -4.
    return plat::SaturateToInt(static_cast<double>(HalfHeight) * static_cast<double>(position));
}

int32_t SdSurfaceLine::YOf(float position) const
{
    return plat::SaturatingSubtract(CentreYPixels, PositionToOffset(position));
}

void SdSurfaceLine::DrawScale(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawLine(&ScaleLine, ThinLineWidth, colour);
    Surface->DrawRectangle(&TopEndMark, 1, EcamWhite);
    Surface->DrawRectangle(&BottomEndMark, 1, EcamWhite);
}

void SdSurfaceLine::DrawStatusScale(plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    const int32_t cx = ScaleLine.X1;
    TickEndX = MarksLeft ? cx - ScaleValue(6) : cx + ScaleValue(6);
    CentreTick = LineRecord{cx, CentreYPixels, TickEndX, CentreYPixels};
    const int32_t neutralY = YOf(NeutralPosition);
    NeutralTick = LineRecord{cx, neutralY, TickEndX, neutralY};
    Surface->DrawLine(&ScaleLine, ThinLineWidth, colour);
    Surface->DrawRectangle(MarksLeft ? &LeftTopMark : &RightTopMark, ThinLineWidth, EcamWhite);
    Surface->DrawRectangle(MarksLeft ? &LeftBottomMark : &RightBottomMark, ThinLineWidth, EcamWhite);
    Surface->DrawLine(&CentreTick, ThinLineWidth, colour);
    if (NeutralSet) {
        Surface->DrawLine(&NeutralTick, ThinLineWidth, colour);
    }
}

void SdSurfaceLine::DrawTriangleRight(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    // Base at x1, apex at (x2, y2).
    const LineRecord base{x1, plat::SaturatingSubtract(y1, IndexHalfHeight), x1,
                          plat::SaturatingAdd(y1, IndexHalfHeight)};
    const LineRecord upper{base.X1, base.Y1, x2, y2};
    const LineRecord lower{base.X2, base.Y2, x2, y2};
    for (const LineRecord* line : {&base, &upper, &lower}) {
        Surface->DrawLine(line, ThinLineWidth, colour);
    }
}

void SdSurfaceLine::DrawTriangleLeft(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    // Apex at (x1, y1), base at x2.
    const LineRecord base{x2, plat::SaturatingSubtract(y2, IndexHalfHeight), x2,
                          plat::SaturatingAdd(y2, IndexHalfHeight)};
    const LineRecord upper{base.X1, base.Y1, x1, y1};
    const LineRecord lower{base.X2, base.Y2, x1, y1};
    for (const LineRecord* line : {&base, &upper, &lower}) {
        Surface->DrawLine(line, ThinLineWidth, colour);
    }
}

// A position that is no number or beyond any readout has no index.
void SdSurfaceLine::DrawLeftIndex(float position)
{
    if (Surface == nullptr || !HostValue::IsShowable(position)) {
        return;
    }
    const int32_t y = YOf(position);
    LeftIndex.Y1 = y;
    LeftIndex.Y2 = y;
    DrawTriangleRight(LeftIndex.X1, y, LeftIndex.X2, y, EcamGreen);
}

void SdSurfaceLine::DrawRightIndex(float position)
{
    if (Surface == nullptr || !HostValue::IsShowable(position)) {
        return;
    }
    const int32_t y = YOf(position);
    RightIndex.Y1 = y;
    RightIndex.Y2 = y;
    DrawTriangleLeft(RightIndex.X1, y, RightIndex.X2, y, EcamGreen);
}

void SdSurfaceLine::DrawNotAvailable(int32_t x)
{
    if (Surface == nullptr) {
        return;
    }
    const TextRecord text{x, CentreYPixels, "XX", EcamBlack, EcamAmber, TextFont160, EcamWhite};
    Surface->DrawTextRecord(&text);
}

void SdSurfaceLine::Draw(float position, int32_t)
{
    DrawScale(EcamWhite);
    if (MarksLeft) {
        DrawLeftIndex(position);
    } else {
        DrawRightIndex(position);
    }
}

void SdSurfaceLine::DrawTwoIndexes(float leftPosition, float rightPosition, int32_t)
{
    DrawScale(EcamWhite);
    DrawLeftIndex(leftPosition);
    DrawRightIndex(rightPosition);
}

void SdSurfaceLine::DrawStatusForm(float position, int32_t state, bool ok, bool statusScale)
{
    const plat::Colour colour = ok ? EcamWhite : EcamAmber;
    if (statusScale) {
        DrawStatusScale(colour);
    } else {
        DrawScale(colour);
    }
    const int32_t cx = ScaleLine.X1;
    // A position that is no number or beyond any readout is not available, as its state 1 says.
    if (!HostValue::IsShowable(position)) {
        state = kNotAvailableState;
    }
    if (MarksLeft) {
        if (state == kNotAvailableState) {
            DrawNotAvailable(cx + ScaleValue(10));
        } else {
            DrawRightIndex(position);
        }
    } else if (state == kNotAvailableState) {
        DrawNotAvailable(cx + ScaleValue(20) - ScaleValue(50));
    } else {
        DrawLeftIndex(position);
    }
}

void SdSurfaceLine::DrawWithStatus(float position, int32_t, int32_t, int32_t state, bool ok)
{
    DrawStatusForm(position, state, ok, true);
}

void SdSurfaceLine::DrawWithStatus(SdSurfaceRecord surface, bool ok)
{
    DrawStatusForm(surface.Position, surface.State, ok, true);
}

void SdSurfaceLine::DrawWithStatusPlainScale(float position, int32_t, int32_t, int32_t state, bool ok)
{
    DrawStatusForm(position, state, ok, false);
}
