#pragma once
// Input and output blocks of the audio control panels, the engine start and manual engine start
// panels, the glareshield panels and the light switch panel. Each block has the same contents at
// its A330-layout and its A320-family offset; a request byte the host sets is named in the block
// that holds it.
#include <cstdint>

// Audio control panel inputs of one side (8 bytes apart for sides 0 and 1).
struct AcpInputsBlock {
    uint8_t Powered; // 0 darkens every transmission key and stops selection
    uint8_t reserved1[3];
    uint8_t AllUpperLamps; // every transmission key's upper lamp lit, no selection
};
static_assert(sizeof(AcpInputsBlock) == 5);

// Audio control panel outputs of one side.
struct AcpOutputsBlock {
    static constexpr uint16_t kNoKey = 125;
    uint8_t Lock; // written by the host: non-zero, the panel takes no clicks
    uint8_t reserved1[3];
    uint16_t SelectedKey;   // 0 to 6, kNoKey when none
    uint8_t Row2Button;     // 1 while the row 2 button below the selected key is in
    uint8_t Row3Button0;    // row 3 buttons: 10 while in, 0 while out
    uint8_t Row3Button1;
    uint8_t Row3Button5;
    uint8_t Row3Button6;
    uint8_t Row3Button2;
    uint8_t Row3Button3;
    uint8_t reserved13;
};
static_assert(sizeof(AcpOutputsBlock) == 14);

// Engine start panel inputs.
struct EngStartPanelInputsBlock {
    uint8_t UpperLamps[2]; // annunciators 1 and 2
    uint8_t LowerLamps[2];
    uint8_t LampTest;
    uint8_t reserved5;
    uint8_t RunningRequest; // non-zero: both masters ON at every update
};
static_assert(sizeof(EngStartPanelInputsBlock) == 7);

// Engine start panel outputs.
struct EngStartPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t MasterOn[2];    // masters 1 and 2 ON
    uint8_t Crank;          // one byte per starter selector position
    uint8_t Norm;
    uint8_t IgnStart;
};
static_assert(sizeof(EngStartPanelOutputsBlock) == 8);

// Manual engine start panel inputs.
struct ManEngPanelInputsBlock {
    static constexpr int32_t kButtons = 4;
    uint8_t FourEngines;         // buttons 2 and 3 exist while it is set
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button n at 2 n, 2 n + 1
    uint8_t LampTest;
    uint8_t reserved10;
    uint8_t ClearRequest; // non-zero: buttons 0 and 1 out at every update
};
static_assert(sizeof(ManEngPanelInputsBlock) == 12);

// Manual engine start panel outputs.
struct ManEngPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[ManEngPanelInputsBlock::kButtons]; // by button; 2 and 3 are 0 on a twin
};
static_assert(sizeof(ManEngPanelOutputsBlock) == 7);

// Glareshield panel inputs of one side.
struct GlareShieldPanelInputsBlock {
    static constexpr int32_t kButtons = 5;
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button id at 2 id, 2 id + 1
    uint8_t AutoLandLamp;
    uint8_t reserved11;
    uint8_t LampTest;
    uint8_t reserved13;
    uint8_t ResetRequest; // written by the cockpit manager's reset; not read by the panel
};
static_assert(sizeof(GlareShieldPanelInputsBlock) == 15);

// Glareshield panel outputs of one side.
struct GlareShieldPanelOutputsBlock {
    uint8_t Lock; // written by the host: non-zero, the panel only refreshes
    uint8_t reserved1[2];
    uint8_t ButtonState[GlareShieldPanelInputsBlock::kButtons]; // by button id, 1 while held
};
static_assert(sizeof(GlareShieldPanelOutputsBlock) == 8);

// Light switch panel inputs.
struct LtSwPanelInputsBlock {
    static constexpr int32_t kButtons = 3;
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button n at 2 n, 2 n + 1
    uint8_t LampTest;
};
static_assert(sizeof(LtSwPanelInputsBlock) == 7);

// Light switch panel outputs.
struct LtSwPanelOutputsBlock {
    static constexpr int32_t kSwitches = 15;
    uint8_t Lock; // written by the host: non-zero, the panel only refreshes
    uint8_t reserved1[2];
    uint8_t ButtonState[LtSwPanelInputsBlock::kButtons]; // by button id
    uint8_t Switches[kSwitches][2]; // by switch id: at position 0, at position 2
};
static_assert(sizeof(LtSwPanelOutputsBlock) == 36);
