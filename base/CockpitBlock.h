#pragma once
// Cockpit block of GenericSimSharedMemory (bytes 67384 to 76447): display input blocks, the MCDU
// screen and key blocks, the flight-management outputs, the A330-layout panel blocks and the display
// switching. Its fields are added by the parts that read or write them.
#include "base/RecordLayout.h"

#include <cstdint>

struct CockpitBlock {
    static constexpr uint32_t kFirstByte = 67384;
    static constexpr uint32_t kSize = 9064;

    uint8_t reserved67384[9064];
};

PLANDOR_BLOCK_SIZE(CockpitBlock);
