#pragma once
// Block 6 of GenericSimSharedMemory (bytes 119128 to 122255); its fields are added by the parts
// that read or write them.
#include "base/record/RecordLayout.h"

#include <cstdint>

struct Block6 {
    static constexpr uint32_t kFirstByte = 119128;
    static constexpr uint32_t kSize = 3128;

    uint8_t reserved119128[3128];
};

PLANDOR_BLOCK_SIZE(Block6);
