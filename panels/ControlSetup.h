#pragma once
// The record a control kind fills for CBaseCockpitControl::Initialise, and the kind codes that
// select the control's image check and its drawing.
#include <cstdint>

struct ControlKind {
    static constexpr int32_t Switch = 0;
    static constexpr int32_t Button = 1;
    static constexpr int32_t Knob = 2;
    static constexpr int32_t RotaryKnob = 3; // draws itself
    static constexpr int32_t Light = 4;
    static constexpr int32_t Lever = 5;
    static constexpr int32_t Unset = 6;      // constructor default: fails the check, draws nothing
    static constexpr int32_t Guard = 7;      // loads its own images
    static constexpr int32_t Cover = 8;
};

constexpr int32_t kImageSlots = 8;
constexpr int32_t kImagePathSize = 1024;

struct ControlSetup {
    int32_t kind;
    int32_t switchPositions;            // read by the switch check only
    uint8_t twoImage;                   // on/off buttons (four images); lights and covers set it
    char imagePaths[kImageSlots][kImagePathSize]; // an empty path leaves its slot empty
    int32_t x;                          // top-left corner in cockpit-picture pixels
    int32_t y;
};

// A zeroed setup of the kind, ready to be filled.
ControlSetup MakeControlSetup(int32_t kind);

// path = folder + separator + name + file, cut to the path size. A null part counts as empty.
void BuildImagePath(char (&path)[kImagePathSize], const char* folder, const char* separator,
                    const char* name, const char* file);
