#include "PanelRecordFixture.h"

#include "panels/CA320CargoHeat.h"
#include "platform/RecordingDc.h"

namespace {

constexpr int32_t kCA320CargoHeatTestPlace = 34;

class CA320CargoHeatTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kCA320CargoHeatTestPlace); }
    bool Drawn(const plat::RecordingDc& dc, const CBaseCockpitControl& control)
    {
        for (int32_t index = 0; index < dc.Count(); ++index) {
            if (dc.At(index).box.left == RectOf(control).left && dc.At(index).box.top == RectOf(control).top) {
                return true;
            }
        }
        return false;
    }

    CA320CargoHeat panel;
};

TEST_F(CA320CargoHeatTest, ForwardSectionOnlyDrawsItsLightsOnceAndItsControls)
{
    Bytes()[129437] = 1;
    Start();
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Cargo Heat panel items");
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 4);
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetForwardLight()).left);
    EXPECT_EQ(panel.GetForwardLight().GetImageIndex(), 0);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetAftLight()).left);
    EXPECT_EQ(panel.GetAftLight().GetImageIndex(), 1);
    EXPECT_EQ(dc.At(2).box.left, RectOf(panel.GetButton(0)).left);
    EXPECT_EQ(dc.At(3).box.left, RectOf(panel.GetKnob(0)).left);
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(dc.Count(), 2) << "the lights only on a change of the section mode";
    // The hidden aft section still takes clicks; button 1 lies under button 3.
    ClickOn(panel, panel.GetButton(3));
    EXPECT_EQ(Bytes()[130218], 1);
    EXPECT_EQ(Bytes()[130216], 1);
}

TEST_F(CA320CargoHeatTest, SectionModesDrawTheirControls)
{
    struct Case {
        uint8_t forward;
        uint8_t aft;
        int32_t count; // lights and controls drawn
    };
    // Neither section fitted: the two unlit plates only.
    for (const Case& c : {Case{1, 1, 7}, Case{0, 1, 5}, Case{0, 0, 2}}) {
        CA320CargoHeat heat;
        Bytes()[129437] = c.forward;
        Bytes()[129438] = c.aft;
        StartAtPlace(heat, kCA320CargoHeatTestPlace);
        plat::RecordingDc dc(3000, 5000);
        heat.Draw(&dc);
        EXPECT_EQ(dc.Count(), c.count) << int(c.forward) << int(c.aft);
        EXPECT_FALSE(Drawn(dc, heat.GetButton(1))) << "button 1 is never drawn";
    }
}

// The picture of a fit is the same whether the panel started with it or the host changed to it:
// with neither section fitted from the start both plates are drawn unlit (the bare picture once
// showed until the host first fitted a section), and a section the host takes away is covered by
// its unlit plate.
TEST_F(CA320CargoHeatTest, AFitLooksTheSameFromTheStartAndAfterAHostChange)
{
    Start();
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 2);
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetForwardLight()).left);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetAftLight()).left);
    // Image 0 is the lit plate, 1 the unlit one.
    EXPECT_EQ(panel.GetForwardLight().GetImageIndex(), 1);
    EXPECT_EQ(panel.GetAftLight().GetImageIndex(), 1);
    Bytes()[129437] = 1;
    Bytes()[129438] = 1;
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(dc.Count(), 7);
    EXPECT_EQ(panel.GetAftLight().GetImageIndex(), 0);
    Bytes()[129438] = 0;
    dc.Clear();
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 4);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetAftLight()).left) << "the aft plate covers its controls";
    EXPECT_EQ(panel.GetAftLight().GetImageIndex(), 1);
    EXPECT_FALSE(Drawn(dc, panel.GetButton(3)));
}

TEST_F(CA320CargoHeatTest, KnobPositionFourAndAHostValueLeaveTheKnob)
{
    Start();
    PointAtZone(panel.GetKnob(1), 4);
    Click(panel);
    EXPECT_EQ(At<uint32_t>(130224), 0U);
    PointAtZone(panel.GetKnob(1), 5);
    Click(panel);
    EXPECT_EQ(At<uint32_t>(130224), 5U);
    Put<uint32_t>(130220, 4);
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetKnob(0).GetPosition(), 0);
}

TEST_F(CA320CargoHeatTest, ResetRequestHoldsButtonsZeroTwoAndThreeIn)
{
    Start();
    Bytes()[129449] = 1;
    for (int32_t index = 0; index < CA320CargoHeat::kButtonCount; ++index) {
        ClickOn(panel, panel.GetButton(index));
        EXPECT_EQ(Bytes()[130215], 1) << index;
        EXPECT_EQ(Bytes()[130217], 1) << index;
        EXPECT_EQ(Bytes()[130218], 1) << index;
    }
    EXPECT_EQ(Bytes()[130216], 0) << "button 1 followed the two clicks on button 3 and on itself";
}

TEST_F(CA320CargoHeatTest, TextsPlacesAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320CargoHeat bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CA320CargoHeat::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    RemoveBitmap("Lights/CargoHeatFwd/On.bmp");
    RemoveBitmap("Lights/CargoHeatFwd/Off.bmp");
    CA320CargoHeat withoutLight;
    EXPECT_FALSE(withoutLight.Initialise(Folder(), 0, 0));
    WriteOverheadBitmaps();
    Start();
    ExpectNoOverlap({RectOf(panel.GetButton(0)), RectOf(panel.GetButton(2)), RectOf(panel.GetButton(3)),
                     RectOf(panel.GetKnob(0)), RectOf(panel.GetKnob(1))});
    ExpectInsidePlace({RectOf(panel.GetForwardLight()), RectOf(panel.GetAftLight())}, kCA320CargoHeatTestPlace);
    const std::vector<uint32_t> changed = HostileRun(panel, {{130215, 130218}, {130220, 130227}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
