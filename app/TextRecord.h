#pragma once
// A text with its attributes, as display items hand it to BaseDisplay::DrawTextRecord.
#include "platform/Dc.h"

#include <cstdint>

// Flags bits. The font bits are tested in the order 0x0008, 0x0010, 0x0020, 0x1000 and the last one
// set wins; with none the font id is 0, which every font selection takes as font 213. The other
// bits belong to the numeric readouts' value record and are ignored here.
constexpr uint16_t TextCentred = 0x0001;
constexpr uint16_t TextRule = 0x0002;
constexpr uint16_t TextBoxed = 0x0004;
constexpr uint16_t TextFont266 = 0x0008;
constexpr uint16_t TextFont213 = 0x0010;
constexpr uint16_t TextFont160 = 0x0020;
constexpr uint16_t TextFont200 = 0x1000;

// The font id the flags select: the last font bit set in the order tested, 0 without any.
constexpr int32_t TextRecordFont(uint16_t flags)
{
    int32_t font = 0;
    const struct {
        uint16_t bit;
        int32_t font;
    } kBits[] = {{TextFont266, 266}, {TextFont213, 213}, {TextFont160, 160}, {TextFont200, 200}};
    for (const auto& b : kBits) {
        if ((flags & b.bit) != 0) {
            font = b.font;
        }
    }
    return font;
}

struct TextRecord {
    int32_t X = 0; // reference point: the top left corner of the text cell
    int32_t Y = 0;
    const char* Text = nullptr;
    plat::Colour Background = 0;
    plat::Colour Colour = 0;
    uint16_t Flags = 0;
    plat::Colour LineColour = 0; // the rule line and the box
};
