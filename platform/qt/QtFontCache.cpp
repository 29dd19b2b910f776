/*
 * Turns font descriptors into measured Qt fonts, and characters into 1-bit masks. QtFontCache::Get
 * looks for a matching entry and, on a miss, refills the next slot of a ring through Fill, which
 * sizes the font and tabulates its advances. Masks come later: Glyph calls Render once per
 * character, Render draws into a scratch image, and Capture trims that to the set pixels.
 */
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
    // The bounded compare copes with a face that fills its array without a terminator.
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
        // The cell grows in proportion to the em, so a probe at 100 pixels gives the ratio: if its
        // cell measures 115, a height of 20 becomes 20 * 100 / 115 = 17.39, rounded to 17.
        const QFontMetricsF probe(MakeFont(font, 100));
        const double cell = probe.ascent() + probe.descent();
        height = cell > 0 ? std::llround(static_cast<double>(height) * 100.0 / cell) : height;
    } else {
        height = -height;
    }
    return static_cast<int>(height < 1 ? 1 : (height > QtFontCache::kMaxPixelHeight ? QtFontCache::kMaxPixelHeight : height));
}

// The set pixels of a glyph drawn white on black into the scratch image, with the pen position at
// (originX, originY).
void Capture(const QImage& scratch, int originX, int originY, QtGlyph& glyph)
{
    const int width = scratch.width();
    const int height = scratch.height();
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
    glyph.rendered = true;
    glyph.width = 0;
    glyph.height = 0;
    glyph.mask.reset();
    // No pixel was set, as for a space: the glyph stays 0 by 0 without a mask, yet counts as
    // rendered, so Glyph does not draw it again.
    if (x1 < 0) {
        return;
    }
    glyph.left = x0 - originX;
    glyph.top = y0 - originY;
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    glyph.mask.reset(new uint8_t[static_cast<size_t>(glyph.width) * glyph.height]);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(scratch.constScanLine(y0 + y));
        for (int x = 0; x < glyph.width; ++x) {
            glyph.mask[static_cast<size_t>(y) * glyph.width + x] = (row[x0 + x] & 0xFF) >= 0x80 ? 1 : 0;
        }
    }
}

} // namespace

int32_t QtFontEntry::TextWidth(const char* text, int32_t length) const
{
    int32_t width = 0;
    for (int32_t i = 0; i < length; ++i) {
        // Where char is signed, 0xE9 would index at -23; the cast makes it 233.
        width += advances[static_cast<uint8_t>(text[i])];
    }
    return width;
}

const QtGlyph& QtFontEntry::Glyph(uint8_t c)
{
    if (!glyphs[c].rendered) {
        Render(c, 0, glyphs[c]);
    }
    return glyphs[c];
}

// The character with the cell's top left at the middle of a scratch image large enough for any turn.
void QtFontEntry::Render(uint8_t c, int32_t escapement, QtGlyph& glyph) const
{
    // A cell of 20, an advance of 10 and a pixel size of 16 give 2 * (20 + 10 + 8 + 2) = 80, which
    // leaves 40 pixels around the pen in each direction.
    const int side = 2 * (CellHeight() + advances[c] + font.pixelSize() / 2 + 2);
    QImage scratch(side, side, QImage::Format_RGB32);
    if (scratch.isNull()) {
        glyph.rendered = true;
        return;
    }
    scratch.fill(0xFF000000u);
    {
        QPainter painter(&scratch);
        painter.translate(side / 2, side / 2);
        // Qt turns clockwise for positive angles, hence the minus: an escapement of 900 becomes
        // -90 degrees.
        painter.rotate(-escapement / 10.0);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255));
        // drawText takes the baseline, so going down by the ascent puts the top of the cell on the
        // pen position.
        painter.drawText(QPoint(0, ascent), QString(QChar(c)));
    }
    Capture(scratch, side / 2, side / 2, glyph);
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
    // The slot's former entry is destroyed here, so a reference returned by Get lasts only until
    // later misses come round to its slot again.
    slot.reset(new QtFontEntry);
    Fill(*slot, font);
    return *slot;
}

void QtFontCache::Fill(QtFontEntry& entry, const Font& font)
{
    entry.serial = ++serial;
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
