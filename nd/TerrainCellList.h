#pragma once
// One class of classified terrain cells: up to kCapacity screen rectangles with their density
// (and, for low terrain, their elevation). A cell that finds the list full is dropped.
#include "platform/Dc.h"

#include <cstdint>

struct TerrainCellList {
    static constexpr int32_t kCapacity = 10000;

    struct Entry {
        int32_t Elevation; // metres; written for low terrain only, else 0
        int32_t Density;   // percent 1..100
        plat::Rect Rect;   // pixels
    };

    int32_t Count = 0;
    Entry Entries[kCapacity];

    // False, with nothing written, once the list holds kCapacity cells.
    bool Add(int32_t density, const plat::Rect& rect, int32_t elevation)
    {
        if (Count < 0 || Count >= kCapacity) {
            return false;
        }
        Entries[Count] = Entry{elevation, density, rect};
        ++Count;
        return true;
    }
};
