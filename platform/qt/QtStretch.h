#pragma once
// A bitmap stretched onto a Qt painter as StretchBlt does: the source box cut to the bitmap and the
// destination cut in the same proportion; false when either box or the bitmap is empty. Shared by
// the window's painter and the painter into memory.
#include "platform/Dc.h"

#include <QPainter>

namespace plat {

class Bitmap;

bool QtStretch(QPainter& painter, const Rect& destination, const Bitmap& source, const Rect& sourceBox);

} // namespace plat
