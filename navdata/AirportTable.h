#pragma once
// The process-wide airport table that every CAirportManager object reads.
#include "navdata/CAirportManager.h"
#include "navdata/CRecordTable.h"

namespace navdata {

struct AirportState {
    CRecordTable<AirportRecord, CAirportManager::kCapacity> table;
    bool loaded = false;
};

// The one table of the process, zero-filled at start; CAirportManager::ClearTable empties it.
AirportState& Airports();

} // namespace navdata
