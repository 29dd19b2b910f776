#pragma once
// Where the glass displays lie in the cockpit picture (pixels). The display manager places its
// display units on these areas; the asset generator draws their black faces into the picture.
#include <cstdint>

struct DisplayAreaSpec {
    int32_t id;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    const char* name; // label of the face in the generated picture; empty for an unused area
};

inline constexpr int kDisplayAreaCount = 12;

inline constexpr DisplayAreaSpec kDisplayAreas[kDisplayAreaCount] = {
    {0, 17, 1807, 370, 370, "CAPT PFD"},
    {1, 2160, 1807, 370, 370, "F/O PFD"},
    {2, 420, 1807, 370, 370, "CAPT ND"},
    {3, 1760, 1807, 370, 370, "F/O ND"},
    {4, 1107, 2197, 370, 370, "SD"},
    {5, 1107, 1807, 370, 370, "E/WD"},
    {6, 0, 0, 0, 0, ""},
    {7, 0, 0, 0, 0, ""},
    {8, 838, 2240, 210, 250, "DATA SCREEN"},
    {9, 936, 1900, 200, 200, "STBY ATT"},
    {10, 836, 1820, 79, 79, "ASI"},
    {11, 965, 1822, 78, 78, "ALT"},
};
