#pragma once
// Panel output blocks that the display manager reads to choose what each display unit shows. The
// panels write them; they sit at different offsets in the A330 and the A320-family layouts, with the
// same contents. The panels' own fields are added by splitting the reserved arrays.
#include <cstddef>
#include <cstdint>

// Clock panel outputs; +13 is the ECAM switching selector (7: ECAM on the captain's ND unit, 1: on
// the first officer's).
struct ClockPanelOutputsBlock {
    uint8_t reserved0[13];
    uint8_t SwitchingSelector;
};
static_assert(sizeof(ClockPanelOutputsBlock) == 14);

// EFIS/DMC switching panel outputs of one side; +3 non-zero: PFD and ND of the side swapped.
struct EfisDmcOutputsBlock {
    uint8_t reserved0[3];
    uint8_t TransferFlag;
    uint8_t reserved4[4];
};
static_assert(sizeof(EfisDmcOutputsBlock) == 8);

// The three data-screen keys of the data-screen panel.
struct DataScreenKeysBlock {
    uint8_t Keys[3];
};

// EFIS switching knobs (A320-family layout); knob 4 is the ECAM switching selector there.
struct EfisSwitchingKnobsBlock {
    uint8_t reserved0[12];
    uint32_t Knob4Position;
};
static_assert(sizeof(EfisSwitchingKnobsBlock) == 16);

// ECAM control panel outputs; +14 counts the consecutive updates an SD page key is held.
struct EcamControlPanelBlock {
    uint8_t reserved0[14];
    uint16_t HoldCount;
};
static_assert(sizeof(EcamControlPanelBlock) == 16);
