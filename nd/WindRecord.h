#pragma once
// What the page base hands the wind item every paint: the speeds, heading and track of the ND
// block with their status words (0 valid), and the wind as whole numbers.
#include <cstdint>

struct WindRecord {
    float GroundSpeed = 0.0f;        // m/s
    uint32_t GroundSpeedStatus = 0;
    float TrueAirspeed = 0.0f;       // m/s
    uint32_t TrueAirspeedStatus = 0; // 6 also hides the wind
    float Heading = 0.0f;            // degrees
    uint32_t HeadingStatus = 0;
    float Track = 0.0f;              // degrees
    uint32_t TrackStatus = 0;
    int32_t WindSpeed = 0;           // knots as the host gives them
    int32_t WindDirection = 0;       // degrees, the direction the wind blows towards
};
