// The display manager with the real data-screen head on a recording surface: the head placed on
// area 8 with aircraft type 9, drawn in its turn of the visible areas and once more by the key
// watch, which pages it with the A330-layout key bytes the data-screen panel writes.
#include "app/BaseDisplay.h"
#include "ecam/units/CDataScreenDisplay.h"
#include "platform/RecordingDc.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr plat::Rect kDisplayManagerDataScreenTestDataScreenArea{838, 2240, 1048, 2490};
// A view over the captain's PFD alone: the data screen has no turn of its own there.
constexpr plat::Rect kPfdView{0, 1800, 400, 2180};

class DisplayManagerDataScreenTest : public ::testing::Test {
protected:
    DisplayManagerDataScreenTest() : dc(2730, 3960)
    {
        display.SetDC(&dc);
        heads.dataScreen = &screen;
        manager.SetHeads(heads);
        manager.Initialise(terrain.Get(), record.Get(), &display);
    }
    ~DisplayManagerDataScreenTest() override { BaseDisplayHead::ResetSharedRecord(); }

    // The data screen's draws in one paint: each fills its clear rectangle first.
    int DrawsInPaint(const plat::Rect& view)
    {
        dc.Clear();
        manager.Draw(view, &dc);
        int draws = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            draws += r.op == plat::DcOp::FillRect && r.box.left == screen.GetClearRect().left &&
                             r.box.top == screen.GetClearRect().top
                         ? 1
                         : 0;
        }
        return draws;
    }
    uint8_t* Keys() { return record->cockpit.DataScreenKeys.Keys; }

    plat::RecordingDc dc;
    BaseDisplay display;
    HeapSimRecord record;
    HeapTerrainRecord terrain;
    CDataScreenDisplay screen;
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerDataScreenTest, PlacedOnAreaEightWithTheA330Keys)
{
    EXPECT_TRUE(screen.IsInitialised());
    EXPECT_EQ(screen.GetArea().left, kDisplayManagerDataScreenTestDataScreenArea.left);
    EXPECT_EQ(screen.GetArea().bottom, kDisplayManagerDataScreenTestDataScreenArea.bottom);
    EXPECT_EQ(screen.GetKeyBlock(), &record->cockpit.DataScreenKeys);
    EXPECT_EQ(record->environment.DataScreenSubPage, 1);
    EXPECT_EQ(DrawsInPaint(kDisplayManagerDataScreenTestDataScreenArea), 1) << "its turn in a view of area 8 alone";
    EXPECT_EQ(DrawsInPaint(kPfdView), 0);
}

TEST_F(DisplayManagerDataScreenTest, TheThirdKeyRedrawsOnceAndTheFirstOnEveryPaint)
{
    DrawsInPaint(kDisplayManagerDataScreenTestDataScreenArea);
    Keys()[2] = 1;
    EXPECT_EQ(DrawsInPaint(kPfdView), 1);
    EXPECT_EQ(record->environment.DataScreenSubPage, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DrawsInPaint(kPfdView), 0) << "held at the same value";
    }
    Keys()[2] = 0;
    EXPECT_EQ(DrawsInPaint(kPfdView), 1) << "the release";
    EXPECT_EQ(record->environment.DataScreenSubPage, 2);

    Keys()[0] = 1;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DrawsInPaint(kPfdView), 1) << "held, paint " << i;
    }
    EXPECT_EQ(record->environment.DataScreenPage, 1) << "one step for the whole hold";
    Keys()[0] = 0;
    EXPECT_EQ(DrawsInPaint(kPfdView), 0);
}

TEST_F(DisplayManagerDataScreenTest, TheFlightManagementComputerIsHandedOn)
{
    class Fmc final : public DataScreenFmc {
    public:
        const char* GetTakeOffRunway() const override { return "09L"; }
        double GetTakeOffRunwayLength() const override { return 3658.0; }
    } fmc;
    manager.SetDataScreenParameter(&fmc);
    EXPECT_EQ(screen.GetParameter(), &fmc);
    DrawsInPaint(kDisplayManagerDataScreenTestDataScreenArea);
    EXPECT_STREQ(record->environment.DataScreenText[2], "RNWY ... 09L");
    manager.SetDataScreenParameter(nullptr);
    EXPECT_EQ(screen.GetParameter(), nullptr);
}

} // namespace
