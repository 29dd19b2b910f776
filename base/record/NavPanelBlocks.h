#pragma once
// Input and output blocks of the glareshield's EFIS control panels, one of each per side. Each
// block has the same contents at both sides and at its A330-layout and its A320-family offset.
#include <cstdint>

// EFIS control panel inputs, written by the host.
struct NavPanelInputsBlock {
    static constexpr int32_t kButtons = 7;
    uint8_t reserved0[2];
    uint8_t Lamps[2 * kButtons - 1]; // the lamp of button id at 2 id: CSTR, WPT, VOR.D, NDB, ARPT, FD, LS
    uint8_t LampTest;                // lamp and display test
    uint8_t BaroDark;                // the baro display dark
    uint8_t ResetRequest;            // the cockpit manager's reset request; the panel never reads it
};
static_assert(sizeof(NavPanelInputsBlock) == 18);

// EFIS control panel outputs, written by the panel but the lock byte, which the host writes.
struct NavPanelOutputsBlock {
    static constexpr int32_t kButtons = 7;
    static constexpr int32_t kTextSize = 5;
    uint8_t Lock;                  // while non-zero the panel only refreshes from this block
    uint8_t reserved1[2];
    char BaroText[kTextSize];      // the text last shown on the baro display, terminated
    float BaroReference;           // 1013.25 in STD, else the setting in hPa or hundredths of inHg
    uint8_t ButtonState[kButtons]; // by button id
    uint8_t reserved19[1];
    uint32_t ModeSelector;         // selector position 0 .. 7
    uint32_t RangeSelector;
    uint8_t Switch1[2];            // ADF/VOR switch 1 at ADF, at VOR
    uint8_t Switch2[2];
    uint8_t UnitInHg;              // 1 for inHg
    uint8_t reserved33[3];
};
static_assert(sizeof(NavPanelOutputsBlock) == 36);
