#pragma once
// The A320-family E/WD states of the scenario (EcamState::A320Ewd...), written over the cruise
// state by WriteEcamState.
#include "base/record/GenericSimSharedMemory.h"
#include "scenario/EcamStates.h"

// Writes the E/WD block (and, for the take-off, the memo lines and the idle flash phase) of an
// A320-family state; any other state is left as it is.
void WriteA320EwdState(GenericSimSharedMemory& record, EcamState state);
