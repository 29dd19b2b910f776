// The ARC page as the ND area shows it: 40 NM over the sample route, objects and the generated
// terrain, past the range-change message and the terrain sweep.
#include "PageGoldenFixture.h"

#include "nd/DisplayArch.h"

namespace {

class DisplayArchGoldenTest : public PageGoldenFixture {};

TEST_F(DisplayArchGoldenTest, MatchesTheStoredPicture)
{
    WriteScene(NdMapScene::ArcSample);
    const NdMapCentre centre = NdMapCentreOf(NdMapScene::ArcSample);
    WriteTerrain(centre.Latitude, centre.Longitude);
    Setters().SelectedHeading(285);
    auto page = std::make_unique<DisplayArch>();
    page->Initialise(Context());
    page->SetTerrainPatterns(&TerrainPatterns::Generated());
    const int frames = FramesToSettle(true);
    for (int i = 0; i < frames; ++i) {
        route.StreamFrame();
        Clear();
        page->Update(&Nd());
    }
    EXPECT_TRUE(Matches("PageArc.png"));
}

} // namespace
