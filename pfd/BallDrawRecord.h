#pragma once
// The inputs of one draw of an attitude sphere. Pitch is a sphere angle (twice the aircraft
// pitch); angles in degrees, sideslip in radians (90 or more in magnitude: a beta target), radio
// altitude in metres, airspeed in m/s.
#include "platform/Dc.h"

#include <cstdint>

struct BallDrawRecord {
    double Pitch = 0.0;
    double Roll = 0.0;
    double Heading = 0.0;
    plat::Dc* Dc = nullptr;
    double RadioAltitude = 0.0;
    double Sideslip = 0.0;
    double SelectedHeading = 0.0;
    double Airspeed = 0.0;
    bool RadioAltitudeValid = false;
    bool ReadoutShown = false;
    // Normal law: green pitch-limit marks.
    bool NormalLaw = false;
    bool SelectedHeadingMark = false;
    uint8_t GroundLineOff = 0;
    uint8_t DhShown = 0;
    uint8_t ReadoutAmber = 0;
    // The readout stays green below 400 ft.
    uint8_t ReadoutKeepGreen = 0;
};
