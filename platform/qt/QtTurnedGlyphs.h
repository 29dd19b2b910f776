#pragma once
// Glyphs turned by an escapement, rendered on first use and kept in a fixed number of slots (a
// glyph whose slot another has taken is rendered again), so turned text costs mask copies like
// level text. Each mask is placed relative to the glyph's pen position on the turned cell top.
#include "platform/qt/QtFontCache.h"

#include <cstdint>
#include <memory>

namespace plat {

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
