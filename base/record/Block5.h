#pragma once
// Block 5 of GenericSimSharedMemory (bytes 109464 to 119127): holds the attach counter.
#include "base/record/RecordLayout.h"

#include <cstdint>

struct Block5 {
    static constexpr uint32_t kFirstByte = 109464;
    static constexpr uint32_t kSize = 9664;

    uint8_t reserved109464[9652];
    uint32_t AttachCount;  // programs attached; changed only through the attach and detach protocol
    uint8_t reserved119120[8];
};

PLANDOR_FIELD_AT(Block5, AttachCount, 119116);
PLANDOR_BLOCK_SIZE(Block5);
