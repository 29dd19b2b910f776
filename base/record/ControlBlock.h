#pragma once
// Control block of GenericSimSharedMemory (bytes 0 to 30087): record header, frame and loop
// control, display fonts, the loading banner's block, the data-file paths and the start-up short
// texts. Offsets in the asserts are absolute; the block starts at 0. Fields are added by splitting a
// reserved array, which keeps every other offset where it is.
#include "base/record/RecordLayout.h"

#include <cstdint>

// One start-up short-text line (76 bytes); each text is terminated inside its field.
struct InitShortText {
    char Text1[28];
    char Text2[24];
    char Text3[24];
};
static_assert(sizeof(InitShortText) == 76);
static_assert(offsetof(InitShortText, Text2) == 28);
static_assert(offsetof(InitShortText, Text3) == 52);

struct ControlBlock {
    static constexpr uint32_t kFirstByte = 0;
    static constexpr uint32_t kSize = 30088;
    static constexpr int kPathSize = 1000;
    static constexpr int kInitSlots = 41;  // slot 0 exists and is never written

    char VersionString[64];          // version text of the record's header, written by the creator
    uint8_t reserved64[1032];
    uint8_t AuxBlock[912];           // auxiliary block; nothing in the front end touches it
    uint32_t BlockPointers[10];      // low 32 bits of each block's address in the creator's view
    uint8_t reserved2048[16];
    uint32_t IterationRate;          // configured iteration rate (program ini file)
    uint32_t FrameCounter;           // the front end's frames since its loop started
    uint8_t reserved2072[3];
    uint8_t PanelRefreshRequest;     // host: each change from 0 to non-zero refreshes every panel
    uint8_t reserved2076[53];
    uint8_t SimFreeze;               // host: non-zero freezes the simulation; the flight control
                                     // computers then keep their bus inputs (also FmgsFrozen)
    uint8_t reserved2130[318];
    uint8_t FccDiscreteInhibit;      // host: non-zero keeps the computers' discrete word but bit 2
    uint8_t reserved2449[4];
    uint8_t ResetSelectA;            // host: with ResetSelectB, chooses the cockpit reset's preset
    uint8_t ResetSelectB;
    uint8_t reserved2455[1273];
    int32_t FontSizes[7];            // display font sizes, tenths of a point
    uint8_t reserved3756[52];

    // Loading banner block.
    char BannerItemText[50];         // item being loaded
    char BannerMessageText[1024];    // message line
    uint8_t BannerDone;              // 1: loading finished
    uint8_t BannerWarning;           // 1: finished with a warning
    uint8_t BannerError;             // 1: loading failed
    uint8_t reserved4885[3];
    int32_t BannerPercent;           // progress, percent
    // host: non-zero marks the MCDU screens (lamp words 3) while the side's screen byte is set
    uint8_t McduScreenMarking;
    uint8_t reserved4893[3];
    uint32_t TimeCounter;            // host: whole seconds, the clock of the FCU's preset displays
    // host: calendar time, whole seconds since 1970 (UTC). Four bytes: FlashPhase at 4906 leaves
    // no room for a wider time.
    uint32_t UtcTime;
    uint8_t reserved4904[2];
    uint8_t FlashPhase;              // host: non-zero in the dark half of the display flash cycle
    uint8_t IdleFlashPhase;          // host: flash phase of the engine displays' IDLE legend

    // Data-file paths from the program ini file.
    char CockpitBitmapPath[kPathSize];
    uint8_t reserved5908[1050];
    char ProgramPath[kPathSize];
    char CompanyRoutesPath[kPathSize];
    char SidFile[kPathSize];
    char StarFile[kPathSize];
    char AirwaysFile[kPathSize];
    char FixDataFile[kPathSize];
    char FixDataFile2[kPathSize];    // the same ini entry read a second time, as the waypoint data
    char HelpFile[kPathSize];
    char AirwaysInterceptFile[kPathSize];
    char LogFilePath[kPathSize];
    char SoundFilesPath[kPathSize];
    char RunwaysFile[kPathSize];
    char VorDataFile[kPathSize];
    char NdbDataFile[kPathSize];
    char NavDataPath[kPathSize];
    char AirportsFile[kPathSize];
    uint8_t reserved22958[1000];
    char MappFile[kPathSize];
    uint8_t reserved24958[2008];

    uint8_t PaintInhibit;            // host: non-zero keeps the front end from drawing its cockpit
    InitShortText InitShortTexts[kInitSlots];
    uint8_t reserved30083[5];
};

PLANDOR_FIELD_AT(ControlBlock, VersionString, 0);
PLANDOR_FIELD_AT(ControlBlock, AuxBlock, 1096);
PLANDOR_FIELD_AT(ControlBlock, BlockPointers, 2008);
PLANDOR_FIELD_AT(ControlBlock, IterationRate, 2064);
PLANDOR_FIELD_AT(ControlBlock, FrameCounter, 2068);
PLANDOR_FIELD_AT(ControlBlock, PanelRefreshRequest, 2075);
PLANDOR_FIELD_AT(ControlBlock, SimFreeze, 2129);
PLANDOR_FIELD_AT(ControlBlock, McduScreenMarking, 4892);
PLANDOR_FIELD_AT(ControlBlock, FccDiscreteInhibit, 2448);
PLANDOR_FIELD_AT(ControlBlock, ResetSelectA, 2453);
PLANDOR_FIELD_AT(ControlBlock, ResetSelectB, 2454);
PLANDOR_FIELD_AT(ControlBlock, FontSizes, 3728);
PLANDOR_FIELD_AT(ControlBlock, BannerItemText, 3808);
PLANDOR_FIELD_AT(ControlBlock, BannerMessageText, 3858);
PLANDOR_FIELD_AT(ControlBlock, BannerDone, 4882);
PLANDOR_FIELD_AT(ControlBlock, BannerWarning, 4883);
PLANDOR_FIELD_AT(ControlBlock, BannerError, 4884);
PLANDOR_FIELD_AT(ControlBlock, BannerPercent, 4888);
PLANDOR_FIELD_AT(ControlBlock, TimeCounter, 4896);
PLANDOR_FIELD_AT(ControlBlock, UtcTime, 4900);
PLANDOR_FIELD_AT(ControlBlock, FlashPhase, 4906);
PLANDOR_FIELD_AT(ControlBlock, IdleFlashPhase, 4907);
PLANDOR_FIELD_AT(ControlBlock, CockpitBitmapPath, 4908);
PLANDOR_FIELD_AT(ControlBlock, ProgramPath, 6958);
PLANDOR_FIELD_AT(ControlBlock, CompanyRoutesPath, 7958);
PLANDOR_FIELD_AT(ControlBlock, SidFile, 8958);
PLANDOR_FIELD_AT(ControlBlock, StarFile, 9958);
PLANDOR_FIELD_AT(ControlBlock, AirwaysFile, 10958);
PLANDOR_FIELD_AT(ControlBlock, FixDataFile, 11958);
PLANDOR_FIELD_AT(ControlBlock, FixDataFile2, 12958);
PLANDOR_FIELD_AT(ControlBlock, HelpFile, 13958);
PLANDOR_FIELD_AT(ControlBlock, AirwaysInterceptFile, 14958);
PLANDOR_FIELD_AT(ControlBlock, LogFilePath, 15958);
PLANDOR_FIELD_AT(ControlBlock, SoundFilesPath, 16958);
PLANDOR_FIELD_AT(ControlBlock, RunwaysFile, 17958);
PLANDOR_FIELD_AT(ControlBlock, VorDataFile, 18958);
PLANDOR_FIELD_AT(ControlBlock, NdbDataFile, 19958);
PLANDOR_FIELD_AT(ControlBlock, NavDataPath, 20958);
PLANDOR_FIELD_AT(ControlBlock, AirportsFile, 21958);
PLANDOR_FIELD_AT(ControlBlock, MappFile, 23958);
PLANDOR_FIELD_AT(ControlBlock, PaintInhibit, 26966);
PLANDOR_FIELD_AT(ControlBlock, InitShortTexts, 26967);
PLANDOR_FIELD_AT(ControlBlock, InitShortTexts[40], 26967 + 76 * 40);
PLANDOR_BLOCK_SIZE(ControlBlock);
