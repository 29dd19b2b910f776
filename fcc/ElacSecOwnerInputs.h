#pragma once
// The record an owner hands an A320 flight control computer every cycle (copied whole).
#include <cstdint>

struct ElacSecOwnerInputs {
    double PitchCommand = 0.0;      // stick, positive nose up
    double TrimInhibitInput = 0.0;  // above the trim law's inhibit level the trim output stays 0
    double DeadBand = 0.0;          // of the pitch command
    uint8_t Powered = 0;
    uint8_t TrimRateSelector = 0;   // picks the trim law's lower thresholds
};
