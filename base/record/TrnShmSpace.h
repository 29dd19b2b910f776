#pragma once
// TrnShmSpace: the terrain record (692672 bytes) that the host fills and the navigation displays'
// terrain picture reads. It lives in the named shared memory "TrnShmSpace" (CTrnShm). Same layout
// rules as GenericSimSharedMemory.
#include "base/record/HeaderVersionText.h"
#include "base/record/RecordLayout.h"

#include <cstddef>
#include <cstdint>

inline constexpr char kTrnSourceIdentification[] = "%Z% GENERIC QXXXXX TrnInterfaceShm.h $Revision: 1.1.0";
inline constexpr const char* kTrnVersionText = VersionTextOf(kTrnSourceIdentification, "QXXXXX");
inline constexpr const char* kTrnRevisionText = RevisionTextOf(kTrnSourceIdentification);
static_assert(header_text::Equal(kTrnVersionText, " TrnInterfaceShm.h $Revision: 1.1.0"));

inline constexpr char kTrnRecordName[] = "TrnShmSpace";

// One terrain grid point (24 bytes).
struct TerrainGridRecord {
    uint8_t reserved0[4];
    int32_t Elevation;  // whole metres; -1 no data, 0 water
    double Latitude;    // degrees
    double Longitude;   // degrees
};
static_assert(sizeof(TerrainGridRecord) == 24);
static_assert(offsetof(TerrainGridRecord, Elevation) == 4);
static_assert(offsetof(TerrainGridRecord, Latitude) == 8);
static_assert(offsetof(TerrainGridRecord, Longitude) == 16);

// One cell of the fine window: 3 x 3 sub-records (216 bytes).
struct TerrainWindowCell {
    TerrainGridRecord SubRecord[3][3];
};
static_assert(sizeof(TerrainWindowCell) == 216);

struct TrnShmSpace {
    static constexpr uint32_t kFirstByte = 0;
    static constexpr uint32_t kSize = 692672;
    static constexpr int kGridSize = 150;
    static constexpr int kWindowSize = 17;

    char VersionString[64];
    uint8_t reserved64[90024];
    TerrainGridRecord TerrainGrid[kGridSize][kGridSize];
    uint8_t TerrainWindowHeader[24];  // copied with the window, never read
    TerrainWindowCell TerrainWindow[kWindowSize][kWindowSize];
    uint8_t reserved692536[4];
    uint32_t TerrainUpdateCounter;    // changed by the host whenever it rewrites the window
    uint8_t reserved692544[72];
    int32_t CentreRow;                // first grid index of the aircraft's cell
    int32_t CentreColumn;             // second grid index of the aircraft's cell
    uint8_t reserved692624[32];
    uint32_t AttachCount;             // programs attached; changed only by the attach protocol
    uint8_t reserved692660[12];
};

PLANDOR_FIELD_AT(TrnShmSpace, VersionString, 0);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainGrid, 90088);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainGrid[1][2], 90088 + 3600 + 48);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainWindowHeader, 630088);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainWindow, 630112);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainWindow[1][2], 630112 + 3672 + 432);
PLANDOR_FIELD_AT(TrnShmSpace, TerrainUpdateCounter, 692540);
PLANDOR_FIELD_AT(TrnShmSpace, CentreRow, 692616);
PLANDOR_FIELD_AT(TrnShmSpace, CentreColumn, 692620);
PLANDOR_FIELD_AT(TrnShmSpace, AttachCount, 692656);
PLANDOR_BLOCK_SIZE(TrnShmSpace);
