#include "PanelRecordFixture.h"

#include "panels/CA320_EvacPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCA320_EvacPanelTestPlace = 47;

class CA320_EvacPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kCA320_EvacPanelTestPlace); }

    CA320_EvacPanel panel;
};

TEST_F(CA320_EvacPanelTest, StartsWithTheSwitchUp)
{
    Start();
    EXPECT_STREQ(panel.GetErrorText(), "Initialising GPWS Panel items");
    EXPECT_EQ(Digits(130075, 130077), "010");
    PointAtControl(panel.GetSwitch(), 0.75);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130076], 0);
}

TEST_F(CA320_EvacPanelTest, CommandButtonUnderItsCover)
{
    Start();
    ClickOn(panel, panel.GetCommandButton());
    EXPECT_EQ(Bytes()[130075], 0);
    PointAtControl(panel.GetCover());
    RightPress(panel);
    ClickOn(panel, panel.GetCommandButton());
    EXPECT_EQ(Bytes()[130075], 1);
}

TEST_F(CA320_EvacPanelTest, HornWhileHeldAndTheResetRequest)
{
    Start();
    PointAtControl(panel.GetHornButton());
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130077], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[130077], 0);
    Bytes()[129255] = 1;
    PointAt(0, 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[130075], 1);
}

TEST_F(CA320_EvacPanelTest, TextsDrawOrderPlacesAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320_EvacPanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CGpwsPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    Start();
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_GE(dc.Count(), 3);
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetCommandButton()).left);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetSwitch()).left);
    EXPECT_EQ(dc.At(2).box.left, RectOf(panel.GetHornButton()).left);
    const std::vector<PanelRect> rects = {RectOf(panel.GetCommandButton()), RectOf(panel.GetHornButton()),
                                          RectOf(panel.GetSwitch())};
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kCA320_EvacPanelTestPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{130075, 130077}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
