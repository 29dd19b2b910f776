#pragma once
// One waypoint line of a flight-plan file as the reader took it.
#include <cstdint>

struct LoadedWaypoint {
    char Name[10];
    char Airway[10];     // the leg label
    int32_t Index;       // navigation-database index; 130000 a point given by its position
    double Latitude;     // degrees
    double Longitude;    // degrees
    uint8_t HasPosition; // set when the index is 130000
};
