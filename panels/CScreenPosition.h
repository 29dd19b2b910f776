#pragma once
// Where the mouse pointer is, for the controls. The main dialog sets the process-wide view offset
// (the picture pixel at the top-left of the displayed part) and the pointer (within the displayed
// part) once per frame; every control owns one object holding its own position, and asks it for
// the pointer in picture pixels or relative to itself.
#include "panels/PanelGeometry.h"

#include <cstdint>

class CScreenPosition {
public:
    CScreenPosition();

    // Process-wide values shared by every object.
    static void SetScreenOrigin(int32_t x, int32_t y);
    static void SetViewOffset(int32_t viewX, int32_t viewY, int32_t pointerX, int32_t pointerY);
    // Back to the start-up state: everything 0 (tests).
    static void ResetShared();

    void SetRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void GetRectangle(PanelRect& out) const;
    void SetPosition(int32_t x, int32_t y);
    void SetOrigin(int32_t x, int32_t y);

    // The pointer in picture pixels: view offset + pointer.
    void GetPointer(PanelPoint& out) const;
    void GetPointerPosition(PanelPoint& out) const { GetPointer(out); }
    // The pointer in picture pixels minus this object's position.
    void GetLocalPointer(PanelPoint& out) const;

private:
    PanelRect rectangle;
    PanelPoint position;
    PanelPoint origin;
};
