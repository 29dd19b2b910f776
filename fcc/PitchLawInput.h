#pragma once
// The record an A320 computer fills once per cycle and hands to every pitch law it steps.
#include "fcc/AlphaSpeedRecord.h"

struct PitchLawInput {
    double PitchCommand = 0.0;   // stick, positive nose up
    double DeadBand = 0.0;       // of the stick command
    double TimeStep = 0.0;       // s
    double HighSpeedTerm = 0.0;  // the computer's high-speed protection term
    double Airspeed = 0.0;       // m/s
    double PitchAttitude = 0.0;  // degrees
    double PitchRate = 0.0;      // deg/s
    double BankAngle = 0.0;      // degrees
    double Unfilled = 0.0;       // the computer leaves it as it is
    double YawRate = 0.0;        // deg/s
    double Spare1 = 0.0;         // not read by the laws
    double Spare2 = 0.0;
    // The computer's characteristic speeds; none (or entry 4 below 0) means not yet computed.
    const AlphaSpeedRecord* AlphaSpeeds = nullptr;
};
