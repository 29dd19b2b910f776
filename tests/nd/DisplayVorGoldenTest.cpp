// The ROSE VOR page as the ND area shows it: VOR 1 GAI with the deviation bar on the TO side,
// the VOR 1 and VOR 2 bearing pointers, and intruders of every threat level around the aircraft.
#include "PageGoldenFixture.h"

#include "nd/DisplayVor.h"
#include "scenario/IntruderFeed.h"
#include "scenario/NdStates.h"

namespace {

class DisplayVorGoldenTest : public PageGoldenFixture {};

TEST_F(DisplayVorGoldenTest, MatchesTheStoredPicture)
{
    const double latitude = 51.47;
    const double longitude = -0.40;
    WriteNdState(scenario, 0, NdState::RoseVor);
    AddWindAndOffside();
    Setters().SelectedHeading(250).RosePosition(latitude, longitude, 20);
    Setters().VorStation("GAI", 115.8, 250.0, 4.0, true, true);
    Common().Tcas.TcasDisplay = 1;
    auto page = std::make_unique<DisplayVor>();
    page->Initialise(Context());
    IntruderFeed feed(*scenario.Get());
    AddNdTrafficAround(feed, latitude, longitude);
    for (int i = 0; i <= feed.Count(); ++i) {
        feed.SendNext();
        page->GetMap().ReceiveExtraObject(Common().ExtraObject);
    }
    for (int i = 0; i < 2; ++i) {
        Clear();
        page->Update(&Nd());
    }
    EXPECT_TRUE(Matches("PageRoseVor.png"));
}

} // namespace
