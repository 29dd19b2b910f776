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
#include "base/record/McduRecords.h"
#include "base/record/NavPanelBlocks.h"
#include "base/record/PedestalPanelBlocks.h"
#include "base/record/RecordLayout.h"
#include "base/record/RmpBlocks.h"

#include <cstdint>

struct A320CockpitBlock {
    static constexpr uint32_t kFirstByte = 122256;
    static constexpr uint32_t kSize = 10208;

    uint8_t reserved122256[4472];
    McduScreenBlock McduScreenCopy[kMcduSides]; // the flight-management computer's copy, read by the panels
    uint8_t reserved128128[1040];
    uint8_t ElecPanelResetRequest; // electrical panel: reset request
    uint8_t reserved129169[3];
    AdiruPanelInputsBlock AdiruPanelInputsA320;
    uint8_t reserved129229[8];
    uint8_t LtSwPanelResetRequest; // light-switch panel: reset request
    uint8_t reserved129238[12];
    uint8_t GpwsPanelResetRequest; // GPWS panel: reset request
    uint8_t reserved129251[15];
    uint8_t EmerPwrPanelResetRequest; // emergency-power panel: reset request
    uint8_t reserved129267[8];
    uint8_t FltCtlsLeftResetRequest; // left flight-controls panel: reset request
    uint8_t reserved129276[10];
    uint8_t FltCtlsRightResetRequest; // right flight-controls panel: reset request
    uint8_t reserved129287[9];
    OxygenPanelInputsBlock OxygenPanelInputsA320;
    uint8_t reserved129305[1];
    uint8_t OxygenPanelResetRequest; // oxygen panel: reset request
    uint8_t reserved129307[35];
    uint8_t FirePanelResetRequest; // fire panel: reset request
    uint8_t reserved129343[26];
    uint8_t ManEngClearRequest; // manual-engine-start panel: clear request
    uint8_t reserved129370[24];
    uint8_t FuelPanelResetRequest; // fuel panel: reset request
    uint8_t reserved129395[13];
    uint8_t HydPanelResetRequest; // hydraulic panel: reset request
    uint8_t reserved129409[16];
    uint8_t AirPanelResetRequest; // air-conditioning panel: reset request
    uint8_t reserved129426[10];
    uint8_t VentResetRequest; // ventilation panel: reset request
    uint8_t reserved129437[12];
    uint8_t CargoHeatResetRequest; // cargo-heat panel: reset request
    uint8_t reserved129450[12];
    uint8_t CargoSmokeResetRequest; // cargo-smoke panel: reset request
    uint8_t reserved129463[1];
    RmpInputsBlock RmpInputsThirdA320;
    uint8_t reserved129524[26];
    uint8_t EngStartRunningRequest; // engine-start panel: engines-running request
    uint8_t reserved129551[8];
    uint8_t EcamSelectionInhibit; // ECAM control panel: selection inhibit
    uint8_t reserved129560[6];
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
    uint8_t reserved129706[8];
    uint8_t AcpResetRequestCapt; // captain ACP: reset request
    uint8_t reserved129715[7];
    uint8_t AcpResetRequestFo; // first officer ACP: reset request
    uint8_t reserved129723[7];
    uint8_t TcasResetRequest; // TCAS panel: reset request
    uint8_t reserved129731[9];
    LndGearPanelInputsBlock LndGearPanelInputsA320;
    uint8_t reserved129761[1];
    uint8_t LndGearResetRequest; // landing-gear panel: reset request
    // The captain's VOR.D lamp (129769) is also one of the reset bytes.
    NavPanelInputsBlock NavPanelInputsA320[2]; // by side
    uint8_t reserved129799[14];
    uint8_t GlareShieldResetRequestCapt; // captain glareshield panel: reset request
    uint8_t reserved129814[14];
    uint8_t GlareShieldResetRequestFo; // first officer glareshield panel: reset request
    uint8_t reserved129829[16];
    uint8_t ClockCageRequest; // clock panel: cage request from the host
    uint8_t reserved129846[122];
    AdiruPanelOutputsBlock AdiruPanelOutputsA320;
    uint8_t reserved130028[73];
    OxygenPanelOutputsBlock OxygenPanelOutputsA320;
    uint8_t reserved130108[128];
    RmpOutputsBlock RmpOutputsThirdA320;
    uint8_t reserved130316[24];
    LndGearPanelOutputsBlock LndGearPanelOutputsA320;
    uint8_t reserved130356[64];
    NavPanelOutputsBlock NavPanelOutputsA320[2]; // by side
    uint8_t reserved130492[16];
    // Display switching, A320-family layout.
    ClockPanelOutputsBlock ClockPanelOutputsA320;
    uint8_t reserved130522[2];
    EfisDmcOutputsBlock EfisDmcOutputsA320[2]; // by side
    DataScreenKeysBlock DataScreenKeysA320;
    uint8_t reserved130543[9];
    ParkBrakePanelOutputsBlock ParkBrakePanelOutputsA320;
    FlapPanelOutputsBlock FlapPanelOutputsA320;
    uint8_t reserved130565[15];
    EfisSwitchingKnobsBlock EfisSwitchingKnobsA320;
    EcamControlPanelBlock EcamControlPanelA320;
    SpdBrkPanelOutputsBlock SpdBrkPanelOutputsA320;
    uint8_t reserved130620[8];
    RudderTrimOutputsBlock RudderTrimOutputsA320;
    uint8_t reserved130635[1];
    RmpOutputsBlock RmpOutputsCaptA320;
    RmpOutputsBlock RmpOutputsFoA320;
    uint8_t reserved130796[28];
    McduKeyRecord McduKeysA320[kMcduSides];
    uint8_t reserved131000[1464];
};

PLANDOR_BLOCK_SIZE(A320CockpitBlock);
PLANDOR_FIELD_AT(A320CockpitBlock, ElecPanelResetRequest, 129168);
PLANDOR_FIELD_AT(A320CockpitBlock, AdiruPanelInputsA320, 129172);
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.DisplayText, 129172, "AdiruDisplayText");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.OnBatLamp, 129189, "AdiruOnBatLamp");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.Lamps, 129190, "AdiruLamps");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.LampTest, 129226, "AdiruLampTest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.OffRequest, 129227, "AdiruOffRequest");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelInputsA320.ResetRequest, 129228, "AdiruResetRequest");
PLANDOR_FIELD_AT(A320CockpitBlock, LtSwPanelResetRequest, 129237);
PLANDOR_FIELD_AT(A320CockpitBlock, GpwsPanelResetRequest, 129250);
PLANDOR_FIELD_AT(A320CockpitBlock, EmerPwrPanelResetRequest, 129266);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsLeftResetRequest, 129275);
PLANDOR_FIELD_AT(A320CockpitBlock, FltCtlsRightResetRequest, 129286);
PLANDOR_FIELD_AT(A320CockpitBlock, OxygenPanelResetRequest, 129306);
PLANDOR_FIELD_AT(A320CockpitBlock, FirePanelResetRequest, 129342);
PLANDOR_FIELD_AT(A320CockpitBlock, ManEngClearRequest, 129369);
PLANDOR_FIELD_AT(A320CockpitBlock, FuelPanelResetRequest, 129394);
PLANDOR_FIELD_AT(A320CockpitBlock, HydPanelResetRequest, 129408);
PLANDOR_FIELD_AT(A320CockpitBlock, AirPanelResetRequest, 129425);
PLANDOR_FIELD_AT(A320CockpitBlock, VentResetRequest, 129436);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoHeatResetRequest, 129449);
PLANDOR_FIELD_AT(A320CockpitBlock, CargoSmokeResetRequest, 129462);
PLANDOR_FIELD_AT(A320CockpitBlock, EngStartRunningRequest, 129550);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamSelectionInhibit, 129559);
PLANDOR_FIELD_AT(A320CockpitBlock, StabResetRequest, 129566);
PLANDOR_FIELD_AT(A320CockpitBlock, RudderTrimResetRequest, 129576);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpResetRequestCapt, 129641);
PLANDOR_FIELD_AT(A320CockpitBlock, RmpResetRequestFo, 129705);
PLANDOR_FIELD_AT(A320CockpitBlock, AcpResetRequestCapt, 129714);
PLANDOR_FIELD_AT(A320CockpitBlock, AcpResetRequestFo, 129722);
PLANDOR_FIELD_AT(A320CockpitBlock, TcasResetRequest, 129730);
PLANDOR_FIELD_AT(A320CockpitBlock, LndGearResetRequest, 129762);
PLANDOR_FIELD_NAMED(A320CockpitBlock, NavPanelInputsA320[0].ResetRequest, 129780, "NavPanelResetRequestCapt");
PLANDOR_FIELD_NAMED(A320CockpitBlock, NavPanelInputsA320[1].ResetRequest, 129798, "NavPanelResetRequestFo");
PLANDOR_FIELD_AT(A320CockpitBlock, GlareShieldResetRequestCapt, 129813);
PLANDOR_FIELD_AT(A320CockpitBlock, GlareShieldResetRequestFo, 129828);
PLANDOR_FIELD_AT(A320CockpitBlock, ClockCageRequest, 129845);
PLANDOR_FIELD_AT(A320CockpitBlock, AdiruPanelOutputsA320, 129968);
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.ButtonState, 129971, "AdiruButtonState");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.KeypadEntry, 129989, "AdiruKeypadEntry");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.EntSignal, 130006, "AdiruEntSignal");
PLANDOR_FIELD_NAMED(A320CockpitBlock, AdiruPanelOutputsA320.KnobPosition, 130008, "AdiruKnobPosition");
PLANDOR_FIELD_AT(A320CockpitBlock, ClockPanelOutputsA320, 130508);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[0], 130524);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[1], 130532);
PLANDOR_FIELD_AT(A320CockpitBlock, DataScreenKeysA320, 130540);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob4Position, 130592);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320, 130596);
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
