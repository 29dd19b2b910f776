#pragma once
// The FCU's two blocks (glareshield flight control unit), the same at their A330-layout and their
// A320-family offsets: the host's lamps, managed-mode flags, tests and target presets, and the
// FCU's button states, knob actions, targets, modes and window texts.
//
// The host's input block is 81 bytes and the FCU's output block 61; natural alignment rounds the
// structs up to 84 and 62 bytes, and nobody reads or writes those trailing pad bytes.
#include <cstddef>
#include <cstdint>

inline constexpr int kFcuWindowTextSize = 6; // the output block's window texts: six bytes, no terminator

struct FcuInputsBlock {
    static constexpr uint32_t kUsedSize = 81;

    uint8_t SpeedPresetFlag;    // apply SpeedPreset (acted on every frame while set)
    uint8_t reserved1[3];
    float SpeedPreset;          // knots, or a Mach number when below 1.0
    uint8_t HeadingPresetFlag;
    uint8_t reserved9[3];
    float HeadingPreset;        // degrees
    uint8_t AltitudePresetFlag;
    uint8_t reserved17[3];
    float AltitudePreset;       // hundreds of feet
    uint8_t FpaPresetFlag;      // acted on only in TRK-FPA mode
    uint8_t reserved25[3];
    float FpaPreset;            // tenths of a degree
    uint8_t VsPresetFlag;       // acted on only in HDG-V/S mode
    uint8_t reserved33[3];
    float VsPreset;             // ft/min
    uint8_t reserved40[3];
    uint8_t LocLamp;
    uint8_t ApprLamp;
    uint8_t AltButtonLamp;      // ALT (A330) or EXPED (A320)
    uint8_t reserved46[1];
    uint8_t SpeedManaged;       // SPD dot lit, speed window dashed
    uint8_t HeadingManaged;     // HDG dot lit, heading window dashed
    uint8_t VerticalManaged;    // vertical dot lit, V/S window dashed
    uint8_t reserved50[6];
    uint32_t ManagedSpeed;      // followed by the speed knob while the speed window is dashed
    uint32_t SpeedOnPull;       // taken when the speed knob is pulled with no preset shown
    uint32_t SpeedOverride;     // non-zero: the speed on every update
    uint8_t LightTest;          // every lamp and label lit, windows "888888"
    uint8_t PanelBlank;         // windows blank, the blank picture over the panel
    uint8_t reserved70[6];
    uint8_t Ap1Lamp;
    uint8_t Ap2Lamp;
    uint8_t AthrLamp;
    uint8_t SelectSpeedRequest; // while set and in Mach mode: change to speed
    uint8_t SelectMachRequest;  // while set and in speed mode: change to Mach
    uint8_t reserved81[3];      // alignment pad, not part of the block
};
static_assert(sizeof(FcuInputsBlock) == 84);
static_assert(offsetof(FcuInputsBlock, SpeedPreset) == 4);
static_assert(offsetof(FcuInputsBlock, AltitudePreset) == 20);
static_assert(offsetof(FcuInputsBlock, VsPreset) == 36);
static_assert(offsetof(FcuInputsBlock, LocLamp) == 43);
static_assert(offsetof(FcuInputsBlock, SpeedManaged) == 47);
static_assert(offsetof(FcuInputsBlock, ManagedSpeed) == 56);
static_assert(offsetof(FcuInputsBlock, LightTest) == 68);
static_assert(offsetof(FcuInputsBlock, Ap1Lamp) == 76);
static_assert(offsetof(FcuInputsBlock, SelectMachRequest) == 80);
static_assert(offsetof(FcuInputsBlock, reserved81) == FcuInputsBlock::kUsedSize);

// Knob action codes of the output block.
inline constexpr uint8_t kFcuKnobIdle = 0;
inline constexpr uint8_t kFcuKnobPushed = 1;
inline constexpr uint8_t kFcuKnobPulled = 2;
inline constexpr uint8_t kFcuKnobTurned = 4;

struct FcuOutputsBlock {
    static constexpr uint32_t kUsedSize = 61;

    uint8_t reserved0[3];
    uint8_t LocButton;          // 1 while pressed, each button
    uint8_t ApprButton;
    uint8_t Ap1Button;
    uint8_t Ap2Button;
    uint8_t AthrButton;
    uint8_t SpdMachButton;
    uint8_t HdgTrkButton;
    uint8_t reserved10[2];
    uint8_t RightButton;
    uint8_t AltButton;          // ALT (A330) or EXPED (A320)
    uint8_t AltKnobAction;      // 0 idle, 4 turned, 1 pushed, 2 pulled (10 updates)
    uint8_t HdgKnobAction;
    uint8_t VsKnobAction;
    uint8_t SpdKnobAction;
    uint16_t SpeedTarget;       // knots, or Mach x 1000 in Mach mode
    uint16_t HeadingTarget;     // degrees 0 .. 359
    uint16_t AltitudeTarget;    // hundreds of feet
    int16_t VsTarget;           // ft/min, or tenths of a degree in TRK-FPA mode
    uint8_t TrkFpaMode;
    uint8_t reserved27[5];
    char SpeedWindowText[kFcuWindowTextSize];
    char HeadingWindowText[kFcuWindowTextSize];
    char AltitudeWindowText[kFcuWindowTextSize];
    char VsWindowText[kFcuWindowTextSize];
    uint8_t SpeedManagedEcho;
    uint8_t HeadingManagedEcho;
    uint8_t VerticalManagedEcho;
    uint8_t MachMode;
    uint8_t Alt100Mode;         // the altitude knob steps by 100 ft
    uint8_t reserved61[1];      // alignment pad, not part of the block
};
static_assert(sizeof(FcuOutputsBlock) == 62);
static_assert(offsetof(FcuOutputsBlock, LocButton) == 3);
static_assert(offsetof(FcuOutputsBlock, RightButton) == 12);
static_assert(offsetof(FcuOutputsBlock, SpdKnobAction) == 17);
static_assert(offsetof(FcuOutputsBlock, SpeedTarget) == 18);
static_assert(offsetof(FcuOutputsBlock, VsTarget) == 24);
static_assert(offsetof(FcuOutputsBlock, TrkFpaMode) == 26);
static_assert(offsetof(FcuOutputsBlock, SpeedWindowText) == 32);
static_assert(offsetof(FcuOutputsBlock, VsWindowText) == 50);
static_assert(offsetof(FcuOutputsBlock, SpeedManagedEcho) == 56);
static_assert(offsetof(FcuOutputsBlock, Alt100Mode) == 60);
static_assert(offsetof(FcuOutputsBlock, reserved61) == FcuOutputsBlock::kUsedSize);
