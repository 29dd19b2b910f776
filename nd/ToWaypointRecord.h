#pragma once
// The TO waypoint as the map shows it in its top right corner.
#include <cstdint>

struct ToWaypointRecord {
    char Ident[11] = "";
    char Time[8] = "";
    uint16_t Bearing = 0;  // degrees
    double Distance = 0.0; // tenths of a nautical mile
    uint8_t TrueReference = 0;
};
