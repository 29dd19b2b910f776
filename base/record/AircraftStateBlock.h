#pragma once
// Aircraft-state block of GenericSimSharedMemory (bytes 30088 to 67383): the host's aircraft state
// that the displays read, the flight control computers' blocks and the four ARINC 429 bus images.
// Offsets in the asserts are absolute record offsets.
#include "base/record/ArincBusImage.h"
#include "base/record/RecordLayout.h"

#include <cstdint>

struct AircraftStateBlock {
    static constexpr uint32_t kFirstByte = 30088;
    static constexpr uint32_t kSize = 37296;
    static constexpr int kArincBuses = 4;

    uint8_t reserved30088[288];
    double AltitudeMetres;   // m
    uint8_t reserved30384[504];
    double Heading;          // degrees, as stored
    uint8_t reserved30896[296];
    double Altitude;         // m
    uint8_t reserved31200[40];
    double Longitude;        // degrees
    uint8_t reserved31248[40];
    double Latitude;         // degrees
    uint8_t reserved31296[5768];
    double TerrainElevation; // m, written by the terrain model
    uint8_t reserved37072[644];
    // Ground contact; the second byte is also the first reverse permission, the third the second.
    uint8_t GroundContact[3];
    uint8_t reserved37719[4961];
    ArincBusImage ArincBus[kArincBuses];  // bus n (1 to 4) is ArincBus[n - 1]
};

PLANDOR_FIELD_AT(AircraftStateBlock, AltitudeMetres, 30376);
PLANDOR_FIELD_AT(AircraftStateBlock, Heading, 30888);
PLANDOR_FIELD_AT(AircraftStateBlock, Altitude, 31192);
PLANDOR_FIELD_AT(AircraftStateBlock, Longitude, 31240);
PLANDOR_FIELD_AT(AircraftStateBlock, Latitude, 31288);
PLANDOR_FIELD_AT(AircraftStateBlock, TerrainElevation, 37064);
PLANDOR_FIELD_AT(AircraftStateBlock, GroundContact, 37716);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[0], 42680);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[1], 48856);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[2], 55032);
PLANDOR_FIELD_AT(AircraftStateBlock, ArincBus[3], 61208);
PLANDOR_BLOCK_SIZE(AircraftStateBlock);
