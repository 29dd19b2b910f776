#pragma once
// The process-wide fix table that every CFixManager object reads.
#include "navdata/FixManager.h"
#include "navdata/LatitudeBands.h"
#include "navdata/RecordTable.h"

namespace navdata {

struct FixState {
    CRecordTable<FixRecord, CFixManager::kCapacity> table;
    CLatitudeBands bands;
    bool loaded = false;
};

// The one table of the process; CFixManager::ClearTable empties it.
FixState& Fixes();

} // namespace navdata
