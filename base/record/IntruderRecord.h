#pragma once
// One TCAS intruder as the host sends it in the ND common record of side 0 (48 bytes at 69336,
// with its index at 69332); the map keeps nine of them.
#include <cstddef>
#include <cstdint>

struct IntruderRecord {
    uint8_t reserved0[8];
    char Identifier[9];       // not terminated when it has nine characters
    uint8_t Climbing;         // non-zero: the up arrow
    uint8_t Descending;       // non-zero: the down arrow, unless climbing
    uint8_t reserved19[3];
    int16_t RelativeAltitude; // hundreds of feet, positive above
    uint8_t reserved24[16];
    uint32_t ThreatLevel;     // 0 proximate, 1 resolution advisory, 2 traffic advisory, 3 other
    uint8_t reserved44[4];
};
static_assert(sizeof(IntruderRecord) == 48);
static_assert(offsetof(IntruderRecord, Identifier) == 8);
static_assert(offsetof(IntruderRecord, Climbing) == 17);
static_assert(offsetof(IntruderRecord, RelativeAltitude) == 22);
static_assert(offsetof(IntruderRecord, ThreatLevel) == 40);
