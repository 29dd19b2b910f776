#pragma once
// The 16-byte header that every display input block of GenericSimSharedMemory begins with.
#include <cstddef>
#include <cstdint>

// Unit bits of the header bytes: 0x01 captain PFD unit, 0x02 first officer PFD unit, 0x04 captain
// ND unit, 0x08 first officer ND unit, 0x10 E/WD unit, 0x20 SD unit.
struct DisplayBlockHeader {
    uint8_t reserved0[12];
    uint8_t UnitSource;  // display manager: what the unit shows (0/1 PFD, 2/3 ND, 4 SD, 5 E/WD)
    uint8_t PowerBits;   // host: unit powered
    uint8_t ValidBits;   // host: unit has valid data
    uint8_t OnBits;      // host: unit switched on
};
static_assert(sizeof(DisplayBlockHeader) == 16);
static_assert(offsetof(DisplayBlockHeader, UnitSource) == 12);
static_assert(offsetof(DisplayBlockHeader, OnBits) == 15);
