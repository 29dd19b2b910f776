#pragma once
// A320-family cockpit block of GenericSimSharedMemory (bytes 122256 to 132463): the A320-layout
// panel blocks and the MCDU copies. Its fields are added by the parts that read or write them.
#include "base/record/DisplaySwitchingBlocks.h"
#include "base/record/RecordLayout.h"

#include <cstdint>

struct A320CockpitBlock {
    static constexpr uint32_t kFirstByte = 122256;
    static constexpr uint32_t kSize = 10208;

    uint8_t reserved122256[8252];
    // Display switching, A320-family layout.
    ClockPanelOutputsBlock ClockPanelOutputsA320;
    uint8_t reserved130522[2];
    EfisDmcOutputsBlock EfisDmcOutputsA320[2]; // by side
    DataScreenKeysBlock DataScreenKeysA320;
    uint8_t reserved130543[37];
    EfisSwitchingKnobsBlock EfisSwitchingKnobsA320;
    EcamControlPanelBlock EcamControlPanelA320;
    uint8_t reserved130612[1852];
};

PLANDOR_BLOCK_SIZE(A320CockpitBlock);
PLANDOR_FIELD_AT(A320CockpitBlock, ClockPanelOutputsA320, 130508);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[0], 130524);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisDmcOutputsA320[1], 130532);
PLANDOR_FIELD_AT(A320CockpitBlock, DataScreenKeysA320, 130540);
PLANDOR_FIELD_AT(A320CockpitBlock, EfisSwitchingKnobsA320.Knob4Position, 130592);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320, 130596);
PLANDOR_FIELD_AT(A320CockpitBlock, EcamControlPanelA320.HoldCount, 130610);
