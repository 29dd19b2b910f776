/*
 * Caches turned glyphs in a table allocated on first use, where each key hashes to one slot.
 */
#include "platform/qt/QtTurnedGlyphs.h"

namespace plat {

const QtGlyph& QtTurnedGlyphs::Get(QtFontEntry& font, int32_t escapement, uint8_t c)
{
    if (table == nullptr) {
        table.reset(new Slot[kSlots]);
    }
    const uint32_t hash = (font.serial * 2654435761u) ^ (static_cast<uint32_t>(escapement) * 40503u) ^ (c * 97u);
    Slot& slot = table[hash % kSlots];
    if (!slot.glyph.rendered || slot.serial != font.serial || slot.escapement != escapement || slot.c != c) {
        slot.serial = font.serial;
        slot.escapement = escapement;
        slot.c = c;
        font.Render(c, escapement, slot.glyph);
    }
    // The reference points into the table, so a later call that hashes to this slot can overwrite
    // it.
    return slot.glyph;
}

} // namespace plat
