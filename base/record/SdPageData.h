#pragma once
// The system-display page data (bytes 69600 to 70031 of GenericSimSharedMemory): one block that
// the host fills for the SD page it shows, laid out differently for each page. Each page reads
// the block through its own view; the views are added with the pages that read them.
#include "base/record/ElecBatteryRecord.h"
#include "base/record/ElecGeneratorRecord.h"
#include "base/record/HydSystemData.h"
#include "base/record/IdgRecord.h"
#include "base/record/RecordLayout.h"
#include "base/record/StatusInopRecord.h"
#include "base/record/StatusRecord.h"
#include "base/record/WheelRecord.h"

#include <cstddef>
#include <cstdint>

// A value and its status code (0 normal, 1 invalid, 4 caution, 5 warning, 6 not shown).
struct SdStatusValue {
    float Value;
    int32_t Status;
};
static_assert(sizeof(SdStatusValue) == 8);

// The CAB PRESS pages of both fits and the cabin-pressure outline.
struct SdCabPressView {
    float LandingElevation;         // m
    SdStatusValue CabinAltitude;    // m
    SdStatusValue CabinVs;          // m/s
    SdStatusValue CabinDeltaP;      // Pa
    uint8_t reserved28;
    uint8_t LandingElevationManual; // non-zero "MAN", zero "AUTO"
    uint8_t reserved30[2];
    uint32_t CabPressMode; // 0: manual mode ("MAN" on the A320 layout)
    float ForwardOutflowOpening;    // fraction 0..1
    float AftOutflowOpening;
    uint8_t Pack1Flow;              // non-zero: green triangle
    uint8_t Pack2Flow;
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
// The C/B page (page 12): ten circuit-breaker entries; an empty name marks a free entry.
struct SdCbEntry {
    static constexpr int kNameSize = 24;
    static constexpr int kReferenceSize = 16;
    char Name[kNameSize];           // ECAM line conventions ("~" and a digit, "...")
    char Reference[kReferenceSize]; // the breaker's panel reference
};
static_assert(sizeof(SdCbEntry) == 40);

struct SdCbView {
    static constexpr int kEntryCount = 10;
    SdCbEntry Entries[kEntryCount];
    uint8_t reserved400[32];
};
static_assert(sizeof(SdCbView) == 432);

// The DOORS page (page 15).
struct SdDoorsView {
    static constexpr int kDoorCount = 12;
    double CabinVs;          // m/s
    float CrewOxyPressure;   // Pa
    int32_t CrewOxyStatus;
    uint8_t DoorOpen[kDoorCount];
    uint8_t DoorSlideArmed[kDoorCount]; // "SLIDE" shown while the door is closed
    uint8_t HideCabinVs;     // non-zero: no vertical-speed line
    uint8_t CrewOxyCornerMark;
    uint8_t reserved42[390];
};
static_assert(sizeof(SdDoorsView) == 432);

// The CRUISE page (page 20); the A320-family CRUISE page (page 28) reads +144 to +176 the same way.
struct SdCruiseView {
    static constexpr int kCabinTemperatures = 6;
    uint8_t ThreeSpool; // non-zero: the N3 label and vibrations shown
    uint8_t reserved1[3];
    SdStatusValue FuelUsed1; // kg
    SdStatusValue FuelUsed2;
    SdStatusValue Oil1;      // quarts
    uint8_t reserved28[16];
    SdStatusValue Oil2;
    uint8_t reserved52[16];
    SdStatusValue Vib1N1;
    SdStatusValue Vib1N2;
    SdStatusValue Vib1N3;
    SdStatusValue Vib2N1;
    SdStatusValue Vib2N2;
    SdStatusValue Vib2N3;
    float CabinTemperature[kCabinTemperatures]; // degrees C, in the fuselage outline's order
    uint8_t reserved140[4];
    float LandingElevation;  // m
    SdStatusValue CabinAltitude; // m
    SdStatusValue CabinVs;       // m/s
    SdStatusValue CabinDeltaP;   // Pa
    uint8_t reserved172;
    uint8_t LandingElevationManual; // non-zero "MAN", zero "AUTO"
    uint8_t reserved174[2];
    uint32_t VsArrowMode; // non-zero: the up/down arrow alone, zero: the dial
    uint8_t reserved180[252];
};
static_assert(sizeof(SdCruiseView) == 432);

// The BLEED page (page 7). One engine's bleed box record; the A320-family BLEED page holds two more.
struct SdBleedBoxRecord {
    float Temperature; // degrees C
    float Pressure;    // Pa
    uint8_t TemperatureNormal;
    uint8_t PressureNormal; // also colours the side's anti-ice triangles
    uint8_t reserved10[2];
};
static_assert(sizeof(SdBleedBoxRecord) == 12);

// A pack's four words, handed whole to the pack item; the second also colours its outlet line.
struct SdPackWords {
    float Words[4];
};
static_assert(sizeof(SdPackWords) == 16);

struct SdBleedView {
    uint8_t reserved0[52];
    float LeftManifoldPressure; // Pa
    uint8_t reserved56[8];
    float RightManifoldPressure; // Pa
    uint8_t reserved68[32];
    float PackOutletPressure; // Pa
    uint8_t reserved104[4];
    SdPackWords Pack1;
    SdPackWords Pack2;
    SdBleedBoxRecord Eng1Bleed;
    SdBleedBoxRecord Eng2Bleed;
    // Valve position codes.
    int32_t Eng1BleedValveCode;
    int32_t Eng2BleedValveCode;
    int32_t Eng1HpValveCode;
    int32_t Eng2HpValveCode;
    int32_t ApuBleedValveCode;
    int32_t CrossBleedValveCode; // 10: the amber diagonal
    int32_t Pack1FlowValveCode;
    int32_t Pack2FlowValveCode;
    int32_t RamAirValveCode;
    uint8_t reserved200[2];
    uint8_t ApuBleedShown;
    uint8_t GndShown;
    uint8_t reserved204;
    uint8_t Eng1BleedAvailable;
    uint8_t Eng2BleedAvailable;
    uint8_t WingAntiIce1;
    uint8_t WingAntiIce2;
    uint8_t reserved209[223];
};
static_assert(sizeof(SdBleedView) == 432);

// The COND page (page 14); the A320-family COND page reads the first three zones the same way.
struct SdZoneTemperature {
    float Temperature; // degrees C
    float Needle;      // 0..100 across the gauge
};
static_assert(sizeof(SdZoneTemperature) == 8);

struct SdCondView {
    static constexpr int kCabinTemperatures = 4;
    static constexpr int kZones = 7;
    float CabinTemps[kCabinTemperatures]; // CKPT, FWD, MID, AFT
    float FwdCargoTemp;
    float BulkCargoTemp;
    uint8_t reserved24[4];
    SdZoneTemperature Zones[kZones];
    float FwdCargoValue; // drawn small above the forward cargo gauge
    float FwdCargoNeedle;
    float BulkCargoValue;
    float BulkCargoNeedle;
    uint8_t reserved100[9];
    uint8_t HotAir1Normal;
    uint8_t reserved110[11];
    uint8_t HotAir2Normal;
    uint8_t reserved122[2];
    int32_t HotAirValve1Code;
    int32_t HotAirValve2Code;
    int32_t CrossValveCode; // 1 also draws the lines through the valve
    uint8_t reserved136[3];
    uint8_t Manifold1Supplied;
    uint8_t Manifold2Supplied;
    uint8_t ColdAirNormal;
    uint8_t ColdAirValveOpen;     // vertical bar
    uint8_t ColdAirValveDiagonal; // diagonal bar when not open; neither: horizontal
    uint8_t reserved144[288];
};
static_assert(sizeof(SdCondView) == 432);

// The F/CTL page in both forms (page 17 the A330 PRIM/SEC form, page 27 the A320 ELAC/SEC form).
// A surface: its position (fraction of the half scale, +1 the top end), its two hydraulic-system
// letters, their ok flags and its indication state (1: "XX"); the A330 form reads the position and
// the letters only.
struct SdFltCtlsSurface {
    float Position;
    uint8_t Letters[2];
    uint8_t reserved6[2];
    uint8_t LetterOk[2];
    uint8_t reserved10[2];
    int32_t State;
};
static_assert(sizeof(SdFltCtlsSurface) == 16);

// A second aileron of an A330 wing: position and letters only.
struct SdFltCtlsSecondAileron {
    float Position;
    uint8_t Letters[2];
    uint8_t reserved6[10];
};
static_assert(sizeof(SdFltCtlsSecondAileron) == 16);

// One spoiler: deflected and available flags.
struct SdFltCtlsSpoiler {
    uint8_t Deflected;
    uint8_t Available; // 0: failed whatever Deflected says
};
static_assert(sizeof(SdFltCtlsSpoiler) == 2);

struct SdFltCtlsView {
    static constexpr int kComputers = 5;
    static constexpr int kSpoilers = 12;
    SdFltCtlsSurface LeftElevator;
    SdFltCtlsSurface RightElevator;
    SdFltCtlsSurface LeftAileron; // the A330's first left aileron
    SdFltCtlsSecondAileron LeftAileron2;
    SdFltCtlsSurface RightAileron;
    SdFltCtlsSecondAileron RightAileron2;
    float PitchTrim; // shown as its absolute value, "UP" when negative
    uint8_t PitchTrimLetters[2];
    uint8_t reserved102[6];
    int32_t PitchTrimState; // 1: amber "XX"
    float RudderPosition;   // fractions of 45 degrees, as the limit and the trim
    uint8_t RudderLetters[3];
    uint8_t reserved119[9];
    float RudderTravelLimit;
    float RudderTrim;
    // A330 PRIM 1-3, SEC 1-2; A320 ELAC 1-2, SEC 1-3.
    uint8_t ComputerOk[kComputers];
    // A320 form only.
    uint8_t LeftElevatorScaleOk;
    uint8_t RightElevatorScaleOk;
    uint8_t LeftAileronScaleOk;
    uint8_t RightAileronScaleOk;
    uint8_t RudderOk; // green rudder when set, amber when not
    uint8_t reserved146;
    SdFltCtlsSpoiler Spoilers[kSpoilers]; // leftmost first; the A320 form reads ten
    uint8_t SpeedBrakeLetters[3];
    uint8_t reserved174[258];
};
static_assert(sizeof(SdFltCtlsView) == 432);
// The A320-family CAB PRESS page (page 31): the words its own two steps read; the other steps
// are the A330 page's and read the CAB PRESS view.
struct SdA320PressView {
    float LandingElevation; // m
    uint8_t reserved4[25];
    uint8_t LandingElevationManual; // non-zero "MAN", zero "AUTO"
    uint8_t reserved30[2];
    uint32_t CabPressMode; // 0: the landing-elevation group hidden
    float OutflowNormal;   // above 0.5: the needle green
    float OutflowOpening;  // fraction 0..1
    uint8_t reserved44[388];
};
static_assert(sizeof(SdA320PressView) == 432);

// One cargo compartment of the A320-family COND page.
struct SdA320CargoZone {
    float DuctTemperature;        // degrees C
    float Needle;                 // trim valve, 0..100 across the gauge
    float CompartmentTemperature; // degrees C
    int32_t Valve1Code;
    int32_t Valve2Code;
    uint8_t DuctAbnormal; // the duct readout amber
    uint8_t reserved21[3];
};
static_assert(sizeof(SdA320CargoZone) == 24);

// The A320-family COND page (page 24); its cabin outline reads +28 to +36 through the COND view.
struct SdA320CondView {
    static constexpr int kZones = 3;
    static constexpr int kModeTextSize = 15;
    uint8_t reserved0[4];
    int32_t HotAirValveCode; // 3 open (green); 4 amber vertical; other amber diagonal
    char ModeText[kModeTextSize]; // at most 14 characters, the terminator optional
    uint8_t Fan1Normal;
    uint8_t Fan2Normal;
    uint8_t reserved25[3];
    float ZoneTemperature[kZones]; // degrees C: cockpit, forward, aft cabin
    SdZoneTemperature DuctTemperature[kZones]; // only each pair's first word is read
    float Needle[kZones];
    uint8_t Celsius; // non-zero degrees Celsius, zero Fahrenheit
    uint8_t FwdCargoShown;
    uint8_t AftCargoShown;
    uint8_t reserved79;
    int32_t AftExtraValveCode; // 3 green horizontal, 4 green vertical, other amber diagonal
    SdA320CargoZone FwdCargo;
    SdA320CargoZone AftCargo;
    uint8_t reserved132[300];
};
static_assert(sizeof(SdA320CondView) == 432);
// The STATUS page (page 19): a kind word, then the record it announces (0 the INOP SYS column,
// 1 the left column's codes and cautions; any other kind carries nothing).
struct SdStatusView {
    static constexpr uint32_t kInopKind = 0;
    static constexpr uint32_t kStatusKind = 1;
    static constexpr size_t kRecordAt = 8;
    uint32_t Kind;
    uint8_t reserved4[4];
    union {
        StatusInopRecord Inop;
        StatusRecord Status;
    };
    uint8_t reserved428[4];
};
static_assert(sizeof(SdStatusView) == 432);
static_assert(offsetof(SdStatusView, Inop) == SdStatusView::kRecordAt);
static_assert(offsetof(SdStatusView, Status) == SdStatusView::kRecordAt);

// Both engines' vibrations as the A320-family ENGINE and CRUISE pages read them, each page at its
// own offset.
struct EngineVibrationRecord {
    SdStatusValue Engine1N1;
    SdStatusValue Engine1N2;
    uint8_t reserved16[8];
    SdStatusValue Engine2N1;
    SdStatusValue Engine2N2;
};
static_assert(sizeof(EngineVibrationRecord) == 40);

// The A320-family ENGINE page (page 30). Statuses are the value items' codes.
struct SdA320EngView {
    static constexpr int kEngines = 2;
    SdStatusValue StartPressure[kEngines]; // Pa; status 0 green, 4 amber, other a blank
    SdStatusValue FuelUsed[kEngines];      // in the unit of WeightUnitLbs
    SdStatusValue Oil1Quantity;
    SdStatusValue Oil1Pressure;            // PSI
    SdStatusValue Oil1Temperature;         // degrees C; status 3 pulses with the flash phase
    SdStatusValue Oil2Quantity;
    SdStatusValue Oil2Pressure;
    SdStatusValue Oil2Temperature;
    EngineVibrationRecord Vibration;
    uint8_t reserved120[8];
    SdStatusValue NacelleTemperature[kEngines]; // degrees C
    uint8_t StartValveOpen[kEngines];
    uint8_t Starting[kEngines];  // either: the start section instead of the nacelle temperatures
    uint8_t Igniters[kEngines];  // bit 0x01 "A", else 0x02 "B", else 0x04 both
    uint8_t OilFilterClog[kEngines];
    uint8_t FuelFilterClog[kEngines];
    uint8_t WeightUnitLbs;       // non-zero "LBS", zero "KG"
    uint8_t reserved155[277];
};
static_assert(sizeof(SdA320EngView) == 432);

// The A320-family CRUISE page (page 28). +144 to +176 are the A330 CRUISE page's words, read by
// that page's cabin steps.
struct SdA320CrzView {
    uint8_t reserved0[4];
    SdStatusValue FuelUsed1;
    SdStatusValue FuelUsed2;
    SdStatusValue Oil1; // quarts
    uint8_t reserved28[16];
    SdStatusValue Oil2;
    uint8_t reserved52[16];
    EngineVibrationRecord Vibration;
    uint8_t reserved108[8];
    // Degrees C. The A320 flight control computer writes +116 to +118 of the block on every page.
    float CockpitTemperature;
    float ForwardCabinTemperature;
    uint8_t reserved124[4];
    float AftCabinTemperature;
    uint8_t reserved132[12];
    float LandingElevation;      // m
    SdStatusValue CabinAltitude; // m; status 6 hides the value
    SdStatusValue CabinVs;       // m/s; status 6 hides the value
    SdStatusValue CabinDeltaP;   // Pa
    uint8_t reserved172;
    uint8_t LandingElevationManual; // non-zero "MAN", zero "AUTO"
    uint8_t reserved174[2];
    uint32_t VsArrowMode; // non-zero: the up/down arrow alone, zero: the small gauge
    uint8_t reserved180[252];
};
static_assert(sizeof(SdA320CrzView) == 432);

// The A320-family BLEED page (page 29). Pressures in Pa; valve codes as DisplayValve takes them.
struct SdA320BleedView {
    uint8_t reserved0[4];
    float Eng1SupplyPressure; // above 121590 Pa: the supply duct green, the left long duct possible
    uint8_t reserved8[8];
    float Eng2SupplyPressure;
    uint8_t reserved20[164];
    int32_t Eng1LowerValveCode;
    int32_t Eng1UpperValveCode;
    uint8_t reserved192[16];
    int32_t Eng2LowerValveCode;
    int32_t Eng2UpperValveCode;
    uint8_t reserved216[16];
    int32_t ApuBleedValveCode; // 1 also: APU air supplied
    int32_t CrossBleedValveCode; // 10: amber in transit
    int32_t RamAirValveCode;
    uint8_t ApuBleedShown;
    uint8_t GndConnected;
    uint8_t GndShown;
    uint8_t reserved247[2];
    uint8_t Eng1BleedAvailable;
    uint8_t Eng2BleedAvailable;
    uint8_t WingAntiIce1;
    uint8_t WingAntiIce2;
    uint8_t reserved253[3];
    SdPackWords Pack1; // bypass, flow (0.5 or more: outlet green), compressor and outlet temperatures
    SdPackWords Pack2;
    SdBleedBoxRecord Eng1Bleed;
    SdBleedBoxRecord Eng2Bleed;
    int32_t Pack1ValveCode; // 1 open, 2 closed, other amber in transit
    int32_t Pack2ValveCode;
    uint8_t reserved320[4];
    float PackSupplyPressure; // 121590 Pa or more: supply triangles and joining line green
    uint8_t reserved328[104];
};
static_assert(sizeof(SdA320BleedView) == 432);
// The A330 ELEC AC page (page 9). Connection bits of Connections: 0x0001 GEN 1 to AC 1, 0x0002
// GEN 2 to AC 2, 0x0004 EXT A to AC 1, 0x0008 EXT A to AC 2, 0x0010 EXT B to AC 1, 0x0020 EXT B
// to AC 2, 0x0040 AC 1 to AC ESS, 0x0080 AC 2 to AC ESS, 0x0100 APU GEN to AC 1, 0x0200 APU GEN
// to AC 2, 0x0400 bus tie.
struct SdElecAcView {
    static constexpr int kGenerators = 3; // GEN 1, GEN 2, APU GEN
    uint16_t Connections;
    uint8_t Ac1Powered;
    uint8_t Ac2Powered;
    uint8_t reserved4[2];
    uint8_t AcEssPowered;
    uint8_t reserved7[10];
    uint8_t ApuGenOnLine;
    uint8_t ExtOnLine[2]; // EXT A, EXT B
    uint8_t ExtShown[2];
    uint8_t reserved22;
    uint8_t GalleyPartialShed;
    uint8_t CommercialOff;
    uint8_t TrAmber;       // unsupplied TR triangles amber, else white
    uint8_t StatInvOn;
    uint8_t AcEssShed;
    uint8_t LandRecovery;
    uint8_t EmerGenNormal;
    uint8_t reserved30[2];
    ElecGeneratorRecord Generators[kGenerators];
    IdgRecord Idg[2];
    uint8_t reserved160[272];
};
static_assert(sizeof(SdElecAcView) == 432);

// The A330 ELEC DC page (page 10). Connection bits of Connections: 0x0001 DC BAT to DC 1, 0x0002
// DC BAT to DC 2, 0x0004 DC BAT to DC ESS, 0x0008 BAT 1 discharging, 0x0010 BAT 2 discharging,
// 0x0020 DC 1 to TR 1, 0x0040 DC ESS to ESS TR, 0x0080 BAT 1 lower line, 0x0100 BAT 2 lower line,
// 0x0200 DC 2 to TR 2, 0x0400 APU BAT to DC APU, 0x0800 APU TR to DC APU.
struct SdElecDcView {
    // The order of Units.
    enum Unit : int { Bat1, Bat2, ApuBat, Tr1, Tr2, EssTr, ApuTr, kUnits };
    uint8_t BatCharging[2];
    uint8_t reserved2[2];
    uint16_t Connections;
    uint8_t Ac1Powered;
    uint8_t Ac2Powered;
    uint8_t Dc1Powered;
    uint8_t Dc2Powered;
    uint8_t reserved10[2];
    uint8_t DcEssPowered;
    uint8_t reserved13;
    uint8_t DcBatPowered;
    uint8_t DcApuPowered;
    ElecBatteryRecord Units[kUnits];
    uint8_t reserved128[2];
    uint8_t DcEssShed;
    uint8_t LandRecovery;
    uint8_t StatInvOn;
    uint8_t reserved133[299];
};
static_assert(sizeof(SdElecDcView) == 432);

// The A330 ENGINE page (page 6); index 0 engine 1, 1 engine 2.
struct SdEngineView {
    struct StartAir {
        float Pressure;  // Pa
        uint32_t Blank;  // non-zero: a blank instead of the value
    };
    struct Oil {
        SdStatusValue Quantity;
        SdStatusValue Pressure; // bar
        SdStatusValue Temperature;
    };
    struct Vibration {
        SdStatusValue N1;
        SdStatusValue N2;
        SdStatusValue N3;
    };
    StartAir StartAirPressure[2];
    SdStatusValue N2[2];
    SdStatusValue FuelUsed[2]; // kg
    Oil Oils[2];
    Vibration Vibrations[2];
    SdStatusValue NacelleTemperature[2];
    uint8_t StartValveOpen[2];
    uint8_t StartInProgress[2];
    uint8_t Igniters[2]; // bit 0 "A", else bit 1 "B", else bit 2 both
    uint8_t ThreeSpool;  // the VIB N3 row shown
    uint8_t reserved167[265];
};
static_assert(sizeof(SdEngineView) == 432);

// The A330 HYD page (page 11): the systems green (engine 1 half), blue, yellow and green (engine 2
// half).
struct SdHydView {
    static constexpr int kSystems = 4;
    uint8_t EngineLabelNormal[2];
    uint8_t reserved2[2];
    HydSystemRecord Systems[kSystems];
    uint8_t reserved116[316];
};
static_assert(sizeof(SdHydView) == 432);

// The A330 WHEEL page (page 16): main wheels 1 to 8, then the left and right nose wheels.
struct SdWheelView {
    static constexpr int kWheels = 10;
    static constexpr int kGearWords = 6;
    static constexpr int kSpoilers = 12;
    struct Spoiler {
        uint8_t Extended;
        uint8_t Available;
    };
    WheelRecord Wheels[kWheels];
    uint32_t GearState[kGearWords]; // nose, nose, left main, left main, right main, right main
    Spoiler Spoilers[kSpoilers];
    uint32_t AutoBrakeMode; // 0 LO, 1 MED, 2 MAX, 3 amber "AUTO BRAKE"
    uint8_t AutoBrakeArmed;
    uint8_t NormalBrake;
    uint8_t NoseWheelSteering;
    uint8_t reserved255;
    uint8_t GearControl;
    uint8_t AntiSkid;
    uint8_t NormalBrakeFault;
    uint8_t reserved259[173];
};
static_assert(sizeof(SdWheelView) == 432);

// The A330 FUEL page (page 18). PumpWords holds eleven words from offset 12; the eight pumps read
// words 0, 1, 2, 6, 7, 8, 9 and 10.
struct SdFuelView {
    static constexpr int kPumpWords = 11;
    static constexpr int kTanks = 8;
    struct Auxiliary {
        float Value;
        uint8_t reserved4[4];
    };
    struct Jettison {
        uint8_t Active;
        uint8_t Fault;
    };
    uint8_t EngineLabelNormal[2];
    uint8_t FeedValveOpen[2];
    uint8_t ApuFed;
    uint8_t TrimPipeHeldClosed;
    uint8_t reserved6[2];
    uint32_t CrossfeedCode; // 3 open, 4 closed, 8 to 10 fault; any other keeps the valve
    uint32_t PumpWords[kPumpWords];
    SdStatusValue FuelUsed[3]; // engine 1, engine 2, total
    SdStatusValue FuelOnBoard;
    SdStatusValue Tanks[kTanks];
    Auxiliary AuxiliaryValues[3];
    uint32_t OuterTransfer[2]; // left, right
    uint32_t ForwardTransfer;
    uint32_t AftTransfer;
    uint32_t CentreTransfer;
    Jettison Jettisons[2]; // left, right
    uint8_t reserved200[232];
};
static_assert(sizeof(SdFuelView) == 432);

// The A320-family FUEL page (page 22), both bodies. Every value is in the unit the host writes
// (UnitsKg names it) and is drawn as a whole number.
struct A320FuelPageData {
    static constexpr int kTanks = 5; // left outer, left inner, centre, right inner, right outer
    static constexpr int kPumps = 6; // L1, L2, C1, C2, R1, R2
    uint8_t UnitsKg;        // non-zero "KG" ("KG/MIN"), zero "LB" ("LB/MIN")
    uint8_t A321Layout;     // non-zero: the A321 body, zero: the A320 body
    uint8_t Engine1Running; // the engine number white, else amber
    uint8_t Engine2Running;
    uint8_t Engine1Supply;  // A320: the supply line above the engine 1 valve green, else amber
    uint8_t Engine2Supply;
    uint8_t reserved6[2];
    uint32_t ApuValve;       // A320: the APU valve's state 0..5; A321: the APU symbol white when non-zero
    uint32_t CrossfeedValve; // position code
    uint32_t Engine1Valve;   // state 0..5
    uint32_t Engine2Valve;
    uint32_t PumpState[kPumps];
    uint32_t ApuFeed;        // A320: 1 with ApuValve 0 turns the APU supply line green
    SdStatusValue FuelUsed1;
    SdStatusValue FuelUsed2;
    uint8_t reserved68[8];
    SdStatusValue Fob;                 // status 1: the degraded form
    SdStatusValue Quantity[kTanks];    // status word 4 boxes the value in amber
    SdStatusValue Temperature[kTanks]; // degrees C and the temperature state; the centre pair is not read
    SdStatusValue TotalFuelFlow;       // A321: drawn only at status 0
    int32_t TransferValve[2];          // A320: left, right
    uint8_t reserved180[252];
};
static_assert(sizeof(A320FuelPageData) == 432);
// The A320-family HYD page (page 23): the green, blue and yellow systems.
struct SdA320HydView {
    static constexpr int kSystems = 3; // green, blue, yellow
    uint8_t PtuAvailable;       // idle symbol green, else amber
    uint8_t PtuToYellow;        // wins over PtuToGreen
    uint8_t PtuToGreen;
    uint8_t RatAvailable;       // white outline triangle
    uint8_t RatSupplying;       // filled triangle
    uint8_t RatLowPressure;     // with RatSupplying: amber
    uint8_t EngineLabelNormal[2];
    uint8_t reserved8;
    uint8_t YellowElecOverheat;
    uint8_t YellowElecNormal;   // "ELEC" white
    uint8_t reserved11;
    uint8_t BlueElecOverheat;
    uint8_t BlueElecNormal;
    uint8_t reserved14[6];
    // The yellow record's first two bytes also drive the yellow electric-pump triangle.
    HydSystemRecord Systems[kSystems];
    uint8_t reserved104[328];
};
static_assert(sizeof(SdA320HydView) == 432);

// The A320-family DOORS/OXY page (page 25). Door box k is the page's k-th box (door ids in the
// page's table), not the door id.
struct SdA320DoorsView {
    static constexpr int kDoorBoxes = 12;
    SdStatusValue CabinVs;   // m/s; status 6 hides the value
    float OxygenPressure;    // Pa; with its status, the oxygen item's record
    uint32_t OxygenStatus;
    int32_t AircraftType;    // 10 to 14: which doors and exits exist
    uint8_t DoorOpen[kDoorBoxes];
    uint8_t SlideArmed[kDoorBoxes];
    uint8_t VsHidden;
    uint8_t ForwardIndication;
    uint8_t OxygenCornerMark;
    uint8_t reserved47[385];
};
static_assert(sizeof(SdA320DoorsView) == 432);

// The A320-family WHEEL page (page 26). The brake records are the wheel item's own records; they
// stand in the order wheel 1, 3, 2, 4.
using WheelBrakeRecord = WheelRecord;
struct SdA320WheelView {
    static constexpr int kBrakes = 4;
    static constexpr int kSpoilers = 10;
    struct Spoiler {
        uint8_t Extended;
        uint8_t Valid; // clear: failed, whatever Extended holds
    };
    WheelBrakeRecord Brakes[kBrakes];
    uint8_t reserved80[40];
    int32_t NoseLeftDoor;  // gear-door state codes
    int32_t NoseRightDoor;
    int32_t LeftMainDoor;
    // One word, read twice: the right main door's state and the left main gear's position. A
    // host writing the gear position gets a consistent picture: codes 0 and 2 are the door's
    // closed states, the others its open ones.
    union {
        int32_t RightMainDoor;
        int32_t LeftMainGear;
    };
    int32_t RightMainGear; // gear-position codes 0..3
    int32_t NoseGear;
    Spoiler Spoilers[kSpoilers];
    uint8_t reserved164[4];
    uint32_t AutoBrakeMode;  // 0 LO, 1 MED, 2 MAX, 3 fault
    uint32_t AutoBrakeState; // 1 and 5 armed, 3 decelerating
    uint8_t reserved176[2];
    uint8_t GearControlFault;
    uint8_t GearChannel1Valid;
    uint8_t GearChannel2Valid;
    uint8_t AccuLowPressure;
    uint8_t BrakeFlagB;
    uint8_t AltnBrakeShown;
    uint8_t AntiSkidOn;
    uint8_t reserved185;
    char Bscu1; // '1' when channel 1 is concerned
    char Bscu2; // '2' when channel 2 is concerned
    uint8_t reserved188;
    uint8_t BrakeFlagA;
    uint8_t NormBrakeGreen;
    uint8_t reserved191[3];
    uint8_t AltnBrakeAvailable;
    uint8_t AltnBrakeYellow;
    uint8_t reserved196[3];
    uint8_t SteeringAvailable;
    uint8_t SteeringYellow;
    uint8_t reserved201[231];
};
static_assert(sizeof(SdA320WheelView) == 432);

// The A320-family ELEC page (page 21). DC connection bits: 0x0001 DC 1 to DC ESS, 0x0008 BAT 1
// line, 0x0010 BAT 2 line, 0x0020 TR 1 to DC 1, 0x0200 TR 2 to DC 2, 0x1000 DC BAT to DC 1,
// 0x2000 DC BAT to DC 2. AC connection bits: 0x0001 GEN 1 to AC 1, 0x0002 GEN 2 to AC 2, 0x0004
// external power to the AC 1 side, 0x0008 APU GEN, 0x0010 the tie of the external-power and APU
// GEN paths, 0x0040 AC 1 to AC ESS, 0x0080 AC 2 to AC ESS, 0x1000 GEN 2 side to AC 1, 0x2000
// GEN 1 side to AC 2, 0x8000 external power to the AC 2 side.
struct SdA320ElecView {
    static constexpr int kGenerators = 3; // GEN 1, GEN 2, APU GEN
    uint16_t DcConnections;
    uint16_t AcConnections;
    uint8_t Ac1Powered; // also the AC 1 to TR 1 line
    uint8_t Ac2Powered; // also the AC 2 to TR 2 line
    uint8_t Dc1Powered;
    uint8_t Dc2Powered;
    uint8_t AcEssPowered;
    uint8_t reserved9;
    uint8_t DcEssPowered;
    uint8_t reserved11;
    uint8_t DcBatPowered;
    uint8_t reserved13[7];
    uint8_t ApuGenOnLine;
    uint8_t ApuGenTitleShown;
    uint8_t ExtAvailable[2]; // either shows the EXT box
    uint8_t reserved24;
    uint8_t GalleyShed;
    uint8_t reserved26;
    uint8_t NoVisibleEffect27; // read by the page, shows nothing
    uint8_t reserved28;
    uint8_t AcEssShed;
    uint8_t LandRecovery;
    uint8_t EmerGenRunning;
    uint8_t EmerGenOnLine;
    uint8_t reserved33[3];
    ElecGeneratorRecord Generators[kGenerators];
    IdgRecord Idg[2];
    uint8_t reserved164[4];
    ElecBatteryRecord Batteries[2];
    ElecBatteryRecord Trs[2]; // amps status not read
    // Its volts status is the ESS TR mode: 1 title only, other the box; 0 also the ESS TR lines,
    // 4 the amber frame.
    ElecBatteryRecord EssTr;
    uint8_t DcEssShed;
    uint8_t reserved249[183];
};
static_assert(sizeof(SdA320ElecView) == 432);

union SdPageDataBlock {
    static constexpr uint32_t kFirstByte = 69600;
    static constexpr uint32_t kSize = 432;

    uint8_t Bytes[432];
    SdCabPressView CabPress;
    SdApuView Apu;
    SdFctlLettersView FctlLetters;
    SdCbView Cb;
    SdDoorsView Doors;
    SdCruiseView Cruise;
    SdBleedView Bleed;
    SdCondView Cond;
    SdFltCtlsView FltCtls;
    SdA320PressView A320Press;
    SdA320CondView A320Cond;
    SdA320EngView A320Eng;
    SdA320CrzView A320Crz;
    SdA320BleedView A320Bleed;
    SdStatusView Status;
    SdElecAcView ElecAc;
    SdElecDcView ElecDc;
    SdEngineView Engine;
    SdHydView Hyd;
    SdWheelView Wheel;
    SdFuelView Fuel;
    A320FuelPageData A320Fuel;
    // The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages.
    SdA320HydView A320Hyd;
    SdA320DoorsView A320Doors;
    SdA320WheelView A320Wheel;
    SdA320ElecView A320Elec;
};
static_assert(sizeof(SdPageDataBlock) == SdPageDataBlock::kSize);

// The A320-family system pages' fields, checked against the page-data block itself (its first
// byte is its record offset) and listed under the probe's names "SdPageData.<view>.<field>".
#define PLANDOR_SD_FIELD_AT(field, absolute) \
    PLANDOR_FIELD_NAMED(SdPageDataBlock, field, absolute, "SdPageData." #field)
PLANDOR_SD_FIELD_AT(A320Hyd.PtuAvailable, 69600);
PLANDOR_SD_FIELD_AT(A320Hyd.PtuToYellow, 69601);
PLANDOR_SD_FIELD_AT(A320Hyd.PtuToGreen, 69602);
PLANDOR_SD_FIELD_AT(A320Hyd.RatAvailable, 69603);
PLANDOR_SD_FIELD_AT(A320Hyd.RatSupplying, 69604);
PLANDOR_SD_FIELD_AT(A320Hyd.RatLowPressure, 69605);
PLANDOR_SD_FIELD_AT(A320Hyd.EngineLabelNormal[0], 69606);
PLANDOR_SD_FIELD_AT(A320Hyd.EngineLabelNormal[1], 69607);
PLANDOR_SD_FIELD_AT(A320Hyd.YellowElecOverheat, 69609);
PLANDOR_SD_FIELD_AT(A320Hyd.YellowElecNormal, 69610);
PLANDOR_SD_FIELD_AT(A320Hyd.BlueElecOverheat, 69612);
PLANDOR_SD_FIELD_AT(A320Hyd.BlueElecNormal, 69613);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[0], 69620);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[0].Pressure, 69632);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[0].PressureStatus, 69636);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[1], 69648);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[1].Pressure, 69660);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[1].PressureStatus, 69664);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[2], 69676);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[2].Pressure, 69688);
PLANDOR_SD_FIELD_AT(A320Hyd.Systems[2].PressureStatus, 69692);
PLANDOR_SD_FIELD_AT(A320Doors.CabinVs.Value, 69600);
PLANDOR_SD_FIELD_AT(A320Doors.CabinVs.Status, 69604);
PLANDOR_SD_FIELD_AT(A320Doors.OxygenPressure, 69608);
PLANDOR_SD_FIELD_AT(A320Doors.OxygenStatus, 69612);
PLANDOR_SD_FIELD_AT(A320Doors.AircraftType, 69616);
PLANDOR_SD_FIELD_AT(A320Doors.DoorOpen, 69620);
PLANDOR_SD_FIELD_AT(A320Doors.SlideArmed, 69632);
PLANDOR_SD_FIELD_AT(A320Doors.VsHidden, 69644);
PLANDOR_SD_FIELD_AT(A320Doors.ForwardIndication, 69645);
PLANDOR_SD_FIELD_AT(A320Doors.OxygenCornerMark, 69646);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[0].BrakeTemperature, 69600);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[0].TemperatureStatus, 69604);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[0].UpperArc, 69617);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[0].Release, 69618);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[1].BrakeTemperature, 69620);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[1].TemperatureStatus, 69624);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[1].UpperArc, 69637);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[1].Release, 69638);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[2].BrakeTemperature, 69640);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[2].TemperatureStatus, 69644);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[2].UpperArc, 69657);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[2].Release, 69658);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[3].BrakeTemperature, 69660);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[3].TemperatureStatus, 69664);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[3].UpperArc, 69677);
PLANDOR_SD_FIELD_AT(A320Wheel.Brakes[3].Release, 69678);
PLANDOR_SD_FIELD_AT(A320Wheel.NoseLeftDoor, 69720);
PLANDOR_SD_FIELD_AT(A320Wheel.NoseRightDoor, 69724);
PLANDOR_SD_FIELD_AT(A320Wheel.LeftMainDoor, 69728);
PLANDOR_SD_FIELD_AT(A320Wheel.RightMainDoor, 69732);
PLANDOR_SD_FIELD_AT(A320Wheel.LeftMainGear, 69732);
PLANDOR_SD_FIELD_AT(A320Wheel.RightMainGear, 69736);
PLANDOR_SD_FIELD_AT(A320Wheel.NoseGear, 69740);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[0].Extended, 69744);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[0].Valid, 69745);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[1].Extended, 69746);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[1].Valid, 69747);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[2].Extended, 69748);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[2].Valid, 69749);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[3].Extended, 69750);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[3].Valid, 69751);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[4].Extended, 69752);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[4].Valid, 69753);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[5].Extended, 69754);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[5].Valid, 69755);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[6].Extended, 69756);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[6].Valid, 69757);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[7].Extended, 69758);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[7].Valid, 69759);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[8].Extended, 69760);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[8].Valid, 69761);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[9].Extended, 69762);
PLANDOR_SD_FIELD_AT(A320Wheel.Spoilers[9].Valid, 69763);
PLANDOR_SD_FIELD_AT(A320Wheel.AutoBrakeMode, 69768);
PLANDOR_SD_FIELD_AT(A320Wheel.AutoBrakeState, 69772);
PLANDOR_SD_FIELD_AT(A320Wheel.GearControlFault, 69778);
PLANDOR_SD_FIELD_AT(A320Wheel.GearChannel1Valid, 69779);
PLANDOR_SD_FIELD_AT(A320Wheel.GearChannel2Valid, 69780);
PLANDOR_SD_FIELD_AT(A320Wheel.AccuLowPressure, 69781);
PLANDOR_SD_FIELD_AT(A320Wheel.BrakeFlagB, 69782);
PLANDOR_SD_FIELD_AT(A320Wheel.AltnBrakeShown, 69783);
PLANDOR_SD_FIELD_AT(A320Wheel.AntiSkidOn, 69784);
PLANDOR_SD_FIELD_AT(A320Wheel.Bscu1, 69786);
PLANDOR_SD_FIELD_AT(A320Wheel.Bscu2, 69787);
PLANDOR_SD_FIELD_AT(A320Wheel.BrakeFlagA, 69789);
PLANDOR_SD_FIELD_AT(A320Wheel.NormBrakeGreen, 69790);
PLANDOR_SD_FIELD_AT(A320Wheel.AltnBrakeAvailable, 69794);
PLANDOR_SD_FIELD_AT(A320Wheel.AltnBrakeYellow, 69795);
PLANDOR_SD_FIELD_AT(A320Wheel.SteeringAvailable, 69799);
PLANDOR_SD_FIELD_AT(A320Wheel.SteeringYellow, 69800);
PLANDOR_SD_FIELD_AT(A320Elec.DcConnections, 69600);
PLANDOR_SD_FIELD_AT(A320Elec.AcConnections, 69602);
PLANDOR_SD_FIELD_AT(A320Elec.Ac1Powered, 69604);
PLANDOR_SD_FIELD_AT(A320Elec.Ac2Powered, 69605);
PLANDOR_SD_FIELD_AT(A320Elec.Dc1Powered, 69606);
PLANDOR_SD_FIELD_AT(A320Elec.Dc2Powered, 69607);
PLANDOR_SD_FIELD_AT(A320Elec.AcEssPowered, 69608);
PLANDOR_SD_FIELD_AT(A320Elec.DcEssPowered, 69610);
PLANDOR_SD_FIELD_AT(A320Elec.DcBatPowered, 69612);
PLANDOR_SD_FIELD_AT(A320Elec.ApuGenOnLine, 69620);
PLANDOR_SD_FIELD_AT(A320Elec.ApuGenTitleShown, 69621);
PLANDOR_SD_FIELD_AT(A320Elec.ExtAvailable[0], 69622);
PLANDOR_SD_FIELD_AT(A320Elec.ExtAvailable[1], 69623);
PLANDOR_SD_FIELD_AT(A320Elec.GalleyShed, 69625);
PLANDOR_SD_FIELD_AT(A320Elec.NoVisibleEffect27, 69627);
PLANDOR_SD_FIELD_AT(A320Elec.AcEssShed, 69629);
PLANDOR_SD_FIELD_AT(A320Elec.LandRecovery, 69630);
PLANDOR_SD_FIELD_AT(A320Elec.EmerGenRunning, 69631);
PLANDOR_SD_FIELD_AT(A320Elec.EmerGenOnLine, 69632);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[0], 69636);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[0].GeneratorOff, 69664);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[1], 69668);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[1].GeneratorOff, 69696);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[2], 69700);
PLANDOR_SD_FIELD_AT(A320Elec.Generators[2].GeneratorOff, 69728);
PLANDOR_SD_FIELD_AT(A320Elec.Idg[0], 69732);
PLANDOR_SD_FIELD_AT(A320Elec.Idg[1], 69748);
PLANDOR_SD_FIELD_AT(A320Elec.Batteries[0], 69768);
PLANDOR_SD_FIELD_AT(A320Elec.Batteries[1], 69784);
PLANDOR_SD_FIELD_AT(A320Elec.Trs[0], 69800);
PLANDOR_SD_FIELD_AT(A320Elec.Trs[1], 69816);
PLANDOR_SD_FIELD_AT(A320Elec.EssTr, 69832);
PLANDOR_SD_FIELD_AT(A320Elec.EssTr.VoltsStatus, 69836);
PLANDOR_SD_FIELD_AT(A320Elec.EssTr.Amps, 69840);
PLANDOR_SD_FIELD_AT(A320Elec.DcEssShed, 69848);
