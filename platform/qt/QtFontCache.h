#pragma once
// The Qt fonts behind the device context's font descriptors, each made once with its advance widths
// and its glyphs rendered on first use as 1-bit masks, so text is measured by table and drawn by
// copying masks. "Arial" and "Courier New" resolve through fontconfig to the metric-compatible
// Liberation fonts. Text is drawn without antialiasing and without kerning: a text's width is the
// sum of its characters' advances.
#include "platform/Dc.h"

#include <QFont>

#include <cstdint>
#include <memory>

namespace plat {

// A glyph's set pixels (1 byte each, 0 or 1) in its bounding box, placed relative to the pen
// position on the top of the text cell.
struct QtGlyph {
    bool rendered = false;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<uint8_t[]> mask;
};

struct QtFontEntry {
    // Tells apart the fonts that have held the same slot of the cache.
    uint32_t serial = 0;
    Font key;
    QFont font;
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t advances[256] = {};
    QtGlyph glyphs[256];

    int32_t CellHeight() const { return ascent + descent; }
    int32_t TextWidth(const char* text, int32_t length) const;
    // Renders the glyph on first use.
    const QtGlyph& Glyph(uint8_t c);
    // Renders the character into glyph, turned by the escapement (counter-clockwise tenths of a
    // degree).
    void Render(uint8_t c, int32_t escapement, QtGlyph& glyph) const;
};

class QtFontCache {
public:
    static constexpr int kEntries = 24;
    // Pixel heights are kept within 1 to this.
    static constexpr int32_t kMaxPixelHeight = 1000;

    QtFontCache() = default;
    QtFontCache(const QtFontCache&) = delete;
    QtFontCache& operator=(const QtFontCache&) = delete;

    // The entry of the descriptor's face, height and weight (escapement is applied when drawing);
    // the least recently made entry gives way when all are in use.
    QtFontEntry& Get(const Font& font);

private:
    void Fill(QtFontEntry& entry, const Font& font);

    std::unique_ptr<QtFontEntry> entries[kEntries];
    int next = 0;
    uint32_t serial = 0;
};

} // namespace plat
