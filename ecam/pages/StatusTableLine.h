#pragma once
// One line of the STATUS page's text tables: the code whose row it belongs to, its slot, its text
// (with Number set, a format for it), its colour code (1 red, 2 amber, 3 cyan, 4 green, 5 white)
// and its attributes (1 indent, 2 underline).
#include <cstdint>

struct StatusTableLine {
    int32_t Code;
    int32_t Slot;
    const char* Text;
    uint32_t Colour;
    uint8_t Attributes;
    int32_t Number;
};

// The flags of a procedure row.
struct StatusProcedureFlags {
    int32_t Code;
    uint8_t AppProc;
    uint8_t Mask;
};
