#pragma once
// One ARINC 429 bus image inside the shared record: per line-replaceable unit (LRI) a valid byte,
// and per signal three source slots, each naming the LRI that feeds it. The host and the avionics
// computers write it, readers take a signal from the sources that are used and whose LRI is valid.
#include <cstddef>
#include <cstdint>

inline constexpr int kArincLriCount = 77;      // LRI indexes 0 to 76
inline constexpr int kArincSignalCount = 127;  // signal identifiers 0 to 126
inline constexpr int kArincSourcesPerSignal = 3;

// One source of one signal (16 bytes).
struct ArincSourceSlot {
    uint8_t Used;         // non-zero: this source feeds the signal
    uint8_t reserved1[3];
    int32_t Lri;          // the LRI this slot belongs to; written by the host, so range-checked on use
    // A double for numeric signals, an int32 in the first four bytes for integer signals, or eight
    // one-byte discretes (logical positions 0 to 7) for discrete signals; read through memcpy.
    uint8_t Value[8];
};
static_assert(sizeof(ArincSourceSlot) == 16);
static_assert(offsetof(ArincSourceSlot, Lri) == 4);
static_assert(offsetof(ArincSourceSlot, Value) == 8);

struct ArincSignalSources {
    ArincSourceSlot Source[kArincSourcesPerSignal];
};
static_assert(sizeof(ArincSignalSources) == 48);

// The whole image of one bus (6176 bytes).
struct ArincBusImage {
    uint8_t LriValid[kArincLriCount];  // non-zero: the LRI is valid
    uint8_t reserved77[3];
    ArincSignalSources Signal[kArincSignalCount];
};
static_assert(sizeof(ArincBusImage) == 6176);
static_assert(offsetof(ArincBusImage, Signal) == 80);
static_assert(offsetof(ArincBusImage, Signal[1].Source[2]) == 80 + 48 + 32);
