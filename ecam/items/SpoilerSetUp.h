#pragma once
// The set-up records of the spoiler row (DisplaySpoilers) and of one spoiler symbol
// (DisplaySpoiler).
#include <cstdint>

class BaseDisplay;

struct SpoilerRowSetUp {
    BaseDisplay* Surface = nullptr;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Spare = 0; // not read
    double Scale = 0.0;
};

struct SpoilerSetUp {
    BaseDisplay* Surface = nullptr;
    int32_t Number = 0; // layout number
    int32_t X = 0; // left end of the base line area
    int32_t Y = 0; // base line level
    int32_t Width = 0;
    int32_t Height = 0; // of the symbol
    int32_t LineWidth = 0;
    int32_t Spare = 0; // not read
    double Scale = 0.0;
};
