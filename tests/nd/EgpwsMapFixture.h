#pragma once
// A terrain map set up as the ND map sets it up, over a heap shared record, a heap terrain record
// filled by the test terrain generator and a projection of the page: ARC (centre 400, 720, radius
// 600) or ROSE NAV (400, 400, radius 304) at full scale on a recording surface, with the generated
// pattern bitmaps.
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "base/numerics/BaseMap.h"
#include "nd/EgpwsMap.h"
#include "nd/TerrainPatterns.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"

#include <memory>

class EgpwsMapFixture : public NdFixture {
protected:
    static constexpr double kLatitude = 43.6;
    static constexpr double kLongitude = 1.45;

    EgpwsMapFixture() { BitmapResources::SetFolder(buildpaths::GeneratedBitmaps()); }
    ~EgpwsMapFixture() override { BitmapResources::Reset(); }

    // The map of the page, its terrain written for the aircraft altitude with the spacing.
    void Prepare(bool arc, double spacingNm = 1.0, bool withTerrain = true)
    {
        Arc = arc;
        TerrainSettings settings;
        settings.Latitude = kLatitude;
        settings.Longitude = kLongitude;
        settings.SpacingNm = spacingNm;
        settings.AltitudeMetres = 1000.0;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        X0 = 400;
        Y0 = arc ? 720 : 400;
        Radius = arc ? 600 : 304;
        projection.SetScreenGeometry(Radius, X0, Y0);
        projection.SetMapCentre(GeoPoint{kLongitude, kLatitude});
        map = std::make_unique<EgpwsMap>();
        map->SetTerrainPatterns(&TerrainPatterns::Generated());
        map->SetLayout(&display);
        map->Initialise(withTerrain ? terrain.Get() : nullptr, record.Get(), X0, Y0, Radius, &dc);
        SetRange(arc ? 10 : 40);
        input.Altitude = 1000.0f;
        input.ReferenceAltitude = -200.0f;
        input.Resolution = 100;
        input.TerrainSelected = 1;
    }
    void SetRange(uint32_t nm)
    {
        mapRecord.ArcMode = Arc ? 1 : 0;
        mapRecord.RangeNm = nm;
        mapRecord.RangeMetres = nm * EgpwsMap::kMetresPerNm;
        mapRecord.Latitude = kLatitude;
        mapRecord.Longitude = kLongitude;
        mapRecord.Map = &projection;
    }
    void Frame() { map->Update(&mapRecord, &input); }
    // Frames until the fine or coarse pass has published (at most the count).
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    int32_t PublishedCount(int cellClass) const { return map->GetPublished(cellClass)->Count; }
    int32_t PublishedTotal() const
    {
        int32_t total = 0;
        for (int k = 0; k < EgpwsMap::kClasses; ++k) {
            total += PublishedCount(k);
        }
        return total;
    }
    uint32_t& Seconds() { return record.Get()->control.TimeCounter; }

    bool Arc = true;
    int32_t X0 = 0;
    int32_t Y0 = 0;
    int32_t Radius = 0;
    HeapTerrainRecord terrain;
    BaseMap projection;
    EgpwsMapRecord mapRecord;
    EgpwsInputRecord input{};
    std::unique_ptr<EgpwsMap> map;
};
