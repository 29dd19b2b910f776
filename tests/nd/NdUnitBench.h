#pragma once
// The captain ND unit as the display manager sets it up (its scale, the default ini file's fonts),
// painting straight onto a recording surface over one of the map scenes, with a fresh route feed
// for each scene written and the test terrain under the scene with terrain (classified; its
// pattern bitmaps are not loaded, so the cells, thousands of fills, are not drawn): the bench of
// the ND's hostile-value tables.
#include "app/BaseDisplay.h"
#include "base/startup/ViewInitialise.h"
#include "nd/BaseHsi.h"
#include "nd/DisplayMap.h"
#include "nd/NavDisplay.h"
#include "nd/TerrainPatterns.h"
#include "platform/RecordingDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/RouteFeed.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

class NdUnitBench {
protected:
    static constexpr uint8_t kAllUnits = 0x3F;
    // The side of the ND area of the display manager's cockpit picture.
    static constexpr int32_t kSide = 370;
    // Paints past the self-test that a unit runs when its power comes on.
    static constexpr int kPastTheSelfTest = 170;

    NdUnitBench() : dc(kSide, kSide)
    {
        ViewInitialise::SetPause(0);
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        const int32_t kIniFonts[] = {90, 70, 90, 120, 80, 60, 90};
        std::copy(std::begin(kIniFonts), std::end(kIniFonts), record.Get()->control.FontSizes);
        BaseDisplay::CreateRotatedFonts(record.Get()->control.FontSizes);
        display.SetDC(&dc);
        display.SetScale(kSide / 800.0);
        SideDisplayContext context;
        context.Side = 0;
        context.Scale = kSide / 800.0;
        context.Right = kSide;
        context.Bottom = kSide;
        context.SharedRecord = record.Get();
        context.Terrain = terrain.Get();
        context.Surface = &display;
        unit.Initialise(&context);
        unit.SetDisplayIndex(2);
        unit.SetTerrainPatterns(&TerrainPatterns::Generated());
    }
    ~NdUnitBench()
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BaseHsi::ResetShared();
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
        ViewInitialise::Reset();
    }

    // The scene anew on the captain side, with a fresh route feed (the ND keeps the route it last
    // published), every unit powered.
    void WriteScene(NdMapScene scene)
    {
        CockpitBlock& c = record.Get()->cockpit;
        std::memset(static_cast<void*>(&c.FmgsRouteForNd), 0, sizeof(c.FmgsRouteForNd));
        std::memset(static_cast<void*>(&c.FmgsToWaypointForNd), 0, sizeof(c.FmgsToWaypointForNd));
        route = std::make_unique<RouteFeed>(*record.Get());
        WriteNdMapScene(record, 0, scene, *route);
        if (scene == NdMapScene::ArcTerrain) {
            TerrainSettings settings;
            const NdMapCentre centre = NdMapCentreOf(scene);
            settings.Latitude = centre.Latitude;
            settings.Longitude = centre.Longitude;
            settings.SpacingNm = kNdSceneTerrainSpacingNm;
            ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        }
        c.NdData[0].Header.PowerBits = kAllUnits;
        c.NdData[0].Header.OnBits = kAllUnits;
        c.NdData[0].Header.ValidBits = kAllUnits;
    }

    // One paint onto a cleared surface, streaming a route frame first.
    void PaintOnce()
    {
        route->StreamFrame();
        dc.Clear();
        NdDataBlock& block = record.Get()->cockpit.NdData[0];
        unit.Update(&block);
        unit.Draw(&block, &dc);
        EXPECT_EQ(dc.Dropped(), 0);
        // The display manager hands the map base the TCAS intruder of the frame after the draw.
        mapExtras.ReceiveExtraObject(record.Get()->cockpit.NdCommonData[0].ExtraObject);
    }

    plat::RecordingDc dc;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    BaseDisplay display;
    NavDisplay unit;
    BaseHsi mapExtras;
    std::unique_ptr<RouteFeed> route;
};
