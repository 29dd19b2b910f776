/*
 * Draws part of a bitmap into a destination rectangle, scaling when the sizes differ. The source
 * box is first cut to the bitmap, the destination shrinks by the same scale, and the painter then
 * draws from a view of the pixels. Only the unscaled path looks at the region.
 */
#include "platform/qt/QtStretch.h"

#include "platform/Bitmap.h"

#include <QImage>

#include <algorithm>

namespace plat {

bool QtStretch(QPainter& painter, const Rect& destination, const Bitmap& source, const Rect& sourceBox,
               const QRegion* region, QRect* covered)
{
    // Widened to 64 bits so that the difference of two extreme co-ordinates cannot overflow.
    const int64_t sourceWidth = int64_t{sourceBox.right} - sourceBox.left;
    const int64_t sourceHeight = int64_t{sourceBox.bottom} - sourceBox.top;
    const int64_t destinationWidth = int64_t{destination.right} - destination.left;
    const int64_t destinationHeight = int64_t{destination.bottom} - destination.top;
    if (source.IsEmpty() || sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 ||
        destinationHeight <= 0) {
        return false;
    }
    const int64_t left = std::max<int64_t>(sourceBox.left, 0);
    const int64_t top = std::max<int64_t>(sourceBox.top, 0);
    const int64_t right = std::min<int64_t>(sourceBox.right, source.Width());
    const int64_t bottom = std::min<int64_t>(sourceBox.bottom, source.Height());
    // Cleared before the early return below, so a box outside the bitmap reports an empty area; a
    // false return leaves it untouched.
    if (covered != nullptr) {
        *covered = QRect();
    }
    if (left >= right || top >= bottom) {
        return true;
    }
    // For a box from -10 to 90 drawn onto 0 to 200 from a bitmap 50 wide, the scale is 2, columns
    // 0 to 50 remain, and the target starts at 20 and is 100 wide.
    const double scaleX = static_cast<double>(destinationWidth) / static_cast<double>(sourceWidth);
    const double scaleY = static_cast<double>(destinationHeight) / static_cast<double>(sourceHeight);
    const QRectF target(destination.left + static_cast<double>(left - sourceBox.left) * scaleX,
                        destination.top + static_cast<double>(top - sourceBox.top) * scaleY,
                        static_cast<double>(right - left) * scaleX, static_cast<double>(bottom - top) * scaleY);
    if (covered != nullptr) {
        *covered = target.toAlignedRect();
    }
    // A view of the bitmap's own pixels: nothing is copied before the painter draws.
    const QImage image(reinterpret_cast<const uchar*>(source.Pixels()), source.Width(), source.Height(),
                       static_cast<qsizetype>(source.Width()) * 4, QImage::Format_RGB32);
    const QRectF from(static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
                      static_cast<double>(bottom - top));
    if (scaleX == 1.0 && scaleY == 1.0 && region != nullptr) {
        const QRect whole = target.toAlignedRect();
        for (const QRect& box : *region) {
            const QRect part = box & whole;
            if (!part.isEmpty()) {
                painter.setClipRect(part);
                // The part's offset within the target is also its offset within the cut source,
                // since one pixel maps to one.
                painter.drawImage(part.topLeft(), image, QRect(part.topLeft() - whole.topLeft() + from.topLeft().toPoint(), part.size()));
            }
        }
        // Clipping is off after this branch, whatever it was on entry.
        painter.setClipping(false);
    } else if (scaleX == 1.0 && scaleY == 1.0) {
        painter.drawImage(target.topLeft(), image, from);
    } else {
        painter.drawImage(target, image, from);
    }
    return true;
}

} // namespace plat
