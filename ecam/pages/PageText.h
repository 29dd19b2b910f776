#pragma once
// A text of a system page at a pixel point, on black, with the TextRecord flags (font, centring).
#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"

class PageText {
public:
    static void Draw(BaseDisplay* surface, plat::Point at, const char* text, plat::Colour colour, uint16_t flags)
    {
        if (surface == nullptr) {
            return;
        }
        const TextRecord record{at.x, at.y, text, EcamBlack, colour, flags, EcamWhite};
        surface->DrawTextRecord(&record);
    }
};
