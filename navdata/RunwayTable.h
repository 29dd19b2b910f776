#pragma once
// The process-wide runway table that every CRunwayManager object reads.
#include "navdata/RecordTable.h"
#include "navdata/RunwayManager.h"

namespace navdata {

struct RunwayState {
    CRecordTable<RunwayRecord, CRunwayManager::kCapacity> table;
    bool loaded = false;
};

// The one table of the process; CRunwayManager::ClearTable empties it.
RunwayState& Runways();

} // namespace navdata
