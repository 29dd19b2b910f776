#pragma once
// One speed symbol of the speed tape, as SpdTape::DrawSpeedMarker takes it.
#include "platform/Dc.h"

#include <cstdint>

struct SpeedMarker {
    int32_t TextX = 0;             // the off-scale text is drawn only when both are above 0
    int32_t TextY = 0;
    int32_t XOffset = 0;           // of the symbol from the tape's right edge
    double CurrentSpeed = 0.0;     // knots
    double Value = 0.0;            // m/s
    const char* OffScaleText = nullptr;
    const char* Symbol = nullptr;  // the first character chooses the drawing
    plat::Colour Colour = 0;
    plat::Colour Background = 0;
};
