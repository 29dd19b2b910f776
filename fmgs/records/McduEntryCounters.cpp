// The entry counters of the MCDU pages, one set in the process.
#include "fmgs/records/McduEntryCounters.h"

#include <algorithm>
#include <iterator>

namespace {

int32_t g_entryCounters[kMcduEntryCounters]{};

// The counter slot of a kind, -1 for kind 2 and any other kind.
int32_t CounterSlot(int32_t kind)
{
    switch (kind) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return -1;
    }
}

} // namespace

int32_t McduNextEntryNumber(int32_t kind)
{
    const int32_t slot = CounterSlot(kind);
    if (slot < 0 || g_entryCounters[slot] >= kMcduEntryCounterLimit) {
        return 0;
    }
    return ++g_entryCounters[slot];
}

int32_t McduEntryCounter(int32_t kind)
{
    const int32_t slot = CounterSlot(kind);
    return slot < 0 ? 0 : g_entryCounters[slot];
}

void McduResetEntryCounters()
{
    std::fill(std::begin(g_entryCounters), std::end(g_entryCounters), 0);
}

void McduSetEntryCounters(const int32_t (&saved)[kMcduEntryCounters])
{
    for (int32_t i = 0; i < kMcduEntryCounters; ++i) {
        g_entryCounters[i] = std::clamp(saved[i], 0, kMcduEntryCounterLimit - 1);
    }
}
