#pragma once
// The navigation display's input blocks of GenericSimSharedMemory, one of each per side: the ND
// block (NdData, 416 bytes at 68432 + 416 x side) and the ND common record (NdCommonData, 140
// bytes at 69264 + 140 x side). The host writes both; the ND only reads them (the PLAN page hands
// its map centre to the map in the map record, not through the present position).
#include "base/record/DisplayBlockHeader.h"

#include <cstddef>
#include <cstdint>

// One tuned navaid as the ND shows it: bearing pointer and corner data.
struct NavaidDisplayRecord {
    uint8_t reserved0;
    uint8_t Valid;         // non-zero: the navaid's data are shown
    char Mark;             // one character at the end of the label line
    uint8_t reserved3;
    char Ident[4];         // not terminated when it has four characters
    uint8_t reserved8[2];
    uint16_t Distance;     // hundredths of a nautical mile; 0: no distance
    uint32_t Kind;         // 1 VOR, 4 not shown, any other value ADF
    float Bearing;         // to the station, degrees
    float Frequency;
    int32_t DatabaseIndex; // the navaid's index in the navaid database
    uint8_t reserved28[4];
};
static_assert(sizeof(NavaidDisplayRecord) == 32);
static_assert(offsetof(NavaidDisplayRecord, Valid) == 1);
static_assert(offsetof(NavaidDisplayRecord, Mark) == 2);
static_assert(offsetof(NavaidDisplayRecord, Ident) == 4);
static_assert(offsetof(NavaidDisplayRecord, Distance) == 10);
static_assert(offsetof(NavaidDisplayRecord, Kind) == 12);
static_assert(offsetof(NavaidDisplayRecord, Bearing) == 16);
static_assert(offsetof(NavaidDisplayRecord, Frequency) == 20);
static_assert(offsetof(NavaidDisplayRecord, DatabaseIndex) == 24);

// The ND block from +80 in the layout of the map pages (ARC, ROSE NAV, PLAN).
struct NdMapLayout {
    NavaidDisplayRecord NavaidRecords[2]; // +80 and +112: navaid 1 and 2
    double PresentLatitude;               // degrees
    double PresentLongitude;
    uint16_t Range;                       // NM
    uint8_t MapOptions[5];                // WPT, ARPT, VOR.D, NDB, CSTR selected
    uint8_t reserved87[9];
    uint8_t LateralManaged;
    uint8_t InterceptColourFlag;
    uint8_t DecelColourFlag;
    uint8_t reserved99[237];
};
static_assert(sizeof(NdMapLayout) == 336);

// The ROSE VOR layout from +80 (mode 1): the VOR station, its deviation and the bearing-pointer
// records at +116 and +148.
struct NdRoseVorLayout {
    uint16_t Range;            // +80 NM
    uint8_t reserved82[2];
    float PresentLatitude;     // +84 degrees
    float PresentLongitude;    // +88
    uint8_t ToFromFlag;        // +92 non-zero TO
    uint8_t VorDeviationValid; // +93 the deviation bar is drawn only when non-zero
    uint8_t reserved94[2];
    float VorFrequency;        // +96 MHz
    char VorIdent[7];          // +100 not terminated when it has seven characters
    uint8_t reserved107[1];
    float SelectedVorCourse;   // +108 degrees
    float VorDeviation;        // +112 degrees
    NavaidDisplayRecord BearingPointerRecords[2];
    uint8_t reserved180[236];
};
static_assert(sizeof(NdRoseVorLayout) == 336);

// The ROSE ILS layout from +80 (mode 2): the ILS station, its deviations and the bearing-pointer
// records at +148 and +180.
struct NdRoseIlsLayout {
    uint16_t Range;             // +80 NM
    uint8_t reserved82[2];
    float PresentLatitude;      // +84 degrees
    float PresentLongitude;     // +88
    uint8_t reserved92[4];
    double LocaliserDeviation;  // +96 dots, shown within +-1.6
    double GlideslopeDeviation; // +104 dots, scale +-0.8
    float IlsFrequency;         // +112 MHz
    char IlsIdent[7];           // +116 not terminated when it has seven characters
    uint8_t reserved123[1];
    float IlsCourse;            // +124 degrees
    uint8_t reserved128[16];
    uint8_t IlsReceived;        // +144 pointer, station block and glide-slope index only when set
    uint8_t LocDeviationValid;  // +145 the deviation bar only when non-zero
    uint8_t reserved146[2];
    NavaidDisplayRecord BearingPointerRecords[2];
    uint8_t reserved212[204];
};
static_assert(sizeof(NdRoseIlsLayout) == 336);

// The bytes from +80 mean something else in each ND mode.
union NdModeLayouts {
    uint8_t Bytes[336];
    NdMapLayout Map;
    NdRoseVorLayout RoseVor;
    NdRoseIlsLayout RoseIls;
};
static_assert(sizeof(NdModeLayouts) == 336);

// The first 16 bytes of the ND block as the ND reads them: the mode word in the bytes the common
// header leaves to its block, then the header's four unit bytes.
struct NdModeHead {
    uint8_t reserved0[8];
    uint32_t NdMode;      // 1 ROSE VOR, 2 ROSE ILS, 3 ARC, 4 ROSE NAV, 5 PLAN, 32 engine block
    uint8_t UnitBytes[4]; // DisplayBlockHeader's UnitSource .. OnBits
};
static_assert(sizeof(NdModeHead) == sizeof(DisplayBlockHeader));
static_assert(offsetof(NdModeHead, NdMode) == 8);
static_assert(offsetof(NdModeHead, UnitBytes) == offsetof(DisplayBlockHeader, UnitSource));

// One side's ND block. Angles in degrees, speeds in m/s; a status word of 0 is valid.
struct NdDataBlock {
    // One set of 16 bytes: the display manager reads the unit bytes through Header, the ND its
    // mode through Mode.
    union {
        DisplayBlockHeader Header;
        NdModeHead Mode;
    };
    float MapOrientation;
    uint32_t MapOrientationStatus;
    float Heading;
    uint32_t HeadingStatus;
    float GroundSpeed;
    uint32_t GroundSpeedStatus;
    float TrueAirspeed;
    uint32_t TrueAirspeedStatus;
    float SelectedHeading;
    uint32_t SelectedHeadingStatus;
    float Track;
    uint32_t TrackStatus;
    float IlsCourse;
    uint32_t IlsCourseStatus;
    float WindSpeed;
    float WindDirection;
    NdModeLayouts Modes;
};
static_assert(sizeof(NdDataBlock) == 416);
static_assert(offsetof(NdDataBlock, Mode.NdMode) == 8);
static_assert(offsetof(NdDataBlock, MapOrientation) == 16);
static_assert(offsetof(NdDataBlock, Heading) == 24);
static_assert(offsetof(NdDataBlock, SelectedHeading) == 48);
static_assert(offsetof(NdDataBlock, Track) == 56);
static_assert(offsetof(NdDataBlock, WindDirection) == 76);
static_assert(offsetof(NdDataBlock, Modes) == 80);
static_assert(offsetof(NdDataBlock, Modes.Map.PresentLatitude) == 144);
static_assert(offsetof(NdDataBlock, Modes.Map.Range) == 160);
static_assert(offsetof(NdDataBlock, Modes.Map.MapOptions) == 162);
static_assert(offsetof(NdDataBlock, Modes.Map.LateralManaged) == 176);
static_assert(offsetof(NdDataBlock, Modes.RoseVor.BearingPointerRecords) == 116);
static_assert(offsetof(NdDataBlock, Modes.RoseIls.BearingPointerRecords) == 148);
static_assert(offsetof(NdDataBlock, Modes.RoseVor.PresentLatitude) == 84);
static_assert(offsetof(NdDataBlock, Modes.RoseVor.VorIdent) == 100);
static_assert(offsetof(NdDataBlock, Modes.RoseVor.VorDeviation) == 112);
static_assert(offsetof(NdDataBlock, Modes.RoseIls.LocaliserDeviation) == 96);
static_assert(offsetof(NdDataBlock, Modes.RoseIls.IlsCourse) == 124);
static_assert(offsetof(NdDataBlock, Modes.RoseIls.IlsReceived) == 144);

// The TCAS part of the ND common record (+52..+119). The display manager hands these bytes of
// side 0 to the map base every frame, which takes one TCAS intruder from them.
struct NdTcasPart {
    uint8_t reserved0[2];
    uint8_t ShowIdentifiers;   // +54
    uint8_t TcasDisplay;       // +55
    uint8_t TaOnly;            // +56
    uint8_t TcasOption57;
    uint8_t TcasFlag;          // +58
    uint8_t TcasOption59;
    uint8_t ThreatOption;      // +60
    uint8_t reserved9[3];
    int32_t TrafficDisplayMode; // +64: 0 and 4 all traffic, 1 advisories as traffic, others none
    int32_t ExtraObjectIndex;   // +68: intruder index 0..8
    uint8_t ExtraObjectRecord[48]; // +72: the intruder record of that index
};
static_assert(sizeof(NdTcasPart) == 68);
static_assert(offsetof(NdTcasPart, ShowIdentifiers) == 2);
static_assert(offsetof(NdTcasPart, ThreatOption) == 8);
static_assert(offsetof(NdTcasPart, TrafficDisplayMode) == 12);
static_assert(offsetof(NdTcasPart, ExtraObjectIndex) == 16);
static_assert(offsetof(NdTcasPart, ExtraObjectRecord) == 20);

// The side's terrain display inputs (NdCommonData +8, 44 bytes), as the terrain picture reads
// them. Offsets from the start of the record.
struct EgpwsInputRecord {
    float Altitude;          // +0 metres: base of the elevation bands, altitude of the look-ahead test
    uint8_t reserved4[4];
    float ReferenceAltitude; // +8 metres: terrain below this + 121.92 m is low terrain
    float GroundSpeed;       // +12 metres per second: length of the look-ahead boxes
    uint8_t reserved16[1];
    uint8_t SelfTest;        // +17 non-zero: the test picture and "TEST "
    uint8_t Warning;         // +18 terrain warning: "AHEAD" red
    uint8_t Caution;         // +19 terrain caution: "AHEAD" amber
    uint8_t reserved20[1];
    uint8_t TerrainSelected; // +21 the terrain picture is drawn while non-zero
    uint8_t Restart;         // +22 non-zero restarts the sweep in every update
    uint8_t reserved23[5];
    uint32_t Resolution;     // +28 25, 50 or another value: scan rate and dot grid
    uint8_t GearFlag;        // +32 non-zero: band base 75.2 m below the altitude instead of 150.4 m
    uint8_t reserved33[11];
};
static_assert(sizeof(EgpwsInputRecord) == 44);
static_assert(offsetof(EgpwsInputRecord, ReferenceAltitude) == 8);
static_assert(offsetof(EgpwsInputRecord, GroundSpeed) == 12);
static_assert(offsetof(EgpwsInputRecord, SelfTest) == 17);
static_assert(offsetof(EgpwsInputRecord, TerrainSelected) == 21);
static_assert(offsetof(EgpwsInputRecord, Restart) == 22);
static_assert(offsetof(EgpwsInputRecord, Resolution) == 28);
static_assert(offsetof(EgpwsInputRecord, GearFlag) == 32);

// One side's ND common record.
struct NdCommonBlock {
    uint8_t reserved0[8];
    union {
        uint8_t EgpwsInputRecord[44]; // +8: the terrain display's inputs, as bytes
        ::EgpwsInputRecord Egpws;     // the same, by field
    };
    union {
        uint8_t ExtraObject[68];  // +52: the bytes the display manager hands on
        NdTcasPart Tcas;
    };
    char TimeText[8];             // +120: the first four characters show as hh:mm; not terminated
    uint8_t NdNotices[3];         // +128 OFFSIDE FM CNTL, NAV ACCUR DOWNGRADE, GPS PRIMARY LOST
    uint8_t CrossTrackFormFlag;   // +131
    uint8_t reserved132[2];
    uint8_t SideNumber;           // +134
    uint8_t reserved135[2];
    uint8_t MapAvailable;         // +137
    // +138: one host byte with two readings: the ARC page shows its TRU item by it, and the
    // bearing pointers and radio data turn magenta by it.
    uint8_t TruNavaidMagenta;
    uint8_t reserved139[1];
};
static_assert(sizeof(NdCommonBlock) == 140);
static_assert(offsetof(NdCommonBlock, EgpwsInputRecord) == 8);
static_assert(offsetof(NdCommonBlock, Egpws) == 8);
static_assert(offsetof(NdCommonBlock, ExtraObject) == 52);
static_assert(offsetof(NdCommonBlock, Tcas) == 52);
static_assert(offsetof(NdCommonBlock, TimeText) == 120);
static_assert(offsetof(NdCommonBlock, NdNotices) == 128);
static_assert(offsetof(NdCommonBlock, MapAvailable) == 137);
static_assert(offsetof(NdCommonBlock, TruNavaidMagenta) == 138);
