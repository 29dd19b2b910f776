#pragma once
// What a page hands its compass rose every paint.
#include <cstdint>

struct RoseDrawRecord {
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    double Heading = 0.0;          // degrees; -401 when not valid
    double SelectedHeading = -999.0; // -999 when not valid, as the next two
    double Track = -999.0;
    double IlsCourse = -999.0;
    uint8_t ArcMode = 0;
    uint8_t TrackLine = 0;
    uint8_t ShowTru = 0;
};
