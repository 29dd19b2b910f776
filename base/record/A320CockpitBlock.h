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
#include "base/record/PedestalPanelBlocks.h"
#include "base/record/RecordLayout.h"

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
    uint8_t reserved129463[87];
    uint8_t EngStartRunningRequest; // engine-start panel: engines-running request
    uint8_t reserved129551[8];
    uint8_t EcamSelectionInhibit; // ECAM control panel: selection inhibit
    uint8_t reserved129560[6];
    uint8_t StabResetRequest; // stabiliser panel: reset request
    uint8_t reserved129567[1];
    RudderTrimInputsBlock RudderTrimInputsA320;
    uint8_t reserved129575[1];
    uint8_t RudderTrimResetRequest; // rudder-trim panel: reset request
    uint8_t reserved129577[64];
    uint8_t RmpResetRequestCapt; // one byte past the captain RMP input block
    uint8_t reserved129642[63];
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
    uint8_t reserved129763[6];
    uint8_t NavPanelVorDLampCapt; // captain EFIS control panel: VOR.D lamp
    uint8_t reserved129770[10];
    uint8_t NavPanelResetRequestCapt; // captain EFIS control panel: reset request
    uint8_t reserved129781[17];
    uint8_t NavPanelResetRequestFo; // first officer EFIS control panel: reset request
    uint8_t reserved129799[14];
    uint8_t GlareShieldResetRequestCapt; // captain glareshield panel: reset request
    uint8_t reserved129814[14];
    uint8_t GlareShieldResetRequestFo; // first officer glareshield panel: reset request
    uint8_t reserved129829[16];
    uint8_t ClockCageRequest; // clock panel: cage request from the host
    uint8_t reserved129846[2];
    FcuInputsBlock FcuInputsA320;
    uint8_t reserved129932[36];
    AdiruPanelOutputsBlock AdiruPanelOutputsA320;
    uint8_t reserved130028[73];
    OxygenPanelOutputsBlock OxygenPanelOutputsA320;
    uint8_t reserved130108[232];
    LndGearPanelOutputsBlock LndGearPanelOutputsA320;
    FcuOutputsBlock FcuOutputsA320;
    uint8_t reserved130418[90];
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
    uint8_t reserved130635[189];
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
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelVorDLampCapt, 129769);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelResetRequestCapt, 129780);
PLANDOR_FIELD_AT(A320CockpitBlock, NavPanelResetRequestFo, 129798);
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
