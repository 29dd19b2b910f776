#pragma once
// The named PFD states of the scenario: every value a symbol of the state needs is set and valid.
#include "scenario/ScenarioRecord.h"

enum class PfdState {
    TakeOffRoll, // on the ground at 120 kt, V1 140, VR 145, 80 ft on 1013, heading 273, level
    Climb,       // 300 kt, Mach .620, 12390 ft on STD with FL150 selected, heading 090, pitch 10, roll 15
    IlsApproach, // 140 kt in protection law, 720 ft on 1013 (420 ft radio), heading 271 on the ILS 273
};

// Clears the side's two PFD blocks and writes the state into them (the annunciator in the second).
void WritePfdState(ScenarioRecord& record, int side, PfdState state);
// The standby block with the state's attitude, altitude and airspeed, both flags set (no red marks).
void WriteStandbyState(ScenarioRecord& record, PfdState state);
const char* PfdStateName(PfdState state);
// The state of a name given by PfdStateName; false for any other name.
bool PfdStateFromName(const char* name, PfdState& state);
