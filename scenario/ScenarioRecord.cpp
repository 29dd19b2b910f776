#include "scenario/ScenarioRecord.h"

#include <cstring>

ScenarioRecord::ScenarioRecord() : record(std::make_unique<GenericSimSharedMemory>()) { Clear(); }

ScenarioRecord::~ScenarioRecord() = default;

PfdDataBlock& ScenarioRecord::Pfd(int side) { return record->cockpit.PfdData[side == 1 ? 1 : 0]; }

PfdExtraBlock& ScenarioRecord::PfdExtra(int side)
{
    return side == 1 ? record->cockpit.PfdExtra1 : record->cockpit.PfdExtra0;
}

void ScenarioRecord::Clear() { memset(static_cast<void*>(record.get()), 0, sizeof(GenericSimSharedMemory)); }
