#pragma once
// Environment block of GenericSimSharedMemory (bytes 76448 to 104783): weather, options, panel
// locks, the start-up messages and the data-screen text. Offsets in the asserts are absolute.
#include "base/record/FmgsOutputBlocks.h"
#include "base/record/RecordLayout.h"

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

    uint8_t reserved76448[16];
    double SeaLevelPressure;         // host: Pa
    double SeaLevelTemperature;      // host: K
    uint8_t reserved76480[8];
    double GroundWindSpeed;          // host: m/s
    double GroundWindDirection;      // host: degrees
    uint8_t reserved76504[16];
    double WindNorth;                // host: m/s
    double WindEast;                 // host: m/s
    double WindVertical;             // host: m/s
    double WindDirection;            // host: degrees
    double WindSpeed;                // host: m/s
    uint8_t reserved76560[40];
    double FccStallSpeed;            // m/s, the flight control computer's characteristic speed
    double DirectLawGateValue;       // host: above 662.0000000030481 the A320 direct-law flag is ignored
    uint8_t reserved76616[80];
    double SimSpeedFactor;           // host: simulation speed factor
    uint8_t reserved76704[59];
    uint8_t ElacVoteFlags[3];        // host: two of three make the ELACs' vote
    uint8_t reserved76766[250];

    // Options block, from the options file (Options.ini). Switches are 0 or 1.
    int32_t OptAircraft;             // aircraft type code: 5, 6 A340; 8, 9 A330; 10 to 14 A320 family
    int32_t OptCaptainSide;          // 0 captain, 1 first officer
    int32_t OptEngine;               // engine code: 0 RR Trent 700 ... 3 generic ... 6 PW6000
    int32_t OptIterationRate;        // copy of IterationRate
    double OptPitchSens;             // joystick sensitivities and dead bands
    double OptPitchDb;
    double OptRollSens;
    double OptRollDb;
    double OptYawSens;
    double OptYawDb;
    double OptTlrSens;
    double OptTlrDb;
    double OptThrustSens;
    double OptThrustDb;
    uint8_t reserved77112[32];
    uint8_t OptApButton;             // joystick button numbers
    uint8_t OptAtButton;
    uint8_t OptPttButton;
    uint8_t OptBrakeButton;
    uint8_t reserved77148[2];
    uint8_t OptThrustRevButton;
    uint8_t reserved77151[4];
    uint8_t OptThrustLeverL[3];      // axis flags: Z_AXIS, SLDR_1, SLDR_2 (one set)
    uint8_t reserved77158[5];
    uint8_t OptThrustLeverR[3];
    uint8_t reserved77166[26];
    uint8_t OptFullUpdate;
    uint8_t OptStandbySmooth;
    uint8_t OptInitEngines;          // 1: MCDU INIT entries allowed after engine start
    uint8_t reserved77195[2];
    uint8_t OptUnitsKg;              // 1 kg, 0 lbs
    uint8_t reserved77198[1];
    uint8_t OptAutoRudder;
    uint8_t OptCallOuts[11];         // radio-altitude call-outs 1000, 500, 400, 300, 200, 100, 50, 40, 30, 20, 10 ft
    uint8_t reserved77211[5];
    double OptGpwsSinkRate;          // GPWS thresholds: ft/min for the rates, ft for the heights
    double OptGpwsPullUp;
    double OptGpwsThirdValue;
    double OptGpwsDontSink;
    double OptGpwsTooLowGear;
    double OptGpwsTooLowFlaps;
    double OptGpwsGlideSlope;
    uint8_t OptEwdA330;
    uint8_t OptSdA330Fuel;
    uint8_t OptInitPage3;
    uint8_t OptCargoHeatFwd;
    uint8_t OptCargoHeatAft;
    uint8_t OptA320FuelSd2;
    uint8_t reserved77278[10];
    uint8_t OptEgpwsFitted;
    uint8_t reserved77289[3];
    int32_t OptEgpwsRate;
    uint8_t OptTcasFitted;
    uint8_t OptTcasCallsign;
    uint8_t reserved77298[106];
    uint8_t OptAutoSave;
    uint8_t reserved77405[227];
    // Panel locks from the host: the cockpit manager applies the lock bytes whenever the counter
    // changes (the byte of panel index n lies at 77636 + n).
    uint32_t PanelLockCounter;
    uint8_t reserved77636[4];
    uint8_t PanelLockFlagsEfisCapt;        // captain EFIS control panel (index 4)
    uint8_t reserved77641[16];
    uint8_t PanelLockFlagsGlareShieldCapt; // captain glareshield panel (index 21)
    uint8_t reserved77658[246];

    InitMessageRecord InitMessages[kInitSlots];
    // The flight-plan waypoint of the ND route mailbox, copied whole by the flight-management side.
    NdWayPointRecordBlock NdWayPointRecord;
    uint8_t reserved103824[402];

    // The data screen: 20 lines of 24 characters, the page shown (0..41) and its sub-page. The
    // data screen, the host and the flight-management computer all write them. The page is
    // compared signed (65535 counts as -1); the sub-page is signed, since the data screen wraps
    // it below 0.
    static constexpr int kDataScreenLines = 20;
    static constexpr int kDataScreenLineSize = 24;
    char DataScreenText[kDataScreenLines][kDataScreenLineSize];
    uint16_t DataScreenPage;
    int16_t DataScreenSubPage;
    uint8_t reserved104710[64];
    uint8_t PitchLawOverride[3];     // host: direct, alternate, normal (the last set byte wins)
    uint8_t reserved104777[7];
};

PLANDOR_FIELD_AT(EnvironmentBlock, SeaLevelPressure, 76464);
PLANDOR_FIELD_AT(EnvironmentBlock, SeaLevelTemperature, 76472);
PLANDOR_FIELD_AT(EnvironmentBlock, GroundWindSpeed, 76488);
PLANDOR_FIELD_AT(EnvironmentBlock, GroundWindDirection, 76496);
PLANDOR_FIELD_AT(EnvironmentBlock, WindNorth, 76520);
PLANDOR_FIELD_AT(EnvironmentBlock, WindEast, 76528);
PLANDOR_FIELD_AT(EnvironmentBlock, WindVertical, 76536);
PLANDOR_FIELD_AT(EnvironmentBlock, WindDirection, 76544);
PLANDOR_FIELD_AT(EnvironmentBlock, WindSpeed, 76552);
PLANDOR_FIELD_AT(EnvironmentBlock, FccStallSpeed, 76600);
PLANDOR_FIELD_AT(EnvironmentBlock, DirectLawGateValue, 76608);
PLANDOR_FIELD_AT(EnvironmentBlock, SimSpeedFactor, 76696);
PLANDOR_FIELD_AT(EnvironmentBlock, ElacVoteFlags, 76763);
PLANDOR_FIELD_AT(EnvironmentBlock, PitchLawOverride, 104774);
PLANDOR_FIELD_AT(EnvironmentBlock, OptAircraft, 77016);
PLANDOR_FIELD_AT(EnvironmentBlock, OptCaptainSide, 77020);
PLANDOR_FIELD_AT(EnvironmentBlock, OptEngine, 77024);
PLANDOR_FIELD_AT(EnvironmentBlock, OptIterationRate, 77028);
PLANDOR_FIELD_AT(EnvironmentBlock, OptPitchSens, 77032);
PLANDOR_FIELD_AT(EnvironmentBlock, OptPitchDb, 77040);
PLANDOR_FIELD_AT(EnvironmentBlock, OptRollSens, 77048);
PLANDOR_FIELD_AT(EnvironmentBlock, OptRollDb, 77056);
PLANDOR_FIELD_AT(EnvironmentBlock, OptYawSens, 77064);
PLANDOR_FIELD_AT(EnvironmentBlock, OptYawDb, 77072);
PLANDOR_FIELD_AT(EnvironmentBlock, OptTlrSens, 77080);
PLANDOR_FIELD_AT(EnvironmentBlock, OptTlrDb, 77088);
PLANDOR_FIELD_AT(EnvironmentBlock, OptThrustSens, 77096);
PLANDOR_FIELD_AT(EnvironmentBlock, OptThrustDb, 77104);
PLANDOR_FIELD_AT(EnvironmentBlock, OptApButton, 77144);
PLANDOR_FIELD_AT(EnvironmentBlock, OptAtButton, 77145);
PLANDOR_FIELD_AT(EnvironmentBlock, OptPttButton, 77146);
PLANDOR_FIELD_AT(EnvironmentBlock, OptBrakeButton, 77147);
PLANDOR_FIELD_AT(EnvironmentBlock, OptThrustRevButton, 77150);
PLANDOR_FIELD_AT(EnvironmentBlock, OptThrustLeverL, 77155);
PLANDOR_FIELD_AT(EnvironmentBlock, OptThrustLeverR, 77163);
PLANDOR_FIELD_AT(EnvironmentBlock, OptFullUpdate, 77192);
PLANDOR_FIELD_AT(EnvironmentBlock, OptStandbySmooth, 77193);
PLANDOR_FIELD_AT(EnvironmentBlock, OptInitEngines, 77194);
PLANDOR_FIELD_AT(EnvironmentBlock, OptUnitsKg, 77197);
PLANDOR_FIELD_AT(EnvironmentBlock, OptAutoRudder, 77199);
PLANDOR_FIELD_AT(EnvironmentBlock, OptCallOuts, 77200);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsSinkRate, 77216);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsPullUp, 77224);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsThirdValue, 77232);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsDontSink, 77240);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsTooLowGear, 77248);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsTooLowFlaps, 77256);
PLANDOR_FIELD_AT(EnvironmentBlock, OptGpwsGlideSlope, 77264);
PLANDOR_FIELD_AT(EnvironmentBlock, OptEwdA330, 77272);
PLANDOR_FIELD_AT(EnvironmentBlock, OptSdA330Fuel, 77273);
PLANDOR_FIELD_AT(EnvironmentBlock, OptInitPage3, 77274);
PLANDOR_FIELD_AT(EnvironmentBlock, OptCargoHeatFwd, 77275);
PLANDOR_FIELD_AT(EnvironmentBlock, OptCargoHeatAft, 77276);
PLANDOR_FIELD_AT(EnvironmentBlock, OptA320FuelSd2, 77277);
PLANDOR_FIELD_AT(EnvironmentBlock, OptEgpwsFitted, 77288);
PLANDOR_FIELD_AT(EnvironmentBlock, OptEgpwsRate, 77292);
PLANDOR_FIELD_AT(EnvironmentBlock, OptTcasFitted, 77296);
PLANDOR_FIELD_AT(EnvironmentBlock, OptTcasCallsign, 77297);
PLANDOR_FIELD_AT(EnvironmentBlock, OptAutoSave, 77404);
PLANDOR_FIELD_AT(EnvironmentBlock, PanelLockCounter, 77632);
PLANDOR_FIELD_AT(EnvironmentBlock, PanelLockFlagsEfisCapt, 77640);
PLANDOR_FIELD_AT(EnvironmentBlock, PanelLockFlagsGlareShieldCapt, 77657);
PLANDOR_FIELD_AT(EnvironmentBlock, InitMessages, 77904);
PLANDOR_FIELD_AT(EnvironmentBlock, InitMessages[40], 77904 + 624 * 40);
PLANDOR_FIELD_AT(EnvironmentBlock, NdWayPointRecord, 103488);
PLANDOR_FIELD_AT(EnvironmentBlock, DataScreenText, 104226);
PLANDOR_FIELD_NAMED(EnvironmentBlock, DataScreenText[0], 104226, "DataScreenLine0");
PLANDOR_FIELD_AT(EnvironmentBlock, DataScreenPage, 104706);
PLANDOR_FIELD_AT(EnvironmentBlock, DataScreenSubPage, 104708);
PLANDOR_BLOCK_SIZE(EnvironmentBlock);
