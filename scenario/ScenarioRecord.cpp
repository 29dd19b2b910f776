#include "scenario/ScenarioRecord.h"

#include <cstring>

ScenarioRecord::ScenarioRecord() : record(std::make_unique<GenericSimSharedMemory>()) { Clear(); }

ScenarioRecord::~ScenarioRecord() = default;

PfdDataBlock& ScenarioRecord::Pfd(int side) { return record->cockpit.PfdData[side == 1 ? 1 : 0]; }

void ScenarioRecord::Clear() { memset(static_cast<void*>(record.get()), 0, sizeof(GenericSimSharedMemory)); }
