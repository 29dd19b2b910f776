#pragma once
// Cockpit block of GenericSimSharedMemory (bytes 67384 to 76447): display input blocks, the MCDU
// screen and key blocks, the flight-management outputs, the A330-layout panel blocks and the display
// switching. Its fields are added by the parts that read or write them; their offsets are checked in
// CockpitBlockFields.h.
#include "base/record/DisplayBlocks.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "base/record/FcuBlocks.h"
#include "base/record/FmgsHostInputs.h"
#include "base/record/FmgsNdBlocks.h"
#include "base/record/FmgsOutputBlocks.h"
#include "base/record/McduRecords.h"
#include "base/record/NavPanelBlocks.h"
#include "base/record/OverheadPanelBlocks.h"
#include "base/record/PedestalControlBlocks.h"
#include "base/record/PedestalPanelBlocks.h"
#include "base/record/RmpBlocks.h"
#include "base/record/SdPageData.h"
#include "base/record/SwitchPanelBlocks.h"

#include <cstdint>

struct CockpitBlock {
    static constexpr uint32_t kFirstByte = 67384;
    static constexpr uint32_t kSize = 9064;

    uint8_t reserved67384[32];
    ThrustLeverDataBlock ThrustLeverData; // the same place for every fit
    uint8_t reserved67480[84];
    // Display input blocks.
    EwdDataBlock EwdData;
    PfdDataBlock PfdData[2];          // by side
    NdDataBlock NdData[2];            // by side
    NdCommonBlock NdCommonData[2];    // by side
    SdControlBlock SdControl;
    SdPageDataBlock SdPageData;       // the data of the SD page shown
    EcamMessageBlock EcamMessages[2]; // left and right column
    uint8_t reserved70568[696];
    PfdExtraBlock PfdExtra0;          // side 0; PfdExtraOf gives either side
    uint8_t reserved71600[8];
    PfdExtraBlock PfdExtra1;
    McduScreenBlock McduScreen[kMcduSides]; // written by the flight-management side
    uint8_t reserved73344[8];
    FmgsHostInputs FmgsIn;            // host: the FMGS input block
    uint8_t reserved73632[8];
    // Flight-management outputs (73640..73943): what the computer's output jobs write for the
    // host's autopilot, autothrust and radios. Speeds in m/s unless a unit is given.
    FmgsLateralSteeringBlock FmgsLateralSteering;
    uint16_t FmgsCommandMach;         // Mach x 1000; 0 while the command is a CAS
    uint8_t reserved73666[1];
    uint8_t FmgsManagedSpeedA;        // managed-speed flags, cleared on a database swap
    uint16_t FmgsCommandCas;          // m/s truncated; 0 while the command is a Mach
    uint8_t reserved73670[1];
    uint8_t FmgsManagedSpeedB;
    uint16_t FmgsToFlightLevel;       // of the TO waypoint's target altitude
    uint8_t reserved73674[1];
    uint8_t FmgsAltitudeTargetValid;
    uint8_t reserved73676[4];
    int16_t FmgsVerticalSpeedCommand; // hundreds of ft/min, negative down, 0 none
    uint8_t reserved73682[6];
    uint8_t FmgsIrsAlignRequest;      // 1 while the crew's position update asks the IRS to align
    uint8_t reserved73689[7];
    double FmgsIrsAlignLatitude;      // degrees, the position update's
    double FmgsIrsAlignLongitude;     // degrees
    // Radio tuning: 1 while a side's VOR or ADF is tuned by the crew.
    uint8_t FmgsManualTuneLeft;
    uint8_t FmgsManualTuneRight;
    uint8_t reserved73714[2];
    uint32_t FmgsRadioSelectedLeft;
    uint32_t FmgsRadioSelectedRight;
    uint16_t FmgsVor1Course;          // degrees
    uint16_t FmgsVor2Course;
    uint16_t FmgsVor1Id;              // navigation-database ids, low 16 bits
    uint16_t FmgsVor2Id;
    uint16_t FmgsAdf1Id;
    uint16_t FmgsAdf2Id;
    // Timed event flags: 1 while the event's timer runs.
    uint8_t FmgsCruiseLevelFlag;
    uint8_t FmgsCruiseAltitudeChangedFlag;
    uint8_t FmgsWayPointSequencedFlag;
    uint8_t FmgsNewDestinationFlag;
    uint8_t FmgsInitPageFlag;
    uint8_t FmgsSequencedLatch;
    uint8_t FmgsApproachActivationFlag;
    uint8_t reserved73743[1];
    uint16_t FmgsFlexTemp;            // the take-off entry value, else 100
    uint16_t FmgsCruiseFlightLevel;
    float FmgsV1;                     // m/s, -1 when not sent
    float FmgsVr;
    float FmgsV2;
    float FmgsDestinationElevation;   // m, -1000 when unknown
    float FmgsTakeOffAccAltitude;     // m
    // m: -1 on the ground, the origin's in take-off and climb, the destination's later (the record
    // map also calls it FmgsTransitionValue).
    float FmgsAirportElevation;
    uint8_t reserved73772[2];
    uint8_t FmgsRoutePerfFlagA;
    uint8_t FmgsRoutePerfFlagB;
    uint8_t FmgsLowLevelShortRoute;
    uint8_t FmgsRouteStateFlag;
    uint8_t FmgsApproachWithin35Min;
    uint8_t FmgsIlsInterceptNotFaf;
    uint8_t FmgsApproachFlagsValid;
    uint8_t FmgsFromIsIlsIntercept;
    uint8_t FmgsDirectToFlag;         // repeats the ND's direct-to update
    uint8_t FmgsDerates[2];           // the CLB page's two derate flags
    uint8_t reserved73785[3];
    int32_t FmgsIlsId;                // -1 when no ILS is tuned
    uint32_t FmgsIlsManual;           // 1 when the crew entered the ILS
    uint32_t FmgsIlsCourse;           // degrees, 0 when no ILS is tuned
    float FmgsMda;
    float FmgsDh;
    float FmgsApproachBugSpeed;       // kt in APP and GA, else the commanded CAS in m/s
    float FmgsGoAroundAccAltitude;    // m
    float FmgsVerticalDeviation;      // m
    uint8_t FmgsVerticalDeviationValid;
    uint8_t reserved73821[3];
    float FmgsApproachPathDeviation;  // m above the 3-degree path to the runway end
    uint8_t FmgsApproachPathValid;
    uint8_t reserved73829[3];
    float FmgsDescentTargetSpeed;     // m/s
    uint16_t FmgsDescentUpperSpeed;   // kt
    uint16_t FmgsDescentLowerSpeed;   // kt
    // Preselected speeds: kt when 400 or less, else Mach x 1000; state 0 active, 1 armed, 2 none.
    uint8_t FmgsClimbPreselIsMach;
    uint8_t reserved73841[1];
    uint16_t FmgsClimbPreselValue;
    uint32_t FmgsClimbPreselState;
    uint8_t FmgsCruisePreselIsMach;
    uint8_t reserved73849[1];
    uint16_t FmgsCruisePreselValue;
    uint32_t FmgsCruisePreselState;
    float FmgsGreenDotCas;            // m/s
    float FmgsGreenDotTas;            // m/s
    float FmgsGreenDotMach;
    uint32_t FmgsPilotEntries;        // first word: the entered take-off flaps, else 1
    uint32_t FmgsVerticalModeRequest; // 9 none, 8 descent too high at idle, 3 hold descent
    uint8_t reserved73876[4];
    // Values entered on MCDU pages: the raw ILS frequency of a RADIO NAV entry with no runway.
    double ManualIlsFrequency;        // MHz
    uint8_t ManualIlsFrequencyValid;
    uint8_t reserved73889[39];
    uint32_t FmgsApproachKind;
    uint8_t reserved73932[12];
    FmgsToWaypointForNdBlock FmgsToWaypointForNd; // written by the flight-management side
    uint8_t reserved74008[104];
    FmgsRouteForNdBlock FmgsRouteForNd;           // written by the flight-management side
    StandbyDataBlock StandbyData;
    uint8_t reserved74524[56];
    LtSwPanelInputsBlock LtSwPanelInputs;
    uint8_t reserved74587[154];
    EmerPwrPanelInputsBlock EmerPwrPanelInputs;
    uint8_t reserved74752[11];
    VentilationInputsBlock VentilationInputs;
    uint8_t reserved74774[10];
    ManEngPanelInputsBlock ManEngPanelInputs;
    uint8_t reserved74796[11];
    OxygenPanelInputsBlock OxygenPanelInputs;
    uint8_t reserved74816[4];
    RmpInputsBlock RmpInputsThird;
    uint8_t reserved74880[4];
    AcpInputsBlock AcpInputsThird;
    uint8_t reserved74889[23];
    EngStartPanelInputsBlock EngStartPanelInputs;
    uint8_t reserved74919[9];
    StabInputsBlock StabInputs;
    uint8_t reserved74932[4];
    RudderTrimInputsBlock RudderTrimInputs;
    uint8_t reserved74943[5];
    RmpInputsBlock RmpInputsCapt;
    uint8_t reserved75008[4];
    RmpInputsBlock RmpInputsFo;
    uint8_t reserved75072[4];
    AcpInputsBlock AcpInputsCapt;
    uint8_t reserved75081[3];
    AcpInputsBlock AcpInputsFo;
    uint8_t reserved75089[19];
    LndGearPanelInputsBlock LndGearPanelInputs;
    uint8_t reserved75129[2];
    NavPanelInputsBlock NavPanelInputs[2]; // by side
    GlareShieldPanelInputsBlock GlareShieldPanelInputs[2]; // by side
    ClockPanelInputsBlock ClockPanelInputs;
    uint8_t reserved75214[2];
    FcuInputsBlock FcuInputs;
    uint8_t reserved75300[8];
    EfisDmcInputsBlock EfisDmcInputs[2]; // by side
    uint8_t reserved75312[37];
    LtSwPanelOutputsBlock LtSwPanelOutputs;
    uint8_t reserved75385[168];
    EmerPwrPanelOutputsBlock EmerPwrPanelOutputs;
    uint8_t reserved75560[7];
    VentilationOutputsBlock VentilationOutputs;
    ManEngPanelOutputsBlock ManEngPanelOutputs;
    uint8_t reserved75581[23];
    OxygenPanelOutputsBlock OxygenPanelOutputs;
    uint8_t reserved75611[1];
    RmpOutputsBlock RmpOutputsThird;
    AcpOutputsBlock AcpOutputsThird;
    uint8_t reserved75706[18];
    LndGearPanelOutputsBlock LndGearPanelOutputs;
    FcuOutputsBlock FcuOutputs;
    uint8_t reserved75802[2];
    NavPanelOutputsBlock NavPanelOutputs[2]; // by side
    GlareShieldPanelOutputsBlock GlareShieldPanelOutputs[2]; // by side
    // Display switching, A330 layout.
    ClockPanelOutputsBlock ClockPanelOutputs;
    EfisDmcOutputsBlock EfisDmcOutputs[2]; // by side
    DataScreenKeysBlock DataScreenKeys;
    uint8_t reserved75927[30];
    ParkBrakePanelOutputsBlock ParkBrakePanelOutputs;
    FlapPanelOutputsBlock FlapPanelOutputs;
    EngStartPanelOutputsBlock EngStartPanelOutputs;
    uint8_t reserved75978[6];
    EfisSwitchingKnobsBlock EfisSwitchingKnobs;
    EcamControlPanelBlock EcamControlPanelMirror; // copy of the ECAM control panel outputs
    SpdBrkPanelOutputsBlock SpdBrkPanelOutputs;
    StabOutputsBlock StabOutputs;
    RudderTrimOutputsBlock RudderTrimOutputs;
    uint8_t reserved76039[1];
    RmpOutputsBlock RmpOutputsCapt;
    RmpOutputsBlock RmpOutputsFo;
    AcpOutputsBlock AcpOutputs[2]; // sides 0 and 1
    McduKeyRecord McduKeys[kMcduSides];
    ThrustLeverDetentsBlock ThrustLeverDetents;
    uint8_t reserved76412[36];
};
