#pragma once
// A320-family cockpit block of GenericSimSharedMemory (bytes 122256 to 132463): the A320-layout
// panel blocks and the MCDU copies. Its fields are added by the parts that read or write them; their
// offsets are checked in A320CockpitBlockFields.h.
//
// The single bytes below are the ones the cockpit manager's reset writes (one value into all of
// them). Most are a panel's reset request; six are not: the clock's cage request, the ECAM control
// panel's selection inhibit, the engine-start panel's engines-running request, the captain EFIS
// control panel's VOR.D lamp, and the two RMP bytes, which lie one byte past the 60-byte RMP input
// blocks. The reset writes them all the same, since a host may rely on it; each keeps its panel's
// meaning for that panel.
#include "base/record/AdiruPanelBlocks.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "base/record/FcuBlocks.h"
#include "base/record/McduRecords.h"
#include "base/record/NavPanelBlocks.h"
#include "base/record/OverheadPanelBlocks.h"
#include "base/record/PedestalControlBlocks.h"
#include "base/record/PedestalPanelBlocks.h"
#include "base/record/SwitchPanelBlocks.h"
#include "base/record/RmpBlocks.h"

#include <cstdint>

struct A320CockpitBlock {
    static constexpr uint32_t kFirstByte = 122256;
    static constexpr uint32_t kSize = 10208;

    uint8_t reserved122256[4472];
    McduScreenBlock McduScreenCopy[kMcduSides]; // the flight-management computer's copy, read by the panels
    uint8_t reserved128128[1008];
    ElectricalPanelInputsBlock ElectricalPanelInputsA320; // +32: reset request
    AdiruPanelInputsBlock AdiruPanelInputsA320;
    LtSwPanelInputsBlock LtSwPanelInputsA320;
    uint8_t reserved129236[1];
    uint8_t LtSwPanelResetRequest; // light-switch panel: reset request
    GpwsPanelInputsBlock GpwsPanelInputsA320;
    EvacPanelInputsBlock EvacPanelInputsA320;
    EmerPwrPanelInputsBlock EmerPwrPanelInputsA320;
    FltCtlsLeftInputsBlock FltCtlsLeftInputsA320;
    FltCtlsRightInputsBlock FltCtlsRightInputsA320;
    RcdrPanelInputsBlock RcdrPanelInputsA320;
    OxygenPanelInputsBlock OxygenPanelInputsA320;
    uint8_t reserved129305[1];
    uint8_t OxygenPanelResetRequest; // oxygen panel: reset request
    CallsPanelInputsBlock CallsPanelInputsA320;
    uint8_t reserved129316[2];
    FirePanelInputsBlock FirePanelInputsA320;
    AntiIcePanelInputsBlock AntiIcePanelInputsA320;
    ManEngPanelInputsBlock ManEngPanelInputsA320; // +11: the clear request the reset writes
    uint8_t reserved129370[2];
    FuelPanelInputsBlock FuelPanelInputsA320;
    HydPanelInputsBlock HydPanelInputsA320;
    AirPanelInputsBlock AirPanelInputsA320;
    uint8_t reserved129424[1];
    uint8_t AirPanelResetRequest; // air-conditioning panel: reset request
    VentilationInputsBlock VentilationInputsA320; // +10: the reset request
    CargoHeatPanelInputsBlock CargoHeatPanelInputsA320;
    CargoSmokePanelInputsBlock CargoSmokePanelInputsA320;
    uint8_t reserved129463[1];
    RmpInputsBlock RmpInputsThirdA320;
    uint8_t reserved129524[4];
    AcpInputsBlock AcpInputsThirdA320;
    uint8_t reserved129533[11];
    EngStartPanelInputsBlock EngStartPanelInputsA320; // +6: the engines-running request
    uint8_t reserved129551[1];
    EcamControlPanelInputsBlock EcamControlPanelInputsA320; // +7: the selection inhibit the reset writes
    StabInputsBlock StabInputsA320;
    uint8_t reserved129564[2];
    uint8_t StabResetRequest; // stabiliser panel: reset request
    uint8_t reserved129567[1];
    RudderTrimInputsBlock RudderTrimInputsA320;
    uint8_t reserved129575[1];
    uint8_t RudderTrimResetRequest; // rudder-trim panel: reset request
    uint8_t reserved129577[3];
    RmpInputsBlock RmpInputsCaptA320;
    uint8_t reserved129640[1];
    uint8_t RmpResetRequestCapt; // one byte past the captain RMP input block
    uint8_t reserved129642[2];
    RmpInputsBlock RmpInputsFoA320;
    uint8_t reserved129704[1];
    uint8_t RmpResetRequestFo; // one byte past the first officer RMP input block
    uint8_t reserved129706[2];
    AcpInputsBlock AcpInputsCaptA320;
    uint8_t reserved129713[1];
    uint8_t AcpResetRequestCapt; // captain ACP: reset request
    uint8_t reserved129715[1];
    AcpInputsBlock AcpInputsFoA320;
    uint8_t reserved129721[1];
    uint8_t AcpResetRequestFo; // first officer ACP: reset request
    uint8_t reserved129723[1];
    TcasPanelInputsBlock TcasPanelInputs; // +6: the reset request
    uint8_t reserved129731[9];
    LndGearPanelInputsBlock LndGearPanelInputsA320;
    uint8_t reserved129761[1];
    uint8_t LndGearResetRequest; // landing-gear panel: reset request
    // The captain's VOR.D lamp (129769) is also one of the reset bytes.
    NavPanelInputsBlock NavPanelInputsA320[2]; // by side
    GlareShieldPanelInputsBlock GlareShieldPanelInputsA320[2]; // by side; +14: the reset request
    ClockPanelInputsBlock ClockPanelInputsA320;                 // +16: the cage request
    uint8_t reserved129846[2];
    FcuInputsBlock FcuInputsA320;
    uint8_t reserved129932[8];
    EfisDmcInputsBlock EfisDmcInputsA320[2]; // by side
    uint8_t reserved129944[8];
    ElectricalPanelOutputsBlock ElectricalPanelOutputsA320;
    uint8_t reserved129966[2];
    AdiruPanelOutputsBlock AdiruPanelOutputsA320;
    LtSwPanelOutputsBlock LtSwPanelOutputsA320;
    GpwsPanelOutputsBlock GpwsPanelOutputsA320;
    EvacPanelOutputsBlock EvacPanelOutputsA320;
    EmerPwrPanelOutputsBlock EmerPwrPanelOutputsA320;
    FltCtlsLeftOutputsBlock FltCtlsLeftOutputsA320;
    FltCtlsRightOutputsBlock FltCtlsRightOutputsA320;
    RcdrPanelOutputsBlock RcdrPanelOutputsA320;
    OxygenPanelOutputsBlock OxygenPanelOutputsA320;
    CallsPanelOutputsBlock CallsPanelOutputsA320;
    FirePanelOutputsBlock FirePanelOutputsA320;
    uint8_t reserved130129[3];
    AntiIcePanelOutputsBlock AntiIcePanelOutputsA320;
    ManEngPanelOutputsBlock ManEngPanelOutputsA320;
    FuelPanelOutputsBlock FuelPanelOutputsA320;
    HydPanelOutputsBlock HydPanelOutputsA320;
    AirPanelOutputsBlock AirPanelOutputsA320;
    VentilationOutputsBlock VentilationOutputsA320;
    uint8_t reserved130211[1];
    CargoHeatPanelOutputsBlock CargoHeatPanelOutputsA320;
    CargoSmokePanelOutputsBlock CargoSmokePanelOutputsA320;
    RmpOutputsBlock RmpOutputsThirdA320;
    AcpOutputsBlock AcpOutputsThirdA320;
    uint8_t reserved130330[10];
    LndGearPanelOutputsBlock LndGearPanelOutputsA320;
    FcuOutputsBlock FcuOutputsA320;
    uint8_t reserved130418[2];
    NavPanelOutputsBlock NavPanelOutputsA320[2]; // by side
    GlareShieldPanelOutputsBlock GlareShieldPanelOutputsA320[2]; // by side
    // Display switching, A320-family layout.
    ClockPanelOutputsBlock ClockPanelOutputsA320;
    EfisDmcOutputsBlock EfisDmcOutputsA320[2]; // by side
    DataScreenKeysBlock DataScreenKeysA320;
    uint8_t reserved130543[9];
    ParkBrakePanelOutputsBlock ParkBrakePanelOutputsA320;
    FlapPanelOutputsBlock FlapPanelOutputsA320;
    EngStartPanelOutputsBlock EngStartPanelOutputsA320;
    uint8_t reserved130573[7];
    EfisSwitchingKnobsBlock EfisSwitchingKnobsA320;
    EcamControlPanelBlock EcamControlPanelA320;
    SpdBrkPanelOutputsBlock SpdBrkPanelOutputsA320;
    StabOutputsBlock StabOutputsA320;
    RudderTrimOutputsBlock RudderTrimOutputsA320;
    uint8_t reserved130635[1];
    RmpOutputsBlock RmpOutputsCaptA320;
    RmpOutputsBlock RmpOutputsFoA320;
    AcpOutputsBlock AcpOutputsA320[2]; // sides 0 and 1
    McduKeyRecord McduKeysA320[kMcduSides];
    ThrustLeverDetentsBlock ThrustLeverDetentsA320;
    TcasPanelOutputsBlock TcasPanelOutputs;
    uint8_t reserved131040[1424];
};
