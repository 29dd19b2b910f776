#pragma once
// The ADIRS control panel's blocks (A320-family layout only): the host's lamps, display text and
// requests, and the panel's button states, keypad entry, ENT signal and knob positions.
#include <cstddef>
#include <cstdint>

inline constexpr int kAdiruButtons = 18;
inline constexpr int kAdiruKnobs = 5;
inline constexpr int kAdiruTextSize = 17; // 16 characters and a terminator (the host's may lack it)

struct AdiruPanelInputsBlock {
    char DisplayText[kAdiruTextSize]; // shown while no entry is shown
    uint8_t OnBatLamp;
    // Buttons 0 to 5: top lamp (FAULT) at 2k, bottom lamp (OFF or ALIGN) at 2k + 1; keypad key of
    // id 6 to 17 at 2 x id.
    uint8_t Lamps[36];
    uint8_t LampTest;     // every lamp of the panel lit
    uint8_t OffRequest;   // the panel takes its OFF state
    uint8_t ResetRequest; // the panel takes its default state
};
static_assert(sizeof(AdiruPanelInputsBlock) == 57);
static_assert(offsetof(AdiruPanelInputsBlock, OnBatLamp) == 17);
static_assert(offsetof(AdiruPanelInputsBlock, Lamps) == 18);
static_assert(offsetof(AdiruPanelInputsBlock, LampTest) == 54);
static_assert(offsetof(AdiruPanelInputsBlock, OffRequest) == 55);
static_assert(offsetof(AdiruPanelInputsBlock, ResetRequest) == 56);

struct AdiruPanelOutputsBlock {
    uint8_t reserved0[3];
    // By button-table position; the ADR buttons (0 to 2) hold an on/off value toggled by each press.
    uint8_t ButtonState[kAdiruButtons];
    char KeypadEntry[kAdiruTextSize]; // terminated, at most 16 characters
    uint8_t EntSignal;
    uint8_t reserved39[1];
    uint32_t KnobPosition[kAdiruKnobs]; // 0 to 7, position n at n x 45 degrees
};
static_assert(sizeof(AdiruPanelOutputsBlock) == 60);
static_assert(offsetof(AdiruPanelOutputsBlock, ButtonState) == 3);
static_assert(offsetof(AdiruPanelOutputsBlock, KeypadEntry) == 21);
static_assert(offsetof(AdiruPanelOutputsBlock, EntSignal) == 38);
static_assert(offsetof(AdiruPanelOutputsBlock, KnobPosition) == 40);
