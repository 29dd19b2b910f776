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

// The APU page of both fits.
struct SdApuView {
    float ApuEgtLimit;     // degrees C; the A330 gauge marks it when not above 1100
    uint32_t ApuEgtWord4;  // handed on to the EGT gauge
    float ApuN1;           // percent; "AVAIL" above 95
    int32_t ApuN1Status;
    float ApuEgt;          // degrees C
    int32_t ApuEgtStatus;
    float ApuBleedPressure; // Pa
    int32_t ApuBleedStatus; // A320-family form only
    uint8_t VoltageNormal;
    uint8_t reserved33[3];
    float GenVoltage;      // V
    uint8_t LoadNormal;
    uint8_t reserved41[3];
    float GenLoad;         // percent
    uint8_t FrequencyNormal;
    uint8_t reserved49[3];
    float GenFrequency;    // Hz
    uint8_t reserved56[5];
    uint8_t GenLineFlag;   // generator on line
    uint8_t reserved62[2];
    uint8_t FlapOpen;      // air intake flap open
    uint8_t FuelLowPressure;
    uint8_t LowOilLevel;
    uint8_t BleedValveOpen;
    uint8_t GenSwitchOn;
    uint8_t reserved69;
    uint8_t GenBoxActive;
    uint8_t reserved71[361];
};
static_assert(sizeof(SdApuView) == 432);

// The bytes the A320 flight control computers write whatever page is shown: the hydraulic
// letters of the F/CTL pages (G, B, Y; upper case when pressurised).
struct SdFctlLettersView {
    uint8_t reserved0[116];
    uint8_t FctlHydraulicLetters[3];
    uint8_t reserved119[313];
};
static_assert(sizeof(SdFctlLettersView) == 432);

union SdPageDataBlock {
    static constexpr uint32_t kFirstByte = 69600;
    static constexpr uint32_t kSize = 432;

    uint8_t Bytes[432];
    SdCabPressView CabPress;
    SdApuView Apu;
    SdFctlLettersView FctlLetters;
};
static_assert(sizeof(SdPageDataBlock) == SdPageDataBlock::kSize);
