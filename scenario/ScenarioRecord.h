#pragma once
// A zeroed GenericSimSharedMemory on the heap that the scenario states write into.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>
#include <memory>

class ScenarioRecord {
public:
    ScenarioRecord();
    ~ScenarioRecord();
    ScenarioRecord(const ScenarioRecord&) = delete;
    ScenarioRecord& operator=(const ScenarioRecord&) = delete;

    GenericSimSharedMemory* Get() { return record.get(); }
    // Side 0 (captain) or 1; any other side gives side 0's block.
    PfdDataBlock& Pfd(int side);
    // The side's second PFD block (annunciator); side 0's for any side but 1.
    PfdExtraBlock& PfdExtra(int side);
    // Every byte back to 0.
    void Clear();

private:
    std::unique_ptr<GenericSimSharedMemory> record;
};
