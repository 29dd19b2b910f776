#pragma once
// Panel output blocks that the display manager reads to choose what each display unit shows. The
// panels write them; they sit at different offsets in the A330 and the A320-family layouts, with the
// same contents. The panels' own fields are added by splitting the reserved arrays.
#include <cstddef>
#include <cstdint>

// Clock panel outputs; +13 is the ECAM switching selector (7: ECAM on the captain's ND unit, 1: on
// the first officer's).
struct ClockPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t Button1State;
    uint8_t Button0State;
    uint8_t CageRequest; // 1 in the update that pulls the cage knob and while the host asks
    uint8_t reserved6[2];
    uint32_t BaroSetting; // 990 to 1050
    uint8_t DmcSelector;
    uint8_t SwitchingSelector; // the ECAM selector's position
    uint8_t reserved14[2];
};
static_assert(sizeof(ClockPanelOutputsBlock) == 16);

// Clock panel inputs; the panel itself writes button 0's state into +1 at every update. The texts
// need not be terminated.
struct ClockPanelInputsBlock {
    uint8_t Button1LowerLamp;
    uint8_t Button0LowerLamp;
    char ReadoutC[6];
    uint8_t reserved8;
    char ReadoutA[2];
    char ReadoutB[2];
    uint8_t reserved13;
    uint8_t LampTest;
    uint8_t reserved15;
    uint8_t CageRequest; // non-zero: the cage output is raised
};
static_assert(sizeof(ClockPanelInputsBlock) == 17);

// EFIS/DMC switching panel outputs of one side; +3 non-zero: PFD and ND of the side swapped.
struct EfisDmcOutputsBlock {
    uint8_t reserved0[3];
    uint8_t TransferFlag;
    uint8_t UpperUnitOn; // 1 while the upper display knob is out
    uint8_t LowerUnitOn;
    uint8_t GsButton;
    uint8_t Selector; // the EFIS DMC selector's position
};
static_assert(sizeof(EfisDmcOutputsBlock) == 8);

// EFIS/DMC switching panel inputs of one side: the G/S mode button's lamps.
struct EfisDmcInputsBlock {
    uint8_t GsUpperLamp;
    uint8_t GsLowerLamp;
};
static_assert(sizeof(EfisDmcInputsBlock) == 2);

// The three data-screen keys of the data-screen panel.
struct DataScreenKeysBlock {
    uint8_t Keys[3];
};

// EFIS switching knobs, each 0 (up), 1 (right) or 7 (left); in the A320-family layout knob 4 is
// the ECAM switching selector the display manager reads.
struct EfisSwitchingKnobsBlock {
    uint32_t Knob1Position;
    uint32_t Knob2Position;
    uint32_t Knob3Position;
    uint32_t Knob4Position;
};
static_assert(sizeof(EfisSwitchingKnobsBlock) == 16);

// ECAM control panel outputs; +14 counts the consecutive updates an SD page key is held. The
// panel writes the A320-layout instance and copies the seven fields into the A330-layout one.
struct EcamControlPanelBlock {
    uint8_t reserved0[4];
    int32_t PageRequest; // id of the page key last accepted, -1 for none
    uint8_t ClrIn;       // 1 while either CLR key is in
    uint8_t RclIn;
    uint8_t StsIn;
    uint8_t UpperDuOn; // 1 while the upper display-unit knob is out
    uint8_t LowerDuOn;
    uint8_t reserved13;
    uint16_t HoldCount;
};
static_assert(sizeof(EcamControlPanelBlock) == 16);

// ECAM control panel inputs (A320-family layout). The cockpit manager's reset writes +7 with the
// panels' reset requests: a cockpit reset inhibits the page selection while it lasts.
struct EcamControlPanelInputsBlock {
    int16_t HostPage;   // the page the host reports as requested; a request equal to it is withdrawn
    int16_t LitButton;  // index of the lit page key, 99 for none
    uint8_t ClrLamp;    // also the STS lamp
    uint8_t LampTest;
    uint8_t reserved6;
    uint8_t SelectionInhibit; // no page lamp, no CLR lamp, only EMER CANC and ALL to RCL taken
};
static_assert(sizeof(EcamControlPanelInputsBlock) == 8);
