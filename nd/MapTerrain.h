#pragma once
// What the moving map asks of the terrain picture under it: its pattern ids, a one-time layout and
// set-up on the page's surface, and one update per frame while the terrain display is selected.
// The EGPWS terrain item implements it; the map holds it through this interface and never
// depends on how the picture is scanned or drawn.
#include <cstdint>

class BaseDisplay;
class BaseMap;
struct GenericSimSharedMemory;
struct TrnShmSpace;
namespace plat {
class Dc;
}

// One frame of the map as the terrain picture needs it.
struct MapTerrainFrame {
    uint8_t ArcMode = 0;         // ARC page, else ROSE NAV
    double Heading = 0.0;        // degrees, the projection's rotation
    double CullHeading = 0.0;    // degrees, the page's raw heading
    double Latitude = 0.0;       // map centre, degrees
    double Longitude = 0.0;
    double RangeMetres = 0.0;
    uint32_t RangeNm = 0;
    const BaseMap* Projection = nullptr;
};

class MapTerrain {
public:
    virtual ~MapTerrain() = default;
    // Ten bitmap resource ids, or null to switch the picture off.
    virtual void SetTerrainPatterns(const uint32_t* ids) = 0;
    virtual void SetTerrainPatternSubset(const uint32_t* ids, bool all) = 0;
    virtual void SetLayout(BaseDisplay* surface) = 0;
    virtual void Initialise(TrnShmSpace* terrain, GenericSimSharedMemory* record, int32_t centreX, int32_t centreY,
                            int32_t radius, plat::Dc* target) = 0;
    // input: the side's 44-byte terrain display record.
    virtual void UpdateFromMap(const MapTerrainFrame& frame, const uint8_t* input) = 0;
};
