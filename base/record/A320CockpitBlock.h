#pragma once
// A320-family cockpit block of GenericSimSharedMemory (bytes 122256 to 132463): the A320-layout
// panel blocks and the MCDU copies. Its fields are added by the parts that read or write them.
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
#include "base/record/RecordLayout.h"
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

PLANDOR_BLOCK_SIZE(A320CockpitBlock);
PLANDOR_FIELD_NAMED(A320CockpitBlock, ElectricalPanelInputsA320.ResetRequest, 129168, "ElecPanelResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, AdiruPanelInputsA320, 129172);
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.DisplayText, 129172, "AdiruDisplayText");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.OnBatLamp, 129189, "AdiruOnBatLamp");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.Lamps, 129190, "AdiruLamps");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.LampTest, 129226, "AdiruLampTest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.OffRequest, 129227, "AdiruOffRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.ResetRequest, 129228, "AdiruResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, LtSwPanelResetRequest, 129237);
PLANDOR_FIELD_NAMED(A320CockpitBlock, GpwsPanelInputsA320.ResetRequest, 129250, "GpwsPanelResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EmerPwrPanelInputsA320.ResetRequest, 129266, "EmerPwrPanelResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, FltCtlsLeftInputsA320.ResetRequest, 129275, "FltCtlsLeftResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, FltCtlsRightInputsA320.ResetRequest, 129286, "FltCtlsRightResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, OxygenPanelResetRequest, 129306);
PLANDOR_FIELD_NAMED(A320CockpitBlock, FirePanelInputsA320.ResetRequest, 129342, "FirePanelResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ManEngPanelInputsA320.ClearRequest, 129369, "ManEngClearRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, FuelPanelInputsA320.ResetRequest, 129394, "FuelPanelResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, HydPanelInputsA320.ResetRequest, 129408, "HydPanelResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelResetRequest, 129425);
PLANDOR_FIELD_NAMED(A320CockpitBlock, VentilationInputsA320.VentResetRequest, 129436, "VentResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, CargoHeatPanelInputsA320.ResetRequest, 129449, "CargoHeatResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, CargoSmokePanelInputsA320.ResetRequest, 129462, "CargoSmokeResetRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelInputsA320.RunningRequest, 129550, "EngStartRunningRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelInputsA320, 129552);
PLANDOR_FIELD_NAMED(A320CockpitBlock, EcamControlPanelInputsA320.HostPage, 129552, "EcamHostPage");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EcamControlPanelInputsA320.LitButton, 129554, "EcamLitButton");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EcamControlPanelInputsA320.ClrLamp, 129556, "EcamClrLamp");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EcamControlPanelInputsA320.LampTest, 129557, "EcamLampTest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EcamControlPanelInputsA320.SelectionInhibit, 129559, "EcamSelectionInhibit");
PLANDOR_FIELD_AT(A320CockpitBlock, StabResetRequest, 129566);
PLANDOR_FIELD_AT(A320CockpitBlock, RudderTrimResetRequest, 129576);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpResetRequestCapt, 129641);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpResetRequestFo, 129705);
PLANDOR_FIELD_AT(A320CockpitBlock, AcpResetRequestCapt, 129714);
PLANDOR_FIELD_AT(A320CockpitBlock, AcpResetRequestFo, 129722);
PLANDOR_FIELD_NAMED(A320CockpitBlock, TcasPanelInputs.TcasResetRequest, 129730, "TcasResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, LndGearResetRequest, 129762);
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[0].ResetRequest, 129813, "GlareShieldResetRequestCapt");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[1].ResetRequest, 129828, "GlareShieldResetRequestFo");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.CageRequest, 129845, "ClockCageRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, NavPanelInputsA320[0].ResetRequest, 129780, "NavPanelResetRequestCapt");
PLANDOR_FIELD_NAMED(A320CockpitBlock, NavPanelInputsA320[1].ResetRequest, 129798, "NavPanelResetRequestFo");
// Overhead panels of the A320 family and the emergency power panel.
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelInputsA320.Readout1, 129136);
PLANDOR_FIELD_AT(A320CockpitBlock, GpwsPanelInputsA320, 129238);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelInputsA320, 129251);
PLANDOR_FIELD_AT(A320CockpitBlock, EmerPwrPanelInputsA320, 129256);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsLeftInputsA320, 129267);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsRightInputsA320, 129276);
PLANDOR_FIELD_AT(A320CockpitBlock, RcdrPanelInputsA320, 129287);
PLANDOR_FIELD_AT(A320CockpitBlock, CallsPanelInputsA320, 129307);
PLANDOR_FIELD_AT(A320CockpitBlock, FirePanelInputsA320, 129318);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelInputsA320, 129343);
PLANDOR_FIELD_AT(A320CockpitBlock, FuelPanelInputsA320, 129372);
PLANDOR_FIELD_AT(A320CockpitBlock, HydPanelInputsA320, 129396);
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelInputsA320, 129409);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelInputsA320, 129437);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoSmokePanelInputsA320, 129450);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelInputsA320.Readout2, 129140);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelInputsA320.Lamps, 129144);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelInputsA320.LampTest, 129166);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelInputsA320.PresetRequest, 129167);
PLANDOR_FIELD_AT(A320CockpitBlock, GpwsPanelInputsA320.LampTest, 129248);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelInputsA320.LampTest, 129253);
PLANDOR_FIELD_AT(A320CockpitBlock, EmerPwrPanelInputsA320.LampTest, 129264);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsLeftInputsA320.LampTest, 129273);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsRightInputsA320.LampTest, 129284);
PLANDOR_FIELD_AT(A320CockpitBlock, RcdrPanelInputsA320.LampTest, 129293);
PLANDOR_FIELD_AT(A320CockpitBlock, CallsPanelInputsA320.LampTest, 129315);
PLANDOR_FIELD_AT(A320CockpitBlock, FirePanelInputsA320.LampTest, 129340);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelInputsA320.LampTest, 129355);
PLANDOR_FIELD_AT(A320CockpitBlock, FuelPanelInputsA320.LampTest, 129392);
PLANDOR_FIELD_AT(A320CockpitBlock, HydPanelInputsA320.LampTest, 129406);
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelInputsA320.LampTest, 129423);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelInputsA320.LampTest, 129447);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoSmokePanelInputsA320.LampTest, 129460);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelInputsA320.ResetRequest, 129255);
PLANDOR_FIELD_AT(A320CockpitBlock, RcdrPanelInputsA320.ResetRequest, 129295);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelInputsA320.ResetRequest, 129357);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelInputsA320.Lamps, 129251);
PLANDOR_FIELD_AT(A320CockpitBlock, CallsPanelInputsA320.Button0Lamps, 129307);
PLANDOR_FIELD_AT(A320CockpitBlock, FuelPanelInputsA320.AircraftTypeCode, 129388);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelInputsA320.FwdFitted, 129437);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelInputsA320.AftFitted, 129438);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelInputsA320.Lamps, 129439);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelOutputsA320, 129952);
PLANDOR_FIELD_AT(A320CockpitBlock, ElectricalPanelOutputsA320.ButtonState, 129955);
PLANDOR_FIELD_AT(A320CockpitBlock, GpwsPanelOutputsA320.ButtonState, 130067);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelOutputsA320.CommandState, 130075);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelOutputsA320.SwitchUp, 130076);
PLANDOR_FIELD_AT(A320CockpitBlock, EvacPanelOutputsA320.HornState, 130077);
PLANDOR_FIELD_AT(A320CockpitBlock, EmerPwrPanelOutputsA320.ButtonState, 130081);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsLeftOutputsA320.ButtonState, 130088);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsRightOutputsA320.ButtonState, 130091);
PLANDOR_FIELD_AT(A320CockpitBlock, RcdrPanelOutputsA320.ButtonState, 130098);
PLANDOR_FIELD_AT(A320CockpitBlock, OxygenPanelOutputsA320, 130101);
PLANDOR_FIELD_AT(A320CockpitBlock, CallsPanelOutputsA320.ButtonState, 130111);
PLANDOR_FIELD_AT(A320CockpitBlock, FirePanelOutputsA320.ButtonState, 130118);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelOutputsA320.ButtonState, 130135);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelOutputsA320.SwitchUp, 130141);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelOutputsA320.SwitchDown, 130142);
PLANDOR_FIELD_AT(A320CockpitBlock, AntiIcePanelOutputsA320.KnobPosition, 130144);
PLANDOR_FIELD_AT(A320CockpitBlock, ManEngPanelOutputsA320, 130148);
PLANDOR_FIELD_AT(A320CockpitBlock, FuelPanelOutputsA320.ButtonState, 130155);
PLANDOR_FIELD_AT(A320CockpitBlock, HydPanelOutputsA320.ButtonState, 130166);
PLANDOR_FIELD_AT(A320CockpitBlock, HydPanelOutputsA320.CallButtonState, 130171);
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelOutputsA320.ButtonState, 130175);
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelOutputsA320.KnobPosition, 130184);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelOutputsA320.ButtonState, 130215);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelOutputsA320.Knob0Position, 130220);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatPanelOutputsA320.Knob1Position, 130224);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoSmokePanelOutputsA320.ButtonState, 130231);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320, 130236);
PLANDOR_FIELD_AT(A320CockpitBlock, AdiruPanelOutputsA320, 129968);
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.ButtonState, 129971, "AdiruButtonState");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.KeypadEntry, 129989, "AdiruKeypadEntry");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.EntSignal, 130006, "AdiruEntSignal");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.KnobPosition, 130008, "AdiruKnobPosition");
PLANDOR_FIELD_AT(A320CockpitBlock, ClockPanelOutputsA320, 130508);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[0], 130524);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[1], 130532);
PLANDOR_FIELD_AT(A320CockpitBlock, DataScreenKeysA320, 130540);
// EFIS switching, ATC/TCAS, pitch trim, thrust lever and ventilation panels.
PLANDOR_FIELD_AT(A320CockpitBlock, VentilationInputsA320.Lamps, 129426);
PLANDOR_FIELD_AT(A320CockpitBlock, VentilationInputsA320.VentLightTest, 129434);
PLANDOR_FIELD_AT(A320CockpitBlock, StabInputsA320.TrimPosition, 129560);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelInputs.SysLamp, 129724);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelInputs.AtcLamp, 129726);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelInputs.TransponderOn, 129727);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelInputs.TcasLightTest, 129728);
PLANDOR_FIELD_AT(A320CockpitBlock, VentilationOutputsA320.ButtonIn, 130207);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob1Position, 130580);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob2Position, 130584);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob3Position, 130588);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob4Position, 130592);
PLANDOR_FIELD_AT(A320CockpitBlock, StabOutputsA320.TrimCommandActive, 130623);
PLANDOR_FIELD_AT(A320CockpitBlock, StabOutputsA320.TrimCommand, 130624);
PLANDOR_FIELD_AT(A320CockpitBlock, ThrustLeverDetentsA320.LeftLeverDetent, 131000);
PLANDOR_FIELD_AT(A320CockpitBlock, ThrustLeverDetentsA320.RightLeverDetent, 131004);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelOutputs.Squawk, 131012);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelOutputs.Knob1Position, 131024);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelOutputs.Knob2Position, 131028);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelOutputs.Knob3Position, 131032);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasPanelOutputs.Knob4Position, 131036);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320, 130596);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.PageRequest, 130600);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.ClrIn, 130604);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.RclIn, 130605);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.StsIn, 130606);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.UpperDuOn, 130607);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.LowerDuOn, 130608);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.HoldCount, 130610);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0], 126728);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].LeftLampCode, 126736);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].RightLampCode, 126740);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].Title, 126744);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].LargeRows, 126794);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].ScrollArrows, 127096);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].Powered, 127097);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].PageUpdate, 127098);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].Message, 127099);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].MessageColour, 127124);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[0].SmallRows, 127128);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[1], 127428);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[1].Powered, 127797);
PLANDOR_FIELD_AT(A320CockpitBlock, McduScreenCopy[1].Message, 127799);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0], 130824);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0].ClrRequest, 130825);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0].MessageAck, 130826);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0].KeyCode, 130828);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0].PageKeyCode, 130832);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[0].ScratchPad, 130836);
PLANDOR_FIELD_AT(A320CockpitBlock, McduKeysA320[1], 130912);
PLANDOR_FIELD_NAMED(A320CockpitBlock, ParkBrakePanelOutputsA320.HandleOn, 130555, "ParkBrakeHandleOnA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ParkBrakePanelOutputsA320.GearExtensionSwitch, 130556, "ParkBrakeGearExtensionA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, FlapPanelOutputsA320.FlapPosition, 130560, "FlapPositionA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, SpdBrkPanelOutputsA320.LeverPosition, 130616, "SpdBrkLeverPositionA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimInputsA320.TrimText, 129568, "RudderTrimTextA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimInputsA320.LampTest, 129574, "RudderTrimLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimOutputsA320.NoseLeft, 130631, "RudderTrimNoseLeftA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimOutputsA320.NoseRight, 130632, "RudderTrimNoseRightA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimOutputsA320.Neutral, 130633, "RudderTrimNeutralA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, RudderTrimOutputsA320.ResetButton, 130634, "RudderTrimResetButtonA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.BrakePressure2Lamp, 129740, "LndGearBrakePressure2LampA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.BrakePressure1Lamp, 129741, "LndGearBrakePressure1LampA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.GearLamp, 129742, "LndGearGearLampA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.GearDownHold, 129743, "LndGearGearDownHoldA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.Lamps, 129744, "LndGearLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelInputsA320.LampTest, 129760, "LndGearLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelOutputsA320.GearLeverUpCopy, 130343, "LndGearLeverUpCopyA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelOutputsA320.ButtonState, 130344, "LndGearButtonStateA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelOutputsA320.AntiSkid, 130352, "LndGearAntiSkidA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LndGearPanelOutputsA320.GearLever, 130354, "LndGearLeverA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, OxygenPanelInputsA320.Lamps, 129296, "OxygenLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, OxygenPanelInputsA320.LampTest, 129304, "OxygenLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, OxygenPanelOutputsA320.ButtonState, 130104, "OxygenButtonStateA320");
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SpeedPresetFlag, 129848);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SpeedPreset, 129852);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.HeadingPresetFlag, 129856);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.HeadingPreset, 129860);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.AltitudePresetFlag, 129864);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.AltitudePreset, 129868);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.FpaPresetFlag, 129872);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.FpaPreset, 129876);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.VsPresetFlag, 129880);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.VsPreset, 129884);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.LocLamp, 129891);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.ApprLamp, 129892);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.AltButtonLamp, 129893);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SpeedManaged, 129895);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.HeadingManaged, 129896);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.VerticalManaged, 129897);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.ManagedSpeed, 129904);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SpeedOnPull, 129908);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SpeedOverride, 129912);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.LightTest, 129916);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.PanelBlank, 129917);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.Ap1Lamp, 129924);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.Ap2Lamp, 129925);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.AthrLamp, 129926);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SelectSpeedRequest, 129927);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuInputsA320.SelectMachRequest, 129928);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.LocButton, 130359);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.ApprButton, 130360);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.Ap1Button, 130361);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.Ap2Button, 130362);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.AthrButton, 130363);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.SpdMachButton, 130364);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.HdgTrkButton, 130365);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.RightButton, 130368);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.AltButton, 130369);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.AltKnobAction, 130370);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.HdgKnobAction, 130371);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.VsKnobAction, 130372);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.SpdKnobAction, 130373);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.SpeedTarget, 130374);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.HeadingTarget, 130376);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.AltitudeTarget, 130378);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.VsTarget, 130380);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.TrkFpaMode, 130382);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.SpeedWindowText, 130388);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.HeadingWindowText, 130394);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.AltitudeWindowText, 130400);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.VsWindowText, 130406);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.SpeedManagedEcho, 130412);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.HeadingManagedEcho, 130413);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.VerticalManagedEcho, 130414);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.MachMode, 130415);
PLANDOR_FIELD_AT(A320CockpitBlock, FcuOutputsA320.Alt100Mode, 130416);
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsCaptA320.Powered, 129708, "AcpPoweredCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsCaptA320.AllUpperLamps, 129712, "AcpAllUpperLampsCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsFoA320.Powered, 129716, "AcpPoweredFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsFoA320.AllUpperLamps, 129720, "AcpAllUpperLampsFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsThirdA320.Powered, 129528, "AcpPoweredThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpInputsThirdA320.AllUpperLamps, 129532, "AcpAllUpperLampsThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Lock, 130796, "AcpLockCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].SelectedKey, 130800, "AcpSelectedKeyCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row2Button, 130802, "AcpRow2ButtonCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button0, 130803, "AcpRow3Button0CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button1, 130804, "AcpRow3Button1CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button5, 130805, "AcpRow3Button5CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button6, 130806, "AcpRow3Button6CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button2, 130807, "AcpRow3Button2CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[0].Row3Button3, 130808, "AcpRow3Button3CaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Lock, 130810, "AcpLockFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].SelectedKey, 130814, "AcpSelectedKeyFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row2Button, 130816, "AcpRow2ButtonFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button0, 130817, "AcpRow3Button0FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button1, 130818, "AcpRow3Button1FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button5, 130819, "AcpRow3Button5FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button6, 130820, "AcpRow3Button6FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button2, 130821, "AcpRow3Button2FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsA320[1].Row3Button3, 130822, "AcpRow3Button3FoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Lock, 130316, "AcpLockThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.SelectedKey, 130320, "AcpSelectedKeyThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row2Button, 130322, "AcpRow2ButtonThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button0, 130323, "AcpRow3Button0ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button1, 130324, "AcpRow3Button1ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button5, 130325, "AcpRow3Button5ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button6, 130326, "AcpRow3Button6ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button2, 130327, "AcpRow3Button2ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AcpOutputsThirdA320.Row3Button3, 130328, "AcpRow3Button3ThirdA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.Button1State, 130511, "ClockButton1StateA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.Button0State, 130512, "ClockButton0StateA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.CageRequest, 130513, "ClockCageOutputA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.BaroSetting, 130516, "ClockBaroSettingA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.DmcSelector, 130520, "ClockDmcSelectorA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelOutputsA320.SwitchingSelector, 130521, "ClockSwitchingSelectorA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.Button1LowerLamp, 129829, "ClockButton1LowerLampA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.Button0LowerLamp, 129830, "ClockButton0LowerLampA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.ReadoutC, 129831, "ClockReadoutCA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.ReadoutA, 129838, "ClockReadoutAA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.ReadoutB, 129840, "ClockReadoutBA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ClockPanelInputsA320.LampTest, 129843, "ClockLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[0].TransferFlag, 130527, "EfisDmcTransferFlagCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[0].UpperUnitOn, 130528, "EfisDmcUpperUnitOnCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[0].LowerUnitOn, 130529, "EfisDmcLowerUnitOnCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[0].GsButton, 130530, "EfisDmcGsButtonCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[0].Selector, 130531, "EfisDmcSelectorCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcInputsA320[0].GsUpperLamp, 129940, "EfisDmcGsUpperLampCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcInputsA320[0].GsLowerLamp, 129941, "EfisDmcGsLowerLampCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[1].TransferFlag, 130535, "EfisDmcTransferFlagFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[1].UpperUnitOn, 130536, "EfisDmcUpperUnitOnFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[1].LowerUnitOn, 130537, "EfisDmcLowerUnitOnFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[1].GsButton, 130538, "EfisDmcGsButtonFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcOutputsA320[1].Selector, 130539, "EfisDmcSelectorFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcInputsA320[1].GsUpperLamp, 129942, "EfisDmcGsUpperLampFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EfisDmcInputsA320[1].GsLowerLamp, 129943, "EfisDmcGsLowerLampFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelInputsA320.UpperLamps, 129544, "EngStartUpperLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelInputsA320.LowerLamps, 129546, "EngStartLowerLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelInputsA320.LampTest, 129548, "EngStartLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelOutputsA320.MasterOn, 130568, "EngStartMasterOnA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelOutputsA320.Crank, 130570, "EngStartCrankA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelOutputsA320.Norm, 130571, "EngStartNormA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, EngStartPanelOutputsA320.IgnStart, 130572, "EngStartIgnStartA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ManEngPanelInputsA320.FourEngines, 129358, "ManEngFourEnginesA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ManEngPanelInputsA320.Lamps, 129359, "ManEngLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ManEngPanelInputsA320.LampTest, 129367, "ManEngLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, ManEngPanelOutputsA320.ButtonState, 130151, "ManEngButtonStateA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[0].Lamps, 129799, "GlareShieldLampsCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[0].AutoLandLamp, 129809, "GlareShieldAutoLandLampCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[0].LampTest, 129811, "GlareShieldLampTestCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelOutputsA320[0].Lock, 130492, "GlareShieldLockCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelOutputsA320[0].ButtonState, 130495, "GlareShieldButtonStateCaptA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[1].Lamps, 129814, "GlareShieldLampsFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[1].AutoLandLamp, 129824, "GlareShieldAutoLandLampFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelInputsA320[1].LampTest, 129826, "GlareShieldLampTestFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelOutputsA320[1].Lock, 130500, "GlareShieldLockFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, GlareShieldPanelOutputsA320[1].ButtonState, 130503, "GlareShieldButtonStateFoA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LtSwPanelInputsA320.Lamps, 129229, "LtSwLampsA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LtSwPanelInputsA320.LampTest, 129235, "LtSwLampTestA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LtSwPanelOutputsA320.Lock, 130028, "LtSwLockA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LtSwPanelOutputsA320.ButtonState, 130031, "LtSwButtonStateA320");
PLANDOR_FIELD_NAMED(A320CockpitBlock, LtSwPanelOutputsA320.Switches, 130034, "LtSwSwitchesA320");
// Radio management and EFIS control panels.
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsCaptA320.ActiveFrequency, 129580);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsCaptA320.SelCondition, 129636);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsCaptA320.Power, 129637);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsCaptA320.TransferAck, 129638);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsCaptA320.LampTest, 129639);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsFoA320.ActiveFrequency, 129644);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsFoA320.SelCondition, 129700);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsFoA320.Power, 129701);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsFoA320.TransferAck, 129702);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsFoA320.LampTest, 129703);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsThirdA320.ActiveFrequency, 129464);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsThirdA320.SelCondition, 129520);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsThirdA320.Power, 129521);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsThirdA320.TransferAck, 129522);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpInputsThirdA320.LampTest, 129523);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.OnSwitch, 130639);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.ButtonState, 130641);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.NavState, 130656);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.VorRequest, 130660);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.VorCourse, 130664);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.AdfRequest, 130668);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.IlsRequest, 130672);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.IlsCourse, 130676);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.NavTransferMode, 130688);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.TransferCounter, 130696);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.CommTransfer, 130700);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.CommMode, 130704);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.CommFrequency, 130708);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsCaptA320.CommZero, 130712);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.OnSwitch, 130719);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.ButtonState, 130721);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.NavState, 130736);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.VorRequest, 130740);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.VorCourse, 130744);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.AdfRequest, 130748);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.IlsRequest, 130752);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.IlsCourse, 130756);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.NavTransferMode, 130768);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.TransferCounter, 130776);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.CommTransfer, 130780);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.CommMode, 130784);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.CommFrequency, 130788);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsFoA320.CommZero, 130792);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.OnSwitch, 130239);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.ButtonState, 130241);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.NavState, 130256);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.VorRequest, 130260);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.VorCourse, 130264);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.AdfRequest, 130268);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.IlsRequest, 130272);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.IlsCourse, 130276);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.NavTransferMode, 130288);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.TransferCounter, 130296);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.CommTransfer, 130300);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.CommMode, 130304);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.CommFrequency, 130308);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpOutputsThirdA320.CommZero, 130312);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[0].Lamps, 129765);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[0].LampTest, 129778);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[0].BaroDark, 129779);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].Lock, 130420);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].BaroText, 130423);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].BaroReference, 130428);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].ButtonState, 130432);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].ModeSelector, 130440);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].RangeSelector, 130444);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].Switch1, 130448);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].Switch2, 130450);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[0].UnitInHg, 130452);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[1].Lamps, 129783);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[1].LampTest, 129796);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelInputsA320[1].BaroDark, 129797);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].Lock, 130456);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].BaroText, 130459);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].BaroReference, 130464);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].ButtonState, 130468);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].ModeSelector, 130476);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].RangeSelector, 130480);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].Switch1, 130484);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].Switch2, 130486);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelOutputsA320[1].UnitInHg, 130488);
