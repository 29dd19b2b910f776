#pragma once
// Aircraft-state block of GenericSimSharedMemory (bytes 30088 to 67383): the host's aircraft state
// that the displays read, the flight control computers' blocks and the four ARINC 429 bus images.
// Offsets in the asserts are absolute record offsets.
#include "base/record/ArincBusImage.h"
#include "base/record/RecordLayout.h"

#include <cstdint>

struct AircraftStateBlock {
    static constexpr uint32_t kFirstByte = 30088;
    static constexpr uint32_t kSize = 37296;
    static constexpr int kArincBuses = 4;

    uint8_t reserved30088[12592];
    ArincBusImage ArincBus[kArincBuses];  // bus n (1 to 4) is ArincBus[n - 1]
};

PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[0], 42680);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[1], 48856);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[2], 55032);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[3], 61208);
PLANDOR_BLOCK_SIZE(AircraftStateBlock);
