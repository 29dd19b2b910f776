#include "PanelRecordFixture.h"

#include "panels/CA330_EfisDmc.h"

namespace {

constexpr int32_t kCA330_EfisDmcTestOriginX[2] = {0, 2320};
constexpr int32_t kCA330_EfisDmcTestOriginY[2] = {2205, 2200};
constexpr uint32_t kTransfer = 130527;
constexpr uint32_t kUpperOn = 130528;
constexpr uint32_t kSelector = 130531;

class CA330_EfisDmcTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\ResetButton", "Buttons\\DuKnob", "Buttons\\GpwsGs", "Knobs\\EfisDmcL", "Knobs\\EfisDmcR"});
    }
    void Start(CA330_EfisDmc& panel, int32_t type, int32_t side)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCA330_EfisDmcTestOriginY[side], kCA330_EfisDmcTestOriginX[side], side)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }

    CA330_EfisDmc panel;
};

TEST_F(CA330_EfisDmcTest, TransferFlipsOnEveryPressOnly)
{
    Start(panel, 13, 0);
    EXPECT_EQ(Bytes()[kTransfer], 0);
    PointAtControl(panel.GetTransferButton());
    for (int32_t update = 0; update < 3; ++update) {
        UpdateWith(panel, kMouseLeftDown);
        EXPECT_EQ(Bytes()[kTransfer], 1) << update;
    }
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kTransfer], 1);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kTransfer], 0);
}

TEST_F(CA330_EfisDmcTest, DisplayKnobsSwitchTheirUnitsOff)
{
    Start(panel, 13, 0);
    EXPECT_EQ(Bytes()[kUpperOn], 1);
    EXPECT_EQ(Bytes()[kUpperOn + 1], 1);
    PointAtControl(panel.GetUpperKnob());
    Click(panel);
    EXPECT_EQ(Bytes()[kUpperOn], 0);
    Click(panel);
    EXPECT_EQ(Bytes()[kUpperOn], 1);
}

TEST_F(CA330_EfisDmcTest, SelectorHasNoPosition2)
{
    Start(panel, 13, 0);
    PointAtZone(panel.GetSelector(), 3);
    Click(panel);
    EXPECT_EQ(Bytes()[kSelector], 3);
    PointAtZone(panel.GetSelector(), 2);
    Click(panel);
    EXPECT_EQ(Bytes()[kSelector], 3);
}

TEST_F(CA330_EfisDmcTest, FirstOfficerSideInTheA320Fit)
{
    Start(panel, 13, 1);
    EXPECT_EQ(panel.GetSide(), 1);
    const PanelRect transfer = RectOf(panel.GetTransferButton());
    EXPECT_EQ(transfer.left, kCA330_EfisDmcTestOriginX[1] + 90);
    EXPECT_EQ(transfer.top, kCA330_EfisDmcTestOriginY[1] + 85);
    EXPECT_EQ(RectOf(panel.GetGsButton()).left, kCA330_EfisDmcTestOriginX[1] + 12);
    EXPECT_EQ(RectOf(panel.GetGsButton()).top, kCA330_EfisDmcTestOriginY[1] + 8);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    // The transfer button, both display knobs and the G/S button; no selector.
    ASSERT_EQ(dc.Count(), 4);
    EXPECT_EQ(dc.At(0).box.left, transfer.left);
    EXPECT_EQ(dc.At(3).box.left, RectOf(panel.GetGsButton()).left);
    PointAtZone(panel.GetSelector(), 1);
    Click(panel);
    EXPECT_EQ(Bytes()[130539], 1);
}

TEST_F(CA330_EfisDmcTest, A330FitDrawsTheSelectorFirstAndWritesItsBlocks)
{
    Start(panel, 8, 1);
    Bytes()[75310] = 1;
    plat::RecordingDc dc;
    panel.Draw(&dc);
    ASSERT_EQ(dc.Count(), 4);
    EXPECT_EQ(dc.At(0).box.top, RectOf(panel.GetSelector()).top);
    PointAtControl(panel.GetTransferButton());
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[75919], 1);
    EXPECT_EQ(Bytes()[kTransfer + 8], 0);
    EXPECT_EQ(panel.GetGsButton().GetLampState(), kLampTop);
}

TEST_F(CA330_EfisDmcTest, LockHasNoEffect)
{
    Start(panel, 13, 0);
    panel.SetLocked(true);
    PointAtControl(panel.GetTransferButton());
    Click(panel);
    EXPECT_EQ(Bytes()[kTransfer], 1);
}

TEST_F(CA330_EfisDmcTest, InitialiseFailures)
{
    CA330_EfisDmc fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCA330_EfisDmcTestOriginY[0], kCA330_EfisDmcTestOriginX[0], 0));
    EXPECT_STREQ(fit.GetErrorText(), "CA330_EfisDmc::Initialise --> Incorrect aircraft fit");
    RemoveBitmap("Knobs/EfisDmcR/Knob135.bmp");
    CA330_EfisDmc missing;
    missing.SetAircraftType(13);
    EXPECT_TRUE(missing.Initialise(Folder(), kCA330_EfisDmcTestOriginY[0], kCA330_EfisDmcTestOriginX[0], 0)) << missing.GetErrorText();
    CA330_EfisDmc right;
    right.SetAircraftType(13);
    EXPECT_FALSE(right.Initialise(Folder(), kCA330_EfisDmcTestOriginY[1], kCA330_EfisDmcTestOriginX[1], 5));
    EXPECT_EQ(right.GetSide(), 1);
    // A knob names no file in its error.
    EXPECT_STREQ(right.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
    CBasePanel::SetSharedRecord(nullptr);
    CA330_EfisDmc noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCA330_EfisDmcTestOriginY[0], kCA330_EfisDmcTestOriginX[0], 0));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA330_EfisDmc::Initialise --> SharedMemory ptr not set");
}

TEST_F(CA330_EfisDmcTest, ControlsDoNotOverlapInEitherFitOrSide)
{
    for (const int32_t type : {8, 13}) {
        for (int32_t side = 0; side < 2; ++side) {
            CA330_EfisDmc each;
            Start(each, type, side);
            ExpectNoOverlap({RectOf(each.GetTransferButton()), RectOf(each.GetUpperKnob()), RectOf(each.GetLowerKnob()),
                             RectOf(each.GetSelector()), RectOf(each.GetGsButton())});
        }
    }
}

TEST_F(CA330_EfisDmcTest, HostileRecordWritesOnlyItsOutputs)
{
    Start(panel, 13, 0);
    EXPECT_EQ(HostileRun(panel, {{kTransfer, kSelector}}), std::vector<uint32_t>{});
}

} // namespace
