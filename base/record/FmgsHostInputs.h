#pragma once
// The host's FMGS input block of GenericSimSharedMemory (bytes 73352 to 73631): the aircraft state
// that the flight-management computer copies whole, at the start of every frame, into the
// HostInputs field of both of its data records. The same struct is that field, so the copy is byte
// for byte by construction. Beside each field stands its input-block name, the name under which the
// record probe lists it; the record's fields keep the names the flight-management code reads.
// Everything here is written by the host and is untrusted.
#include "base/record/RecordLayout.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One inertial reference record of the block. The computer reads only PositionValid; the IRS pages
// read the rest. The route cycle's "NAV", "valid" and "ALIGN" bytes are PositionValid, TrackValid
// and Aligning; its first and second angles are TrueTrack and SecondAngle.
struct FmgsIrsRecord {
    double Latitude;     // degrees
    double Longitude;    // degrees
    float TrueHeading;   // degrees
    float GroundSpeed;   // m/s
    float TrueTrack;     // degrees
    float SecondAngle;   // degrees, the route cycle's second heading-source angle
    uint8_t PositionValid;
    uint8_t NavValid;
    uint8_t TrackValid;
    uint8_t Aligning;
    uint8_t reserved36[4];
};
static_assert(sizeof(FmgsIrsRecord) == 40);
static_assert(offsetof(FmgsIrsRecord, TrueHeading) == 16);
static_assert(offsetof(FmgsIrsRecord, TrueTrack) == 24);
static_assert(offsetof(FmgsIrsRecord, SecondAngle) == 28);
static_assert(offsetof(FmgsIrsRecord, PositionValid) == 32);
static_assert(offsetof(FmgsIrsRecord, Aligning) == 35);

// The flight phases of the host's FlightPhase input and of the aircraft state's FmgsFlightPhase.
struct FmgsPhase {
    static constexpr uint32_t Unknown = 0;
    static constexpr uint32_t Preflight = 1;
    static constexpr uint32_t TakeOff = 2;
    static constexpr uint32_t Climb = 3;
    static constexpr uint32_t Cruise = 4;
    static constexpr uint32_t Descent = 5;
    static constexpr uint32_t Approach = 6;
    static constexpr uint32_t GoAround = 7;
    static constexpr uint32_t Done = 8;
};

struct FmgsHostInputs {
    static constexpr uint32_t kFirstByte = 73352;
    static constexpr uint32_t kSize = 280;

    uint8_t TrueReference;          // FmgsInTrueReference: courses true (1) or magnetic (0)
    uint8_t McduPower[2];           // FmgsInMcduPower: MCDU 1 and 2 powered
    uint8_t reserved73355[1];
    uint8_t McduScreenByte[2];      // FmgsInMcduScreenByte: copied into byte 369 of each screen
    uint8_t reserved73358[2];
    // FmgsInHostModeFlag. The route cycle reads the same byte as its position-inhibit byte.
    uint8_t HostModeFlag;
    uint8_t reserved73361[3];
    uint32_t CurrentTime;           // FmgsInClockSeconds: time of day, s (also called UtcTime)
    float HostFuelOnBoard;          // FmgsInFuelOnBoard: kg (also called HostFuelUsed)
    float TotalFuelFlow;            // FmgsInTotalFuelFlow: kg/h (also called HostFuelFlow)
    int32_t AutoTunedNavaidId[2];   // FmgsInAutoTuneId: navaid id for automatic tuning, by side
    double AircraftLatitude;        // FmgsInLatitude: degrees
    double AircraftLongitude;       // FmgsInLongitude: degrees
    uint8_t reserved73400[8];
    // FmgsInGrossWeight: kg. Named Host* to keep it apart from the record's own GrossWeight.
    double HostGrossWeight;
    uint32_t FlightPhase;           // FmgsInPhase: an FmgsPhase, 0..8
    float CalibratedAirspeed;       // FmgsInCas: m/s
    float AircraftTrack;            // FmgsInTrack: true track, degrees (also called HostCourse)
    float GroundSpeed;              // FmgsInGroundSpeed: m/s
    float AircraftAltitude;         // FmgsInAltitude: m
    // FmgsInPathAltitude: m, compared with the approach path (also called SecondAircraftAltitude)
    float PathAltitude;
    float AmbientWindSpeed;         // FmgsInWindSpeed: m/s
    float AmbientWindDirection;     // FmgsInWindDirection: degrees
    float StaticAirTemperature;     // FmgsInStaticAirTemp: degrees C (also called OutsideAirTemperature)
    float VerticalSpeed;            // FmgsInVerticalSpeed: m/s, negative down (also called AircraftVerticalSpeed)
    float FlapAngle;                // FmgsInFlapAngle: degrees
    float SlatAngle;                // FmgsInSlatAngle: degrees
    float HostTrueAirspeed;         // FmgsInTrueAirspeed: m/s (also called AircraftTas)
    uint8_t reserved73468[4];
    FmgsIrsRecord Irs[3];           // FmgsInIrs: IRS 1 to 3
    uint16_t CruiseFlNumber;        // FmgsInSelectedAltitude: FCU altitude, 100 ft (also called FcuAltitude)
    uint8_t reserved73594[2];
    float SelectedMach;             // FmgsInSelectedMach
    float SelectedSpeed;            // FmgsInSelectedSpeed: m/s
    uint8_t ProfileManaged;         // FmgsInManagedProfile (also called InManagedProfile)
    uint8_t SpeedManaged;           // FmgsInManagedSpeed
    uint8_t StepClimbEnable;        // FmgsInStepClimbEnable
    uint8_t StepDescentEnable;      // FmgsInStepDescentEnable
    uint8_t Expedite;               // FmgsInExpedite
    uint8_t reserved73609[3];
    uint32_t GoAroundMode;          // FmgsInGoAroundMode: 10 selects the approach speed
    uint32_t SecCheckMode;          // FmgsInSecCheckMode: 5 compares idents (also called TrackSourceCode)
    uint8_t ThrustAtIdle;           // FmgsInThrustAtIdle
    uint8_t reserved73621[1];
    uint8_t GoAroundIncrement;      // FmgsInGoAroundIncrement: 1 the 15 kt increment, 0 the 25 kt one
    uint8_t RadioSideHidden[2];     // FmgsInRadioSideHidden: by radio side
    uint8_t reserved73625[7];
};

static_assert(std::is_standard_layout_v<FmgsHostInputs> && std::is_trivially_copyable_v<FmgsHostInputs>);
PLANDOR_BLOCK_SIZE(FmgsHostInputs);
PLANDOR_FIELD_NAMED(FmgsHostInputs, TrueReference, 73352, "FmgsInTrueReference");
PLANDOR_FIELD_NAMED(FmgsHostInputs, McduPower, 73353, "FmgsInMcduPower");
PLANDOR_FIELD_NAMED(FmgsHostInputs, McduScreenByte, 73356, "FmgsInMcduScreenByte");
PLANDOR_FIELD_NAMED(FmgsHostInputs, HostModeFlag, 73360, "FmgsInHostModeFlag");
PLANDOR_FIELD_NAMED(FmgsHostInputs, CurrentTime, 73364, "FmgsInClockSeconds");
PLANDOR_FIELD_NAMED(FmgsHostInputs, HostFuelOnBoard, 73368, "FmgsInFuelOnBoard");
PLANDOR_FIELD_NAMED(FmgsHostInputs, TotalFuelFlow, 73372, "FmgsInTotalFuelFlow");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AutoTunedNavaidId, 73376, "FmgsInAutoTuneId");
static_assert(offsetof(FmgsHostInputs, AutoTunedNavaidId[1]) == 73380 - FmgsHostInputs::kFirstByte);
PLANDOR_FIELD_NAMED(FmgsHostInputs, AircraftLatitude, 73384, "FmgsInLatitude");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AircraftLongitude, 73392, "FmgsInLongitude");
PLANDOR_FIELD_NAMED(FmgsHostInputs, HostGrossWeight, 73408, "FmgsInGrossWeight");
PLANDOR_FIELD_NAMED(FmgsHostInputs, FlightPhase, 73416, "FmgsInPhase");
PLANDOR_FIELD_NAMED(FmgsHostInputs, CalibratedAirspeed, 73420, "FmgsInCas");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AircraftTrack, 73424, "FmgsInTrack");
PLANDOR_FIELD_NAMED(FmgsHostInputs, GroundSpeed, 73428, "FmgsInGroundSpeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AircraftAltitude, 73432, "FmgsInAltitude");
PLANDOR_FIELD_NAMED(FmgsHostInputs, PathAltitude, 73436, "FmgsInPathAltitude");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AmbientWindSpeed, 73440, "FmgsInWindSpeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, AmbientWindDirection, 73444, "FmgsInWindDirection");
PLANDOR_FIELD_NAMED(FmgsHostInputs, StaticAirTemperature, 73448, "FmgsInStaticAirTemp");
PLANDOR_FIELD_NAMED(FmgsHostInputs, VerticalSpeed, 73452, "FmgsInVerticalSpeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, FlapAngle, 73456, "FmgsInFlapAngle");
PLANDOR_FIELD_NAMED(FmgsHostInputs, SlatAngle, 73460, "FmgsInSlatAngle");
PLANDOR_FIELD_NAMED(FmgsHostInputs, HostTrueAirspeed, 73464, "FmgsInTrueAirspeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs, 73472, "FmgsInIrs");
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs[0].PositionValid, 73504, "FmgsInIrs[0].PositionValid");
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs[0].SecondAngle, 73500, "FmgsInIrs[0].SecondAngle");
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs[0].TrackValid, 73506, "FmgsInIrs[0].TrackValid");
static_assert(offsetof(FmgsHostInputs, Irs[1]) == 73512 - FmgsHostInputs::kFirstByte);
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs[1].PositionValid, 73544, "FmgsInIrs[1].PositionValid");
static_assert(offsetof(FmgsHostInputs, Irs[2]) == 73552 - FmgsHostInputs::kFirstByte);
PLANDOR_FIELD_NAMED(FmgsHostInputs, Irs[2].PositionValid, 73584, "FmgsInIrs[2].PositionValid");
PLANDOR_FIELD_NAMED(FmgsHostInputs, CruiseFlNumber, 73592, "FmgsInSelectedAltitude");
PLANDOR_FIELD_NAMED(FmgsHostInputs, SelectedMach, 73596, "FmgsInSelectedMach");
PLANDOR_FIELD_NAMED(FmgsHostInputs, SelectedSpeed, 73600, "FmgsInSelectedSpeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, ProfileManaged, 73604, "FmgsInManagedProfile");
PLANDOR_FIELD_NAMED(FmgsHostInputs, SpeedManaged, 73605, "FmgsInManagedSpeed");
PLANDOR_FIELD_NAMED(FmgsHostInputs, StepClimbEnable, 73606, "FmgsInStepClimbEnable");
PLANDOR_FIELD_NAMED(FmgsHostInputs, StepDescentEnable, 73607, "FmgsInStepDescentEnable");
PLANDOR_FIELD_NAMED(FmgsHostInputs, Expedite, 73608, "FmgsInExpedite");
PLANDOR_FIELD_NAMED(FmgsHostInputs, GoAroundMode, 73612, "FmgsInGoAroundMode");
PLANDOR_FIELD_NAMED(FmgsHostInputs, SecCheckMode, 73616, "FmgsInSecCheckMode");
PLANDOR_FIELD_NAMED(FmgsHostInputs, ThrustAtIdle, 73620, "FmgsInThrustAtIdle");
PLANDOR_FIELD_NAMED(FmgsHostInputs, GoAroundIncrement, 73622, "FmgsInGoAroundIncrement");
PLANDOR_FIELD_NAMED(FmgsHostInputs, RadioSideHidden, 73623, "FmgsInRadioSideHidden");
