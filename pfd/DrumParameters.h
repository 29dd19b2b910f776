#pragma once
// The rolling-digit constants the altitude tape sets from its scale and its three drums copy.
#include <cstdint>

struct DrumParameters {
    double Pitch = 0.0;        // digit positions from the strip's top to the window's middle
    double RollFraction = 0.0; // of a digit, the window's middle below the digit's top
    int32_t DigitHeight = 0;   // strip rows per digit
    uint8_t Vertical = 0;
    double RollBand = 0.0;     // feet at the end of each step over which the digit rolls on
};
