#pragma once
// Input and output blocks of the A320-family overhead panels (air conditioning, anti-ice, calls,
// cargo heat and smoke, electrical, evacuation, fire, flight controls, fuel, GPWS, hydraulic,
// recorder) and of the emergency power panel, which also has A330-layout blocks. Lamps come in
// upper and lower pairs per button (2i, 2i + 1) unless a field says otherwise; button states are
// 1 while the button is in. Fields no panel names are reserved.
#include <cstdint>

// Electrical panel inputs; +32 is also written by the cockpit manager's reset.
struct ElectricalPanelInputsBlock {
    float Readout1; // shown limited to 0 .. 99.9
    float Readout2;
    uint8_t Lamps[22];
    uint8_t LampTest;
    uint8_t PresetRequest;
    uint8_t ResetRequest;
    uint8_t reserved33[3];
};
static_assert(sizeof(ElectricalPanelInputsBlock) == 36);

struct ElectricalPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[11];
};
static_assert(sizeof(ElectricalPanelOutputsBlock) == 14);

// The GPWS, hydraulic, flight-controls, recorder, fire, cargo smoke and emergency power panels'
// inputs: lamps, the lamp test, one byte the panels leave alone and the reset request.
template <int LampCount>
struct LampsTestResetBlock {
    uint8_t Lamps[LampCount];
    uint8_t LampTest;
    uint8_t reservedTest1;
    uint8_t ResetRequest;
};
using GpwsPanelInputsBlock = LampsTestResetBlock<10>;
using HydPanelInputsBlock = LampsTestResetBlock<10>;
using FltCtlsLeftInputsBlock = LampsTestResetBlock<6>;
using FltCtlsRightInputsBlock = LampsTestResetBlock<8>;
using RcdrPanelInputsBlock = LampsTestResetBlock<6>;
using FirePanelInputsBlock = LampsTestResetBlock<22>;
using CargoSmokePanelInputsBlock = LampsTestResetBlock<10>;
using EmerPwrPanelInputsBlock = LampsTestResetBlock<8>;
using EvacPanelInputsBlock = LampsTestResetBlock<2>; // the command button's two lamps
using AntiIcePanelInputsBlock = LampsTestResetBlock<12>;
static_assert(sizeof(GpwsPanelInputsBlock) == 13 && sizeof(FirePanelInputsBlock) == 25);

// Output blocks whose button states start at +3.
template <int Buttons>
struct ButtonStatesBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[Buttons];
};
using GpwsPanelOutputsBlock = ButtonStatesBlock<5>;
using EmerPwrPanelOutputsBlock = ButtonStatesBlock<4>;
using FltCtlsLeftOutputsBlock = ButtonStatesBlock<3>;
using RcdrPanelOutputsBlock = ButtonStatesBlock<3>;
using CallsPanelOutputsBlock = ButtonStatesBlock<4>;
using FirePanelOutputsBlock = ButtonStatesBlock<11>;
using CargoSmokePanelOutputsBlock = ButtonStatesBlock<5>;

// The right flight-controls panel's states start at +0.
struct FltCtlsRightOutputsBlock {
    uint8_t ButtonState[4];
};

struct EvacPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t CommandState;
    uint8_t SwitchUp; // the captain and purser switch
    uint8_t HornState;
};

// The calls panel's inputs: the lamps of button 0 (the emergency call) and the lamp test.
struct CallsPanelInputsBlock {
    uint8_t Button0Lamps[2];
    uint8_t reserved2[6];
    uint8_t LampTest;
};

struct AntiIcePanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[6];
    uint8_t SwitchUp;
    uint8_t SwitchDown; // both 0 with the switch in the middle
    uint8_t reserved11;
    uint32_t KnobPosition; // the landing-elevation knob, 0 .. 7
};
static_assert(sizeof(AntiIcePanelOutputsBlock) == 16);

struct FuelPanelInputsBlock {
    uint8_t Lamps[16];
    uint32_t AircraftTypeCode; // 11: the A321 areas are masked
    uint8_t LampTest;
    uint8_t reserved21;
    uint8_t ResetRequest;
    uint8_t reserved23;
};
static_assert(sizeof(FuelPanelInputsBlock) == 24);

struct FuelPanelOutputsBlock {
    uint8_t ButtonState[8];
};

struct HydPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[5];
    uint8_t CallButtonState; // the button under the red plate
};

// The air-conditioning panel's reset byte (+16) is no field of the panel.
struct AirPanelInputsBlock {
    uint8_t Lamps[14];
    uint8_t LampTest;
};

struct AirPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[7];
    uint8_t reserved10[2];
    uint32_t KnobPosition[5]; // pack flow, three temperatures, crossbleed
};
static_assert(sizeof(AirPanelOutputsBlock) == 32);

struct CargoHeatPanelInputsBlock {
    uint8_t FwdFitted;
    uint8_t AftFitted;
    uint8_t Lamps[8];
    uint8_t LampTest;
    uint8_t reserved11;
    uint8_t ResetRequest;
};

struct CargoHeatPanelOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonState[4];
    uint8_t reserved7;
    uint32_t Knob0Position;
    uint32_t Knob1Position;
};
static_assert(sizeof(CargoHeatPanelOutputsBlock) == 16);
