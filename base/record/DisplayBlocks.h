#pragma once
// The display input blocks of GenericSimSharedMemory that the display manager and the display units
// read: the host writes them, the display manager writes only the unit-source byte of each. Every
// display input block begins with the same 16-byte header; the units' own fields are added by
// splitting the reserved bodies.
#include <cstddef>
#include <cstdint>

// Unit bits of the header bytes: 0x01 captain PFD unit, 0x02 first officer PFD unit, 0x04 captain
// ND unit, 0x08 first officer ND unit, 0x10 E/WD unit, 0x20 SD unit.
struct DisplayBlockHeader {
    uint8_t reserved0[12];
    uint8_t UnitSource;  // display manager: what the unit shows (0/1 PFD, 2/3 ND, 4 SD, 5 E/WD)
    uint8_t PowerBits;   // host: unit powered
    uint8_t ValidBits;   // host: unit has valid data
    uint8_t OnBits;      // host: unit switched on
};
static_assert(sizeof(DisplayBlockHeader) == 16);
static_assert(offsetof(DisplayBlockHeader, UnitSource) == 12);
static_assert(offsetof(DisplayBlockHeader, OnBits) == 15);

struct EwdDataBlock {
    DisplayBlockHeader Header;
    uint8_t reserved16[316];
};
static_assert(sizeof(EwdDataBlock) == 332);

struct PfdDataBlock {
    DisplayBlockHeader Header;
    uint8_t reserved16[252];
};
static_assert(sizeof(PfdDataBlock) == 268);

struct NdDataBlock {
    DisplayBlockHeader Header;
    uint8_t reserved16[400];
};
static_assert(sizeof(NdDataBlock) == 416);

// ND common record per side; +52..+119 carry one extra map object (index at +68, record at +72).
struct NdCommonBlock {
    uint8_t reserved0[52];
    uint8_t ExtraObject[68];
    uint8_t reserved120[20];
};
static_assert(sizeof(NdCommonBlock) == 140);
static_assert(offsetof(NdCommonBlock, ExtraObject) == 52);

// The permanent lower area of the system display (TAT, SAT, gross weight, CG, UTC), as the host
// writes it for display: values already in display units, each with its ECAM status code. The
// record is 36 bytes; the last four bytes of SdControl after it are not read.
struct SdStandardArea {
    float SdSat;               // degrees C
    int32_t SdSatStatus;
    float SdTat;               // degrees C
    int32_t SdTatStatus;
    float SdGrossWeight;       // kg
    int32_t SdGrossWeightStatus; // 6: not available
    float SdCg;                // percent of the mean aerodynamic chord
    int32_t SdCgStatus;
    uint8_t SdUtcHours;
    uint8_t SdUtcMinutes;
    uint8_t reserved34[2];
};
static_assert(sizeof(SdStandardArea) == 36);
static_assert(offsetof(SdStandardArea, SdSat) == 0);
static_assert(offsetof(SdStandardArea, SdSatStatus) == 4);
static_assert(offsetof(SdStandardArea, SdTat) == 8);
static_assert(offsetof(SdStandardArea, SdTatStatus) == 12);
static_assert(offsetof(SdStandardArea, SdGrossWeight) == 16);
static_assert(offsetof(SdStandardArea, SdGrossWeightStatus) == 20);
static_assert(offsetof(SdStandardArea, SdCg) == 24);
static_assert(offsetof(SdStandardArea, SdCgStatus) == 28);
static_assert(offsetof(SdStandardArea, SdUtcHours) == 32);
static_assert(offsetof(SdStandardArea, SdUtcMinutes) == 33);

struct SdControlBlock {
    DisplayBlockHeader Header;
    SdStandardArea StandardArea;
    uint8_t reserved52[4];
};
static_assert(sizeof(SdControlBlock) == 56);
static_assert(offsetof(SdControlBlock, StandardArea) == 16);

// One column of the E/WD warning and memo area.
struct EcamMessageBlock {
    uint8_t reserved0[268];
};

// The second PFD block of a side (flight mode annunciator in the first 334 bytes). The blocks lie
// 344 bytes apart; the 8 bytes after each are not read (after side 1 they are the start of the
// captain's MCDU screen block).
struct PfdExtraBlock {
    uint8_t reserved0[336];
};
inline constexpr uint32_t kPfdExtraStride = 344;

struct StandbyDataBlock {
    uint8_t reserved0[44];
};
