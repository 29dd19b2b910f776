#pragma once
// The cockpit inputs the owner hands an A330 flight control computer each cycle.
#include <cstdint>

struct FccCycleInputs {
    double PitchStick = 0.0;
    double RollStick = 0.0;
    double Pedal = 0.0;              // added to the yaw-law output
    double ExternalPitch = 0.0;      // replaces the pitch stick while ExternalCommand is set
    double ExternalRoll = 0.0;       // bank-angle demand, degrees
    double ExternalYaw = 0.0;        // added to the pedal while ExternalCommand is set
    double UpperPitchLimit = 0.0;    // degrees, for the external pitch command
    double LowerPitchLimit = 0.0;
    uint8_t Powered = 0;
    uint8_t Discrete1 = 0;           // copied to bit 1 of the discrete output word
    uint8_t Spare = 0;               // stored; nothing reads it
    uint8_t ExternalCommand = 0;
    uint32_t RequestedLaw = 0;       // 0 direct, 1 alternate, 4 none, any other value normal
};

// The aircraft state the laws work on (degrees, degrees per second, m/s, radians for the damper).
struct FccLawInputs {
    double PitchRate = 0.0;
    double YawRate = 0.0;
    double RollRate = 0.0;
    double Airspeed = 0.0;
    double PitchAttitude = 0.0;
    double BankAngle = 0.0;
    double Spare = 0.0;
    double Signal43 = 0.0;
    double YawDamperInput = 0.0;
};
