#pragma once
// The page data of the A330 ELEC AC, ELEC DC, ENGINE, HYD, WHEEL and FUEL pages for the named
// ECAM states, and each page's normal data alone for the feeder.
#include "base/record/GenericSimSharedMemory.h"
#include "scenario/EcamStates.h"

// The normal data of each page over a cleared page-data block.
void WriteElecAcPageData(GenericSimSharedMemory& record);
void WriteElecDcPageData(GenericSimSharedMemory& record);
void WriteEnginePageData(GenericSimSharedMemory& record);
void WriteHydPageData(GenericSimSharedMemory& record);
void WriteWheelPageData(GenericSimSharedMemory& record);
void WriteFuelPageData(GenericSimSharedMemory& record);
// A generator at the load, normal (115 V, 400 Hz, every flag set) or not (0 V, 0 Hz, no flag);
// an IDG with its number and label normal. The A320-family ELEC states use them too.
ElecGeneratorRecord ScenarioGenerator(float load, bool normal);
IdgRecord ScenarioIdg(float temperature, float rise);
// The SD page number and page data of a state of these pages; false, writing nothing, for any
// other state.
bool WriteSystemPageState(GenericSimSharedMemory& record, EcamState state);
