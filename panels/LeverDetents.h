#pragma once
// The detents of a pedestal lever panel as a table, and the lever set up from it.
#include "panels/Lever.h"

#include <cstdint>

struct LeverDetent {
    const char* image; // below the folder's "\Levers\"
    double left;       // click zone in percent of the picture
    double right;
    double top;
    double bottom;
};

struct LeverPlacement {
    const char* folder;
    int32_t originX;
    int32_t originY;
    int32_t xOffset;
    int32_t yOffset;
    double scale;
};

// Positions 0 .. count - 1 enabled from the table (count at most 8), the others not.
bool InitialiseLever(Lever& lever, const LeverPlacement& placement, const LeverDetent* detents, int32_t count);
