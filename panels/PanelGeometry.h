#pragma once
// Rectangles and points of the cockpit picture in pixels (x to the right, y down).
#include "platform/Dc.h"
#include "platform/Saturate.h"

#include <cstdint>

using PanelRect = plat::Rect;
using PanelPoint = plat::Point;

// Sum and difference of pixel co-ordinates, held at the ends of the int32 range instead of
// overflowing.
inline int32_t ClampToPixel(int64_t value) { return plat::SaturateToInt32(value); }
inline int32_t AddPixels(int32_t a, int32_t b) { return plat::SaturatingAdd(a, b); }
inline int32_t SubtractPixels(int32_t a, int32_t b) { return plat::SaturatingSubtract(a, b); }

inline PanelRect OffsetRect(const PanelRect& box, int32_t dx, int32_t dy)
{
    return {AddPixels(box.left, dx), AddPixels(box.top, dy), AddPixels(box.right, dx), AddPixels(box.bottom, dy)};
}

// Left < x < right and top < y < bottom: a point on an edge is outside.
inline bool IsStrictlyInside(const PanelRect& box, int32_t x, int32_t y)
{
    return box.left < x && x < box.right && box.top < y && y < box.bottom;
}

// Left <= x <= right and top <= y <= bottom: a point on an edge is inside.
inline bool IsInsideOrOnEdge(const PanelRect& box, int32_t x, int32_t y)
{
    return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}
