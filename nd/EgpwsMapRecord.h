#pragma once
// What the ND map hands the terrain picture every frame besides the host's terrain inputs: the
// page, the projection's heading and cull heading, the map centre, the range and the projection.
#include <cstdint>

class BaseMap;

struct EgpwsMapRecord {
    uint8_t ArcMode = 0;       // ARC page; else ROSE NAV
    double Heading = 0.0;      // degrees: rotation of the projection
    double CullHeading = 0.0;  // degrees: drops the quadrant of cells behind the aircraft
    double Latitude = 0.0;     // map centre, degrees (carried, not read)
    double Longitude = 0.0;
    double RangeMetres = 0.0;  // range NM x 1851.60413505
    uint32_t RangeNm = 0;      // 5, 10, 20, 40, 80, 160 or 320
    const BaseMap* Map = nullptr; // the projection of the page's map
};
