#pragma once
// The inputs an A320 flight control computer reads from its bus images each cycle, cleared at
// the start of every read, with the validity of each group and copies of the hydraulic flags.
#include <cstdint>

struct ElacSecBusInputs {
    double PressureAltitude = 0.0;  // m, signal 41
    double RadioAltitude = 0.0;     // m, signal 116
    double PitchRate = 0.0;         // deg/s, signal 24
    double YawRate = 0.0;           // deg/s, signal 26
    double Signal25 = 0.0;          // read, not used
    double Airspeed = 0.0;          // m/s calibrated, signal 44
    double PitchAttitude = 0.0;     // degrees, signal 21
    double BankAngle = 0.0;         // degrees, signal 22
    double Signal43 = 0.0;          // read for its validity
    double Signal13 = 0.0;          // read, not used
    double AngleInput = 0.0;        // degrees, from the record's angle input; not used
    double Signal15 = 0.0;
    double SpeedTrend = 0.0;        // m/s per second
    double GroundValue = 0.0;       // the ND ground speed on the ground; not used
    uint8_t S = 0;                  // signal 15 read
    uint8_t A = 0;                  // attitude and rate group read
    uint8_t B = 0;                  // air-data group read
    uint8_t R = 0;                  // radio altitude read
    uint8_t X = 0;                  // always 1
    uint8_t HydraulicG = 0;
    uint8_t HydraulicY = 0;
    uint8_t HydraulicB = 0;
};
