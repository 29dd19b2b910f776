#pragma once
// The two process-wide tables of 360 rotated fonts that every drawing surface shares, one font per
// whole degree: entry i turns the text line and its glyphs i degrees clockwise. The large table is
// at the title size and serves font 213 only; the small table at the small size serves every other
// font id. The first surface to create its fonts fills both; later surfaces leave them as they are.
// The tables are plain descriptors held in one place for the life of the process: nothing else owns
// or releases them; Reset empties them for tests.
#include "platform/Dc.h"

#include <cstdint>

class RotatedFonts {
public:
    static constexpr int kDegrees = 360;

    // Fills both tables ("Arial", normal weight) at the two sizes in tenths of a point; nothing
    // when they are already filled.
    static void Create(int32_t largeSize, int32_t smallSize);
    static bool IsCreated();
    // The font of a whole degree 0 to 359; null before Create or for another degree.
    static const plat::Font* Large(int32_t degree);
    static const plat::Font* Small(int32_t degree);
    static void Reset();
};
