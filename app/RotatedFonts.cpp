#include "app/RotatedFonts.h"

namespace {

struct Tables {
    plat::Font large[RotatedFonts::kDegrees];
    plat::Font small[RotatedFonts::kDegrees];
    bool created = false;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

const plat::Font* Entry(const plat::Font (&table)[RotatedFonts::kDegrees], int32_t degree)
{
    return TheTables().created && degree >= 0 && degree < RotatedFonts::kDegrees ? &table[degree] : nullptr;
}

} // namespace

void RotatedFonts::Create(int32_t largeSize, int32_t smallSize)
{
    Tables& t = TheTables();
    if (t.created) {
        return;
    }
    for (int32_t i = 0; i < kDegrees; ++i) {
        // The escapement runs counter-clockwise, so a negative one turns the text clockwise.
        t.large[i] = plat::Font::FromPoints("Arial", largeSize, -10 * i);
        t.small[i] = plat::Font::FromPoints("Arial", smallSize, -10 * i);
    }
    t.created = true;
}

bool RotatedFonts::IsCreated() { return TheTables().created; }

const plat::Font* RotatedFonts::Large(int32_t degree) { return Entry(TheTables().large, degree); }

const plat::Font* RotatedFonts::Small(int32_t degree) { return Entry(TheTables().small, degree); }

void RotatedFonts::Reset() { TheTables().created = false; }
