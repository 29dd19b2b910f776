#include "scenario/NdMapScenes.h"

#include <gtest/gtest.h>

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
            EXPECT_FLOAT_EQ(block.MapOrientation, static_cast<float>(NdMapCentreOf(scene).Heading))
                << NdMapSceneName(scene) << " side " << side;
            EXPECT_EQ(block.MapOrientationStatus, 0u) << NdMapSceneName(scene);
            EXPECT_NE(record.Get()->cockpit.NdCommonData[side].SideNumber, side) << NdMapSceneName(scene);
        }
    }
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
