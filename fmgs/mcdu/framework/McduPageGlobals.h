#pragma once
// The values every MCDU page of both sides shares: the page id the side being dispatched showed
// in the previous cycle, the weight-unit factor of the display, the aircraft type the page
// manager's type setters store, and the entry limit table loaded for that type, the list scrolling of each side (with the entry
// counters of fmgs/records/McduEntryCounters.h). One place in the process; tests put it back with
// ResetMcduPageGlobals between cases.
#include "fmgs/mcdu/framework/McduPageRecords.h"

#include <cstdint>

inline constexpr double kPoundsPerKilogram = 2.204622622;

struct McduPageGlobals {
    int32_t PreviousPageId;
    double WeightUnitFactor;    // 1.0 tonnes, 2.204622622 thousands of pounds
    int32_t AircraftType;       // 0 until the page manager sets one
    EntryLimitTable Limits;
    McduScrollState Scroll[2];  // by side
};

McduPageGlobals& McduGlobals();
// Previous page 0, factor 1.0, type 0, every limit 0.0, scroll state 0, entry counters 0.
void ResetMcduPageGlobals();
