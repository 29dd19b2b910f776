#include "PanelRecordFixture.h"

#include "panels/CManEngPanel.h"

namespace {

constexpr int32_t kCManEngPanelTestOriginX = 1567;
constexpr int32_t kCManEngPanelTestOriginY = 990;
constexpr uint32_t kFourEngines = 129358;
constexpr uint32_t kClear = 129369;
constexpr uint32_t kCManEngPanelTestButton0 = 130151;

class CManEngPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteBitmapSets({"Buttons\\DotsOnBlue", "Guards\\StandardBlack", "Lights\\N1Mode"}); }
    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    // Opens guard n with a right press and clicks its button.
    void OpenAndClick(int32_t n)
    {
        PointAtControl(panel.GetButton(n));
        RightPress(panel);
        Click(panel);
    }
    int32_t DrawnAt(const plat::RecordingDc& dc, const CBaseCockpitControl& control)
    {
        int32_t count = 0;
        const PanelRect rect = RectOf(control);
        for (int32_t index = 0; index < dc.Count(); ++index) {
            const plat::Rect& box = dc.At(index).box;
            count += box.left == rect.left && box.top == rect.top && box.right == rect.right && box.bottom == rect.bottom ? 1 : 0;
        }
        return count;
    }

    CManEngPanel panel;
};

TEST_F(CManEngPanelTest, EngineCountSetsTheFourEngineFlag)
{
    Start();
    panel.SetEngineCount(4);
    EXPECT_EQ(Bytes()[kFourEngines], 1);
    panel.SetEngineCount(2);
    EXPECT_EQ(Bytes()[kFourEngines], 0);
}

TEST_F(CManEngPanelTest, ButtonsWorkOnlyUnderAnOpenGuard)
{
    Start();
    PointAtControl(panel.GetButton(0));
    Click(panel);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0], 0);
    OpenAndClick(0);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0], 1);
    Click(panel);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0], 0);
}

TEST_F(CManEngPanelTest, TwinLeavesButtons2And3Alone)
{
    Start();
    Bytes()[kCManEngPanelTestButton0 + 2] = 1;
    Bytes()[kCManEngPanelTestButton0 + 3] = 1;
    OpenAndClick(2);
    EXPECT_FALSE(panel.GetButton(2).GetState());
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0 + 2], 0);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0 + 3], 0);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(DrawnAt(dc, panel.GetButton(2)), 0);
    EXPECT_EQ(DrawnAt(dc, panel.GetButton(0)), 1);
    Bytes()[kFourEngines] = 1;
    OpenAndClick(2);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0 + 2], 1);
}

TEST_F(CManEngPanelTest, ClearRequestPutsButtons0And1Out)
{
    Start();
    OpenAndClick(0);
    OpenAndClick(1);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0 + 1], 1);
    Bytes()[kClear] = 1;
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0], 0);
    EXPECT_EQ(Bytes()[kCManEngPanelTestButton0 + 1], 0);
    Bytes()[kClear] = 0;
    Bytes()[kCManEngPanelTestButton0 + 1] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_TRUE(panel.GetButton(1).GetState());
    panel.ResetToDefault();
    EXPECT_FALSE(panel.GetButton(1).GetState());
}

TEST_F(CManEngPanelTest, N1ModeLightLitOnceWhenTheFourEngineFlagRises)
{
    Start();
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(DrawnAt(dc, panel.GetN1ModeLight()), 1);
    EXPECT_EQ(panel.GetN1ModeLight().GetImageIndex(), 1);
    Bytes()[kFourEngines] = 1;
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(DrawnAt(dc, panel.GetN1ModeLight()), 1);
    EXPECT_EQ(panel.GetN1ModeLight().GetImageIndex(), 0);
    EXPECT_EQ(DrawnAt(dc, panel.GetButton(3)), 1);
    dc.Clear();
    panel.Draw(&dc);
    EXPECT_EQ(DrawnAt(dc, panel.GetN1ModeLight()), 0);
    EXPECT_EQ(DrawnAt(dc, panel.GetButton(2)), 1);
}

TEST_F(CManEngPanelTest, A320FitShiftsTheButtons)
{
    Start();
    EXPECT_EQ(RectOf(panel.GetButton(0)).left, kCManEngPanelTestOriginX + 40);
    EXPECT_EQ(RectOf(panel.GetButton(0)).top, kCManEngPanelTestOriginY + 41);
    CManEngPanel a330;
    a330.SetAircraftType(8);
    ASSERT_TRUE(a330.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX));
    EXPECT_EQ(RectOf(a330.GetButton(3)).left, kCManEngPanelTestOriginX + 210);
    EXPECT_EQ(RectOf(a330.GetButton(3)).top, kCManEngPanelTestOriginY + 67);
    Bytes()[74784] = 1;
    PointAtControl(a330.GetButton(3));
    RightPress(a330);
    Click(a330);
    EXPECT_EQ(Bytes()[75580], 1);
}

TEST_F(CManEngPanelTest, InitialiseFailures)
{
    CManEngPanel fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CManEngPanel::Initialise --> Incorrect aircraft fit");
    // A missing guard piece does not fail; a missing button picture does.
    RemoveBitmap("Guards/StandardBlack/top.bmp");
    CManEngPanel guard;
    guard.SetAircraftType(13);
    EXPECT_TRUE(guard.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX)) << guard.GetErrorText();
    RemoveBitmap("Buttons/DotsOnBlue/BothOut.bmp");
    CManEngPanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX));
    EXPECT_NE(std::string(missing.GetErrorText()).find("DotsOnBlue"), std::string::npos) << missing.GetErrorText();
    CBasePanel::SetSharedRecord(nullptr);
    CManEngPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CManEngPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CManEngPanelTest, ControlsDoNotOverlapInEitherFit)
{
    for (const int32_t type : {8, 13}) {
        CManEngPanel each;
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kCManEngPanelTestOriginY, kCManEngPanelTestOriginX));
        std::vector<PanelRect> rects = {RectOf(each.GetN1ModeLight())};
        for (int32_t n = 0; n < CManEngPanel::kButtons; ++n) {
            rects.push_back(RectOf(each.GetButton(n)));
        }
        ExpectNoOverlap(rects);
        if (type == 13) {
            // The A330 positions are lower than the place of the A320 family's panel.
            ExpectInsidePlace(rects, 32);
        }
    }
}

TEST_F(CManEngPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kCManEngPanelTestButton0, kCManEngPanelTestButton0 + 3}}), std::vector<uint32_t>{});
}

} // namespace
