#pragma once
// Input and output blocks of the pedestal's radio management panels, one of each per side
// (captain, first officer, third panel). Each block has the same contents at every side and at
// its A330-layout and its A320-family offset.
#include <cstdint>

// Radio management panel inputs, written by the host.
struct RmpInputsBlock {
    static constexpr int32_t kFrequencies = 11;
    // MHz, ADF in kHz: VHF1, VHF2, VHF3, HF1, HF2, AM, VOR of side 0, VOR of side 1, ADF of
    // side 0, ADF of side 1, ILS.
    float ActiveFrequency[kFrequencies];
    uint8_t reserved44[12];
    uint8_t SelCondition; // the SEL lamp lights while this and the power are set
    uint8_t Power;
    uint8_t TransferAck;  // the host has taken the communication transfer
    uint8_t LampTest;     // lamp and display test
};
static_assert(sizeof(RmpInputsBlock) == 60);

// Radio management panel outputs, written by the panel.
struct RmpOutputsBlock {
    static constexpr int32_t kButtons = 14;
    uint8_t reserved0[3];
    uint8_t OnSwitch;               // 1 while the ON/OFF switch is at ON
    uint8_t reserved4[1];
    uint8_t ButtonState[kButtons];  // by button id, 1 while held; the NAV byte (id 7) is never written
    uint8_t reserved19[1];
    uint8_t NavState;               // 1 while standby navigation is active
    uint8_t reserved21[3];
    int32_t VorRequest;             // hundredths of MHz, -1 while standby navigation is off
    uint32_t VorCourse;             // degrees
    int32_t AdfRequest;             // tenths of kHz, -1 while standby navigation is off
    int32_t IlsRequest;             // hundredths of MHz, -1 while standby navigation is off
    uint32_t IlsCourse;             // degrees
    uint8_t reserved44[8];
    uint32_t NavTransferMode;       // 6 VOR, 7 ILS, 8 MLS, 9 ADF: the mode of the last transfer
    uint8_t reserved56[4];
    int32_t TransferCounter;        // 10 when a course stage starts, then one less a step
    uint8_t CommTransfer;           // 1 from a transfer until the host acknowledges it
    uint8_t reserved65[3];
    uint32_t CommMode;              // 0 to 5
    float CommFrequency;            // MHz, the frequency to become active
    uint32_t CommZero;              // always 0
};
static_assert(sizeof(RmpOutputsBlock) == 80);
