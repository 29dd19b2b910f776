#pragma once
// Named states of the flight-management computer's host inputs: what a host writes into the
// FMGS input block (and the shared flight phase) for the computer to run on. Every state powers
// both MCDUs and their screens and gives IRS 1 a valid position: on the ground at London Heathrow
// (an airport of the sample navigation data), in the air east of it. No state leaves the power
// bytes out: the computer would see the MCDUs unpowered, re-initialise 20 s later and lose the
// flight plan.
#include "base/record/GenericSimSharedMemory.h"

enum class FmgsState {
    FmgsPreflight, // phase 1 (PREFLT) on the ground at Heathrow, IRS 1 position valid
    FmgsCruise,    // phase 4 (CRZ) at FL350 (10668 m), 250 kt CAS, track 110, FCU FL350
    FmgsDescent,   // phase 5 (DES) at 6000 m descending, 280 kt CAS, track 140, FCU FL100
};

void WriteFmgsState(GenericSimSharedMemory& record, FmgsState state);
// "FmgsPreflight" ...; null for a value outside the enumeration.
const char* FmgsStateName(FmgsState state);
