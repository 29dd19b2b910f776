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
    uint8_t reserved74524[283];
    OxygenPanelInputsBlock OxygenPanelInputs;
    uint8_t reserved74816[120];
    RudderTrimInputsBlock RudderTrimInputs;
    uint8_t reserved74943[165];
    LndGearPanelInputsBlock LndGearPanelInputs;
    uint8_t reserved75129[475];
    OxygenPanelOutputsBlock OxygenPanelOutputs;
    uint8_t reserved75611[113];
    LndGearPanelOutputsBlock LndGearPanelOutputs;
    uint8_t reserved75740[152];
    // Display switching, A330 layout.
    ClockPanelOutputsBlock ClockPanelOutputs;
    uint8_t reserved75906[2];
    EfisDmcOutputsBlock EfisDmcOutputs[2]; // by side
    DataScreenKeysBlock DataScreenKeys;
    uint8_t reserved75927[30];
    ParkBrakePanelOutputsBlock ParkBrakePanelOutputs;
    FlapPanelOutputsBlock FlapPanelOutputs;
    uint8_t reserved75970[30];
    EcamControlPanelBlock EcamControlPanelMirror; // copy of the ECAM control panel outputs
    SpdBrkPanelOutputsBlock SpdBrkPanelOutputs;
    uint8_t reserved76024[8];
    RudderTrimOutputsBlock RudderTrimOutputs;
    uint8_t reserved76039[189];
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
PLANDOR_FIELD_NAMED(CockpitBlock, SdControl.Page.SdPageNumber, 69552, "SdPageNumber");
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
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.LandingElevation, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabinAltitude, 69604);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabinVs, 69612);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabinDeltaP, 69620);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.LandingElevationManual, 69629);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.CabPressMode, 69632);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.ForwardOutflowOpening, 69636);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.AftOutflowOpening, 69640);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.Pack1Flow, 69644);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.CabPress.Pack2Flow, 69645);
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
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuEgtLimit, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuEgtWord4, 69604);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuN1, 69608);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuN1Status, 69612);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuEgt, 69616);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuEgtStatus, 69620);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuBleedPressure, 69624);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.ApuBleedStatus, 69628);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.VoltageNormal, 69632);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenVoltage, 69636);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.LoadNormal, 69640);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenLoad, 69644);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.FrequencyNormal, 69648);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenFrequency, 69652);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenLineFlag, 69661);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.FlapOpen, 69664);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.FuelLowPressure, 69665);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.LowOilLevel, 69666);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.BleedValveOpen, 69667);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenSwitchOn, 69668);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Apu.GenBoxActive, 69670);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[0].Name, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[0].Reference, 69624);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[1].Name, 69640);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[1].Reference, 69664);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[2].Name, 69680);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[2].Reference, 69704);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[3].Name, 69720);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[3].Reference, 69744);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[4].Name, 69760);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[4].Reference, 69784);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[5].Name, 69800);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[5].Reference, 69824);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[6].Name, 69840);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[6].Reference, 69864);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[7].Name, 69880);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[7].Reference, 69904);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[8].Name, 69920);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[8].Reference, 69944);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[9].Name, 69960);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cb.Entries[9].Reference, 69984);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.CabinVs, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.CrewOxyPressure, 69608);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.CrewOxyStatus, 69612);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.DoorOpen, 69616);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.DoorSlideArmed, 69628);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.HideCabinVs, 69640);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Doors.CrewOxyCornerMark, 69641);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.ThreeSpool, 69600);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.FuelUsed1, 69604);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.FuelUsed2, 69612);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Oil1, 69620);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Oil2, 69644);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib1N1, 69668);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib1N2, 69676);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib1N3, 69684);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib2N1, 69692);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib2N2, 69700);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.Vib2N3, 69708);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.CabinTemperature, 69716);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.LandingElevation, 69744);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.CabinAltitude, 69748);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.CabinVs, 69756);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.CabinDeltaP, 69764);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.LandingElevationManual, 69773);
PLANDOR_FIELD_AT(CockpitBlock, SdPageData.Cruise.VsArrowMode, 69776);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0], 70032);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0].Overflow, 70040);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0].StatusReminder, 70041);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0].Advisory, 70042);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[0].LineSlot, 70044);
PLANDOR_FIELD_AT(CockpitBlock, EcamMessages[1].LineSlot, 70312);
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
