// An ND page drawn offscreen into the 370 x 370 picture of one ND area at the display manager's
// scale (370 / 800), from the scenario's states over the sample navigation data, with helpers to
// stream a scene's route and the generated terrain record, and the check against the stored
// picture in tests/nd/golden.
#pragma once
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/DisplayContext.h"
#include "app/EcamColours.h"
#include "nd/DisplayMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/NdMapScenes.h"
#include "scenario/NdSetters.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <memory>
#include <string>

class PageGoldenFixture : public NdFixture {
protected:
    static constexpr int32_t kSide = 370;
    static constexpr double kScale = kSide / 800.0;
    // Frames that take the terrain picture past its sweep and through a fine pass.
    static constexpr int kTerrainFrames = 220;

    PageGoldenFixture()
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kSide, kSide, EcamBlack);
        pixels = plat::CreateMemoryDc(picture);
        surface.SetDC(pixels.get());
        surface.SetScale(kScale);
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        EXPECT_TRUE(airports.ReadDataBase((data + "/Airports.dat").c_str()));
        EXPECT_TRUE(fixes.ReadFixDataBase((data + "/Fixes.dat").c_str()));
        EXPECT_TRUE(navaids.ReadDataBase(data.c_str()));
    }
    ~PageGoldenFixture() override
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
        BitmapResources::Reset();
    }

    SideDisplayContext Context()
    {
        SideDisplayContext context;
        context.Scale = kScale;
        context.Right = kSide;
        context.Bottom = kSide;
        context.Surface = &surface;
        context.SharedRecord = scenario.Get();
        context.Terrain = terrain.Get();
        return context;
    }
    NdDataBlock& Nd() { return scenario.Get()->cockpit.NdData[0]; }
    NdCommonBlock& Common() { return scenario.Get()->cockpit.NdCommonData[0]; }
    NdSetters Setters() { return NdSetters(Nd(), Common()); }
    void Clear()
    {
        const plat::Rect all{0, 0, kSide, kSide};
        surface.FillRectangle(&all, EcamBlack);
    }
    // What the scenario's states leave at 0: a wind of 25 kt from 120 degrees, and the other
    // side's number in the common record (side 0 would show "SELECT OFFSIDE RNG/MODE").
    void AddWindAndOffside()
    {
        Nd().WindSpeed = 25.0f;
        Nd().WindDirection = 300.0f;
        Common().SideNumber = 1;
    }
    // The map scene with the sample navaids tuned and the map turned to the heading.
    void WriteScene(NdMapScene scene)
    {
        WriteNdMapScene(scenario, 0, scene, route);
        Nd().Modes.Map.NavaidRecords[0].DatabaseIndex = navaids.FindFirstNavAid("LON");
        Nd().Modes.Map.NavaidRecords[1].DatabaseIndex = navaids.FindFirstNavAid("EPM");
        Nd().MapOrientation = static_cast<float>(NdMapCentreOf(scene).Heading);
        AddWindAndOffside();
    }
    // The generated terrain around the position, selected on the side's terrain inputs.
    void WriteTerrain(double latitude, double longitude)
    {
        TerrainSettings settings;
        settings.Latitude = latitude;
        settings.Longitude = longitude;
        settings.SpacingNm = 2.5;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        Setters().Terrain(true);
    }
    // Enough frames to publish the route and pass the range-change message, or the terrain sweep.
    int FramesToSettle(bool withTerrain) const
    {
        const int frames = route.FramesToPublish() + DisplayMap::kRangeChangeFrames;
        return withTerrain && frames < kTerrainFrames ? kTerrainFrames : frames;
    }
    bool Matches(const char* name)
    {
        return golden::MatchesGolden(picture, std::string(buildpaths::SourceFolder()) + "/tests/nd/golden", name);
    }

    ScenarioRecord scenario;
    RouteFeed route{*scenario.Get()};
    HeapTerrainRecord terrain;
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> pixels;
    BaseDisplay surface;
};
