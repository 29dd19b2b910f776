#pragma once
// Environment block of GenericSimSharedMemory (bytes 76448 to 104783): weather, options, panel
// locks, the start-up messages and the data-screen text. Offsets in the asserts are absolute.
#include "base/RecordLayout.h"

#include <cstdint>

// One numbered start-up message slot (624 bytes); place and text are terminated in their fields.
struct InitMessageRecord {
    char Place[100];
    char Text[512];
    uint32_t MessageCounter;  // +1 for every message posted to the slot
    uint8_t reserved616[4];
    uint32_t NewMessageFlag;
};
static_assert(sizeof(InitMessageRecord) == 624);
static_assert(offsetof(InitMessageRecord, MessageCounter) == 612);
static_assert(offsetof(InitMessageRecord, NewMessageFlag) == 620);

struct EnvironmentBlock {
    static constexpr uint32_t kFirstByte = 76448;
    static constexpr uint32_t kSize = 28336;
    static constexpr int kInitSlots = 41;  // slot 0 exists and is never written

    uint8_t reserved76448[1456];
    InitMessageRecord InitMessages[kInitSlots];
    uint8_t reserved103488[1296];
};

PLANDOR_FIELD_AT(EnvironmentBlock, InitMessages, 77904);
PLANDOR_FIELD_AT(EnvironmentBlock, InitMessages[40], 77904 + 624 * 40);
PLANDOR_BLOCK_SIZE(EnvironmentBlock);
