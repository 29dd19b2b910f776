#pragma once
// The five process-wide counters that number the waypoints the MCDU pages create ("LL%02d",
// "PBD%02d", "PD%02d", "PDX%d"), shared by every page of both sides. They stand below the pages
// and the route manager, whose snapshot saves and restores them. Kinds: 0 LL, 1 PBD, 3 (no
// user), 4 PD, 5 PDX; kind 2 has no counter.
#include <cstdint>

inline constexpr int32_t kMcduEntryCounters = 5;
inline constexpr int32_t kMcduEntryCounterLimit = 20;

// Kinds 0, 1, 3, 4, 5: the counter incremented and returned while it is below 20, else 0.
// Kind 2 and any other kind give 0.
int32_t McduNextEntryNumber(int32_t kind);
// The counter of a kind, 0 for kind 2 and any other kind.
int32_t McduEntryCounter(int32_t kind);
void McduResetEntryCounters();
// Loads the counters of kinds 0, 1, 3, 4, 5 from the five saved values in that order, each
// limited to 0..19.
void McduSetEntryCounters(const int32_t (&saved)[kMcduEntryCounters]);
