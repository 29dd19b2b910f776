#include "scenario/NdMapScenes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr NdMapScene kScenes[] = {NdMapScene::ArcSample,   NdMapScene::RoseNavSample, NdMapScene::PlanSample,
                                  NdMapScene::MapNotAvailable, NdMapScene::RoseTraffic, NdMapScene::ArcTerrain,
                                  NdMapScene::RoseVor,     NdMapScene::RoseIls};

// Every scene is a state a host would write: the map turns with the heading of the rose, and the
// common record carries the other side's number, so no "SELECT OFFSIDE RNG/MODE" shows.
TEST(NdMapScenes, TheMapTurnsWithTheHeadingAndNoOffsideSelectionIsAsked)
{
    for (const NdMapScene scene : kScenes) {
        for (int side = 0; side < 2; ++side) {
            ScenarioRecord record;
            RouteFeed route(*record.Get());
            WriteNdMapScene(record, side, scene, route);
            const NdDataBlock& block = record.Get()->cockpit.NdData[side];
            EXPECT_FLOAT_EQ(block.MapOrientation, block.Heading)
                << NdMapSceneName(scene) << " side " << side;
            EXPECT_EQ(block.MapOrientationStatus, 0u) << NdMapSceneName(scene);
            EXPECT_NE(record.Get()->cockpit.NdCommonData[side].SideNumber, side) << NdMapSceneName(scene);
        }
    }
}

// From +80 the ROSE pages read their own layouts: the rose scenes write range and position there
// and leave the station flags and bearing-pointer records as they mean them (a map-layout
// position once set "ILS received" and corrupted the pointer records).
TEST(NdMapScenes, TheRoseScenesWriteTheRoseLayouts)
{
    ScenarioRecord record;
    RouteFeed route(*record.Get());
    WriteNdMapScene(record, 0, NdMapScene::RoseIls, route);
    const NdRoseIlsLayout& ils = record.Get()->cockpit.NdData[0].Modes.RoseIls;
    EXPECT_EQ(ils.Range, 20);
    EXPECT_NEAR(ils.PresentLatitude, 51.47f, 1e-4f);
    EXPECT_EQ(ils.IlsReceived, 1);
    EXPECT_EQ(ils.LocDeviationValid, 1);
    EXPECT_FLOAT_EQ(ils.IlsCourse, 271.0f) << "the runway 27R localiser, straight ahead on a heading of 271";
    EXPECT_EQ(ils.BearingPointerRecords[0].Valid, 1);
    EXPECT_EQ(ils.BearingPointerRecords[0].Mark, ' ');
    EXPECT_STREQ(std::string(ils.BearingPointerRecords[0].Ident, 2).c_str(), "NV");

    ScenarioRecord vorRecord;
    RouteFeed vorRoute(*vorRecord.Get());
    WriteNdMapScene(vorRecord, 1, NdMapScene::RoseVor, vorRoute);
    const NdRoseVorLayout& vor = vorRecord.Get()->cockpit.NdData[1].Modes.RoseVor;
    EXPECT_EQ(vor.Range, 10) << "the first officer: the next range down";
    EXPECT_FLOAT_EQ(vor.SelectedVorCourse, 275.0f);
    EXPECT_EQ(vor.VorDeviationValid, 1);
    EXPECT_EQ(vor.BearingPointerRecords[1].Valid, 1);
    EXPECT_EQ(vor.BearingPointerRecords[1].Mark, ' ');
    EXPECT_EQ(vor.BearingPointerRecords[1].Distance, 500);
}

// The PLAN scene centres the map on the TO waypoint by its id; the aircraft is where it flies.
TEST(NdMapScenes, ThePlanSceneIsCentredOnTheToWaypoint)
{
    ScenarioRecord record;
    RouteFeed route(*record.Get());
    WriteNdMapScene(record, 1, NdMapScene::PlanSample, route);
    EXPECT_EQ(record.Get()->cockpit.FmgsRouteForNd.NdFirstWayPointId[1], 702);
    const NdDataBlock& block = record.Get()->cockpit.NdData[1];
    EXPECT_FLOAT_EQ(block.Heading, 270.0f);
    EXPECT_NEAR(block.Modes.Map.PresentLongitude, -0.40, 1e-9);
}

// ROSE VOR and ROSE ILS have scenes of their own, so that every ND page can be watched.
TEST(NdMapScenes, EveryNdPageHasAScene)
{
    EXPECT_EQ(NdMapSceneMode(NdMapScene::RoseVor), 1u);
    EXPECT_EQ(NdMapSceneMode(NdMapScene::RoseIls), 2u);
    EXPECT_EQ(NdMapSceneMode(NdMapScene::RoseNavSample), 4u);
    EXPECT_EQ(NdMapSceneMode(NdMapScene::ArcSample), 3u);
    EXPECT_EQ(NdMapSceneMode(NdMapScene::PlanSample), 5u);
    for (const NdMapScene scene : kScenes) {
        NdMapScene read = NdMapScene::ArcSample;
        EXPECT_TRUE(NdMapSceneFromName(NdMapSceneName(scene), read));
        EXPECT_EQ(read, scene);
    }
    NdMapScene read = NdMapScene::ArcSample;
    EXPECT_FALSE(NdMapSceneFromName("RoseAdf", read));
}

} // namespace
