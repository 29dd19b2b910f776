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

// Glyphs turned by an escapement, rendered on first use and kept in a fixed number of slots (a
// glyph whose slot another has taken is rendered again), so turned text costs mask copies like
// level text. Each mask is placed relative to the glyph's pen position on the turned cell top.
class QtTurnedGlyphs {
public:
    static constexpr int kSlots = 4096;

    const QtGlyph& Get(QtFontEntry& font, int32_t escapement, uint8_t c);

private:
    struct Slot {
        uint32_t serial = 0;
        int32_t escapement = 0;
        uint8_t c = 0;
        QtGlyph glyph;
    };
    std::unique_ptr<Slot[]> table;
};

} // namespace plat
