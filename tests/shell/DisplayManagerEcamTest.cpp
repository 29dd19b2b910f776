// The display manager with the real E/WD and SD heads on a recording surface: which area shows
// which ECAM picture, and which unit's head draws it, from the power, on and valid bits, the page
// key hold count and the ECAM switching selector.
#include "app/BaseDisplay.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "platform/RecordingDc.h"
#include "scenario/EcamStates.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Display areas of the cockpit picture.
constexpr plat::Rect kDisplayManagerEcamTestSdArea{1107, 2197, 1477, 2567};
constexpr plat::Rect kDisplayManagerEcamTestEwdArea{1107, 1807, 1477, 2177};
constexpr plat::Rect kCaptainNdArea{420, 1807, 790, 2177};
// A view over the ECAM areas and the captain ND.
constexpr plat::Rect kDisplayManagerEcamTestView{400, 1700, 1500, 2600};

class DisplayManagerEcamTest : public ::testing::Test {
protected:
    DisplayManagerEcamTest() : dc(2730, 3960)
    {
        display.SetDC(&dc);
        for (int slot = 0; slot < 4; ++slot) {
            heads.ewd[slot] = &ewd[slot];
            heads.systemDisplay[slot] = &sd[slot];
        }
        manager.SetHeads(heads);
        WriteEcamState(state, EcamState::ApuRunning);
        manager.Initialise(terrain.Get(), state.Get(), &display);
    }
    ~DisplayManagerEcamTest() override { BaseDisplayHead::ResetSharedRecord(); }

    void SetBits(DisplayBlockHeader& header, uint8_t bits)
    {
        header.PowerBits = bits;
        header.ValidBits = bits;
        header.OnBits = bits;
    }
    // Paints a round of the visible areas for the SD to be past its "PLEASE WAIT" draw, then
    // records two more rounds, in which every visible area has had its turn twice.
    void Paint()
    {
        manager.Draw(kDisplayManagerEcamTestView, &dc);
        const int32_t round = manager.GetVisibleCount();
        for (int i = 0; i < 2 * round; ++i) {
            manager.Draw(kDisplayManagerEcamTestView, &dc);
        }
        dc.Clear();
        for (int i = 0; i < 2 * round; ++i) {
            manager.Draw(kDisplayManagerEcamTestView, &dc);
        }
    }
    bool Inside(const plat::Point& p, const plat::Rect& r) const
    {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    }
    bool TextIn(const char* text, const plat::Rect& area) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::TextOut && std::strcmp(r.text, text) == 0 && Inside(r.from, area)) {
                return true;
            }
        }
        return false;
    }
    // The E/WD shows its memo lines, the SD the APU page and its lower area.
    bool ShowsEwd(const plat::Rect& area) const { return TextIn("SEAT BELTS", area) && TextIn("LDG LT", area); }
    bool ShowsSd(const plat::Rect& area) const { return TextIn("APU", area) && TextIn("SAT", area); }

    CockpitBlock& Block() { return state.Get()->cockpit; }

    plat::RecordingDc dc;
    BaseDisplay display;
    ScenarioRecord state;
    HeapTerrainRecord terrain;
    Ewd ewd[4];
    SystemDisplay sd[4];
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerEcamTest, WithEveryBitSetEachEcamAreaShowsItsOwnPicture)
{
    Paint();
    EXPECT_TRUE(ShowsEwd(kDisplayManagerEcamTestEwdArea));
    EXPECT_TRUE(ShowsSd(kDisplayManagerEcamTestSdArea));
    EXPECT_FALSE(ShowsSd(kDisplayManagerEcamTestEwdArea));
    EXPECT_FALSE(ShowsEwd(kDisplayManagerEcamTestSdArea));
    EXPECT_EQ(Block().EwdData.Header.UnitSource, 5);
    EXPECT_EQ(Block().SdControl.Header.UnitSource, 4);
    EXPECT_EQ(dc.Dropped(), 0);
}

TEST_F(DisplayManagerEcamTest, AHeldPageKeyBringsTheSdOntoTheEwdAreaWhenTheSdUnitIsOff)
{
    SetBits(Block().SdControl.Header, 0x10);
    Block().EcamControlPanelMirror.HoldCount = 12;
    Paint();
    EXPECT_TRUE(ShowsSd(kDisplayManagerEcamTestEwdArea));
    EXPECT_FALSE(ShowsSd(kDisplayManagerEcamTestSdArea));
    // Drawn by the SD head of unit 4; unit 5's never drew.
    EXPECT_EQ(sd[2].GetLatchedPage(), static_cast<int32_t>(kApuSdPage));
    EXPECT_EQ(sd[3].GetLatchedPage(), -1);

    Block().EcamControlPanelMirror.HoldCount = 5;
    Paint();
    EXPECT_TRUE(ShowsEwd(kDisplayManagerEcamTestEwdArea));
}

TEST_F(DisplayManagerEcamTest, TheSdAreaShowsTheEwdWhenTheEwdUnitIsOff)
{
    SetBits(Block().SdControl.Header, 0x30);
    SetBits(Block().EwdData.Header, 0x20);
    Block().EcamControlPanelMirror.HoldCount = 5;
    Paint();
    EXPECT_TRUE(ShowsEwd(kDisplayManagerEcamTestSdArea));
    // Drawn by the E/WD head of unit 5, which alone took the blocks in turn.
    EXPECT_STREQ(ewd[3].GetMemoArea().GetCopy(0).LineSlot[6].Text, "SEAT BELTS");
    EXPECT_EQ(ewd[2].GetMemoArea().GetCopy(0).LineSlot[6].Text[0], '\0');
    EXPECT_FALSE(ShowsEwd(kDisplayManagerEcamTestEwdArea));
}

TEST_F(DisplayManagerEcamTest, TheEcamSelectorPutsTheEcamOnTheCaptainNd)
{
    Block().ClockPanelOutputs.SwitchingSelector = 7;
    SetBits(Block().EwdData.Header, 0x04);
    SetBits(Block().NdData[0].Header, 0x04);
    Block().PfdData[0].Header.PowerBits = 0x01;
    Paint();
    EXPECT_TRUE(ShowsEwd(kCaptainNdArea));
    EXPECT_STREQ(ewd[0].GetMemoArea().GetCopy(0).LineSlot[6].Text, "SEAT BELTS");

    Block().EcamControlPanelMirror.HoldCount = 12;
    Paint();
    EXPECT_TRUE(ShowsSd(kCaptainNdArea));
    EXPECT_EQ(sd[0].GetLatchedPage(), static_cast<int32_t>(kApuSdPage));
}

} // namespace
