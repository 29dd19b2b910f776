#pragma once
// The display input blocks of GenericSimSharedMemory that the display manager and the display units
// read: the host writes them, the display manager writes only the unit-source byte of each. Every
// display input block begins with the same 16-byte header; the units' own fields are added by
// splitting the reserved bodies.
#include "base/record/DisplayBlockHeader.h"
#include "base/record/NdBlocks.h"

#include <cstddef>
#include <cstdint>

// An engine value of the E/WD block with its item status (0 normal, 1 not available, 4 caution,
// 5 warning, 6 keep colour).
struct EwdValue {
    float Value;
    int32_t Status;
};
static_assert(sizeof(EwdValue) == 8);

// A thrust command with its invalid flag (non-zero: no command).
struct EwdCommand {
    float Value;
    uint32_t Invalid;
};
static_assert(sizeof(EwdCommand) == 8);

// One engine's N1 or EPR limits; the gauges take the 16 bytes whole and read two fields.
struct EwdLimitsBlock {
    uint8_t reserved0;
    uint8_t MarkShown; // non-zero: the limit mark is drawn
    uint8_t reserved2[10];
    float Limit;
};
static_assert(sizeof(EwdLimitsBlock) == 16);
static_assert(offsetof(EwdLimitsBlock, MarkShown) == 1);
static_assert(offsetof(EwdLimitsBlock, Limit) == 12);

// An engine's transient-arc targets on the A320-family N1 gauge.
struct EwdTransientTargets {
    uint8_t MarksOff;                 // N1 record: no transient marks; EPR record: First is the target
    uint8_t reserved1[3];
    float First;
    float Second;
};
static_assert(sizeof(EwdTransientTargets) == 12);

// The engine block of the engine/warning display. Arrays are by engine (0 left). Host writes,
// the displays only read.
struct EwdDataBlock {
    static constexpr int kThrustLimitTextSize = 12;

    DisplayBlockHeader Header;
    uint32_t EwdEngineMode;           // 0 EPR with N3, 1 N1, 2 EPR with N2, 3 and others N1
    EwdValue EwdEpr[2];
    EwdValue EwdFuelOnBoard;          // kg
    EwdValue EwdN2[2];                // %
    EwdValue EwdN3[2];                // %
    EwdValue EwdEgt[2];               // degrees C
    EwdValue EwdFuelFlow[2];
    EwdValue EwdN1[2];                // %
    EwdCommand EwdThrustCommand[2];   // N1 % or EPR, as the engine
    char EwdThrustLimitText[kThrustLimitTextSize]; // not always terminated: read bounded
    uint32_t EwdThrustLimitInvalid;   // non-zero: no thrust-limit box
    // The two engines' limits interleave: N1 then EPR for engine 1, then for engine 2
    // (EwdN1LimitsOf, EwdEprLimitsOf).
    EwdLimitsBlock EwdN1Limits0;
    EwdLimitsBlock EwdEprLimits0;
    EwdLimitsBlock EwdN1Limits1;
    EwdLimitsBlock EwdEprLimits1;
    // A320 family: per engine the transient-arc targets of the N1 gauge (the first also the EPR
    // gauge's target while MarksOff is set).
    EwdTransientTargets EwdTransients[2];
    float EwdThrustLimitValue;        // N1 % or EPR
    float EwdThrustLimitValueEpr;     // A320 family, EPR form: EPR, or N1 % in N1 MODE
    uint8_t reserved252[4];
    float EwdFlapTarget;              // selected flap angle, degrees
    float EwdSlatTarget;
    float EwdFlapAngle;
    float EwdSlatAngle;
    float EwdEgtAmberLimit[2];
    float EwdEgtRedLimit[2];
    float EwdN1Trend[2];              // N1 % still to come
    float EwdEprTrend[2];
    uint8_t reserved304[8];
    uint8_t EwdFlapSlatConfig;        // configuration code of the flap/slat indication
    uint8_t EwdEngineAvail[2];
    uint8_t EwdFlapSlatFlags;         // alert bits of the flap/slat indication
    // Non-zero: no selected-position marks on the A330 indication. The A320-family indicator reads
    // the same byte as its white "FLAP" flag.
    uint8_t EwdFlapSlatTargetsOff;
    uint8_t EwdAlphaFloor;
    uint8_t reserved318[2];
    float EwdFlexTemperature;         // degrees C
    uint8_t EwdFlexShown;
    uint8_t EwdN1Mode;                // EPR engines running in N1 mode
    uint8_t EwdFuelFlowUnitsLbs;      // centre column: "LBS/HR", else "KG/HR"
    uint8_t EwdReverserUnlocked[2];   // A320 family: amber REV
    uint8_t EwdReverserDeployed[2];   // A320 family: green REV
    uint8_t EwdIdle;
};
static_assert(sizeof(EwdDataBlock) == 332);

// An engine's limits; engine 1 for any index but 0.
inline const EwdLimitsBlock& EwdN1LimitsOf(const EwdDataBlock& block, int engine)
{
    return engine == 0 ? block.EwdN1Limits0 : block.EwdN1Limits1;
}
inline const EwdLimitsBlock& EwdEprLimitsOf(const EwdDataBlock& block, int engine)
{
    return engine == 0 ? block.EwdEprLimits0 : block.EwdEprLimits1;
}

// The ILS station of a PFD side: identifier, DME distance, course and frequency.
struct PfdStationBlock {
    uint8_t Valid;           // 0: no ILS station
    char Ident[5];           // zero-terminated
    uint16_t DmeDistance;    // hundredths of a nautical mile; 0: no distance
    uint16_t IlsCourse;      // whole degrees
    uint8_t reserved10[2];
    float Frequency;         // MHz
};
static_assert(sizeof(PfdStationBlock) == 16);
static_assert(offsetof(PfdStationBlock, DmeDistance) == 6);
static_assert(offsetof(PfdStationBlock, IlsCourse) == 8);
static_assert(offsetof(PfdStationBlock, Frequency) == 12);

// One PFD side. Speeds in m/s, heights in metres, angles in degrees; statuses 0 valid.
struct PfdDataBlock {
    DisplayBlockHeader Header;
    float Pitch;                   // nose up positive
    uint32_t AttitudeStatus;       // 4: "CHECK ATT"; 6: failed ("ATT")
    float Roll;                    // right wing down positive
    uint32_t ProtectionLawStatus;  // 0: normal law; otherwise degraded (amber bank limits)
    float Heading;
    uint32_t HeadingStatus;        // non-zero: failed
    float Airspeed;
    uint32_t AirspeedStatus;
    float Altitude;
    uint32_t AltitudeStatus;
    float VerticalSpeed;           // m/s
    // 1 failed; 0 green; 4 amber; 5 amber, boxed digits; 6 green, boxed digits; others red digits
    uint32_t VerticalSpeedStatus;
    float RadioAltitude;
    uint32_t RadioAltitudeStatus;
    float SpeedTrendTarget;
    uint32_t SpeedTrendStatus;     // 0: shown
    float Mach;
    uint32_t MachStatus;           // 0, 4, 5: shown
    float PfdMaxSpeed;
    uint32_t PfdMaxSpeedInvalid;   // 0: shown
    float Vls;
    float AlphaProtSpeed;
    float AlphaMaxSpeed;           // the stall speed while ProtectionLawFlag is 0
    float FdPitchCommand;          // 90 or more: no pitch bar
    float FdRollCommand;           // 90 or more: no roll bar
    float YawBarCommand;           // 90 or more: no yaw bar
    float Sideslip;                // radians; 90 or more in magnitude: a beta target
    float GroundElevation;
    float MinimumAltitude;         // above 0 and above the altitude: amber readout digits
    uint8_t reserved132[8];
    uint16_t GuidanceMode;         // flight director, path director, yaw bar and side-stick bits
    uint8_t reserved142[2];
    float FlightPathAngle;
    float DriftAngle;              // track minus heading
    uint8_t BirdShown;
    uint8_t reserved153[3];
    PfdStationBlock IlsStation;
    char BaroReferenceText[5];     // a number, or a word such as "STD"; not always terminated
    uint8_t ProtectionLawFlag;     // non-zero: VLS, alpha-protection and alpha-max strips
    uint8_t LowSpeedStripsShown;
    // One host signal, on the ground: the speed tape holds its airborne timer at 0 and the
    // attitude indicator hides its flight-path symbol and ground line.
    uint8_t OnGround;
    uint8_t MetricAltitudeShown;
    uint8_t AltitudeAlert;
    uint8_t DhShown;               // "DH" under the radio-altitude readout
    uint8_t RadioAltitudeAmber;
    uint8_t RadioAltitudeKeepGreen; // the readout stays green below 400 ft
    uint8_t reserved185[1];
    uint8_t MiddleMarker;
    uint8_t OuterMarker;
    uint8_t IlsWarning;            // flashing amber "ILS"
    uint8_t reserved189[4];
    uint8_t ApproachDeviationMode; // 1: ILS course shown on the heading tape
    uint8_t reserved194[1];
    uint8_t TruShown;
    // Speed-range limits in knots for the speed tape in range mode; side-stick positions 0 to 99
    // for the attitude indicator. Each display applies its own rule to the same words.
    uint16_t SpeedRangeUpperOrSideStickVertical;
    uint16_t SpeedRangeLowerOrSideStickLateral;
    uint8_t SpeedRangeMode;        // read only while not on the ground
    uint8_t reserved201[1];
    uint16_t SelectedMachX100;     // 0: a speed is selected
    uint8_t reserved204[2];
    uint16_t SelectedSpeed;        // knots
    uint8_t SelectedSpeedValid;    // 0: "SEL SPD"
    uint8_t SpeedManaged;          // non-zero: magenta targets
    uint16_t SelectedAltitude;     // hundreds of feet
    uint8_t reserved212[1];
    uint8_t SelectedAltitudeManaged;
    uint16_t SelectedHeading;      // whole degrees
    uint8_t SelectedHeadingShown;
    uint8_t reserved217[3];
    float DoughnutDeviation;       // vertical deviation, metres
    uint32_t DoughnutStatus;       // 6: index hidden
    float GlideslopeDeviation;     // glideslope (modes 1, 128) or vertical deviation in metres (mode 4)
    uint32_t GlideslopeStatus;
    float V1OrGreenDot;            // V1 on the ground, green dot in flight
    float VrOrFSpeed;              // VR on the ground, F speed in flight
    float SSpeed;
    float VfeNext;
    float LocaliserDeviation;      // localiser (modes 1, 128) or lateral deviation in metres (mode 4)
    uint32_t LocaliserStatus;
    uint8_t TcasFailed;            // red "TCAS" letters on the vertical speed scale
    uint8_t AdvisoryActive;        // resolution advisory: red and green bands
    uint8_t AdvisorySense;         // 0: keep at or below the target; otherwise at or above it
    uint8_t reserved263[1];
    float AdvisoryTarget;          // vertical speed, m/s
};
static_assert(sizeof(PfdDataBlock) == 268);
static_assert(offsetof(PfdDataBlock, DoughnutDeviation) == 220);
static_assert(offsetof(PfdDataBlock, DoughnutStatus) == 224);
static_assert(offsetof(PfdDataBlock, GlideslopeDeviation) == 228);
static_assert(offsetof(PfdDataBlock, GlideslopeStatus) == 232);
static_assert(offsetof(PfdDataBlock, LocaliserDeviation) == 252);
static_assert(offsetof(PfdDataBlock, TcasFailed) == 260);
static_assert(offsetof(PfdDataBlock, AdvisoryActive) == 261);
static_assert(offsetof(PfdDataBlock, AdvisorySense) == 262);
static_assert(offsetof(PfdDataBlock, AdvisoryTarget) == 264);
static_assert(offsetof(PfdDataBlock, Pitch) == 16);
static_assert(offsetof(PfdDataBlock, ProtectionLawStatus) == 28);
static_assert(offsetof(PfdDataBlock, FdPitchCommand) == 108);
static_assert(offsetof(PfdDataBlock, Sideslip) == 120);
static_assert(offsetof(PfdDataBlock, GuidanceMode) == 140);
static_assert(offsetof(PfdDataBlock, FlightPathAngle) == 144);
static_assert(offsetof(PfdDataBlock, BirdShown) == 152);
static_assert(offsetof(PfdDataBlock, MetricAltitudeShown) == 180);
static_assert(offsetof(PfdDataBlock, DhShown) == 182);
static_assert(offsetof(PfdDataBlock, RadioAltitudeKeepGreen) == 184);
static_assert(offsetof(PfdDataBlock, MiddleMarker) == 186);
static_assert(offsetof(PfdDataBlock, IlsWarning) == 188);
static_assert(offsetof(PfdDataBlock, TruShown) == 195);
static_assert(offsetof(PfdDataBlock, Heading) == 32);
static_assert(offsetof(PfdDataBlock, HeadingStatus) == 36);
static_assert(offsetof(PfdDataBlock, Airspeed) == 40);
static_assert(offsetof(PfdDataBlock, AirspeedStatus) == 44);
static_assert(offsetof(PfdDataBlock, Altitude) == 48);
static_assert(offsetof(PfdDataBlock, AltitudeStatus) == 52);
static_assert(offsetof(PfdDataBlock, VerticalSpeed) == 56);
static_assert(offsetof(PfdDataBlock, VerticalSpeedStatus) == 60);
static_assert(offsetof(PfdDataBlock, RadioAltitude) == 64);
static_assert(offsetof(PfdDataBlock, RadioAltitudeStatus) == 68);
static_assert(offsetof(PfdDataBlock, SpeedTrendTarget) == 72);
static_assert(offsetof(PfdDataBlock, SpeedTrendStatus) == 76);
static_assert(offsetof(PfdDataBlock, Mach) == 80);
static_assert(offsetof(PfdDataBlock, MachStatus) == 84);
static_assert(offsetof(PfdDataBlock, PfdMaxSpeed) == 88);
static_assert(offsetof(PfdDataBlock, PfdMaxSpeedInvalid) == 92);
static_assert(offsetof(PfdDataBlock, Vls) == 96);
static_assert(offsetof(PfdDataBlock, AlphaProtSpeed) == 100);
static_assert(offsetof(PfdDataBlock, AlphaMaxSpeed) == 104);
static_assert(offsetof(PfdDataBlock, GroundElevation) == 124);
static_assert(offsetof(PfdDataBlock, MinimumAltitude) == 128);
static_assert(offsetof(PfdDataBlock, DriftAngle) == 148);
static_assert(offsetof(PfdDataBlock, IlsStation) == 156);
static_assert(offsetof(PfdDataBlock, IlsStation) + offsetof(PfdStationBlock, IlsCourse) == 164);
static_assert(offsetof(PfdDataBlock, BaroReferenceText) == 172);
static_assert(offsetof(PfdDataBlock, ProtectionLawFlag) == 177);
static_assert(offsetof(PfdDataBlock, LowSpeedStripsShown) == 178);
static_assert(offsetof(PfdDataBlock, OnGround) == 179);
static_assert(offsetof(PfdDataBlock, AltitudeAlert) == 181);
static_assert(offsetof(PfdDataBlock, ApproachDeviationMode) == 193);
static_assert(offsetof(PfdDataBlock, SpeedRangeUpperOrSideStickVertical) == 196);
static_assert(offsetof(PfdDataBlock, SpeedRangeLowerOrSideStickLateral) == 198);
static_assert(offsetof(PfdDataBlock, SpeedRangeMode) == 200);
static_assert(offsetof(PfdDataBlock, SelectedMachX100) == 202);
static_assert(offsetof(PfdDataBlock, SelectedSpeed) == 206);
static_assert(offsetof(PfdDataBlock, SelectedSpeedValid) == 208);
static_assert(offsetof(PfdDataBlock, SpeedManaged) == 209);
static_assert(offsetof(PfdDataBlock, SelectedAltitude) == 210);
static_assert(offsetof(PfdDataBlock, SelectedAltitudeManaged) == 213);
static_assert(offsetof(PfdDataBlock, SelectedHeading) == 214);
static_assert(offsetof(PfdDataBlock, SelectedHeadingShown) == 216);
static_assert(offsetof(PfdDataBlock, V1OrGreenDot) == 236);
static_assert(offsetof(PfdDataBlock, VrOrFSpeed) == 240);
static_assert(offsetof(PfdDataBlock, SSpeed) == 244);
static_assert(offsetof(PfdDataBlock, VfeNext) == 248);
static_assert(offsetof(PfdDataBlock, LocaliserStatus) == 256);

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

// The first 16 bytes of the SD control block as the system display reads them: the page number
// in the bytes the common header leaves to its block, then the header's four unit bytes.
struct SdControlHead {
    uint8_t reserved0[8];
    uint32_t SdPageNumber; // the page the host selects (6 to 31; others show no page)
    uint8_t UnitBytes[4];  // DisplayBlockHeader's UnitSource .. OnBits
};
static_assert(sizeof(SdControlHead) == sizeof(DisplayBlockHeader));
static_assert(offsetof(SdControlHead, SdPageNumber) == 8);
static_assert(offsetof(SdControlHead, UnitBytes) == offsetof(DisplayBlockHeader, UnitSource));

struct SdControlBlock {
    // One set of 16 bytes: the display manager reads the unit bytes through Header, the system
    // display the page number through Page.
    union {
        DisplayBlockHeader Header;
        SdControlHead Page;
    };
    SdStandardArea StandardArea;
    uint8_t reserved52[4];
};
static_assert(sizeof(SdControlBlock) == 56);
static_assert(offsetof(SdControlBlock, StandardArea) == 16);

// One ECAM text line: the text with its markup ("~" and a digit indents, "..." splits into a left
// part and a right-aligned action), the attribute bits and the colour code. The host terminates
// the text by its word only: readers take at most the 24 bytes of the field.
struct EcamLineRecord {
    static constexpr int kTextSize = 24;
    // Attribute bits.
    static constexpr uint8_t kIndent = 0x01;    // one column in
    static constexpr uint8_t kUnderline = 0x02; // the first word underlined
    static constexpr uint8_t kBox = 0x04;       // the text after the first blank boxed
    static constexpr uint8_t kCentre = 0x80;

    char Text[kTextSize];
    uint8_t Attributes;
    uint8_t reserved25[3];
    uint32_t ColourCode; // 1 red, 2 amber, 3 cyan, 4 green, 5 white, 6 magenta, any other black
};
static_assert(sizeof(EcamLineRecord) == 32);
static_assert(offsetof(EcamLineRecord, Attributes) == 24);
static_assert(offsetof(EcamLineRecord, ColourCode) == 28);

// One column of the E/WD warning and memo area. The three reminder bytes count in the left
// column's block only.
struct EcamMessageBlock {
    static constexpr int kLineSlots = 8;

    uint8_t Unread[8];
    uint8_t Overflow;       // non-zero: the green overflow arrow
    uint8_t StatusReminder; // non-zero: "STS" (the arrow takes precedence)
    uint8_t Advisory;       // non-zero: the flashing "ADV"
    uint8_t reserved11;
    EcamLineRecord LineSlot[kLineSlots]; // a slot whose first character is NUL is empty
};
static_assert(sizeof(EcamMessageBlock) == 268);
static_assert(offsetof(EcamMessageBlock, Overflow) == 8);
static_assert(offsetof(EcamMessageBlock, StatusReminder) == 9);
static_assert(offsetof(EcamMessageBlock, Advisory) == 10);
static_assert(offsetof(EcamMessageBlock, LineSlot) == 12);

// The second PFD block of a side (flight mode annunciator in the first 334 bytes). The blocks lie
// 344 bytes apart; the 8 bytes after each are not read (after side 1 they are the start of the
// captain's MCDU screen block).
// One annunciator cell: the text and its attribute word (alignment, colour and box bits).
struct FmaCell {
    char Text[14];      // zero-terminated in the host's layout; read as 13 characters at most
    uint16_t Attributes;
};
static_assert(sizeof(FmaCell) == 16);
static_assert(offsetof(FmaCell, Attributes) == 14);

// The flight mode annunciator: five columns of three rows, two texts spanning columns 2 and 3 and
// a message under columns 1 and 2. Texts are read as 27 characters at most.
struct FmaBlock {
    uint8_t Show;              // 0: no text, only the separator lines
    uint8_t reserved1[1];
    FmaCell Cells[5][3];       // [column - 1][row - 1]
    char FirstSpan[28];        // columns 2 and 3, row 1
    uint16_t FirstSpanAttributes;  // non-zero: shown
    char SecondSpan[28];       // columns 2 and 3, row 3
    uint16_t SecondSpanAttributes; // non-zero: shown
    char Message[28];          // columns 1 and 2, row 3
    uint16_t MessageAttributes;
    uint8_t MessageShown;
    uint8_t reserved333[1];
};
static_assert(sizeof(FmaBlock) == 334);
static_assert(offsetof(FmaBlock, Cells) == 2);
static_assert(offsetof(FmaBlock, Cells[1][0]) == 50);
static_assert(offsetof(FmaBlock, FirstSpan) == 242);
static_assert(offsetof(FmaBlock, FirstSpanAttributes) == 270);
static_assert(offsetof(FmaBlock, SecondSpan) == 272);
static_assert(offsetof(FmaBlock, SecondSpanAttributes) == 300);
static_assert(offsetof(FmaBlock, Message) == 302);
static_assert(offsetof(FmaBlock, MessageAttributes) == 330);
static_assert(offsetof(FmaBlock, MessageShown) == 332);

struct PfdExtraBlock {
    FmaBlock Fma;
    uint8_t reserved334[2];
};
static_assert(sizeof(PfdExtraBlock) == 336);
inline constexpr uint32_t kPfdExtraStride = 344;

// The standby instruments. 44 bytes: packed to 4 so that the block keeps its size, its doubles
// still lie on 8-byte boundaries of the record.
#pragma pack(push, 4)
struct StandbyDataBlock {
    uint8_t reserved0[2];
    uint8_t AltimeterFlag;   // 0: red ten-thousands window
    uint8_t AttitudeFlag;    // 0: red flag mark
    uint8_t reserved4[4];
    double Pitch;            // degrees
    double Roll;             // degrees
    double Altitude;         // m
    double Airspeed;         // m/s
    int32_t BaroSetting;     // shown as an integer
};
#pragma pack(pop)
static_assert(sizeof(StandbyDataBlock) == 44);
static_assert(offsetof(StandbyDataBlock, Pitch) == 8);
static_assert(offsetof(StandbyDataBlock, BaroSetting) == 40);
