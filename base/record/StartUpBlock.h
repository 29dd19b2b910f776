#pragma once
// Start-up block of GenericSimSharedMemory (bytes 104784 to 109463): the start-up progress and
// message-box record that the progress writer fills and the host polls. Offsets in the asserts are
// absolute.
#include "base/record/RecordLayout.h"

#include <cstdint>

// The start-up record (4160 bytes); every text is terminated inside its field.
struct StartUpProgressRecord {
    static constexpr int kTextSize = 512;

    uint32_t MessageBoxCounter;          // +1 for every message-box request
    uint32_t MessageCounter;             // +1 for every progress or message write
    char StepText[50];
    char MessageText[kTextSize];
    uint8_t reserved570[2];
    uint32_t State;                      // 2: show the message-box texts; 3: show StateTexts
    char StateTexts[4][kTextSize];
    char MessageBoxTitle[kTextSize];
    char MessageBoxRemedy[kTextSize];
    char MessageBoxDetail[kTextSize];
};
static_assert(sizeof(StartUpProgressRecord) == 4160);
static_assert(offsetof(StartUpProgressRecord, StepText) == 8);
static_assert(offsetof(StartUpProgressRecord, MessageText) == 58);
static_assert(offsetof(StartUpProgressRecord, State) == 572);
static_assert(offsetof(StartUpProgressRecord, StateTexts) == 576);
static_assert(offsetof(StartUpProgressRecord, StateTexts[3]) == 2112);
static_assert(offsetof(StartUpProgressRecord, MessageBoxTitle) == 2624);
static_assert(offsetof(StartUpProgressRecord, MessageBoxRemedy) == 3136);
static_assert(offsetof(StartUpProgressRecord, MessageBoxDetail) == 3648);

struct StartUpBlock {
    static constexpr uint32_t kFirstByte = 104784;
    static constexpr uint32_t kSize = 4680;

    uint8_t reserved104784[8];
    StartUpProgressRecord StartUpRecord;
    uint8_t reserved108952[512];
};

PLANDOR_FIELD_AT(StartUpBlock, StartUpRecord, 104792);
PLANDOR_BLOCK_SIZE(StartUpBlock);
