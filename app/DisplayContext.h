#pragma once
// The records with which the display manager places a display unit: built on the manager's stack
// and passed by pointer to the unit's Initialise, which copies what it needs and keeps no pointer
// to the record. Scale is pixels per unit of the 800-unit square page (the first display area's
// width / 800, one value for every unit); the area is in cockpit-picture pixels.
#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct TrnShmSpace;

// E/WD, SD, data screen and the pages these units pass it on to.
struct DisplayContext {
    double Scale = 0.0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
};

// PFD, ND and standby instruments.
struct SideDisplayContext {
    int32_t Side = 0; // 0 captain, 1 first officer
    double Scale = 0.0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    // Null for the ND, which then draws into buffers of its own.
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    // The terrain record; given to the ND only.
    TrnShmSpace* Terrain = nullptr;
};
