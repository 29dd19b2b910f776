#pragma once
// The terrain picture of one ND page as the ND map sets it up, for the terrain tests, goldens and
// benchmarks: the ARC page (centre 400, 720, radius 600 page units) or the ROSE NAV page (400,
// 400, radius 304) at a scale, its projection centred on the aircraft, the map with a pattern
// table, laid out on the surface and initialised over the records, and the terrain inputs of a
// fine pass (1000 m, no-data cells shown, resolution 100, terrain selected).
#include "app/BaseDisplay.h"
#include "base/numerics/BaseMap.h"
#include "nd/EgpwsMap.h"
#include "nd/TerrainPatterns.h"

#include <cstdint>
#include <memory>

struct TerrainPage {
    static constexpr double kLatitude = 43.6;
    static constexpr double kLongitude = 1.45;

    TerrainPage(bool arc, double scale) : Arc(arc)
    {
        const auto scaled = [scale](int32_t units) { return static_cast<int32_t>(units * scale); };
        X0 = scaled(400);
        Y0 = scaled(arc ? 720 : 400);
        Radius = scaled(arc ? 600 : 304);
        Projection.SetScreenGeometry(Radius, X0, Y0);
        Projection.SetMapCentre(GeoPoint{kLongitude, kLatitude});
        MapRecord.ArcMode = arc ? 1 : 0;
        MapRecord.Latitude = kLatitude;
        MapRecord.Longitude = kLongitude;
        MapRecord.Map = &Projection;
        Input.Altitude = 1000.0f;
        Input.ReferenceAltitude = -200.0f;
        Input.Resolution = 100;
        Input.TerrainSelected = 1;
    }

    // A new map over the records, drawing on the surface's context.
    void SetUp(BaseDisplay& surface, const TrnShmSpace* terrain, const GenericSimSharedMemory* record,
               const TerrainPatterns* patterns = &TerrainPatterns::Generated())
    {
        Map = std::make_unique<EgpwsMap>();
        Map->SetTerrainPatterns(patterns);
        Map->SetLayout(&surface);
        Map->Initialise(terrain, record, X0, Y0, Radius, surface.GetDC());
    }
    void SetRange(uint32_t nm)
    {
        MapRecord.RangeNm = nm;
        MapRecord.RangeMetres = nm * EgpwsMap::kMetresPerNm;
    }
    void Update() { Map->Update(&MapRecord, &Input); }

    bool Arc;
    int32_t X0 = 0;
    int32_t Y0 = 0;
    int32_t Radius = 0;
    BaseMap Projection;
    EgpwsMapRecord MapRecord;
    EgpwsInputRecord Input{};
    std::unique_ptr<EgpwsMap> Map;
};
