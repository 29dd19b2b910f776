// The PLAN page as the ND area shows it: 40 NM north up, centred on the TO waypoint WOD of the
// sample route, with the aircraft symbol at the present position east of it.
#include "PageGoldenFixture.h"

#include "nd/DisplayPlan.h"

namespace {

class DisplayPlanGoldenTest : public PageGoldenFixture {};

TEST_F(DisplayPlanGoldenTest, MatchesTheStoredPicture)
{
    WriteScene(NdMapScene::PlanSample);
    Setters().Heading(270).Position(51.47, -0.40);
    auto page = std::make_unique<DisplayPlan>();
    page->Initialise(Context());
    // WOD, the hold at the TO waypoint, is the second point of the sample route.
    constexpr int32_t kWod = 702;
    const int frames = FramesToSettle(false);
    for (int i = 0; i < frames; ++i) {
        route.StreamFrame();
        Clear();
        page->Update(&Nd(), kWod);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(page->GetCentreLatitude()), 51.4531f);
    EXPECT_TRUE(Matches("PagePlan.png"));
}

} // namespace
