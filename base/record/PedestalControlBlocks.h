#pragma once
// Input and output blocks of the ATC/TCAS panel, the pitch trim panel, the thrust levers and the
// overhead ventilation panel. The fitted blocks have the same contents at their A330-layout and
// their A320-family offset; the TCAS blocks exist in the A320-family layout only and the lever
// angles lie at one place for every fit.
#include <cstdint>

// ATC/TCAS panel inputs (host writes).
struct TcasPanelInputsBlock {
    uint8_t SysLamp;
    uint8_t reserved1;
    uint8_t AtcLamp;
    uint8_t TransponderOn;    // the window shows the code and the SYS light is drawn; clear: OFF light
    uint8_t TcasLightTest;    // SYS and ATC lights lit
    uint8_t reserved5;
    uint8_t TcasResetRequest; // knobs 1 and 4 to their reset positions at every update while set
};
static_assert(sizeof(TcasPanelInputsBlock) == 7);

// ATC/TCAS panel outputs.
struct TcasPanelOutputsBlock {
    uint8_t reserved0[4];
    uint32_t Squawk; // the entered code read as a decimal number
    uint8_t reserved8[8];
    uint32_t Knob1Position;
    uint32_t Knob2Position;
    uint32_t Knob3Position;
    uint32_t Knob4Position;
};
static_assert(sizeof(TcasPanelOutputsBlock) == 32);

// Pitch trim inputs: the host's trim position, below 0 nose up. Byte +6 is the cockpit manager's
// reset byte, which the panel never reads.
struct StabInputsBlock {
    float TrimPosition;
};
static_assert(sizeof(StabInputsBlock) == 4);

// Pitch trim outputs.
struct StabOutputsBlock {
    uint8_t reserved0[3];
    uint8_t TrimCommandActive; // 1 while a wheel is held or a position is commanded
    float TrimCommand;         // A330 fit a position, A320 fit a rate of +1 or -1 while a wheel is held
};
static_assert(sizeof(StabOutputsBlock) == 8);

// Thrust lever angles (degrees; the same place for every fit). The panel writes the first two.
struct ThrustLeverDataBlock {
    double LeverAngle1; // left lever
    double LeverAngle2; // right lever
    double LeverAngle3; // set to 0 by the panel's fit check
    double LeverAngle4;
    uint8_t reserved32[27];
    uint8_t LeverAnglesFromHost; // clear: a locked panel takes the angles from the detent words
    uint8_t reserved60[2];
    uint8_t ReverseRequest; // with both reverse conditions an idle lever is in reverse
    uint8_t reserved63;
};
static_assert(sizeof(ThrustLeverDataBlock) == 64);

// Thrust lever detents: 0 and 1 reverse, 2 idle, 3 climb, 4 MCT/FLX, 5 take-off/go-around.
struct ThrustLeverDetentsBlock {
    uint32_t LeftLeverDetent;
    uint32_t RightLeverDetent;
};
static_assert(sizeof(ThrustLeverDetentsBlock) == 8);

// Ventilation panel inputs (host writes).
struct VentilationInputsBlock {
    static constexpr int32_t kButtons = 4;
    uint8_t Lamps[2 * kButtons]; // upper and lower lamp of button n at 2 n, 2 n + 1
    uint8_t VentLightTest;
    uint8_t reserved9;
    uint8_t VentResetRequest; // buttons 2 and 3 out, button 4 in at every update while set
};
static_assert(sizeof(VentilationInputsBlock) == 11);

// Ventilation panel outputs.
struct VentilationOutputsBlock {
    uint8_t reserved0[3];
    uint8_t ButtonIn[VentilationInputsBlock::kButtons]; // 1 while the button is in
};
static_assert(sizeof(VentilationOutputsBlock) == 7);
