#pragma once
// The geometry a round gauge gives its Dial: centre and rim radius in cockpit-picture pixels, the
// value range and the angle at which a value of 0 points (degrees from straight up, clockwise).
#include <cstdint>

struct DialGeometry {
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    int32_t Spare1 = 0; // not read
    double Maximum = 0.0;
    double Minimum = 0.0; // only enters the range
    double Spare2 = 0.0; // not read
    double StartAngle = 0.0;
};
