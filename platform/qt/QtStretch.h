#pragma once
// A bitmap stretched onto a Qt painter as StretchBlt does: the source box cut to the bitmap and the
// destination cut in the same proportion; false when either box or the bitmap is empty. Shared by
// the window's painter and the painter into memory.
//
// With a region (client co-ordinates: the part of the window being painted) an unscaled copy
// copies each of the region's boxes on its own under a clip of that box alone, so that only the
// region's pixels are copied and each box as plain rows: under a clip of several boxes the painter
// would blend the whole image pixel by pixel. covered, when given, receives the part of the
// destination that the copy covers (empty when the source box lies outside the bitmap).
#include "platform/Dc.h"

#include <QPainter>
#include <QRegion>

namespace plat {

class Bitmap;

bool QtStretch(QPainter& painter, const Rect& destination, const Bitmap& source, const Rect& sourceBox,
               const QRegion* region = nullptr, QRect* covered = nullptr);

} // namespace plat
