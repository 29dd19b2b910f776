#pragma once
// The host's terrain fields that have no fixed place in the shared record: the owner that steps
// the terrain model's elevation half places this record and hands it to the model beside the
// shared record. Written by the host unless marked otherwise.
#include <cstdint>

struct TerrainNearbyEntry {
    int32_t AirportIndex;  // -1 for none
    double Distance;       // m
    double Bearing;        // radians
};

struct TerrainHostFields {
    static constexpr int32_t kNearbyEntries = 10;
    static constexpr int32_t kIdentSize = 5;

    uint8_t TerrainInitRequest;          // re-initialise the elevation
    uint8_t InitAltitudeValid;
    double InitAltitude;                 // m
    uint8_t InitLatitudeValid;
    double InitLatitude;                 // degrees
    uint8_t InitLongitudeValid;
    double InitLongitude;                // degrees
    uint8_t SetTerrainElevationRequest;  // cleared by the model when taken
    double SetTerrainElevationValue;     // m
    double StoredTerrainElevation;       // m, below -990 none; written by the model each step
    double HeightAboveTerrain;           // m, written by the model
    double NearestAirportElevation;      // m, written by the model
    char NearestAirportIdent[kIdentSize];  // written by the model
    int32_t SurfaceType;                 // written by the model
    double MagneticVariation;            // degrees, written by the model
    TerrainNearbyEntry NearbyAirports[kNearbyEntries];  // written by the model
    uint8_t ExternalTerrainActive;       // written by the model
    int32_t ExternalTerrainCounter;      // the external provider's heartbeat
    int32_t ExternalTerrainElevation;    // m
    float RunwayAltitude;                // m
};
