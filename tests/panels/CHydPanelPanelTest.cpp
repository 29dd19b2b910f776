#include "PanelRecordFixture.h"

#include "panels/CHydPanelPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kHydPlace = 14;

class CHydPanelPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kHydPlace); }
    bool CallButtonDrawn()
    {
        plat::RecordingDc dc(3000, 5000);
        panel.Draw(&dc);
        for (int32_t index = 0; index < dc.Count(); ++index) {
            if (dc.At(index).box.left == RectOf(panel.GetCallButton()).left &&
                dc.At(index).box.top == RectOf(panel.GetCallButton()).top) {
                return true;
            }
        }
        return false;
    }

    CHydPanelPanel panel;
};

TEST_F(CHydPanelPanelTest, BlackCoverKeepsButtonTwo)
{
    Start();
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Hydraulic panel items");
    ClickOn(panel, panel.GetButton(2));
    EXPECT_EQ(Bytes()[130168], 0);
    PointAtControl(panel.GetButton(2));
    RightPress(panel);
    ClickOn(panel, panel.GetButton(2));
    EXPECT_EQ(Bytes()[130168], 1);
}

TEST_F(CHydPanelPanelTest, CallButtonOnlyUnderAnOpenPlate)
{
    Start();
    PointAtControl(panel.GetCallButton());
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130171], 0);
    EXPECT_FALSE(CallButtonDrawn());
    UpdateWith(panel, kMouseReleased);
    PointAtControl(panel.GetPlate());
    RightPress(panel);
    PointAtControl(panel.GetCallButton());
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130171], 1);
    EXPECT_TRUE(CallButtonDrawn());
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[130171], 0);
}

TEST_F(CHydPanelPanelTest, MomentaryButtonFourAndTheResetRequest)
{
    Start();
    PointAtControl(panel.GetButton(4));
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130170], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[130170], 0);
    Bytes()[129408] = 1;
    PointAt(0, 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(130166, 130171), "111100");
}

TEST_F(CHydPanelPanelTest, TextsPlacesAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CHydPanelPanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CHydPanelPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    Start();
    std::vector<PanelRect> rects = {RectOf(panel.GetCallButton())};
    for (int32_t index = 0; index < CHydPanelPanel::kButtonCount; ++index) {
        rects.push_back(RectOf(panel.GetButton(index)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kHydPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{130166, 130171}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
