#pragma once
// The process-wide navaid tables that every CNavAidManager object reads: the stations as read
// from both files, and the table sorted by descending latitude that the queries use.
#include "navdata/CLatitudeBands.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRecordTable.h"

namespace navdata {

struct NavAidState {
    CRecordTable<StationFileRecord, CNavAidManager::kCapacity> read;
    CRecordTable<NavAidRecord, CNavAidManager::kCapacity> sorted;
    CLatitudeBands bands;
    bool isSorted = false;
    char airacCycle[CNavAidManager::kAiracSize] = {};
    bool airacRead = false;
    int32_t order[CNavAidManager::kCapacity] = {}; // scratch of the sort
};

// The one set of tables of the process; CNavAidManager::ClearTable empties it.
NavAidState& NavAids();

} // namespace navdata
