#pragma once
// What the owner of the main window receives: the window's mouse, paint, close and life-cycle
// messages (MainWindow describes the window and its co-ordinates).
#include "platform/Dc.h"
#include "platform/WindowPainter.h"

#include <cstdint>

namespace plat {

class MainWindowHandler {
public:
    virtual ~MainWindowHandler() = default;
    // The window exists and is not shown yet.
    virtual void OnInitDialog() = 0;
    // Points in client co-ordinates.
    virtual void OnLeftButtonDown(Point point) = 0;
    virtual void OnLeftButtonUp(Point point) = 0;
    virtual void OnLeftButtonDoubleClick(Point point) = 0;
    virtual void OnRightButtonDown(Point point) = 0;
    virtual void OnRightButtonUp(Point point) = 0;
    virtual void OnRightButtonDoubleClick(Point point) = 0;
    // Every move, with or without a button held.
    virtual void OnMouseMove(Point point) = 0;
    // Delta in 1/120 of a notch: positive when the wheel turns away from the user.
    virtual void OnMouseWheel(int32_t delta, Point point) = 0;
    virtual void OnPaint(WindowPainter& painter) = 0;
    // The user (or a terminate signal) closes the window; EndDialog ends it.
    virtual void OnClose() = 0;
};

} // namespace plat
