#include "PanelRecordFixture.h"

#include "panels/CEmrPwrPanel.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kEmrPwrPlace = 28;

class CEmrPwrPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        StartAtPlace(panel, kEmrPwrPlace);
    }

    CEmrPwrPanel panel;
};

TEST_F(CEmrPwrPanelTest, FitChoosesTheBlocksAndButtonZerosPictures)
{
    Start(13);
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Emergency Pwr Panel items");
    EXPECT_STREQ(panel.GetButton0ImageSet(), "Buttons\\SmokeOff");
    EXPECT_EQ(Digits(130081, 130084), "0001");
    CEmrPwrPanel a330;
    a330.SetAircraftType(8);
    StartAtPlace(a330, kEmrPwrPlace);
    EXPECT_STREQ(a330.GetButton0ImageSet(), "Buttons\\DotsOnBlue");
    EXPECT_EQ(Digits(75556, 75559), "0001");
    CEmrPwrPanel unfit;
    unfit.SetAircraftType(14);
    EXPECT_FALSE(unfit.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(unfit.GetErrorText(), "CEmrPwrPanel::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CEmrPwrPanel bare;
    bare.SetAircraftType(13);
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CEmrPwrPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CEmrPwrPanelTest, PlatedButtonCountsOnlyWithItsPlateOpen)
{
    Start();
    PointAtControl(panel.GetButton(2));
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130083], 0);
    UpdateWith(panel, kMouseReleased);
    PointAtControl(panel.GetRedPlate());
    RightPress(panel);
    PointAtControl(panel.GetButton(2));
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130083], 1);
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 5);
    EXPECT_EQ(dc.At(4).box.left, RectOf(panel.GetButton(2)).left);
}

TEST_F(CEmrPwrPanelTest, ResetRequestActsBeforeTheClick)
{
    Start();
    ClickOn(panel, panel.GetButton(0));
    EXPECT_EQ(Bytes()[130081], 1);
    ClickOn(panel, panel.GetButton(0));
    Bytes()[129266] = 1;
    PointAtControl(panel.GetButton(0));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130081], 1);
    EXPECT_EQ(Bytes()[130084], 1);
}

TEST_F(CEmrPwrPanelTest, PlacesAndHostileRecord)
{
    Start();
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CEmrPwrPanel::kButtonCount; ++id) {
        rects.push_back(RectOf(panel.GetButton(id)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kEmrPwrPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{130081, 130084}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
