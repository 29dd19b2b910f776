// The ROSE ILS page as the ND area shows it: the localiser half a dot right and the glide slope
// a little low, the ILS station block, ADF 1 and VOR 2 bearing pointers.
#include "PageGoldenFixture.h"

#include "nd/DisplayIls.h"
#include "scenario/NdStates.h"

namespace {

class DisplayIlsGoldenTest : public PageGoldenFixture {};

TEST_F(DisplayIlsGoldenTest, MatchesTheStoredPicture)
{
    WriteNdState(scenario, 0, NdState::RoseIls);
    AddWindAndOffside();
    Setters().SelectedHeading(271).RosePosition(51.47, -0.40, 10);
    Setters().IlsStation("ILL", 109.5, 271.0, -0.5, 0.3, true, true);
    Nd().IlsCourse = 271.0f;
    Nd().IlsCourseStatus = 0;
    auto page = std::make_unique<DisplayIls>();
    page->Initialise(Context());
    for (int i = 0; i < 2; ++i) {
        Clear();
        page->Update(&Nd());
    }
    EXPECT_TRUE(Matches("PageRoseIls.png"));
}

} // namespace
