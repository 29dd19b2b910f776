#pragma once
// A panel's table row for a toggle switch, and the switch set up from it.
#include "panels/SwitchClass.h"

#include <cstdint>

struct SwitchEntry {
    const char* images[3]; // below the folder's "\Switches\", positions 0, 1, 2
    int32_t x;             // offset from the panel's origin, before scaling
    int32_t y;
};

bool InitialiseSwitch(SwitchClass& control, const SwitchEntry& entry, int32_t type, const char* path,
                      int32_t originX, int32_t originY, double scale);
