#pragma once
// What the E/WD unit hands the A320-family flap/slat indicator every frame, built field by field
// from the E/WD block.
#include <cstddef>
#include <cstdint>

struct A320FlapRecord {
    uint32_t ConfigurationCode = 0; // selects the configuration text
    uint8_t FlapWhite = 0;          // "FLAP" white instead of cyan
    float FlapAngle = 0.0f;         // degrees
    float SlatAngle = 0.0f;
    float FlapTarget = 0.0f;        // selected angles, degrees
    float SlatTarget = 0.0f;
    uint8_t FaultBits = 0;          // the alert bits of EngineGaugeRecords.h (FlapAmberBit ...)
    uint8_t FlashPhase = 0;         // the idle flash phase: "A LOCKED" shows while set
};
static_assert(offsetof(A320FlapRecord, FlapAngle) == 8);
static_assert(offsetof(A320FlapRecord, FaultBits) == 24);
