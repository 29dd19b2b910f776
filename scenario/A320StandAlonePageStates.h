#pragma once
// The page data of the A320-family HYD, DOORS/OXY, WHEEL and ELEC pages for the named ECAM
// states, and each page's normal data alone for the feeder.
#include "base/record/GenericSimSharedMemory.h"
#include "scenario/EcamStates.h"

// The normal data of each page over a cleared page-data block: A320HydNormal, A320DoorsA320,
// A320WheelArmed, A320ElecNormal.
void WriteA320HydPageData(GenericSimSharedMemory& record);
void WriteA320DoorsPageData(GenericSimSharedMemory& record);
void WriteA320WheelPageData(GenericSimSharedMemory& record);
void WriteA320ElecPageData(GenericSimSharedMemory& record);
// DOORS/OXY of the A320 ready for departure: every door closed, every slide armed (the feeder's
// page: its aircraft is on the take-off roll).
void WriteA320DoorsClosedPageData(GenericSimSharedMemory& record);
// The SD page number and page data of a state of these pages; false, writing nothing, for any
// other state.
bool WriteA320StandAlonePageState(GenericSimSharedMemory& record, EcamState state);
