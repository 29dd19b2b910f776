#include "panels/CScreenPosition.h"

namespace {
struct SharedScreenState {
    PanelPoint screenOrigin;
    PanelPoint viewOffset;
    PanelPoint pointer;
};
SharedScreenState g_screen = {};
} // namespace

CScreenPosition::CScreenPosition() : rectangle{0, 0, 0, 0}, position{0, 0}, origin{0, 0} {}

void CScreenPosition::SetScreenOrigin(int32_t x, int32_t y)
{
    g_screen.screenOrigin = {x, y};
}

void CScreenPosition::SetViewOffset(int32_t viewX, int32_t viewY, int32_t pointerX, int32_t pointerY)
{
    g_screen.viewOffset = {viewX, viewY};
    g_screen.pointer = {pointerX, pointerY};
}

void CScreenPosition::ResetShared()
{
    g_screen = {};
}

void CScreenPosition::SetRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    rectangle = {left, top, right, bottom};
}

void CScreenPosition::GetRectangle(PanelRect& out) const
{
    out = rectangle;
}

void CScreenPosition::SetPosition(int32_t x, int32_t y)
{
    position = {x, y};
}

void CScreenPosition::SetOrigin(int32_t x, int32_t y)
{
    origin = {x, y};
}

void CScreenPosition::GetPointer(PanelPoint& out) const
{
    out.x = AddPixels(g_screen.viewOffset.x, g_screen.pointer.x);
    out.y = AddPixels(g_screen.viewOffset.y, g_screen.pointer.y);
}

void CScreenPosition::GetLocalPointer(PanelPoint& out) const
{
    GetPointer(out);
    out.x = SubtractPixels(out.x, position.x);
    out.y = SubtractPixels(out.y, position.y);
}
