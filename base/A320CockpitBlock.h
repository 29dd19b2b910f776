#pragma once
// A320-family cockpit block of GenericSimSharedMemory (bytes 122256 to 132463): the A320-layout
// panel blocks and the MCDU copies. Its fields are added by the parts that read or write them.
#include "base/RecordLayout.h"

#include <cstdint>

struct A320CockpitBlock {
    static constexpr uint32_t kFirstByte = 122256;
    static constexpr uint32_t kSize = 10208;

    uint8_t reserved122256[10208];
};

PLANDOR_BLOCK_SIZE(A320CockpitBlock);
