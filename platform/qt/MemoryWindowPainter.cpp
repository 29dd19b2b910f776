#include "platform/qt/MemoryWindowPainter.h"

#include "platform/Bitmap.h"
#include "platform/qt/QtStretch.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <optional>

namespace plat {

struct MemoryWindowPainter::Impl {
    explicit Impl(Bitmap& target)
        : image(reinterpret_cast<uchar*>(target.Pixels()), target.Width(), target.Height(),
                static_cast<qsizetype>(target.Width()) * 4, QImage::Format_RGB32),
          painter(&image)
    {
    }
    QImage image;
    QPainter painter;
    std::optional<QRegion> region;
};

MemoryWindowPainter::MemoryWindowPainter(Bitmap& target) : impl(std::make_unique<Impl>(target)) {}

MemoryWindowPainter::~MemoryWindowPainter() = default;

bool MemoryWindowPainter::StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox)
{
    return QtStretch(impl->painter, destination, source, sourceBox, impl->region ? &*impl->region : nullptr);
}

void MemoryWindowPainter::PaintOnly(const std::vector<Rect>& boxes)
{
    QRegion region;
    for (const Rect& box : boxes) {
        region += QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    }
    impl->region = region;
}

} // namespace plat
