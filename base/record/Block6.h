#pragma once
// Block 6 of GenericSimSharedMemory (bytes 119128 to 122255); its fields are added by the parts
// that read or write them.
#include "base/record/RecordLayout.h"

#include <cstdint>

struct Block6 {
    static constexpr uint32_t kFirstByte = 119128;
    static constexpr uint32_t kSize = 3128;

    static constexpr int kEnableStride = 2;  // the enable bytes are every other byte
    static constexpr int kEnables = 4;

    uint8_t reserved119128[1592];
    double HydraulicPressureG;       // host: hydraulic system pressures
    uint8_t reserved120728[16];
    double HydraulicPressureB;
    uint8_t reserved120752[16];
    double HydraulicPressureY;
    uint8_t reserved120776[552];
    uint8_t GearLogicFlag1;          // host: both 0 with valid gear logic clear the on-ground flag
    uint8_t reserved121329[4];
    uint8_t GearLogicFlag2;
    uint8_t reserved121334[478];
    uint8_t NormalLawEnableA[7];     // host: bytes 0, 2, 4 and 6 are the four normal-law supplies
    uint8_t reserved121819[5];
    uint8_t NormalLawEnableB[7];     // the same, second group
    uint8_t reserved121831[425];
};

PLANDOR_FIELD_AT(Block6, HydraulicPressureG, 120720);
PLANDOR_FIELD_AT(Block6, HydraulicPressureB, 120744);
PLANDOR_FIELD_AT(Block6, HydraulicPressureY, 120768);
PLANDOR_FIELD_AT(Block6, GearLogicFlag1, 121328);
PLANDOR_FIELD_AT(Block6, GearLogicFlag2, 121333);
PLANDOR_FIELD_AT(Block6, NormalLawEnableA, 121812);
PLANDOR_FIELD_AT(Block6, NormalLawEnableB, 121824);
PLANDOR_BLOCK_SIZE(Block6);
