#pragma once
// One flight-control surface as the F/CTL page holds it and hands it to its position scale.
#include <cstddef>
#include <cstdint>

struct SdSurfaceRecord {
    float Position = 0.0f; // fraction of the half scale, +1 the top end
    char LetterA = 0; // hydraulic system letters, not read by the scale
    char LetterB = 0;
    uint8_t Spare1[2] = {};
    uint8_t OkA = 0; // not read by the scale
    uint8_t OkB = 0;
    uint8_t Spare2[2] = {};
    int32_t State = 0; // 1: position not available
};
static_assert(sizeof(SdSurfaceRecord) == 16);
static_assert(offsetof(SdSurfaceRecord, LetterA) == 4);
static_assert(offsetof(SdSurfaceRecord, LetterB) == 5);
static_assert(offsetof(SdSurfaceRecord, OkA) == 8);
static_assert(offsetof(SdSurfaceRecord, OkB) == 9);
static_assert(offsetof(SdSurfaceRecord, State) == 12);
