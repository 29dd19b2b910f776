#pragma once
// The record an owner shares with its A320 flight control computers: elevator limits for the
// blend monitor, the stabiliser trim commands and inhibits, the law holds and the high-speed
// protection weight.
#include <cstdint>

struct FlightControlSystemRecord {
    static constexpr int kTrimRows = 5;     // one row per computer
    static constexpr int kTrimColumns = 2;

    double ElevatorUpperLimit = 30.0;       // degrees
    double ElevatorLowerLimit = -15.0;
    double TrimCommand[kTrimRows][kTrimColumns] = {};
    uint8_t TrimInhibit1 = 0;
    uint8_t TrimInhibit2 = 0;
    uint8_t LawHold1 = 1;                   // both 0 select the alternate law
    uint8_t LawHold2 = 1;
    double HighSpeedWeight = 1.0;           // below 0.99 the protection integrator is cleared
};
