#include "PanelRecordFixture.h"

#include "panels/CA320_FirePanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCA320_FirePanelTestPlace = 15;

class CA320_FirePanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kCA320_FirePanelTestPlace); }

    CA320_FirePanel panel;
};

TEST_F(CA320_FirePanelTest, FireButtonUnderItsCover)
{
    Start();
    ClickOn(panel, panel.GetButton(2));
    EXPECT_EQ(Bytes()[130120], 0);
    PointAtControl(panel.GetButton(2));
    RightPress(panel);
    ClickOn(panel, panel.GetButton(2));
    EXPECT_EQ(Bytes()[130120], 1);
}

TEST_F(CA320_FirePanelTest, CoverTakesItsCornerButNotBeyond)
{
    Start();
    const PanelRect button = RectOf(panel.GetButton(2));
    PointAt(button.left + 106, button.top + 45);
    RightPress(panel);
    EXPECT_FALSE(panel.GetCover(2).IsGuardClosed());
    PointAt(button.left + 107, button.top + 45);
    RightPress(panel);
    EXPECT_FALSE(panel.GetCover(2).IsGuardClosed());
}

TEST_F(CA320_FirePanelTest, TestButtonsWhileHeldAndTheLampTest)
{
    Start();
    for (const int32_t id : {8, 9, 10}) {
        PointAtControl(panel.GetButton(id));
        UpdateWith(panel, kMouseLeftDown);
        UpdateWith(panel, kMouseLeftDown);
        EXPECT_EQ(Bytes()[130118 + static_cast<uint32_t>(id)], 1) << id;
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(Bytes()[130118 + static_cast<uint32_t>(id)], 0) << id;
    }
    Bytes()[129340] = 1;
    UpdateWith(panel, kMouseReleased);
    for (int32_t id = 0; id < CA320_FirePanel::kButtonCount; ++id) {
        EXPECT_EQ(panel.GetButton(id).GetLampState(), id >= 8 ? kLampTop : kLampBoth) << id;
    }
}

TEST_F(CA320_FirePanelTest, TextsDrawOrderPlacesAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320_FirePanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CHydPanelPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    Start();
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Flt Ctl panel items");
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_GT(dc.Count(), 13);
    for (int32_t id = 0; id < CA320_FirePanel::kButtonCount; ++id) {
        EXPECT_EQ(dc.At(id).box.left, RectOf(panel.GetButton(id)).left) << id;
    }
    EXPECT_EQ(dc.At(dc.Count() - 2).box.left, RectOf(panel.GetButton(10)).left);
    EXPECT_EQ(dc.At(dc.Count() - 1).box.left, RectOf(panel.GetButton(7)).left);
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CA320_FirePanel::kButtonCount; ++id) {
        rects.push_back(RectOf(panel.GetButton(id)));
    }
    ExpectNoOverlap(rects);
    // Test button 10 (30 pixels tall) ends above the hydraulic panel's place, which takes the
    // bottom rows of this one (229 to 231).
    ExpectInsidePlace(rects, kCA320_FirePanelTestPlace);
    EXPECT_LE(RectOf(panel.GetButton(10)).bottom, 229);
    const std::vector<uint32_t> changed = HostileRun(panel, {{130118, 130128}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
