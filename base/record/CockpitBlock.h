#pragma once
// Cockpit block of GenericSimSharedMemory (bytes 67384 to 76447): display input blocks, the MCDU
// screen and key blocks, the flight-management outputs, the A330-layout panel blocks and the display
// switching. Its fields are added by the parts that read or write them.
#include "base/record/DisplayBlocks.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "base/record/FmgsHostInputs.h"
#include "base/record/McduRecords.h"
#include "base/record/PedestalPanelBlocks.h"
#include "base/record/RecordLayout.h"
#include "base/record/SdPageData.h"
#include "base/record/SwitchPanelBlocks.h"

#include <cstdint>

struct CockpitBlock {
    static constexpr uint32_t kFirstByte = 67384;
    static constexpr uint32_t kSize = 9064;

    uint8_t reserved67384[180];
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
    uint8_t reserved73632[848];
    StandbyDataBlock StandbyData;
    uint8_t reserved74524[56];
    LtSwPanelInputsBlock LtSwPanelInputs;
    uint8_t reserved74587[197];
    ManEngPanelInputsBlock ManEngPanelInputs;
    uint8_t reserved74796[11];
    OxygenPanelInputsBlock OxygenPanelInputs;
    uint8_t reserved74816[68];
    AcpInputsBlock AcpInputsThird;
    uint8_t reserved74889[23];
    EngStartPanelInputsBlock EngStartPanelInputs;
    uint8_t reserved74919[17];
    RudderTrimInputsBlock RudderTrimInputs;
    uint8_t reserved74943[133];
    AcpInputsBlock AcpInputsCapt;
    uint8_t reserved75081[3];
    AcpInputsBlock AcpInputsFo;
    uint8_t reserved75089[19];
    LndGearPanelInputsBlock LndGearPanelInputs;
    uint8_t reserved75129[38];
    GlareShieldPanelInputsBlock GlareShieldPanelInputs[2]; // by side
    ClockPanelInputsBlock ClockPanelInputs;
    uint8_t reserved75214[94];
    EfisDmcInputsBlock EfisDmcInputs[2]; // by side
    uint8_t reserved75312[37];
    LtSwPanelOutputsBlock LtSwPanelOutputs;
    uint8_t reserved75385[189];
    ManEngPanelOutputsBlock ManEngPanelOutputs;
    uint8_t reserved75581[23];
    OxygenPanelOutputsBlock OxygenPanelOutputs;
    uint8_t reserved75611[81];
    AcpOutputsBlock AcpOutputsThird;
    uint8_t reserved75706[18];
    LndGearPanelOutputsBlock LndGearPanelOutputs;
    uint8_t reserved75740[136];
    GlareShieldPanelOutputsBlock GlareShieldPanelOutputs[2]; // by side
    // Display switching, A330 layout.
    ClockPanelOutputsBlock ClockPanelOutputs;
    EfisDmcOutputsBlock EfisDmcOutputs[2]; // by side
    DataScreenKeysBlock DataScreenKeys;
    uint8_t reserved75927[30];
    ParkBrakePanelOutputsBlock ParkBrakePanelOutputs;
    FlapPanelOutputsBlock FlapPanelOutputs;
    EngStartPanelOutputsBlock EngStartPanelOutputs;
    uint8_t reserved75978[22];
    EcamControlPanelBlock EcamControlPanelMirror; // copy of the ECAM control panel outputs
    SpdBrkPanelOutputsBlock SpdBrkPanelOutputs;
    uint8_t reserved76024[8];
    RudderTrimOutputsBlock RudderTrimOutputs;
    uint8_t reserved76039[161];
    AcpOutputsBlock AcpOutputs[2]; // sides 0 and 1
    McduKeyRecord McduKeys[kMcduSides];
    uint8_t reserved76404[44];
};

PLANDOR_BLOCK_SIZE(CockpitBlock);
PLANDOR_FIELD_AT(CockpitBlock, EwdData, 67564);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEngineMode, 67580);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEpr[0], 67584);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEpr[1], 67592);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFuelOnBoard, 67600);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN2[0], 67608);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN2[1], 67616);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN3[0], 67624);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN3[1], 67632);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgt[0], 67640);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgt[1], 67648);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFuelFlow[0], 67656);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFuelFlow[1], 67664);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1[0], 67672);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1[1], 67680);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdThrustCommand[0], 67688);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdThrustCommand[1], 67696);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdThrustLimitText, 67704);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdThrustLimitInvalid, 67716);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1Limits0, 67720);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEprLimits0, 67736);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1Limits1, 67752);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEprLimits1, 67768);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdThrustLimitValue, 67808);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlapTarget, 67820);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdSlatTarget, 67824);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlapAngle, 67828);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdSlatAngle, 67832);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgtAmberLimit[0], 67836);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgtAmberLimit[1], 67840);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgtRedLimit[0], 67844);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEgtRedLimit[1], 67848);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1Trend[0], 67852);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1Trend[1], 67856);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEprTrend[0], 67860);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEprTrend[1], 67864);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlapSlatConfig, 67876);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEngineAvail[0], 67877);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdEngineAvail[1], 67878);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlapSlatFlags, 67879);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlapSlatTargetsOff, 67880);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdAlphaFloor, 67881);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlexTemperature, 67884);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFlexShown, 67888);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdN1Mode, 67889);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdFuelFlowUnitsLbs, 67890);
PLANDOR_FIELD_AT(CockpitBlock, EwdData.EwdIdle, 67895);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[0], 67896);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[1], 68164);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[0].PfdMaxSpeed, 67984);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[0].PfdMaxSpeedInvalid, 67988);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[1].PfdMaxSpeed, 68252);
PLANDOR_FIELD_AT(CockpitBlock, PfdData[1].PfdMaxSpeedInvalid, 68256);
PLANDOR_FIELD_AT(CockpitBlock, NdData[0], 68432);
PLANDOR_FIELD_AT(CockpitBlock, NdData[1], 68848);
PLANDOR_FIELD_AT(CockpitBlock, NdCommonData[0].ExtraObject, 69316);
PLANDOR_FIELD_AT(CockpitBlock, SdControl, 69544);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdSat, 69560);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdSatStatus, 69564);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdTat, 69568);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdTatStatus, 69572);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdGrossWeight, 69576);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdGrossWeightStatus, 69580);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdCg, 69584);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdCgStatus, 69588);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdUtcHours, 69592);
PLANDOR_FIELD_AT(CockpitBlock, SdControl.StandardArea.SdUtcMinutes, 69593);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabPressMode, 69632);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabInletOpen, 69646);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabInletNormal, 69647);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabOutletOpen, 69649);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabOutletNormal, 69650);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabOutletPartOpen, 69651);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabVentNormal, 69652);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.GndCoolOpen, 69653);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.SafetyValveOpen, 69654);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.PressSys1Active, 69655);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.PressSys1Fault, 69656);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.PressSys2Active, 69657);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.PressSys2Fault, 69658);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0], 70032);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[1], 70300);
PLANDOR_FIELD_AT(CockpitBlock, PfdExtra0, 71264);
PLANDOR_FIELD_AT(CockpitBlock, PfdExtra1, 71264 + kPfdExtraStride);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0], 71944);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].LeftLampCode, 71952);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].RightLampCode, 71956);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].Title, 71960);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].LargeRows, 72010);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].ScrollArrows, 72312);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].Powered, 72313);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].PageUpdate, 72314);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].Message, 72315);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].MessageColour, 72340);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[0].SmallRows, 72344);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[1], 72644);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[1].Powered, 73013);
PLANDOR_FIELD_AT(CockpitBlock, McduScreen[1].Message, 73015);
PLANDOR_FIELD_AT(CockpitBlock, FmgsIn, 73352);
PLANDOR_FIELD_AT(CockpitBlock, StandbyData, 74480);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.SwitchingSelector, 75905);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[0].TransferFlag, 75911);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[1].TransferFlag, 75919);
PLANDOR_FIELD_AT(CockpitBlock, DataScreenKeys, 75924);
PLANDOR_FIELD_AT(CockpitBlock, EcamControlPanelMirror.HoldCount, 76014);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0], 76228);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0].ClrRequest, 76229);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0].MessageAck, 76230);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0].KeyCode, 76232);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0].PageKeyCode, 76236);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[0].ScratchPad, 76240);
PLANDOR_FIELD_AT(CockpitBlock, McduKeys[1], 76316);
PLANDOR_FIELD_AT(CockpitBlock, ParkBrakePanelOutputs.HandleOn, 75960);
PLANDOR_FIELD_AT(CockpitBlock, ParkBrakePanelOutputs.GearExtensionSwitch, 75961);
PLANDOR_FIELD_AT(CockpitBlock, FlapPanelOutputs.FlapPosition, 75965);
PLANDOR_FIELD_AT(CockpitBlock, SpdBrkPanelOutputs.LeverPosition, 76020);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimInputs.TrimText, 74936);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimInputs.LampTest, 74942);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimOutputs.NoseLeft, 76035);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimOutputs.NoseRight, 76036);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimOutputs.Neutral, 76037);
PLANDOR_FIELD_AT(CockpitBlock, RudderTrimOutputs.ResetButton, 76038);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.BrakePressure2Lamp, 75108);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.BrakePressure1Lamp, 75109);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.GearLamp, 75110);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.GearDownHold, 75111);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.Lamps, 75112);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelInputs.LampTest, 75128);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelOutputs.GearLeverUpCopy, 75727);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelOutputs.ButtonState, 75728);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelOutputs.AntiSkid, 75736);
PLANDOR_FIELD_AT(CockpitBlock, LndGearPanelOutputs.GearLever, 75738);
PLANDOR_FIELD_AT(CockpitBlock, OxygenPanelInputs.Lamps, 74807);
PLANDOR_FIELD_AT(CockpitBlock, OxygenPanelInputs.LampTest, 74815);
PLANDOR_FIELD_AT(CockpitBlock, OxygenPanelOutputs.ButtonState, 75607);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsCapt.Powered, 75076);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsCapt.AllUpperLamps, 75080);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsFo.Powered, 75084);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsFo.AllUpperLamps, 75088);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsThird.Powered, 74884);
PLANDOR_FIELD_AT(CockpitBlock, AcpInputsThird.AllUpperLamps, 74888);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Lock, 76200);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].SelectedKey, 76204);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row2Button, 76206);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button0, 76207);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button1, 76208);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button5, 76209);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button6, 76210);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button2, 76211);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[0].Row3Button3, 76212);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Lock, 76214);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].SelectedKey, 76218);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row2Button, 76220);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button0, 76221);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button1, 76222);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button5, 76223);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button6, 76224);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button2, 76225);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputs[1].Row3Button3, 76226);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Lock, 75692);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.SelectedKey, 75696);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row2Button, 75698);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button0, 75699);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button1, 75700);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button5, 75701);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button6, 75702);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button2, 75703);
PLANDOR_FIELD_AT(CockpitBlock, AcpOutputsThird.Row3Button3, 75704);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.Button1State, 75895);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.Button0State, 75896);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.CageRequest, 75897);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.BaroSetting, 75900);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelOutputs.DmcSelector, 75904);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.Button1LowerLamp, 75197);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.Button0LowerLamp, 75198);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.ReadoutC, 75199);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.ReadoutA, 75206);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.ReadoutB, 75208);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.LampTest, 75211);
PLANDOR_FIELD_AT(CockpitBlock, ClockPanelInputs.CageRequest, 75213);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[0].UpperUnitOn, 75912);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[0].LowerUnitOn, 75913);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[0].GsButton, 75914);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[0].Selector, 75915);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcInputs[0].GsUpperLamp, 75308);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcInputs[0].GsLowerLamp, 75309);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[1].UpperUnitOn, 75920);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[1].LowerUnitOn, 75921);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[1].GsButton, 75922);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcOutputs[1].Selector, 75923);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcInputs[1].GsUpperLamp, 75310);
PLANDOR_FIELD_AT(CockpitBlock, EfisDmcInputs[1].GsLowerLamp, 75311);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelInputs.UpperLamps, 74912);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelInputs.LowerLamps, 74914);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelInputs.LampTest, 74916);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelInputs.RunningRequest, 74918);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelOutputs.MasterOn, 75973);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelOutputs.Crank, 75975);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelOutputs.Norm, 75976);
PLANDOR_FIELD_AT(CockpitBlock, EngStartPanelOutputs.IgnStart, 75977);
PLANDOR_FIELD_AT(CockpitBlock, ManEngPanelInputs.FourEngines, 74784);
PLANDOR_FIELD_AT(CockpitBlock, ManEngPanelInputs.Lamps, 74785);
PLANDOR_FIELD_AT(CockpitBlock, ManEngPanelInputs.LampTest, 74793);
PLANDOR_FIELD_AT(CockpitBlock, ManEngPanelInputs.ClearRequest, 74795);
PLANDOR_FIELD_AT(CockpitBlock, ManEngPanelOutputs.ButtonState, 75577);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[0].Lamps, 75167);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[0].AutoLandLamp, 75177);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[0].LampTest, 75179);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelOutputs[0].Lock, 75876);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelOutputs[0].ButtonState, 75879);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[1].Lamps, 75182);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[1].AutoLandLamp, 75192);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelInputs[1].LampTest, 75194);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelOutputs[1].Lock, 75884);
PLANDOR_FIELD_AT(CockpitBlock, GlareShieldPanelOutputs[1].ButtonState, 75887);
PLANDOR_FIELD_AT(CockpitBlock, LtSwPanelInputs.Lamps, 74580);
PLANDOR_FIELD_AT(CockpitBlock, LtSwPanelInputs.LampTest, 74586);
PLANDOR_FIELD_AT(CockpitBlock, LtSwPanelOutputs.Lock, 75349);
PLANDOR_FIELD_AT(CockpitBlock, LtSwPanelOutputs.ButtonState, 75352);
PLANDOR_FIELD_AT(CockpitBlock, LtSwPanelOutputs.Switches, 75355);
