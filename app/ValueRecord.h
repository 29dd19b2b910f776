#pragma once
// A numeric value with its status code and attributes, as display items hand it to
// BaseDisplay::DrawValueRecord. Status codes: 0 normal (green), 1 invalid (nothing drawn, the text
// colour left amber), 4 caution (amber), 5 warning (red), 6 keep the colour already set; any other
// code draws nothing.
#include "app/TextRecord.h"
#include "platform/Dc.h"

#include <cstdint>

// Flags bits beyond those of TextRecord (TextCentred, TextRule, TextBoxed and the fonts 266, 213,
// 160; font 200 has no meaning here). The digit bits reserve a field of that many digits and count
// only when exactly one of them is set.
constexpr uint16_t ValueTenths = 0x0040; // a tenths digit in font 160
constexpr uint16_t ValueDigits1 = 0x0100;
constexpr uint16_t ValueDigits2 = 0x0200;
constexpr uint16_t ValueDigits3 = 0x0400;
constexpr uint16_t ValueDigits4 = 0x0800;
constexpr uint16_t ValueDigitsMask = 0x0F00;
constexpr uint16_t ValueCornerMark = 0x2000; // an L along the bottom and right of the field

struct ValueRecord {
    int32_t X = 0; // left edge of the field, or its centre with TextCentred
    int32_t Y = 0; // top of the text cell
    float Value = 0.0f;
    int32_t Status = 0;
    plat::Colour Background = 0;
    uint16_t Flags = 0;
    plat::Colour LineColour = 0; // the rule line, the box and the corner mark
};

// Buffer sizes of the readout's mask and value texts.
constexpr int32_t kValueMaskSize = 50;
constexpr int32_t kValueTextSize = 20;
