#pragma once
// The system-display page data (bytes 69600 to 70031 of GenericSimSharedMemory): one block that
// the host fills for the SD page it shows, laid out differently for each page. Each page reads
// the block through its own view; the views are added with the pages that read them.
#include <cstddef>
#include <cstdint>

// The CAB PRESS pages of both fits and the cabin-pressure outline.
struct SdCabPressView {
    uint8_t reserved0[32];
    uint32_t CabPressMode; // 0: manual mode ("MAN" on the A320 layout)
    uint8_t reserved36[10];
    uint8_t CabInletOpen;
    uint8_t CabInletNormal;
    uint8_t reserved48;
    uint8_t CabOutletOpen;
    uint8_t CabOutletNormal;
    uint8_t CabOutletPartOpen;
    uint8_t CabVentNormal;
    uint8_t GndCoolOpen;
    uint8_t SafetyValveOpen;
    uint8_t PressSys1Active;
    uint8_t PressSys1Fault;
    uint8_t PressSys2Active;
    uint8_t PressSys2Fault;
    uint8_t reserved59[373];
};
static_assert(sizeof(SdCabPressView) == 432);

union SdPageDataBlock {
    static constexpr uint32_t kFirstByte = 69600;
    static constexpr uint32_t kSize = 432;

    uint8_t Bytes[432];
    SdCabPressView CabPress;
};
static_assert(sizeof(SdPageDataBlock) == SdPageDataBlock::kSize);
