#include "PanelRecordFixture.h"

#include "panels/CGlareShield.h"

namespace {

constexpr int32_t kCGlareShieldTestOriginX[2] = {0, 1875};
constexpr int32_t kCGlareShieldTestOriginY[2] = {1610, 1597};
constexpr uint32_t kCGlareShieldTestLamps = 129799;
constexpr uint32_t kTest = 129811;
constexpr uint32_t kLock = 130492;
constexpr uint32_t kButton0 = 130495;

class CGlareShieldTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\SideStickA", "Buttons\\SideStickB", "Buttons\\MasterWarn", "Buttons\\MasterCaut",
                         "Buttons\\FcuButton", "Buttons\\GpwsGs", "Lights\\AutoLand", "Lights\\JoyStick"});
    }
    void Start(CGlareShield& panel, int32_t type = 13, int32_t side = 0)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCGlareShieldTestOriginY[side], kCGlareShieldTestOriginX[side], side)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    static bool Drawn(const plat::RecordingDc& dc, const CBaseCockpitControl& control)
    {
        const PanelRect rect = RectOf(control);
        for (int32_t index = 0; index < dc.Count(); ++index) {
            if (dc.At(index).box.left == rect.left && dc.At(index).box.top == rect.top) {
                return true;
            }
        }
        return false;
    }

    CGlareShield panel;
};

TEST_F(CGlareShieldTest, InvalidSideFailsBeforeAnythingIsStored)
{
    panel.SetAircraftType(13);
    EXPECT_FALSE(panel.Initialise(Folder(), 100, 200, 2));
    EXPECT_STREQ(panel.GetErrorText(), "CGlareShield::Initialise --> Invalid Side given ");
    EXPECT_EQ(panel.GetOrigin().x, 0);
    EXPECT_EQ(panel.GetOrigin().y, 0);
}

TEST_F(CGlareShieldTest, MasterWarningIsMomentary)
{
    Start(panel);
    PointAtControl(panel.GetButton(1));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton0 + 1], 1);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton0 + 1], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kButton0 + 1], 0);
}

TEST_F(CGlareShieldTest, LampTestLightsEveryDrawnButton)
{
    Start(panel);
    Bytes()[kTest] = 1;
    UpdateWith(panel, kMouseReleased);
    for (const int32_t id : {0, 1, 2}) {
        EXPECT_EQ(panel.GetButton(id).GetLampState(), kLampBoth) << id;
    }
    EXPECT_EQ(panel.GetButton(CGlareShield::kSingleLampButton).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetAutoLandLight().GetImageIndex(), 0);
    Bytes()[kTest] = 0;
    Bytes()[kCGlareShieldTestLamps + 10] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetAutoLandLight().GetImageIndex(), 0);
    Bytes()[kCGlareShieldTestLamps + 10] = 0;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetAutoLandLight().GetImageIndex(), 1);
}

TEST_F(CGlareShieldTest, Button3UnlitOnUpdateLitByARefresh)
{
    Start(panel);
    Bytes()[kCGlareShieldTestLamps + 6] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetButton(CGlareShield::kSingleLampButton).GetLampState(), kLampNone);
    Bytes()[kLock] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetButton(CGlareShield::kSingleLampButton).GetLampState(), kLampTop);
}

TEST_F(CGlareShieldTest, GsButtonOnlyInTheA330Fit)
{
    Start(panel);
    Bytes()[kButton0 + 4] = 9;
    PointAtControl(panel.GetButton(CGlareShield::kGsButton));
    Click(panel);
    EXPECT_EQ(Bytes()[kButton0 + 4], 9);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_FALSE(Drawn(dc, panel.GetButton(CGlareShield::kGsButton)));
    EXPECT_TRUE(Drawn(dc, panel.GetButton(0)));
    // The buttons, then the AUTO LAND light; the second light never.
    EXPECT_EQ(dc.Last().box.left, RectOf(panel.GetAutoLandLight()).left);
    EXPECT_FALSE(Drawn(dc, panel.GetJoyStickLight()));
    CGlareShield a330;
    Start(a330, 8, 0);
    PointAtControl(a330.GetButton(CGlareShield::kGsButton));
    UpdateWith(a330, kMouseLeftDown);
    EXPECT_EQ(Bytes()[75883], 1);
    dc.Clear();
    a330.Draw(&dc);
    EXPECT_TRUE(Drawn(dc, a330.GetButton(CGlareShield::kGsButton)));
}

TEST_F(CGlareShieldTest, HostLockOnlyRefreshes)
{
    Start(panel);
    Bytes()[kLock] = 1;
    Bytes()[kButton0 + 2] = 1;
    PointAtControl(panel.GetButton(1));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton0 + 1], 0);
    EXPECT_TRUE(panel.GetButton(2).GetState());
}

TEST_F(CGlareShieldTest, FirstOfficerSide)
{
    Start(panel, 13, 1);
    EXPECT_EQ(RectOf(panel.GetButton(1)).left, kCGlareShieldTestOriginX[1] + 240);
    Bytes()[129814 + 12] = 1;
    PointAtControl(panel.GetButton(2));
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[130500 + 5], 1);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampBoth);
}

TEST_F(CGlareShieldTest, InitialiseFailures)
{
    CGlareShield fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCGlareShieldTestOriginY[0], kCGlareShieldTestOriginX[0], 0));
    EXPECT_STREQ(fit.GetErrorText(), "CGlareShield::Initialise --> Incorrect aircraft fit");
    EXPECT_FALSE(fit.CheckAircraftFit());
    RemoveBitmap("Buttons/MasterCaut/TopIn.bmp");
    CGlareShield missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kCGlareShieldTestOriginY[0], kCGlareShieldTestOriginX[0], 0));
    EXPECT_STREQ(missing.GetErrorText(), "CGlareSheildLeft::Initialise --> Failed to set up Buttons");
    CBasePanel::SetSharedRecord(nullptr);
    CGlareShield noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCGlareShieldTestOriginY[0], kCGlareShieldTestOriginX[0], 0));
    EXPECT_STREQ(noRecord.GetErrorText(), "CGlareSheildLeft::Initialise --> SharedMemory ptr not set");
}

TEST_F(CGlareShieldTest, ControlsDoNotOverlapInEitherFitOrSide)
{
    for (const int32_t type : {8, 13}) {
        for (int32_t side = 0; side < 2; ++side) {
            CGlareShield each;
            Start(each, type, side);
            std::vector<PanelRect> rects = {RectOf(each.GetAutoLandLight())};
            for (int32_t id = 0; id < CGlareShield::kButtons; ++id) {
                rects.push_back(RectOf(each.GetButton(id)));
            }
            ExpectNoOverlap(rects);
            ExpectInsidePlace(rects, 21 + side);
        }
    }
}

TEST_F(CGlareShieldTest, HostileRecordWritesOnlyItsOutputs)
{
    Start(panel);
    EXPECT_EQ(HostileRun(panel, {{kButton0, kButton0 + 4}}), std::vector<uint32_t>{});
}

} // namespace
