#pragma once
// The A320-family SD pages of the aircraft on its take-off roll, the moment the feeder's
// A320EwdTakeOff E/WD, the PFDs' TakeOffRoll state and the closed DOORS/OXY page show: engines at
// FLEX take-off thrust, both engine generators on line, the APU shut down after the engine start,
// the bleeds on the engines feeding both packs, the gear down, the autobrake MAX armed and the
// brakes released, the fuel on board the E/WD's, the cabin at Heathrow's field elevation.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>

// Fuel on board (kg) and each engine's fuel flow (kg/h) of the take-off roll, the E/WD's and the
// FUEL page's alike.
inline constexpr float kTakeOffRollFuelOnBoard = 14800.0f;
inline constexpr float kTakeOffRollFuelFlow1 = 1210.0f;
inline constexpr float kTakeOffRollFuelFlow2 = 1225.0f;
// Heathrow's field elevation, 83 ft.
inline constexpr float kTakeOffRollFieldElevationM = 25.3f;

// Writes the page's take-off-roll data over a cleared page-data block; false, the block only
// cleared, for a page without one.
bool WriteA320TakeOffRollPage(GenericSimSharedMemory& record, uint32_t page);
