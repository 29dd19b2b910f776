#pragma once
// Windows onto scales and digit drums drawn once into a bitmap of their own: each frame the part of
// the bitmap that belongs to the current value is copied into a fixed window on the surface.
#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <cstdint>

struct TapeWindow {
    const plat::Dc* Source = nullptr; // the memory context that paints into the tape bitmap
    const plat::Bitmap* Bitmap = nullptr; // the tape bitmap; only its size is read
    const plat::Rect* Window = nullptr; // destination on the surface
    // The value at the bitmap's top row (vertical) or left column (horizontal).
    double Reference = 0.0;
    // The span of values a vertical window shows, the current value in its middle; horizontal
    // windows show the current value at their left edge.
    double Range = 0.0;
    int32_t PixelsPerUnit = 0;
    bool Vertical = true;
};

// A drum position counts digits from 0 up to 10 (9 rolling over to the next step), PixelsPerUnit
// bitmap pixels per digit.
struct DrumWindow : TapeWindow {
    double RollSpan = 0.0; // the last part of each step, in value units, in which the digit rolls on
    double Step = 1.0; // the value of one digit step (1, 10, 100 ...)
};
