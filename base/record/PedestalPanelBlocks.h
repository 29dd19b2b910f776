#pragma once
// Input and output blocks of the pedestal's parking brake, flap lever, speed brake lever and
// rudder trim panels, of the centre panel's landing gear group and of the overhead oxygen panel. Each block has the same
// contents at its A330-layout and its A320-family offset; the three lever panels have no input
// block.
#include <cstdint>

// Parking brake panel outputs.
struct ParkBrakePanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t HandleOn;            // 1 while the parking brake handle is ON
    uint8_t GearExtensionSwitch; // 1 while the gear gravity extension switch is down
};
static_assert(sizeof(ParkBrakePanelOutputsBlock) == 5);

// Flap lever panel outputs: exactly one of UP, 1, 2, 3, FULL is 1.
struct FlapPanelOutputsBlock {
    static constexpr int32_t kPositions = 5;
    uint8_t reserved0[3];
    uint8_t FlapPosition[kPositions];
};
static_assert(sizeof(FlapPanelOutputsBlock) == 8);

// Speed brake lever panel outputs.
struct SpdBrkPanelOutputsBlock {
    uint8_t reserved0[4];
    uint32_t LeverPosition; // 0 ground spoilers armed, 1 retracted .. 5 full
};
static_assert(sizeof(SpdBrkPanelOutputsBlock) == 8);

// Rudder trim panel inputs: the host's trim text, not necessarily terminated.
struct RudderTrimInputsBlock {
    static constexpr int32_t kTextSize = 6;
    char TrimText[kTextSize]; // at most 5 characters shown
    uint8_t LampTest;         // lamp and display test
};
static_assert(sizeof(RudderTrimInputsBlock) == 7);

// Rudder trim panel outputs: one byte per selector position and the reset button.
struct RudderTrimOutputsBlock {
    uint8_t reserved0[3];
    uint8_t NoseLeft;
    uint8_t NoseRight;
    uint8_t Neutral;
    uint8_t ResetButton;
};
static_assert(sizeof(RudderTrimOutputsBlock) == 7);

// Landing gear panel inputs (the centre panel's gear group).
struct LndGearPanelInputsBlock {
    static constexpr int32_t kButtons = 8;
    uint8_t BrakePressure2Lamp;
    uint8_t BrakePressure1Lamp;
    uint8_t GearLamp;
    uint8_t GearDownHold;       // non-zero: the lever is forced DOWN outside the hold-off time
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button id at 2 id, 2 id + 1
    uint8_t LampTest;
};
static_assert(sizeof(LndGearPanelInputsBlock) == 21);

// Landing gear panel outputs.
struct LndGearPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t GearLeverUpCopy;  // the same as GearLever[0]
    uint8_t ButtonState[8];   // by button id; the gear indicators' (0 to 2) always 0
    uint8_t AntiSkid[2];      // the anti-skid switch at position 0, at position 2
    uint8_t GearLever[2];     // the gear lever UP, DOWN
};
static_assert(sizeof(LndGearPanelOutputsBlock) == 16);

// Oxygen panel inputs (overhead): the lamps of buttons 0, 2 and 3 (button 1 has none).
struct OxygenPanelInputsBlock {
    static constexpr int32_t kButtons = 4;
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button id at 2 id, 2 id + 1
    uint8_t LampTest;
};
static_assert(sizeof(OxygenPanelInputsBlock) == 9);

// Oxygen panel outputs.
struct OxygenPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[OxygenPanelInputsBlock::kButtons]; // by button id
};
static_assert(sizeof(OxygenPanelOutputsBlock) == 7);
