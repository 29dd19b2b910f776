#pragma once
// A terrain map of the ARC or ROSE NAV page at full scale on a recording surface, over a heap
// shared record and a heap terrain record filled by the test terrain generator, with the
// generated pattern bitmaps (support/TerrainPage.h sets it up as the ND map does).
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "nd/EgpwsMap.h"
#include "nd/TerrainPatterns.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/TerrainPage.h"

#include <memory>

class EgpwsMapFixture : public NdFixture {
protected:
    EgpwsMapFixture() { BitmapResources::SetFolder(buildpaths::GeneratedBitmaps()); }
    ~EgpwsMapFixture() override { BitmapResources::Reset(); }

    // The page's map (10 NM ARC, 40 NM ROSE), its terrain written for 1000 m at the spacing.
    void Prepare(bool arc, double spacingNm = 1.0, bool withTerrain = true)
    {
        TerrainSettings settings;
        settings.Latitude = TerrainPage::kLatitude;
        settings.Longitude = TerrainPage::kLongitude;
        settings.SpacingNm = spacingNm;
        settings.AltitudeMetres = 1000.0;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        page = std::make_unique<TerrainPage>(arc, 1.0);
        page->SetRange(arc ? 10 : 40);
        Remake(&TerrainPatterns::Generated(), withTerrain);
    }
    // A new map on the page with the pattern table.
    void Remake(const TerrainPatterns* patterns, bool withTerrain = true)
    {
        page->SetUp(display, withTerrain ? terrain.Get() : nullptr, record.Get(), patterns);
        map = page->Map.get();
    }
    void SetRange(uint32_t nm) { page->SetRange(nm); }
    void Frame() { page->Update(); }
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
    EgpwsInputRecord& Input() { return page->Input; }

    HeapTerrainRecord terrain;
    std::unique_ptr<TerrainPage> page;
    EgpwsMap* map = nullptr; // the page's
};
