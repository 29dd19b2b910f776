#pragma once
// Aircraft-state block of GenericSimSharedMemory (bytes 30088 to 67383): the host's aircraft state
// that the displays read, the flight control computers' blocks and the four ARINC 429 bus images.
// Offsets in the asserts are absolute record offsets.
#include "base/record/ArincBusImage.h"
#include "base/record/RecordLayout.h"

#include <cstdint>

// The block one A330 flight control computer publishes each cycle (232 bytes).
struct FccRecord {
    double PitchCommand;             // blended commands, degrees
    double RollCommand;
    double YawCommand;
    double TrimRateCommand;          // stabiliser trim rate, degrees per second
    uint8_t TrimActive;
    uint8_t reserved33[31];
    double PitchLawValues[14];       // the normal pitch law's intermediate values
    double RollLawValues[6];         // the normal roll law's intermediate values
    uint8_t FccStatus;               // inertial inputs valid
    uint8_t reserved225[7];
};
static_assert(sizeof(FccRecord) == 232);
static_assert(offsetof(FccRecord, TrimRateCommand) == 24);
static_assert(offsetof(FccRecord, TrimActive) == 32);
static_assert(offsetof(FccRecord, PitchLawValues) == 64);
static_assert(offsetof(FccRecord, RollLawValues) == 176);
static_assert(offsetof(FccRecord, FccStatus) == 224);

// The state word one A320 flight control computer publishes for its partners (24 bytes).
struct A320ComputerSlot {
    uint32_t A320ComputerState;      // 4: the computer is good
    uint8_t reserved4[20];
};
static_assert(sizeof(A320ComputerSlot) == 24);

struct AircraftStateBlock {
    static constexpr uint32_t kFirstByte = 30088;
    static constexpr uint32_t kSize = 37296;
    static constexpr int kArincBuses = 4;
    static constexpr int kFccCount = 3;

    uint8_t reserved30088[32];
    double TrueAirspeedDiag;         // host: m/s, as the FMGS diagnostic page shows it
    uint8_t reserved30128[48];
    double MachDiag;                 // host: Mach, as the FMGS diagnostic page shows it
    double Mach;                     // host: Mach number that the flight control computers read
    uint8_t reserved30192[8];
    double FlightAltitude;           // host: m, for the A320 characteristic speeds
    uint8_t reserved30208[168];
    double AltitudeMetres;   // m
    double StateTrueAirspeed;        // host: m/s
    uint8_t reserved30392[56];
    double FccAngleInput;            // host: radians
    uint8_t reserved30456[24];
    double VerticalSpeedDown;        // host: m/s, positive down
    uint8_t reserved30488[248];
    double AircraftWeight;           // host: kg
    uint8_t reserved30744[128];
    double Pitch;            // as stored
    double Roll;             // as stored
    double Heading;          // degrees, as stored
    uint8_t reserved30896[232];
    double NorthVelocity;    // m/s
    double EastVelocity;     // m/s
    double TrueAirspeed;     // m/s
    uint8_t reserved31152[40];
    double Altitude;         // m
    uint8_t reserved31200[40];
    double Longitude;        // degrees
    uint8_t reserved31248[40];
    double Latitude;         // degrees
    uint8_t reserved31296[8];
    FccRecord FccRecords[kFccCount]; // one per flight control computer (FCC index 0 to 2)
    double PitchSurfacePosition;     // host: surface positions, degrees
    double RollSurfacePosition;
    double YawSurfacePosition;
    double SpeedCorrection1;         // host: speed-correction terms, m/s (both non-zero to apply)
    double SpeedCorrection2;
    double StabTrimPosition;         // host: stabiliser position, degrees
    uint8_t reserved32048[16];
    double LeftFlapPosition;         // host: flap surface positions, degrees
    double RightFlapPosition;
    uint8_t reserved32080[99];
    uint8_t FcsDiscreteWord;         // host: bit mask 8 is the A320 high-lift discrete
    uint32_t FlapLeverPosition;      // host: 1 to 5
    float FlapsPosition;             // host, and the cockpit-state file: flap and slat positions
    float SlatsPosition;
    uint8_t reserved32192[5];
    uint8_t StabTrimFlag1;           // host: inhibits A320 trim 2
    uint8_t StabTrimFlag2;           // host: inhibits both A320 trims
    uint8_t reserved32199[12];
    uint8_t AlternateLawFlag;        // host: forces the A320 alternate law
    uint8_t reserved32212[140];
    static constexpr int kA320Computers = 5;
    A320ComputerSlot A320Computers[kA320Computers];  // ELAC 1, ELAC 2, SEC 1, SEC 2, SEC 3
    uint8_t reserved32472[3576];
    double FuelFlowDiag;             // host: the actual fuel flow the FMGS diagnostic page shows
    uint8_t reserved36056[776];
    double FuelQuantity;     // host: kg
    uint8_t reserved36840[224];
    double TerrainElevation; // m, written by the terrain model
    uint8_t reserved37072[644];
    // Ground contact; the second byte is also the first reverse permission, the third the second.
    uint8_t GroundContact[3];
    uint8_t reserved37719[1];
    uint8_t FccTrimInhibit1;         // host: both non-zero inhibit the automatic trim
    uint8_t FccTrimInhibit2;
    uint8_t reserved37722[15];
    uint8_t DirectLawFlag;           // host: requests the A320 direct law
    uint8_t reserved37738[862];
    double AccelAltitudeCap;         // host: upper bound of THR RED and ACC at take-off, 100 ft
    uint8_t reserved38608[104];
    double AirDataAltitude;          // host: m, the altitude of the FCU's speed and Mach conversion
    uint8_t reserved38720[113];
    uint8_t ExternalPitchEngaged1;   // host: either engages the external pitch command
    uint8_t reserved38834[1];
    uint8_t ExternalPitchEngaged2;
    uint8_t reserved38836[4];
    double ExternalPitchCommand;     // host: degrees
    double ExternalPitchValue1;      // host: copied by the A320 computers, not used
    double ExternalPitchValue2;
    uint8_t reserved38864[120];
    double ExternalPitchGains[2];
    uint8_t reserved39000[56];
    double Vls;                      // host: lowest selectable speed, m/s
    uint8_t reserved39064[708];
    uint32_t FmgsFlightPhase;        // host: 0 undetermined .. 8 done
    int32_t EcamFlightPhase;         // host: 1 parked .. 11 at gate
    uint8_t reserved39780[2900];
    ArincBusImage ArincBus[kArincBuses];  // bus n (1 to 4) is ArincBus[n - 1]
};

PLANDOR_FIELD_AT(AircraftStateBlock, TrueAirspeedDiag, 30120);
PLANDOR_FIELD_AT(AircraftStateBlock, MachDiag, 30176);
PLANDOR_FIELD_AT(AircraftStateBlock, Mach, 30184);
PLANDOR_FIELD_AT(AircraftStateBlock, VerticalSpeedDown, 30480);
PLANDOR_FIELD_AT(AircraftStateBlock, FuelFlowDiag, 36048);
PLANDOR_FIELD_AT(AircraftStateBlock, Vls, 39056);
PLANDOR_FIELD_AT(AircraftStateBlock, FlightAltitude, 30200);
PLANDOR_FIELD_AT(AircraftStateBlock, FccAngleInput, 30448);
PLANDOR_FIELD_AT(AircraftStateBlock, AircraftWeight, 30736);
PLANDOR_FIELD_AT(AircraftStateBlock, AltitudeMetres, 30376);
PLANDOR_FIELD_AT(AircraftStateBlock, StateTrueAirspeed, 30384);
PLANDOR_FIELD_AT(AircraftStateBlock, Pitch, 30872);
PLANDOR_FIELD_AT(AircraftStateBlock, Roll, 30880);
PLANDOR_FIELD_AT(AircraftStateBlock, Heading, 30888);
PLANDOR_FIELD_AT(AircraftStateBlock, NorthVelocity, 31128);
PLANDOR_FIELD_AT(AircraftStateBlock, EastVelocity, 31136);
PLANDOR_FIELD_AT(AircraftStateBlock, TrueAirspeed, 31144);
PLANDOR_FIELD_AT(AircraftStateBlock, Altitude, 31192);
PLANDOR_FIELD_AT(AircraftStateBlock, Longitude, 31240);
PLANDOR_FIELD_AT(AircraftStateBlock, Latitude, 31288);
PLANDOR_FIELD_AT(AircraftStateBlock, FccRecords[0], 31304);
PLANDOR_FIELD_AT(AircraftStateBlock, FccRecords[1], 31536);
PLANDOR_FIELD_AT(AircraftStateBlock, FccRecords[2], 31768);
PLANDOR_FIELD_AT(AircraftStateBlock, FccRecords[0].FccStatus, 31528);
PLANDOR_FIELD_AT(AircraftStateBlock, PitchSurfacePosition, 32000);
PLANDOR_FIELD_AT(AircraftStateBlock, RollSurfacePosition, 32008);
PLANDOR_FIELD_AT(AircraftStateBlock, YawSurfacePosition, 32016);
PLANDOR_FIELD_AT(AircraftStateBlock, SpeedCorrection1, 32024);
PLANDOR_FIELD_AT(AircraftStateBlock, SpeedCorrection2, 32032);
PLANDOR_FIELD_AT(AircraftStateBlock, StabTrimPosition, 32040);
PLANDOR_FIELD_AT(AircraftStateBlock, LeftFlapPosition, 32064);
PLANDOR_FIELD_AT(AircraftStateBlock, RightFlapPosition, 32072);
PLANDOR_FIELD_AT(AircraftStateBlock, FcsDiscreteWord, 32179);
PLANDOR_FIELD_AT(AircraftStateBlock, FlapLeverPosition, 32180);
PLANDOR_FIELD_AT(AircraftStateBlock, FlapsPosition, 32184);
PLANDOR_FIELD_AT(AircraftStateBlock, SlatsPosition, 32188);
PLANDOR_FIELD_AT(AircraftStateBlock, StabTrimFlag1, 32197);
PLANDOR_FIELD_AT(AircraftStateBlock, StabTrimFlag2, 32198);
PLANDOR_FIELD_AT(AircraftStateBlock, AlternateLawFlag, 32211);
PLANDOR_FIELD_NAMED(AircraftStateBlock, A320Computers[0].A320ComputerState, 32352, "A320ComputerState0");
PLANDOR_FIELD_NAMED(AircraftStateBlock, A320Computers[1].A320ComputerState, 32376, "A320ComputerState1");
PLANDOR_FIELD_NAMED(AircraftStateBlock, A320Computers[2].A320ComputerState, 32400, "A320ComputerState2");
PLANDOR_FIELD_NAMED(AircraftStateBlock, A320Computers[3].A320ComputerState, 32424, "A320ComputerState3");
PLANDOR_FIELD_NAMED(AircraftStateBlock, A320Computers[4].A320ComputerState, 32448, "A320ComputerState4");
PLANDOR_FIELD_AT(AircraftStateBlock, FuelQuantity, 36832);
PLANDOR_FIELD_AT(AircraftStateBlock, TerrainElevation, 37064);
PLANDOR_FIELD_AT(AircraftStateBlock, FmgsFlightPhase, 39772);
PLANDOR_FIELD_AT(AircraftStateBlock, EcamFlightPhase, 39776);
PLANDOR_FIELD_AT(AircraftStateBlock, GroundContact, 37716);
PLANDOR_FIELD_AT(AircraftStateBlock, FccTrimInhibit1, 37720);
PLANDOR_FIELD_AT(AircraftStateBlock, FccTrimInhibit2, 37721);
PLANDOR_FIELD_AT(AircraftStateBlock, AirDataAltitude, 38712);
PLANDOR_FIELD_AT(AircraftStateBlock, AccelAltitudeCap, 38600);
PLANDOR_FIELD_AT(AircraftStateBlock, DirectLawFlag, 37737);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchEngaged1, 38833);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchEngaged2, 38835);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchCommand, 38840);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchValue1, 38848);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchValue2, 38856);
PLANDOR_FIELD_AT(AircraftStateBlock, ExternalPitchGains, 38984);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[0], 42680);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[1], 48856);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[2], 55032);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[3], 61208);
PLANDOR_BLOCK_SIZE(AircraftStateBlock);
