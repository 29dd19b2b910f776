#include "platform/qt/QtDc.h"

#include "platform/Bitmap.h"
#include "platform/Saturate.h"
#include "platform/SegmentClip.h"

#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor ToQColor(Colour c) { return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)), static_cast<int>(BlueOf(c))); }

bool IsCosmetic(const Pen& pen) { return pen.width <= 1; }

// Cosmetic pens leave out the last pixel of an open figure (flat cap) like the GDI's; dashed
// geometric pens do not exist there, so a wide dashed pen is solid.
QPen ToQPen(const Pen& pen)
{
    if (IsCosmetic(pen)) {
        QPen made(ToQColor(pen.colour), 0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        if (pen.style == PenStyle::Dash) {
            made.setDashPattern({static_cast<qreal>(kDashOn), static_cast<qreal>(kDashOff)});
        }
        return made;
    }
    return QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, pen.cap == PenCap::Square ? Qt::SquareCap : Qt::RoundCap,
                Qt::RoundJoin);
}

bool InLimits(int64_t v) { return v >= -QtDc::kCoordinateLimit && v <= QtDc::kCoordinateLimit; }

bool InLimits(const Rect& r) { return InLimits(r.left) && InLimits(r.top) && InLimits(r.right) && InLimits(r.bottom); }

bool InLimits(Point p) { return InLimits(p.x) && InLimits(p.y); }

// The painter's rectangle whose 1-pixel outline covers left..right - 1 and top..bottom - 1.
QRectF ShapeBox(const Rect& box)
{
    const int32_t left = std::min(box.left, box.right);
    const int32_t right = std::max(box.left, box.right);
    const int32_t top = std::min(box.top, box.bottom);
    const int32_t bottom = std::max(box.top, box.bottom);
    return QRectF(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
}

int64_t FloorDiv(__int128 num, int64_t den)
{
    __int128 q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) {
        --q;
    }
    return static_cast<int64_t>(q);
}

// The segment clipped to the box; false when nothing of it is inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double lo_x, double lo_y, double hi_x, double hi_y)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    if (!plat::NarrowSegmentToBox(x0, y0, dx, dy, lo_x, lo_y, hi_x, hi_y, t0, t1)) {
        return false;
    }
    const double sx = x0, sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}

} // namespace

QtDc::QtDc(Bitmap& bitmap) : target(bitmap) { Bind(); }

void QtDc::Bind()
{
    if (painter.isActive()) {
        painter.end();
    }
    image = QImage();
    if (!target.IsEmpty()) {
        image = QImage(reinterpret_cast<uchar*>(target.Pixels()), target.Width(), target.Height(),
                       static_cast<qsizetype>(target.Width()) * 4, QImage::Format_RGB32);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        ClipBoxChanged();
    }
}

void QtDc::ClipBoxChanged()
{
    if (!painter.isActive()) {
        return;
    }
    const Rect c = GetClipBox();
    if (c.left == 0 && c.top == 0 && c.right == Width() && c.bottom == Height()) {
        painter.setClipping(false);
    } else {
        painter.setClipRect(QRect(c.left, c.top, c.right - c.left, c.bottom - c.top));
    }
}

bool QtDc::Active()
{
    // The image wraps the pixels the bitmap had when it was bound: a bitmap made again since then
    // has freed them, and the painter would fill freed memory while the lines, written straight
    // into the bitmap, still showed.
    if (image.constBits() != reinterpret_cast<const uchar*>(target.Pixels()) || image.width() != target.Width() ||
        image.height() != target.Height()) {
        Bind();
    }
    return painter.isActive();
}

QtDc::~QtDc()
{
    if (painter.isActive()) {
        painter.end();
    }
}

int32_t QtDc::Width() const { return target.Width(); }

int32_t QtDc::Height() const { return target.Height(); }

// Round pens up to this width are stamped pixel by pixel; wider ones, and square-capped ones, go
// through the painter.
constexpr int32_t kMaxStampWidth = 8;

namespace {

bool Rasterised(const Pen& pen) { return IsCosmetic(pen) || (pen.cap == PenCap::Round && pen.width <= kMaxStampWidth); }

// The disc of a round pen as one span of x offsets per row.
struct Stamp {
    int32_t top = 0;
    int32_t rows = 0;
    int32_t from[kMaxStampWidth] = {};
    int32_t to[kMaxStampWidth] = {};
};

Stamp MakeStamp(int32_t width)
{
    Stamp stamp;
    stamp.top = -(width / 2);
    stamp.rows = width;
    const double centre = width % 2 == 0 ? -0.5 : 0.0;
    const double radius2 = width * width / 4.0;
    for (int32_t k = 0; k < width; ++k) {
        const double dy = stamp.top + k - centre;
        const double half = std::sqrt(std::max(0.0, radius2 - dy * dy));
        stamp.from[k] = static_cast<int32_t>(std::ceil(centre - half));
        stamp.to[k] = static_cast<int32_t>(std::floor(centre + half));
    }
    return stamp;
}

} // namespace

void QtDc::DrawLine(Point from, Point to)
{
    if (!Active()) {
        return;
    }
    if (Rasterised(GetPen())) {
        RasterLine(from, to, GetPen(), 0);
    } else {
        WideLine(from, to, GetPen());
    }
}

// Pixel i of the line (i = 0 at the start) lies at major co-ordinate start + i and minor
// co-ordinate start + round(i x minor delta / major delta). The 1-pixel pen leaves out the end
// pixel; a round pen stamps its disc on every pixel, both ends included. Only the part of the line
// over the surface (with room for the disc) is walked, so a line of any length costs at most a
// surface side.
int64_t QtDc::RasterLine(Point from, Point to, const Pen& pen, int64_t phase)
{
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0) {
        return 0;
    }
    const bool cosmetic = IsCosmetic(pen);
    const Stamp stamp = cosmetic ? Stamp{} : MakeStamp(pen.width);
    const int64_t margin = cosmetic ? 0 : pen.width / 2 + 1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t count = cosmetic ? major : major + 1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t majorStart = xMajor ? from.x : from.y;
    const int64_t minorStart = xMajor ? from.y : from.x;
    // The clip box, grown by the disc's reach, along each axis.
    const Rect clip = GetClipBox();
    const int64_t majorLow = int64_t{xMajor ? clip.left : clip.top} - margin;
    const int64_t minorLow = int64_t{xMajor ? clip.top : clip.left} - margin;
    const int64_t majorHigh = int64_t{xMajor ? clip.right : clip.bottom} - 1 + margin;
    const int64_t minorHigh = int64_t{xMajor ? clip.bottom : clip.right} - 1 + margin;
    MarkChanged(std::min<int64_t>(from.x, to.x) - margin, std::min<int64_t>(from.y, to.y) - margin,
                std::max<int64_t>(from.x, to.x) + margin + 1, std::max<int64_t>(from.y, to.y) + margin + 1);

    const int64_t first =
        step > 0 ? std::max<int64_t>(0, majorLow - majorStart) : std::max<int64_t>(0, majorStart - majorHigh);
    const int64_t last =
        step > 0 ? std::min(count - 1, majorHigh - majorStart) : std::min(count - 1, majorStart - majorLow);
    if (first > last) {
        return major;
    }
    const int64_t den = 2 * major;
    const __int128 num = static_cast<__int128>(2) * first * minorDelta + major;
    const int64_t quotient = FloorDiv(num, den);
    int64_t minor = minorStart + quotient;
    int64_t rest = static_cast<int64_t>(num - static_cast<__int128>(quotient) * den);

    const uint32_t on = PixelFromColour(pen.colour);
    const uint32_t gap = PixelFromColour(GetBackgroundColour());
    const bool dashed = cosmetic && pen.style == PenStyle::Dash;
    const bool fillGaps = GetBackgroundMode() == BackgroundMode::Opaque;
    uint32_t* pixels = target.Pixels();
    const int64_t width = Width();
    for (int64_t i = first; i <= last; ++i) {
        if (minor >= minorLow && minor <= minorHigh) {
            const int64_t m = majorStart + step * i;
            const int64_t x = xMajor ? m : minor;
            const int64_t y = xMajor ? minor : m;
            if (cosmetic) {
                const bool inDash = !dashed || ((phase + i) % (kDashOn + kDashOff)) < kDashOn;
                if (inDash || fillGaps) {
                    pixels[y * width + x] = inDash ? on : gap;
                }
            } else {
                for (int32_t k = 0; k < stamp.rows; ++k) {
                    const int64_t py = y + stamp.top + k;
                    if (py >= clip.top && py < clip.bottom) {
                        const int64_t left = std::max<int64_t>(clip.left, x + stamp.from[k]);
                        const int64_t right = std::min<int64_t>(int64_t{clip.right} - 1, x + stamp.to[k]);
                        // A disc row wholly beyond the left or right edge has nothing to fill.
                        if (left <= right) {
                            std::fill(pixels + py * width + left, pixels + py * width + right + 1, on);
                        }
                    }
                }
            }
        } else if ((minor < minorLow && minorDelta <= 0) || (minor > minorHigh && minorDelta >= 0)) {
            break; // off the surface and not coming back
        }
        rest += 2 * minorDelta;
        if (rest >= den) {
            rest -= den;
            ++minor;
        } else if (rest < 0) {
            rest += den;
            --minor;
        }
    }
    return major;
}

void QtDc::WideLine(Point from, Point to, const Pen& pen)
{
    const double margin = pen.width + 2.0;
    double x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    if (!ClipSegment(x0, y0, x1, y1, -margin, -margin, Width() + margin, Height() + margin)) {
        return;
    }
    MarkChanged(static_cast<int64_t>(std::min(x0, x1) - margin), static_cast<int64_t>(std::min(y0, y1) - margin),
                static_cast<int64_t>(std::max(x0, x1) + margin) + 1, static_cast<int64_t>(std::max(y0, y1) + margin) + 1);
    painter.setPen(ToQPen(pen));
    painter.drawLine(QLineF(x0, y0, x1, y1));
}

template <typename Draw>
void QtDc::Paint(Outline outline, Draw draw)
{
    const Pen& pen = GetPen();
    const QBrush brush = outline == Outline::Closed ? QBrush(ToQColor(GetBrush().colour)) : QBrush(Qt::NoBrush);
    if (pen.style == PenStyle::Dash && IsCosmetic(pen) && GetBackgroundMode() == BackgroundMode::Opaque) {
        painter.setPen(ToQPen(Pen::Solid(1, GetBackgroundColour())));
        painter.setBrush(brush);
        draw();
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setBrush(brush);
    }
    painter.setPen(ToQPen(pen));
    draw();
}

void QtDc::Rectangle(const Rect& box)
{
    if (Active() && InLimits(box)) {
        const QRectF r = ShapeBox(box);
        MarkShape(box, GetPen().width + 1);
        Paint(Outline::Closed, [&] { painter.drawRect(r); });
    }
}

void QtDc::FillRect(const Rect& box, const Brush& fill)
{
    if (!Active()) {
        return;
    }
    const Rect clip = GetClipBox();
    const int64_t left = std::max(box.left, clip.left);
    const int64_t top = std::max(box.top, clip.top);
    const int64_t right = std::min(box.right, clip.right);
    const int64_t bottom = std::min(box.bottom, clip.bottom);
    // A box wholly right of (or left of) the clip box leaves nothing to fill.
    if (left >= right) {
        return;
    }
    MarkChanged(left, top, right, bottom);
    const uint32_t pixel = PixelFromColour(fill.colour);
    for (int64_t y = top; y < bottom; ++y) {
        std::fill(target.Pixels() + y * Width() + left, target.Pixels() + y * Width() + right, pixel);
    }
}

void QtDc::Ellipse(const Rect& box)
{
    if (Active() && InLimits(box)) {
        const QRectF r = ShapeBox(box);
        MarkShape(box, GetPen().width + 1);
        Paint(Outline::Closed, [&] { painter.drawEllipse(r); });
    }
}

// The painter measures arc angles on the circle that its ellipse is stretched from, counter-clockwise
// from three o'clock; the GDI gives rays from the box's centre. A ray at angle a meets the ellipse of
// half-axes (rx, ry) at the parameter atan2(rx sin a, ry cos a).
bool QtDc::ArcGeometry(const Rect& box, Point start, Point end, ArcAngles& arc)
{
    if (!Active() || !InLimits(box) || !InLimits(start) || !InLimits(end)) {
        return false;
    }
    arc.box = ShapeBox(box);
    const double cx = (static_cast<double>(box.left) + box.right) / 2.0;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2.0;
    const double rx = arc.box.width() / 2.0;
    const double ry = arc.box.height() / 2.0;
    auto parameter = [&](Point p) {
        const double ray = std::atan2(-(p.y - cy), p.x - cx);
        return std::atan2(rx * std::sin(ray), ry * std::cos(ray)) * 180.0 / kPi;
    };
    arc.from = parameter(start);
    arc.span = std::fmod(parameter(end) - arc.from + 720.0, 360.0);
    if (arc.span < 1e-9) {
        arc.span = 360.0;
    }
    return true;
}

// Rasterised pens walk the arc as short chords, each within a third of a pixel of the curve, the
// dash pattern running on from one chord to the next.
void QtDc::Arc(const Rect& box, Point start, Point end)
{
    ArcAngles arc;
    if (!ArcGeometry(box, start, end, arc)) {
        return;
    }
    const Pen& pen = GetPen();
    if (!Rasterised(pen)) {
        QPainterPath path;
        path.arcMoveTo(arc.box, arc.from);
        path.arcTo(arc.box, arc.from, arc.span);
        MarkShape(box, pen.width + 1);
        Paint(Outline::Open, [&] { painter.drawPath(path); });
        return;
    }
    const double cx = arc.box.center().x(), cy = arc.box.center().y();
    const double rx = arc.box.width() / 2.0, ry = arc.box.height() / 2.0;
    const double radius = std::max(rx, ry);
    const double chord = radius > 1.0 ? 2.0 * std::acos(1.0 - 0.3 / radius) : kPi / 4;
    const double from = arc.from * kPi / 180.0, span = arc.span * kPi / 180.0;
    const int n = static_cast<int>(std::clamp(std::ceil(span / chord), 4.0, 4096.0));
    auto at = [&](int k) {
        const double t = from + span * k / n;
        return Point{static_cast<int32_t>(std::llround(cx + rx * std::cos(t))),
                     static_cast<int32_t>(std::llround(cy - ry * std::sin(t)))};
    };
    Point previous = at(0);
    int64_t phase = 0;
    for (int k = 1; k <= n; ++k) {
        const Point next = at(k);
        phase += RasterLine(previous, next, pen, phase);
        previous = next;
    }
}

void QtDc::Chord(const Rect& box, Point start, Point end)
{
    ArcAngles arc;
    if (ArcGeometry(box, start, end, arc)) {
        QPainterPath path;
        path.arcMoveTo(arc.box, arc.from);
        path.arcTo(arc.box, arc.from, arc.span);
        path.closeSubpath();
        MarkShape(box, GetPen().width + 1);
        Paint(Outline::Closed, [&] { painter.drawPath(path); });
    }
}

void QtDc::Pie(const Rect& box, Point start, Point end)
{
    ArcAngles arc;
    if (ArcGeometry(box, start, end, arc)) {
        QPainterPath path;
        path.moveTo(arc.box.center());
        path.arcTo(arc.box, arc.from, arc.span);
        path.closeSubpath();
        MarkShape(box, GetPen().width + 1);
        Paint(Outline::Closed, [&] { painter.drawPath(path); });
    }
}

void QtDc::Polygon(const Point* points, int32_t count)
{
    if (!Active() || points == nullptr || count < 2) {
        return;
    }
    QVarLengthArray<QPoint, 64> corners;
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int32_t i = 0; i < count; ++i) {
        if (!InLimits(points[i])) {
            return;
        }
        corners.append(QPoint(points[i].x, points[i].y));
        bounds = Rect{std::min(bounds.left, points[i].x), std::min(bounds.top, points[i].y),
                      std::max(bounds.right, points[i].x), std::max(bounds.bottom, points[i].y)};
    }
    MarkShape(bounds, GetPen().width + 1);
    Paint(Outline::Closed, [&] { painter.drawPolygon(corners.constData(), static_cast<int>(corners.size()), Qt::OddEvenFill); });
}

void QtDc::Polyline(const Point* points, int32_t count)
{
    if (!Active() || points == nullptr) {
        return;
    }
    for (int32_t i = 1; i < count; ++i) {
        DrawLine(points[i - 1], points[i]);
    }
}

void QtDc::WriteGlyph(const QtGlyph& glyph, int64_t x, int64_t y, uint32_t pixel)
{
    const int64_t left = x + glyph.left;
    const int64_t top = y + glyph.top;
    const int64_t width = Width();
    const Rect clip = GetClipBox();
    MarkChanged(left, top, left + glyph.width, top + glyph.height);
    for (int32_t row = 0; row < glyph.height; ++row) {
        const int64_t py = top + row;
        if (py < clip.top || py >= clip.bottom) {
            continue;
        }
        const uint8_t* mask = glyph.mask.get() + static_cast<size_t>(row) * glyph.width;
        uint32_t* line = target.Pixels() + py * width;
        for (int32_t col = 0; col < glyph.width; ++col) {
            const int64_t px = left + col;
            if (mask[col] != 0 && px >= clip.left && px < clip.right) {
                line[px] = pixel;
            }
        }
    }
}

// Each character's mask goes at its pen position: the reference point moved along the turned
// baseline by the advances before it.
void QtDc::DrawText(int32_t x, int32_t y, const char* text, int32_t length)
{
    if (!Active()) {
        return;
    }
    QtFontEntry& entry = fonts.Get(GetFont());
    const int32_t escapement = GetFont().escapement % 3600;
    if (GetBackgroundMode() == BackgroundMode::Opaque) {
        const int32_t width = entry.TextWidth(text, length);
        if (escapement == 0) {
            FillRect(Rect{x, y, SaturatingAdd(x, width), SaturatingAdd(y, entry.CellHeight())},
                     Brush::Solid(GetBackgroundColour()));
        } else if (InLimits(Point{x, y})) {
            // The turned cell lies within its diagonal of the reference point.
            const int64_t reach = int64_t{width} + entry.CellHeight() + 1;
            MarkChanged(x - reach, y - reach, x + reach + 1, y + reach + 1);
            painter.save();
            painter.translate(x, y);
            painter.rotate(-escapement / 10.0);
            painter.fillRect(QRect(0, 0, width, entry.CellHeight()), ToQColor(GetBackgroundColour()));
            painter.restore();
        }
    }
    const double turn = -escapement / 10.0 * kPi / 180.0;
    const double ux = std::cos(turn);
    const double uy = std::sin(turn);
    const uint32_t pixel = PixelFromColour(GetTextColour());
    const int32_t clipRight = GetClipBox().right;
    int64_t advance = 0;
    for (int32_t i = 0; i < length; ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (escapement == 0) {
            if (x + advance >= clipRight) {
                break;
            }
            WriteGlyph(entry.Glyph(c), x + advance, y, pixel);
        } else {
            WriteGlyph(turnedGlyphs.Get(entry, escapement, c), x + std::llround(advance * ux),
                       y + std::llround(advance * uy), pixel);
        }
        advance += entry.advances[c];
    }
}

Size QtDc::MeasureText(const char* text, int32_t length)
{
    const QtFontEntry& entry = fonts.Get(GetFont());
    return Size{entry.TextWidth(text, length), entry.CellHeight()};
}

bool QtDc::GetCharWidths(uint32_t first, uint32_t last, int32_t* widths)
{
    if (widths == nullptr || first > last || last > 255) {
        return false;
    }
    const QtFontEntry& entry = fonts.Get(GetFont());
    for (uint32_t c = first; c <= last; ++c) {
        widths[c - first] = entry.advances[c];
    }
    return true;
}

bool QtDc::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source, int32_t sourceX,
                  int32_t sourceY, RasterOp op)
{
    if (width < 0 || height < 0 || source.IsEmpty()) {
        return false;
    }
    if (!Active()) {
        return true;
    }
    // Clip to the source bitmap, then to the clip box, moving the other side with each cut.
    int64_t sx = sourceX, sy = sourceY, dx = x, dy = y, w = width, h = height;
    auto cut = [](int64_t& a, int64_t& b, int64_t& size, int64_t low, int64_t high) {
        if (a < low) {
            b += low - a;
            size -= low - a;
            a = low;
        }
        size = std::min(size, high - a);
    };
    const Rect clip = GetClipBox();
    cut(sx, dx, w, 0, source.Width());
    cut(sy, dy, h, 0, source.Height());
    cut(dx, sx, w, clip.left, clip.right);
    cut(dy, sy, h, clip.top, clip.bottom);
    if (w <= 0 || h <= 0) {
        return true;
    }
    const bool upwards = &source == &target && dy > sy;
    const size_t rowBytes = static_cast<size_t>(w) * sizeof(uint32_t);
    // While changes are tracked, a copy marks only the rows it changes: a control drawn again as
    // it stood marks nothing.
    int64_t firstChanged = h;
    int64_t lastChanged = -1;
    for (int64_t i = 0; i < h; ++i) {
        const int64_t row = upwards ? h - 1 - i : i;
        uint32_t* to = target.Pixels() + (dy + row) * Width() + dx;
        const uint32_t* from = source.Pixels() + (sy + row) * source.Width() + sx;
        if (op == RasterOp::SrcCopy) {
            if (TracksChanges()) {
                if (memcmp(to, from, rowBytes) == 0) {
                    continue;
                }
                firstChanged = std::min(firstChanged, row);
                lastChanged = std::max(lastChanged, row);
            }
            memmove(to, from, rowBytes);
            continue;
        }
        // Per pixel, left to right: a row copied onto itself reads each source pixel before
        // writing it. The colour bits combine; every pixel stays opaque.
        for (int64_t k = 0; k < w; ++k) {
            const uint32_t combined = op == RasterOp::SrcAnd ? (to[k] & from[k]) : (to[k] ^ from[k]);
            to[k] = combined | 0xFF000000u;
        }
    }
    if (op != RasterOp::SrcCopy) {
        MarkChanged(dx, dy, dx + w, dy + h);
    } else if (lastChanged >= 0) {
        MarkChanged(dx, dy + firstChanged, dx + w, dy + lastChanged + 1);
    }
    return true;
}

bool QtDc::StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox)
{
    const double dw = static_cast<double>(destination.right) - destination.left;
    const double dh = static_cast<double>(destination.bottom) - destination.top;
    const double sw = static_cast<double>(sourceBox.right) - sourceBox.left;
    const double sh = static_cast<double>(sourceBox.bottom) - sourceBox.top;
    if (source.IsEmpty() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
        return false;
    }
    if (!Active() || !InLimits(destination)) {
        return true;
    }
    // The part of the source inside the bitmap and the part of the destination it maps to.
    const double sl = std::max<double>(sourceBox.left, 0), st = std::max<double>(sourceBox.top, 0);
    const double sr = std::min<double>(sourceBox.right, source.Width()), sb = std::min<double>(sourceBox.bottom, source.Height());
    if (sr <= sl || sb <= st) {
        return true;
    }
    const double kx = dw / sw, ky = dh / sh;
    const QRectF to(destination.left + (sl - sourceBox.left) * kx, destination.top + (st - sourceBox.top) * ky,
                    (sr - sl) * kx, (sb - st) * ky);
    QImage from(reinterpret_cast<const uchar*>(source.Pixels()), source.Width(), source.Height(),
                static_cast<qsizetype>(source.Width()) * 4, QImage::Format_RGB32);
    if (&source == &target) {
        from = from.copy();
    }
    MarkChanged(static_cast<int64_t>(std::floor(to.left())), static_cast<int64_t>(std::floor(to.top())),
                static_cast<int64_t>(std::ceil(to.right())) + 1, static_cast<int64_t>(std::ceil(to.bottom())) + 1);
    painter.drawImage(to, from, QRectF(sl, st, sr - sl, sb - st));
    return true;
}

Colour QtDc::SetPixel(int32_t x, int32_t y, Colour colour)
{
    const Colour previous = target.GetPixel(x, y);
    const Rect clip = GetClipBox();
    if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) {
        return previous;
    }
    if (previous != kInvalidColour && previous != (colour & 0xFFFFFF)) {
        MarkChanged(x, y, int64_t{x} + 1, int64_t{y} + 1);
    }
    target.SetPixel(x, y, colour);
    return previous;
}

Colour QtDc::GetPixel(int32_t x, int32_t y) const { return target.GetPixel(x, y); }

} // namespace plat
