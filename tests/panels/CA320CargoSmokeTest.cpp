#include "PanelRecordFixture.h"

#include "panels/CA320CargoSmoke.h"
#include "platform/RecordingDc.h"

namespace {

class CA320CargoSmokeTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    template <class Panel, class Cover>
    static void OpenCover(Panel& panel, const Cover& cover)
    {
        PointAtControl(cover);
        RightPress(panel);
    }
};

TEST_F(CA320CargoSmokeTest, DischargeButtonUnderItsPlate)
{
    CA320CargoSmoke smoke;
    StartAtPlace(smoke, 30);
    EXPECT_STREQ(smoke.GetErrorText(), "Initialising Cargo Smoke Panel items");
    PointAtControl(smoke.GetButton(0));
    UpdateWith(smoke, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130231], 0);
    UpdateWith(smoke, kMouseReleased);
    // On the plate's edge: stays closed.
    const PanelRect plate = RectOf(smoke.GetCover(0));
    PointAt(plate.left, (plate.top + plate.bottom) / 2);
    RightPress(smoke);
    EXPECT_TRUE(smoke.GetCover(0).IsClosed());
    OpenCover(smoke, smoke.GetCover(0));
    EXPECT_FALSE(smoke.GetCover(0).IsClosed());
    PointAtControl(smoke.GetButton(0));
    UpdateWith(smoke, kMouseLeftDown);
    UpdateWith(smoke, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130231], 1);
    plat::RecordingDc dc(3000, 5000);
    smoke.Draw(&dc);
    ASSERT_EQ(dc.Count(), 8);
    EXPECT_EQ(dc.At(7).box.left, RectOf(smoke.GetButton(0)).left) << "drawn again over the open plate";
    UpdateWith(smoke, kMouseReleased);
    ClickOn(smoke, smoke.GetButton(2));
    EXPECT_EQ(Bytes()[130233], 1);
}

TEST_F(CA320CargoSmokeTest, TextsAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320CargoSmoke bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CA320CargoSmoke::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    RemoveBitmap("Guards/RedPlate/Down.bmp");
    CA320CargoSmoke withoutPlate;
    EXPECT_FALSE(withoutPlate.Initialise(Folder(), 0, 0));
    WriteOverheadBitmaps();
    CA320CargoSmoke smoke;
    StartAtPlace(smoke, 30);
    std::vector<PanelRect> rects;
    for (int32_t index = 0; index < CA320CargoSmoke::kButtonCount; ++index) {
        rects.push_back(RectOf(smoke.GetButton(index)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 30);
    const std::vector<uint32_t> changed = HostileRun(smoke, {{130231, 130235}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
