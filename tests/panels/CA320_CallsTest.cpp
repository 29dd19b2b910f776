#include "PanelRecordFixture.h"

#include "panels/CA320_Calls.h"
#include "platform/RecordingDc.h"

namespace {

class CA320_CallsTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    template <class Panel, class Cover>
    static void OpenCover(Panel& panel, const Cover& cover)
    {
        PointAtControl(cover);
        RightPress(panel);
    }
};

TEST_F(CA320_CallsTest, EmergencyCallWorksOnlyWithItsCoverOpen)
{
    CA320_Calls calls;
    StartAtPlace(calls, 46);
    EXPECT_STREQ(calls.GetErrorText(), "Initialising Calls panel items");
    ClickOn(calls, calls.GetButton(0));
    EXPECT_EQ(Bytes()[130111], 0);
    OpenCover(calls, calls.GetCover());
    ClickOn(calls, calls.GetButton(0));
    EXPECT_EQ(Bytes()[130111], 1);
    UpdateWith(calls, kMouseReleased);
    EXPECT_EQ(Bytes()[130111], 1);
}

TEST_F(CA320_CallsTest, CallButtonsAreMomentaryAndLitOnlyUnderTheTest)
{
    CA320_Calls calls;
    StartAtPlace(calls, 46);
    PointAtControl(calls.GetButton(1));
    UpdateWith(calls, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130112], 1);
    UpdateWith(calls, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130112], 1);
    UpdateWith(calls, kMouseReleased);
    EXPECT_EQ(Bytes()[130112], 0);
    Bytes()[129307] = 1;
    Bytes()[129308] = 1;
    UpdateWith(calls, kMouseReleased);
    EXPECT_EQ(calls.GetButton(0).GetLampState(), kLampBoth);
    EXPECT_EQ(calls.GetButton(2).GetLampState(), kLampNone);
    Bytes()[129315] = 1;
    UpdateWith(calls, kMouseReleased);
    EXPECT_EQ(calls.GetButton(2).GetLampState(), kLampTop);
}

TEST_F(CA320_CallsTest, TextsDrawOrderAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320_Calls bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CHydPanelPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    CA320_Calls calls;
    StartAtPlace(calls, 46);
    plat::RecordingDc dc(3000, 5000);
    calls.Draw(&dc);
    ASSERT_GE(dc.Count(), 5);
    for (int32_t index = 0; index < CA320_Calls::kButtonCount; ++index) {
        EXPECT_EQ(dc.At(index).box.left, RectOf(calls.GetButton(index)).left) << index;
    }
    std::vector<PanelRect> rects;
    for (int32_t index = 0; index < CA320_Calls::kButtonCount; ++index) {
        rects.push_back(RectOf(calls.GetButton(index)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 46);
    const std::vector<uint32_t> changed = HostileRun(calls, {{130111, 130114}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
