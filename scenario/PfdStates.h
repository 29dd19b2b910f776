#pragma once
// The named PFD states of the scenario: every value a symbol of the state needs is set and valid.
#include "scenario/ScenarioRecord.h"

enum class PfdState {
    TakeOffRoll, // on the ground at 120 kt, V1 140, VR 145, 80 ft on 1013, heading 273
    Climb,       // 300 kt, Mach .620, 12390 ft on STD with FL150 selected, heading 090
    IlsApproach, // 140 kt in protection law, 720 ft on 1013, heading 271 on the ILS course 273
};

// Clears the side's PFD block and writes the state into it.
void WritePfdState(ScenarioRecord& record, int side, PfdState state);
const char* PfdStateName(PfdState state);
