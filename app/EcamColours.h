#pragma once
// The palette every glass display draws with, as COLORREF values (0x00BBGGRR). The drawing
// operations compare colours with these constants, so a value outside the table takes the fallback
// of each selection rule.
#include "platform/Dc.h"

constexpr plat::Colour EcamBlack = 0x000000;
constexpr plat::Colour EcamRed = 0x0000FF;
constexpr plat::Colour EcamGreen = 0x00FF00;
constexpr plat::Colour EcamAmber = 0x2D8DFB;
constexpr plat::Colour EcamYellow = 0x46EBFF;
constexpr plat::Colour EcamCyan = 0xFFE682;
constexpr plat::Colour EcamBlue = 0xFF0000;
constexpr plat::Colour EcamLightBlue = 0xFAB478;
constexpr plat::Colour EcamMagenta = 0xD30ED3;
constexpr plat::Colour EcamWhite = 0xFFFFFF;
constexpr plat::Colour EcamDarkGrey = 0x6E6E6E;
constexpr plat::Colour EcamLightGrey = 0xAAAAAA;
constexpr plat::Colour EcamBrown = 0x083F82;
