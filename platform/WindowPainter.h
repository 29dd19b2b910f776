#pragma once
// The window being painted: what a paint handler draws the picture through.
#include "platform/Dc.h"

namespace plat {

class Bitmap;

class WindowPainter {
public:
    virtual ~WindowPainter() = default;
    // Copies the source box of the bitmap, scaled to the destination box (client co-ordinates).
    // The part of the source box outside the bitmap is not copied; the window clips what lies
    // outside it. False for an empty bitmap or an empty box.
    virtual bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) = 0;
};

} // namespace plat
