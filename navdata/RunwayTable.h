#pragma once
// The process-wide runway table that every CRunwayManager object reads.
#include "navdata/CRecordTable.h"
#include "navdata/CRunwayManager.h"

namespace navdata {

struct RunwayState {
    CRecordTable<RunwayRecord, CRunwayManager::kCapacity> table;
    bool loaded = false;
};

// The one table of the process; CRunwayManager::ClearTable empties it.
RunwayState& Runways();

} // namespace navdata
