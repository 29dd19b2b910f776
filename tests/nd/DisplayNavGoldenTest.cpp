// The ROSE NAV page as the ND area shows it: 20 NM over the sample route with the hold at the TO
// waypoint and the generated terrain, past the range-change message and the terrain sweep.
#include "PageGoldenFixture.h"

#include "nd/DisplayNav.h"

namespace {

class DisplayNavGoldenTest : public PageGoldenFixture {};

TEST_F(DisplayNavGoldenTest, MatchesTheStoredPicture)
{
    WriteScene(NdMapScene::RoseNavSample);
    const NdMapCentre centre = NdMapCentreOf(NdMapScene::RoseNavSample);
    WriteTerrain(centre.Latitude, centre.Longitude);
    Setters().SelectedHeading(285);
    auto page = std::make_unique<DisplayNav>();
    page->Initialise(Context());
    page->SetTerrainPatterns(&TerrainPatterns::Generated());
    const int frames = FramesToSettle(true);
    for (int i = 0; i < frames; ++i) {
        route.StreamFrame();
        page->UpdatePosition(&Nd(), 4);
        Clear();
        page->Update(&Nd());
    }
    EXPECT_EQ(page->GetMap().GetNumberOfRoutePoints(), route.Count());
    EXPECT_TRUE(Matches("PageRoseNav.png"));
}

} // namespace
