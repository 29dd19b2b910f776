#pragma once
// The rules by which the view moves over the cockpit picture: keyboard directions, page-key
// requests, the clamps of the scroll position and the end of a drag. All in picture pixels; the
// scroll position is the picture point shown at the top-left of the picture area.
#include <cstdint>

namespace view_scroll {

enum Direction : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kNone = 4 };

// Pixels per frame a held arrow key moves the view.
constexpr int32_t kKeyStep = 20;
// Where the view starts.
constexpr int32_t kStartX = 0;
constexpr int32_t kStartY = 1600;
// A drag ends when the pointer leaves this part of the picture area.
constexpr int32_t kDragEdge = 10;
constexpr int32_t kDragRight = 1100;
constexpr int32_t kDragBottom = 730;

// The direction of the keys held: Up, Down, Left and Right are tested in that order and the last
// one held wins (Right over Left over Down over Up); kNone when none is held.
Direction DirectionFromKeys(bool up, bool down, bool left, bool right);

// The mouse-record type a page key asks for: Page Down 4, Page Up 3, Home 2, tested in that order
// (the last one held wins); -1 when none is held.
int32_t PageRequestFromKeys(bool pageDown, bool pageUp, bool home);

// What the clamps depend on: the outer window size (0 x 0 until the window is first measured), the
// picture area's top-left corner in the window, the width of the frame on each side and the
// picture size.
struct Geometry {
    int32_t windowWidth;
    int32_t windowHeight;
    int32_t originX;
    int32_t originY;
    int32_t frameBorderWidth;
    int32_t pictureWidth;
    int32_t pictureHeight;
};

// The part of the picture the view shows: the outer width less both side frames and the picture
// area's left edge; the outer height less the picture area's top edge.
int32_t ViewWidth(const Geometry& geometry);
int32_t ViewHeight(const Geometry& geometry);
// The whole picture is in range on both axes: 0 .. picture size - view size, 0 when the view is at
// least as large as the picture.
int32_t MaxScrollX(const Geometry& geometry);
int32_t MaxScrollY(const Geometry& geometry);
// Lower bound first, then the upper bound, so the upper wins when the range is empty.
void Clamp(const Geometry& geometry, int32_t& scrollX, int32_t& scrollY);
// One key step in the direction (nothing for kNone); true when the direction moves the view.
bool Step(int32_t direction, int32_t& scrollX, int32_t& scrollY);

// True when a drag at this pointer position (picture-area co-ordinates) ends.
bool DragLeavesArea(int32_t x, int32_t y);

} // namespace view_scroll
