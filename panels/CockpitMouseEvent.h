#pragma once
// The main dialog's record of the last mouse message. The dialog keeps one and hands its address
// to the cockpit manager, which passes it to the panels and they to their controls. The type
// keeps its value between messages, so controls see a press or a release by comparing it with
// the type they saw last. Controls take the pointer from CScreenPosition, not from x and y.
#include <cstdint>

struct CockpitMouseEvent {
    uint32_t type; // one of the kMouse* codes below
    int32_t x;     // pointer within the displayed part of the picture
    int32_t y;
};

// The controls' name for the same record.
using MouseEvent = CockpitMouseEvent;

constexpr int32_t kMouseReleased = 0;      // a button released; a plain mouse move
constexpr int32_t kMouseLeftDown = 1;      // left button pressed, kept while dragging
constexpr int32_t kMouseRightDown = 2;     // right button pressed
constexpr int32_t kMouseWheelTowards = 3;  // wheel turned towards the user (negative delta)
constexpr int32_t kMouseWheelAway = 4;     // wheel turned away from the user
constexpr int32_t kMouseDoubleClick = 5;   // left double click

// The event's type as the signed code the controls compare and remember. A double click is the
// second press of the left button as well: a control that has no double-click action of its own
// takes it as the press it is (read as kMouseLeftDown), or every second quick click is lost.
inline int32_t MouseCode(const CockpitMouseEvent& event)
{
    return event.type == static_cast<uint32_t>(kMouseDoubleClick) ? kMouseLeftDown : static_cast<int32_t>(event.type);
}

// For the controls that act on the double click itself (the stabiliser scale).
inline bool IsDoubleClick(const CockpitMouseEvent& event)
{
    return event.type == static_cast<uint32_t>(kMouseDoubleClick);
}
