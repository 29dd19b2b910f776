#pragma once
// Named states of the data screen: the host values its pages read and the page and sub-page it
// shows. The data screen clears its text block, page and sub-page when it is initialised, so a
// state is written after that; StartUp writes nothing (the take-off data page on a zeroed record).
#include "base/record/GenericSimSharedMemory.h"

enum class DataScreenState {
    StartUp,       // page 0, sub-page 1 as Initialise leaves it
    BeforeTakeoff, // the BEFORE TAKEOFF checklist with flap 1+F and a nose-down trim
    BasicData1,    // BASIC DATA 1 west of Heathrow with the clock at 12:34
    HostPage,      // page 27 written by a host, with a red message in line 19
};

void WriteDataScreenState(GenericSimSharedMemory& record, DataScreenState state);
// "StartUp" ...; null for a value outside the enumeration.
const char* DataScreenStateName(DataScreenState state);
