#include "PlacedControls.h"
#include "RmpFixture.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
class CA330_RmpTest : public RmpFixture {};

TEST_F(CA330_RmpTest, EachSideStartsOnItsRadioWithTheSetUpStandbys)
{
    const char* const standby[3] = {"119.900", "213.900", "145.050"};
    for (int32_t side = 0; side < 3; ++side) {
        CBasePanel::SetSharedRecord(record.get());
        CA330_Rmp rmp;
        rmp.SetSide(side);
        rmp.SetAircraftType(13);
        ASSERT_TRUE(rmp.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0]));
        Bytes()[InputsOf(side, 13) + 57] = 1;
        rmp.Update(&mouse);
        const uint32_t out = OutputsOf(side, 13);
        EXPECT_EQ(At<int32_t>(out + 68), side);
        rmp.Draw(&dc);
        EXPECT_STREQ(rmp.GetStandbyText(), standby[side]) << side;
        EXPECT_EQ(Bytes()[out + 3], 1);
        EXPECT_EQ(At<int32_t>(out + 76), 0);
        EXPECT_EQ(Bytes()[out + 20], 0);
        EXPECT_EQ(At<int32_t>(out + 24), -1);
        EXPECT_EQ(At<int32_t>(out + 32), -1);
        EXPECT_EQ(At<int32_t>(out + 36), -1);
    }
    // Set-up values, not the side presets, whatever the side.
    EXPECT_EQ(panel.GetCommsAccumulator(3).GetValue(), 0);
    panel.SetSide(1);
    panel.SetAircraftType(13);
    ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), 3075, 1533));
    const int32_t setUp[6] = {119900, 213900, 145050, 4532, 2863, 786};
    for (int32_t radio = 0; radio < 6; ++radio) {
        EXPECT_EQ(panel.GetCommsAccumulator(radio).GetValue(), setUp[radio]) << radio;
    }
}

TEST_F(CA330_RmpTest, SetSideLimitsTheSideAndLoadsThePresets)
{
    panel.SetSide(7);
    EXPECT_EQ(panel.GetSide(), 2);
    EXPECT_EQ(panel.GetMode(), 2);
    EXPECT_EQ(panel.GetCommsAccumulator(3).GetValue(), 1267);
    EXPECT_EQ(panel.GetCommsAccumulator(2).GetValue(), -1);
    panel.SetSide(-3);
    EXPECT_EQ(panel.GetSide(), 0);
    EXPECT_EQ(panel.GetCommsAccumulator(0).GetValue(), 121800);
}

TEST_F(CA330_RmpTest, PowerOffBlanksBothDisplaysAndDarkensAllButNav)
{
    Start();
    Bytes()[kPower] = 0;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Standby(), "       ");
    EXPECT_STREQ(panel.GetActiveText(), "       ");
    for (int32_t id = 0; id < CA330_Rmp::kButtonCount; ++id) {
        EXPECT_EQ(panel.GetButton(id).GetLampState(), kLampNone) << id;
    }
    // In standby navigation the NAV lamp stays lit without power.
    Bytes()[kPower] = 1;
    EnterNav();
    Bytes()[kPower] = 0;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetButton(CA330_Rmp::kNav).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampNone);
}

TEST_F(CA330_RmpTest, TestLightsEveryDrawnLampAndEveryCell)
{
    Start();
    Bytes()[kTest] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Standby(), "8888888");
    EXPECT_STREQ(panel.GetActiveText(), "8888888");
    for (int32_t id = 0; id < CA330_Rmp::kButtonCount; ++id) {
        if (id != CA330_Rmp::kNav) {
            EXPECT_EQ(panel.GetButton(id).GetLampState(), kLampTop) << id;
        }
    }
}

TEST_F(CA330_RmpTest, LampsOfModeSelAndTransfer)
{
    Start();
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(1).GetLampState(), kLampNone);
    EXPECT_EQ(panel.GetButton(CA330_Rmp::kXfr).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(CA330_Rmp::kSel).GetLampState(), kLampNone);
    Bytes()[kSel] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetButton(CA330_Rmp::kSel).GetLampState(), kLampTop);
}

TEST_F(CA330_RmpTest, ActiveTextByMode)
{
    Start();
    Put<float>(kActive, 30.001f);
    EXPECT_EQ(Active(), "   dAtA");
    Put<float>(kActive, 30.002f);
    EXPECT_EQ(Active(), " 30.002");
    Put<float>(kActive, std::nanf(""));
    EXPECT_EQ(Active(), "   dAtA");
    // A huge frequency is cut to the seven cells.
    Put<float>(kActive, 3e38f);
    EXPECT_EQ(Active(), "3000000");
    Put<float>(kActive + 12, 4.5f);
    Click(3);
    EXPECT_EQ(Active(), "  4.500");
}

TEST_F(CA330_RmpTest, OnOffSwitchByHalf)
{
    Start();
    PanelRect rect;
    panel.GetOnSwitch().GetRect(rect);
    const int32_t x = (rect.left + rect.right) / 2;
    PointAt(x, rect.bottom - (rect.bottom - rect.top) / 4);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kOn], 0);
    UpdateWith(kMouseReleased);
    PointAt(x, rect.top + (rect.bottom - rect.top) / 4);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kOn], 1);
}

TEST_F(CA330_RmpTest, HeldButtonSelectsItsModeAndShowsItsByte)
{
    Start();
    Press(1);
    EXPECT_EQ(Bytes()[kButtons + 1], 1);
    EXPECT_EQ(At<int32_t>(kCommMode), 1);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButtons + 1], 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButtons + 1], 0);
    EXPECT_EQ(At<int32_t>(kCommMode), 1);
    EXPECT_EQ(panel.GetMode(), 1);
}

// The mouse holds one button at a time; both in at once come from the record.
TEST_F(CA330_RmpTest, TheLowerOfTwoButtonsInWins)
{
    Start();
    Bytes()[kButtons + 1] = 1;
    Bytes()[kButtons + 3] = 1;
    panel.RefreshFromSharedMemory();
    panel.SelectMode();
    EXPECT_EQ(panel.GetMode(), 1);
    // A communication button wins over a navigation one, also in standby navigation.
    Bytes()[kButtons + 1] = 0;
    Bytes()[kButtons + 8] = 1;
    panel.RefreshFromSharedMemory();
    panel.SelectMode();
    EXPECT_EQ(panel.GetMode(), 3);
    Bytes()[kButtons + 3] = 0;
    panel.RefreshFromSharedMemory();
    panel.SelectMode();
    EXPECT_EQ(panel.GetMode(), 3) << "no navigation mode outside standby navigation";
}

TEST_F(CA330_RmpTest, NavStateFromTheUpdateAfterTheNavPress)
{
    Start();
    PointAtCentre(panel.GetNavGuard(0));
    UpdateWith(kMouseRightDown);
    UpdateWith(kMouseReleased);
    EXPECT_FALSE(panel.GetNavGuard(0).IsClosed());
    Press(CA330_Rmp::kNav);
    EXPECT_EQ(panel.GetNavState(), 1);
    EXPECT_EQ(Bytes()[kNavState], 0);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Bytes()[kNavState], 1);
}

TEST_F(CA330_RmpTest, NavigationButtonsChangeNothingOutsideStandbyNavigation)
{
    Start();
    Press(CA330_Rmp::kVor);
    EXPECT_EQ(Bytes()[kButtons + 8], 1);
    EXPECT_EQ(panel.GetMode(), 0);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kButtons + 8], 0);
    EXPECT_EQ(At<int32_t>(kCommMode), 0);
}

TEST_F(CA330_RmpTest, FineAndCoarseVhfTuning)
{
    Start();
    KnobClick();
    EXPECT_EQ(Standby(), "119.905");
    PushKnob();
    EXPECT_FALSE(panel.IsFine());
    KnobClick();
    EXPECT_EQ(Standby(), "120.905");
    KnobClick(false);
    EXPECT_EQ(Standby(), "119.905");
}

TEST_F(CA330_RmpTest, HfAndAmSteps)
{
    Start();
    Click(3);
    KnobClick();
    EXPECT_EQ(Standby(), "  4.533");
    // HF steps 1 kHz also when coarse.
    PushKnob();
    KnobClick();
    EXPECT_EQ(Standby(), "  4.534");
    Click(5);
    KnobClick();
    EXPECT_EQ(Standby(), "  8.860");
    PushKnob();
    KnobClick();
    EXPECT_EQ(Standby(), "  8.870");
}

TEST_F(CA330_RmpTest, VhfStopsAtTheLowerLimit)
{
    Start();
    PushKnob();
    for (int32_t click = 0; click < 100; ++click) {
        KnobClick(false);
    }
    EXPECT_EQ(panel.GetCommsAccumulator(0).GetValue(), 30000);
    EXPECT_EQ(Standby(), "   dAtA");
}

TEST_F(CA330_RmpTest, HeldKnobAccelerates)
{
    Start();
    PointAtKnob(true);
    // +1 on the first update, nothing on updates 2 to 5, then the press length / 5.
    for (int32_t update = 0; update < 10; ++update) {
        UpdateWith(kMouseLeftDown);
    }
    EXPECT_EQ(panel.GetCommsAccumulator(0).GetValue(), 119900 + 5 * (1 + 1 + 1 + 1 + 1 + 2));
}

TEST_F(CA330_RmpTest, TransferOncePerPressWithTheRoundedActive)
{
    Start();
    Put<float>(kActive, 118.7f);
    Press(CA330_Rmp::kXfr);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(At<float>(kFrequency), 119.9f);
    EXPECT_EQ(Bytes()[kTransfer], 1);
    EXPECT_EQ(At<int32_t>(kCommMode), 0);
    EXPECT_EQ(Standby(), "118.700");
    EXPECT_EQ(panel.GetCommsAccumulator(0).GetValue(), 118700);
    // Held: no second transfer, so the standby is not swapped back.
    Put<float>(kActive, 119.9f);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Standby(), "118.700");
    UpdateWith(kMouseReleased);
    Bytes()[kAck] = 1;
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kTransfer], 0);
    // A new press transfers again.
    Bytes()[kAck] = 0;
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(Bytes()[kTransfer], 1);
    EXPECT_EQ(At<float>(kFrequency), 118.7f);
}

TEST_F(CA330_RmpTest, TransferWhileAcknowledgedRaisesAndDropsInOneStep)
{
    Start();
    Bytes()[kAck] = 1;
    Press(CA330_Rmp::kXfr);
    EXPECT_EQ(Bytes()[kTransfer], 0);
    EXPECT_EQ(At<float>(kFrequency), 119.9f);
}

TEST_F(CA330_RmpTest, SideTwoNeverEntersStandbyNavigation)
{
    Start(2);
    EnterNav();
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[130256], 0);
    EXPECT_EQ(Bytes()[kNavState], 0);
    EXPECT_EQ(panel.GetNavState(), 0);
}

TEST_F(CA330_RmpTest, A330LayoutBlocks)
{
    Start(0, 8);
    EXPECT_EQ(Bytes()[76043], 1);
    EXPECT_EQ(Bytes()[76108], 0);
    Press(1);
    EXPECT_EQ(Bytes()[76046], 1);
    EXPECT_EQ(At<int32_t>(76108), 1);
    EXPECT_EQ(Bytes()[kButtons + 1], 0);
}

TEST_F(CA330_RmpTest, RefreshSetsButtonsAndSwitchFromTheirBytes)
{
    Start();
    Bytes()[kOn] = 0;
    Bytes()[kButtons + 12] = 1;
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetOnSwitch().GetPosition(), 2);
    EXPECT_TRUE(panel.GetButton(12).GetState());
    panel.SetLocked(true);
    Press(1);
    EXPECT_EQ(Bytes()[kButtons + 1], 0);
    EXPECT_EQ(panel.GetMode(), 0);
}

TEST_F(CA330_RmpTest, InitialiseFailures)
{
    CA330_Rmp fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(buildpaths::GeneratedBitmaps(), 0, 0));
    EXPECT_STREQ(fit.GetErrorText(), "CA330_Rmp::Initialise --> Incorrect aircraft fit");
    // The virtual slot keeps the base's answer.
    EXPECT_FALSE(static_cast<CBasePanel&>(fit).CheckAircraftFit());
    CBasePanel::SetSharedRecord(nullptr);
    CA330_Rmp noRecord;
    EXPECT_FALSE(noRecord.Initialise(buildpaths::GeneratedBitmaps(), 0, 0));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA330_Rmp::Initialise --> SharedMemory ptr not set");
    EXPECT_FALSE(noRecord.IsInitialised());
    noRecord.Update(&mouse);
    noRecord.Draw(&dc);
}

TEST_F(CA330_RmpTest, AMissingImageFailsWithTheControlsText)
{
    const struct {
        const char* file;
        const char* shown; // in the control's text
    } cases[] = {{"Buttons/RmpBfo/OffIn.bmp", "OffIn.bmp"},
                 {"Switches/RmpOn.bmp", "RmpOn.bmp"},
                 {"RotaryKnobs/RmpKnob.bmp", "RmpKnob.bmp"},
                 {"Guards/StbyNavOn/Up.bmp", "No image was loaded"}};
    for (const auto& c : cases) {
        WriteRmpBitmaps();
        ASSERT_EQ(std::remove((folder.Root() + "/" + c.file).c_str()), 0) << c.file;
        CA330_Rmp rmp;
        rmp.SetAircraftType(13);
        EXPECT_FALSE(rmp.Initialise(Folder(), 0, 0)) << c.file;
        const std::string text = rmp.GetErrorText();
        EXPECT_EQ(text.find("CBaseCockpitControl::"), 0u) << text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    }
}

TEST_F(CA330_RmpTest, EverySideAndFitInitialisesWithoutOverlaps)
{
    for (const int32_t type : {8, 13}) {
        for (int32_t side = 0; side < 3; ++side) {
            CA330_Rmp rmp;
            rmp.SetSide(side);
            rmp.SetAircraftType(type);
            ASSERT_TRUE(rmp.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0]))
                << rmp.GetErrorText();
            PlacedControls placed;
            for (int32_t id = 0; id < CA330_Rmp::kButtonCount; ++id) {
                placed.Add("button " + std::to_string(id), rmp.GetButton(id));
            }
            placed.Add("switch", rmp.GetOnSwitch());
            placed.Add("knob", rmp.GetKnob());
            placed.AddCells("active", rmp.GetActiveDisplay());
            placed.AddCells("standby", rmp.GetStandbyDisplay());
            const int32_t x = kOrigins[side][0];
            const int32_t y = kOrigins[side][1];
            placed.ExpectApartAndInside({x, y, x + 310, y + 160},
                                        "type " + std::to_string(type) + " side " + std::to_string(side));
            // ACTIVE ends before XFR in its row, STBY inside the panel.
            EXPECT_EQ(PlacedControls::Cells(rmp.GetActiveDisplay()).right, x + 128);
            EXPECT_EQ(PlacedControls::Cells(rmp.GetStandbyDisplay()).right, x + 284);
        }
    }
}

TEST_F(CA330_RmpTest, HostileRecordWritesOnlyTheNamedOutputs)
{
    for (int32_t side = 0; side < 3; ++side) {
        CA330_Rmp rmp;
        rmp.SetSide(side);
        rmp.SetAircraftType(13);
        ASSERT_TRUE(rmp.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0]));
        const uint32_t out = OutputsOf(side, 13);
        // The button bytes but NAV's, and the fields the panel writes.
        const std::vector<uint32_t> changed =
            HostileRun(rmp, {{out + 3, out + 3}, {out + 5, out + 11}, {out + 13, out + 18}, {out + 20, out + 20},
                             {out + 24, out + 43}, {out + 52, out + 55}, {out + 60, out + 64}, {out + 68, out + 79}},
                       static_cast<uint32_t>(19 + side));
        EXPECT_EQ(changed, std::vector<uint32_t>{}) << side;
        rmp.Draw(&dc);
        EXPECT_LE(strlen(rmp.GetActiveText()), 7u);
        EXPECT_LE(strlen(rmp.GetStandbyText()), 7u);
    }
}
#endif

} // namespace
