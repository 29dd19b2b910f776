#include "platform/qt/QtFontCache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace plat {

namespace {

bool SameQtFont(const Font& a, const Font& b)
{
    return strncmp(a.face, b.face, sizeof(a.face)) == 0 && a.height == b.height && a.weight == b.weight;
}

QFont MakeFont(const Font& font, int pixelSize)
{
    QFont made(QString::fromLatin1(font.face, static_cast<int>(strnlen(font.face, sizeof(font.face)))));
    made.setPixelSize(pixelSize);
    const int32_t weight = font.weight <= 0 ? kNormalWeight : (font.weight > 1000 ? 1000 : font.weight);
    made.setWeight(static_cast<QFont::Weight>(weight));
    made.setKerning(false);
    made.setStyleStrategy(QFont::NoAntialias);
    return made;
}

// Qt sizes fonts by the em; a positive height asks for the whole cell.
int PixelSizeFor(const Font& font)
{
    constexpr int kDefaultHeight = 16;
    int64_t height = font.height;
    if (height == 0) {
        return kDefaultHeight;
    }
    if (height > 0) {
        const QFontMetricsF probe(MakeFont(font, 100));
        const double cell = probe.ascent() + probe.descent();
        height = cell > 0 ? std::llround(static_cast<double>(height) * 100.0 / cell) : height;
    } else {
        height = -height;
    }
    return static_cast<int>(height < 1 ? 1 : (height > QtFontCache::kMaxPixelHeight ? QtFontCache::kMaxPixelHeight : height));
}

} // namespace

int32_t QtFontEntry::TextWidth(const char* text, int32_t length) const
{
    int32_t width = 0;
    for (int32_t i = 0; i < length; ++i) {
        width += advances[static_cast<uint8_t>(text[i])];
    }
    return width;
}

const QtGlyph& QtFontEntry::Glyph(uint8_t c)
{
    QtGlyph& glyph = glyphs[c];
    if (glyph.rendered) {
        return glyph;
    }
    glyph.rendered = true;
    // Room around the cell for glyphs that overhang their advance or the cell.
    const int pad = font.pixelSize() / 2 + 2;
    const int width = advances[c] + 2 * pad;
    const int height = CellHeight() + 2 * pad;
    QImage scratch(width, height, QImage::Format_RGB32);
    if (scratch.isNull()) {
        return glyph;
    }
    scratch.fill(0xFF000000u);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(QPoint(pad, pad + ascent), QString(QChar(c)));
    }
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((row[x] & 0xFF) >= 0x80) {
                x0 = x < x0 ? x : x0;
                x1 = x > x1 ? x : x1;
                y0 = y < y0 ? y : y0;
                y1 = y > y1 ? y : y1;
            }
        }
    }
    if (x1 < 0) {
        return glyph;
    }
    glyph.left = x0 - pad;
    glyph.top = y0 - pad;
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    glyph.mask.reset(new uint8_t[static_cast<size_t>(glyph.width) * glyph.height]);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(scratch.constScanLine(y0 + y));
        for (int x = 0; x < glyph.width; ++x) {
            glyph.mask[static_cast<size_t>(y) * glyph.width + x] = (row[x0 + x] & 0xFF) >= 0x80 ? 1 : 0;
        }
    }
    return glyph;
}

QtFontEntry& QtFontCache::Get(const Font& font)
{
    for (auto& entry : entries) {
        if (entry != nullptr && SameQtFont(entry->key, font)) {
            return *entry;
        }
    }
    std::unique_ptr<QtFontEntry>& slot = entries[next];
    next = (next + 1) % kEntries;
    slot.reset(new QtFontEntry);
    Fill(*slot, font);
    return *slot;
}

void QtFontCache::Fill(QtFontEntry& entry, const Font& font)
{
    entry.key = font;
    entry.font = MakeFont(font, PixelSizeFor(font));
    const QFontMetrics metrics(entry.font);
    entry.ascent = metrics.ascent();
    entry.descent = metrics.descent();
    for (int c = 0; c < 256; ++c) {
        entry.advances[c] = c < 0x20 ? 0 : metrics.horizontalAdvance(QChar(c));
    }
}

} // namespace plat
