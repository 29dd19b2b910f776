#include "shell/ViewScroll.h"

namespace view_scroll {

Direction DirectionFromKeys(bool up, bool down, bool left, bool right)
{
    Direction direction = kNone;
    if (up) {
        direction = kUp;
    }
    if (down) {
        direction = kDown;
    }
    if (left) {
        direction = kLeft;
    }
    if (right) {
        direction = kRight;
    }
    return direction;
}

int32_t PageRequestFromKeys(bool pageDown, bool pageUp, bool home)
{
    int32_t request = -1;
    if (pageDown) {
        request = 4;
    }
    if (pageUp) {
        request = 3;
    }
    if (home) {
        request = 2;
    }
    return request;
}

namespace {

int32_t RangeEnd(int32_t pictureSize, int32_t viewSize) { return viewSize < pictureSize ? pictureSize - viewSize : 0; }

} // namespace

int32_t ViewWidth(const Geometry& geometry)
{
    return geometry.windowWidth - 2 * geometry.frameBorderWidth - geometry.originX;
}

int32_t ViewHeight(const Geometry& geometry) { return geometry.windowHeight - geometry.originY; }

int32_t MaxScrollX(const Geometry& geometry) { return RangeEnd(geometry.pictureWidth, ViewWidth(geometry)); }

int32_t MaxScrollY(const Geometry& geometry) { return RangeEnd(geometry.pictureHeight, ViewHeight(geometry)); }

void Clamp(const Geometry& geometry, int32_t& scrollX, int32_t& scrollY)
{
    const int32_t maxY = MaxScrollY(geometry);
    if (scrollY < 0) {
        scrollY = 0;
    }
    if (scrollY > maxY) {
        scrollY = maxY;
    }
    const int32_t maxX = MaxScrollX(geometry);
    if (scrollX < 0) {
        scrollX = 0;
    }
    if (scrollX > maxX) {
        scrollX = maxX;
    }
}

bool Step(int32_t direction, int32_t& scrollX, int32_t& scrollY)
{
    switch (direction) {
    case kLeft: scrollX -= kKeyStep; return true;
    case kRight: scrollX += kKeyStep; return true;
    case kUp: scrollY -= kKeyStep; return true;
    case kDown: scrollY += kKeyStep; return true;
    default: return false;
    }
}

bool DragLeavesArea(int32_t x, int32_t y)
{
    return x < kDragEdge || y < kDragEdge || x > kDragRight || y > kDragBottom;
}

} // namespace view_scroll
