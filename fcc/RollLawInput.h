#pragma once
// The record the owner fills for the A320 roll laws each cycle.
#include <cstdint>

struct RollLawInput {
    double RollCommand = 0.0;  // stick
    double DeadBand = 0.0;     // of the roll command
    double TimeStep = 0.0;     // s
    double Airspeed = 0.0;     // m/s
    double BankAngle = 0.0;    // degrees
    double RollInput = 0.0;    // roll-rate signal, filtered into the roll-rate term
    double FurtherSignal = 0.0;
    double BankLimit = 0.0;    // degrees, while the stick is moved
    uint8_t Reset = 0;         // aileron law: holds the bank references at 0 with the stick neutral
};
