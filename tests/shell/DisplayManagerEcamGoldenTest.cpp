// Golden images of the two ECAM screens as the running program paints them: the display manager
// with the real E/WD and SD heads paints scenario states into a copy of the generated cockpit
// picture, and the E/WD and SD areas are cut out and compared with the PNGs in
// tests/shell/golden (PLANDOR_UPDATE_GOLDEN=1 rewrites them). The fit is the display
// manager's: the A320 family (type 13) as Plandor sets it up, the A330 (type 9) given here.
#include "CockpitGoldenPicture.h"
#include "DefaultIniFonts.h"

#include "app/BaseDisplay.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "scenario/EcamStates.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr plat::Rect kSdArea{1107, 2197, 1477, 2567};
constexpr plat::Rect kEwdArea{1107, 1807, 1477, 2177};
constexpr plat::Rect kDisplayManagerEcamGoldenTestView{1100, 1800, 1480, 2570};
constexpr int kMaxPaints = 12;

class DisplayManagerEcamGolden : public ::testing::Test {
protected:
    DisplayManagerEcamGolden()
    {
        BaseDisplay::ResetRotatedFonts();
        for (int slot = 0; slot < 4; ++slot) {
            heads.ewd[slot] = &ewd[slot];
            heads.systemDisplay[slot] = &sd[slot];
        }
        manager.SetHeads(heads);
    }
    ~DisplayManagerEcamGolden() override
    {
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
    }

    static constexpr int32_t kA330 = 9;
    static constexpr int32_t kA320Family = 13;

    void Start(EcamState state, int32_t fit)
    {
        WriteEcamState(record, state);
        WriteDefaultIniFonts(*record.Get());
        manager.SetAircraftType(fit);
        manager.Initialise(terrain.Get(), record.Get(), &cockpit.display);
    }
    void Paint() { manager.Draw(kDisplayManagerEcamGoldenTestView, cockpit.dc.get()); }
    // Paints until the lower screen's SD head has drawn twice (past its "PLEASE WAIT").
    void PaintSdPage()
    {
        for (int i = 0; i < kMaxPaints && (sd[3].GetLatchedPage() == -1 || sd[3].GetPleaseWaitCountdown() > 0.05);
             ++i) {
            Paint();
        }
    }
    // Paints until the upper screen's E/WD head holds both message blocks.
    void PaintEwd()
    {
        const DisplayEcam& memo = ewd[2].GetMemoArea();
        for (int i = 0; i < kMaxPaints && (memo.GetCopy(0).LineSlot[0].Text[0] == '\0' ||
                                           memo.GetCopy(1).LineSlot[0].Text[0] == '\0');
             ++i) {
            Paint();
        }
    }
    ::testing::AssertionResult Matches(const plat::Rect& area, const char* name) const
    {
        return cockpit.Matches(area, name);
    }

    CockpitGoldenPicture cockpit;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    Ewd ewd[4];
    SystemDisplay sd[4];
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerEcamGolden, EwdA330FormInCruise)
{
    Start(EcamState::Cruise, kA330);
    PaintEwd();
    EXPECT_TRUE(Matches(kEwdArea, "ecam-ewd-a330-cruise.png"));
}

TEST_F(DisplayManagerEcamGolden, EwdA330EprFormInCruise)
{
    Start(EcamState::EprCruise, kA330);
    PaintEwd();
    EXPECT_TRUE(Matches(kEwdArea, "ecam-ewd-a330-epr-cruise.png"));
}

// The same state in the program's fit (the picture the ECAM end-to-end test compares with).
TEST_F(DisplayManagerEcamGolden, EwdAsPlandorShowsIt)
{
    Start(EcamState::Cruise, kA320Family);
    PaintEwd();
    EXPECT_TRUE(Matches(kEwdArea, "ecam-ewd-a320-cruise.png"));
}

TEST_F(DisplayManagerEcamGolden, SdPleaseWait)
{
    Start(EcamState::ApuRunning, kA330);
    for (int i = 0; i < kMaxPaints && sd[3].GetLatchedPage() == -1; ++i) {
        Paint();
    }
    EXPECT_TRUE(Matches(kSdArea, "ecam-sd-please-wait.png"));
}

TEST_F(DisplayManagerEcamGolden, SdApuPageA330Form)
{
    Start(EcamState::ApuRunning, kA330);
    PaintSdPage();
    EXPECT_TRUE(Matches(kSdArea, "ecam-sd-apu-a330.png"));
}

TEST_F(DisplayManagerEcamGolden, SdApuPageA320FamilyForm)
{
    Start(EcamState::ApuRunning, kA320Family);
    PaintSdPage();
    EXPECT_TRUE(Matches(kSdArea, "ecam-sd-apu-a320.png"));
}

// The system pages, a running and a failed state each, as the lower screen shows them.
struct SdPageGolden {
    EcamState state;
    const char* file;
};

// The parameter interface comes first: the fixture is large, and behind it the interface would lie
// further from the object's start than the undefined-behaviour sanitizer's type check accepts.
class DisplayManagerSdPageGolden : public ::testing::WithParamInterface<SdPageGolden>,
                                   public DisplayManagerEcamGolden {};

TEST_P(DisplayManagerSdPageGolden, MatchesItsImage)
{
    Start(GetParam().state, kA330);
    PaintSdPage();
    EXPECT_TRUE(Matches(kSdArea, GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Pages, DisplayManagerSdPageGolden,
                         ::testing::Values(SdPageGolden{EcamState::CabPressAuto, "ecam-sd-cabpress-auto.png"},
                                           SdPageGolden{EcamState::CabPressManual, "ecam-sd-cabpress-manual.png"},
                                           SdPageGolden{EcamState::CbTripped, "ecam-sd-cb-tripped.png"},
                                           SdPageGolden{EcamState::CbClear, "ecam-sd-cb-clear.png"},
                                           SdPageGolden{EcamState::DoorsClosed, "ecam-sd-doors-closed.png"},
                                           SdPageGolden{EcamState::DoorsOpen, "ecam-sd-doors-open.png"},
                                           SdPageGolden{EcamState::CruiseNormal, "ecam-sd-cruise-normal.png"},
                                           SdPageGolden{EcamState::CruiseEngineFault, "ecam-sd-cruise-fault.png"},
                                           SdPageGolden{EcamState::BleedRunning, "ecam-sd-bleed-running.png"},
                                           SdPageGolden{EcamState::BleedFault, "ecam-sd-bleed-fault.png"},
                                           SdPageGolden{EcamState::CondRunning, "ecam-sd-cond-running.png"},
                                           SdPageGolden{EcamState::CondFault, "ecam-sd-cond-fault.png"},
                                           SdPageGolden{EcamState::FltCtlsA330Normal, "ecam-sd-fctl-a330-normal.png"},
                                           SdPageGolden{EcamState::FltCtlsA330Fault, "ecam-sd-fctl-a330-fault.png"},
                                           SdPageGolden{EcamState::FltCtlsA320Normal, "ecam-sd-fctl-a320-normal.png"},
                                           SdPageGolden{EcamState::FltCtlsA320Fault, "ecam-sd-fctl-a320-fault.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });

// The A330 ELEC AC, ELEC DC, ENGINE, HYD, WHEEL and FUEL pages, a normal and an abnormal state
// each.
INSTANTIATE_TEST_SUITE_P(A330SystemPages, DisplayManagerSdPageGolden,
                         ::testing::Values(SdPageGolden{EcamState::ElecAcNormal, "ecam-sd-elec-ac-normal.png"},
                                           SdPageGolden{EcamState::ElecAcExternalShed, "ecam-sd-elec-ac-shed.png"},
                                           SdPageGolden{EcamState::ElecDcNormal, "ecam-sd-elec-dc-normal.png"},
                                           SdPageGolden{EcamState::ElecDcFault, "ecam-sd-elec-dc-fault.png"},
                                           SdPageGolden{EcamState::EngineRunning, "ecam-sd-engine-running.png"},
                                           SdPageGolden{EcamState::EngineStarting, "ecam-sd-engine-starting.png"},
                                           SdPageGolden{EcamState::HydNormal, "ecam-sd-hyd-normal.png"},
                                           SdPageGolden{EcamState::HydFault, "ecam-sd-hyd-fault.png"},
                                           SdPageGolden{EcamState::WheelNormal, "ecam-sd-wheel-normal.png"},
                                           SdPageGolden{EcamState::WheelFault, "ecam-sd-wheel-fault.png"},
                                           SdPageGolden{EcamState::FuelCrossfeed, "ecam-sd-fuel-crossfeed.png"},
                                           SdPageGolden{EcamState::FuelTransfer, "ecam-sd-fuel-transfer.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });

// The A320-family pages, in the A320-family fit.
class DisplayManagerA320PageGolden : public ::testing::WithParamInterface<SdPageGolden>,
                                     public DisplayManagerEcamGolden {};

TEST_P(DisplayManagerA320PageGolden, MatchesItsImage)
{
    Start(GetParam().state, kA320Family);
    PaintSdPage();
    EXPECT_TRUE(Matches(kSdArea, GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(A320Pages, DisplayManagerA320PageGolden,
                         ::testing::Values(SdPageGolden{EcamState::A320CabPressAuto, "ecam-sd-a320-cabpress-auto.png"},
                                           SdPageGolden{EcamState::A320CabPressManual,
                                                        "ecam-sd-a320-cabpress-manual.png"},
                                           SdPageGolden{EcamState::A320CondCargo, "ecam-sd-a320-cond-cargo.png"},
                                           SdPageGolden{EcamState::A320CondNoCargo, "ecam-sd-a320-cond-no-cargo.png"},
                                           SdPageGolden{EcamState::A320EngineRunning, "ecam-sd-a320-engine-running.png"},
                                           SdPageGolden{EcamState::A320EngineStarting,
                                                        "ecam-sd-a320-engine-starting.png"},
                                           SdPageGolden{EcamState::A320CruiseGauge, "ecam-sd-a320-cruise-gauge.png"},
                                           SdPageGolden{EcamState::A320CruiseArrow, "ecam-sd-a320-cruise-arrow.png"},
                                           SdPageGolden{EcamState::A320BleedCrossApu,
                                                        "ecam-sd-a320-bleed-cross-apu.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });

// The A320-family FUEL page's two bodies.
INSTANTIATE_TEST_SUITE_P(A320Fuel, DisplayManagerA320PageGolden,
                         ::testing::Values(SdPageGolden{EcamState::A320FuelNormal, "ecam-sd-a320-fuel-normal.png"},
                                           SdPageGolden{EcamState::A320FuelTransfer, "ecam-sd-a320-fuel-transfer.png"},
                                           SdPageGolden{EcamState::A321FuelFlow, "ecam-sd-a321-fuel-flow.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });
// The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages.
INSTANTIATE_TEST_SUITE_P(
    A320StandAlonePages, DisplayManagerA320PageGolden,
    ::testing::Values(SdPageGolden{EcamState::A320HydNormal, "ecam-sd-a320-hyd-normal.png"},
                      SdPageGolden{EcamState::A320HydPtuRat, "ecam-sd-a320-hyd-ptu-rat.png"},
                      SdPageGolden{EcamState::A320DoorsA320, "ecam-sd-a320-doors-a320.png"},
                      SdPageGolden{EcamState::A320DoorsA321, "ecam-sd-a320-doors-a321.png"},
                      SdPageGolden{EcamState::A320DoorsA319, "ecam-sd-a320-doors-a319.png"},
                      SdPageGolden{EcamState::A320WheelArmed, "ecam-sd-a320-wheel-armed.png"},
                      SdPageGolden{EcamState::A320WheelBraking, "ecam-sd-a320-wheel-braking.png"},
                      SdPageGolden{EcamState::A320ElecNormal, "ecam-sd-a320-elec-normal.png"},
                      SdPageGolden{EcamState::A320ElecExternal, "ecam-sd-a320-elec-external.png"},
                      SdPageGolden{EcamState::A320ElecEmerGen, "ecam-sd-a320-elec-emer-gen.png"}),
    [](const ::testing::TestParamInfo<SdPageGolden>& info) { return std::string(EcamStateName(info.param.state)); });

// The STATUS states: the host sends the INOP SYS record with the page, then the left column's.
class DisplayManagerStatusGolden : public ::testing::WithParamInterface<SdPageGolden>,
                                   public DisplayManagerEcamGolden {};

TEST_P(DisplayManagerStatusGolden, MatchesItsImage)
{
    Start(GetParam().state, kA330);
    PaintSdPage();
    WriteStatusRecord(record.Get()->cockpit.SdPageData, GetParam().state, SdStatusView::kStatusKind);
    Paint();
    EXPECT_TRUE(Matches(kSdArea, GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Pages, DisplayManagerStatusGolden,
                         ::testing::Values(SdPageGolden{EcamState::StatusNormal, "ecam-sd-status-normal.png"},
                                           SdPageGolden{EcamState::StatusHydGreen, "ecam-sd-status-hyd-green.png"},
                                           SdPageGolden{EcamState::StatusDualHyd, "ecam-sd-status-dual-hyd.png"},
                                           SdPageGolden{EcamState::StatusOverflow, "ecam-sd-status-overflow.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });

TEST_F(DisplayManagerEcamGolden, SdPageFiveShowsTheLowerAreaAlone)
{
    Start(EcamState::Cruise, kA330);
    PaintSdPage();
    EXPECT_TRUE(Matches(kSdArea, "ecam-sd-page5.png"));
}

} // namespace

// The A320-family E/WD states on the upper screen, as Plandor shows them.
class DisplayManagerA320EwdGolden : public ::testing::WithParamInterface<SdPageGolden>,
                                    public DisplayManagerEcamGolden {};

TEST_P(DisplayManagerA320EwdGolden, MatchesItsImage)
{
    Start(GetParam().state, kA320Family);
    PaintEwd();
    EXPECT_TRUE(Matches(kEwdArea, GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(A320Ewd, DisplayManagerA320EwdGolden,
                         ::testing::Values(SdPageGolden{EcamState::A320EwdTakeOff, "ecam-ewd-a320-takeoff.png"},
                                           SdPageGolden{EcamState::A320EwdClimb, "ecam-ewd-a320-climb.png"},
                                           SdPageGolden{EcamState::A320EwdApproachIdle,
                                                        "ecam-ewd-a320-approach-idle.png"},
                                           SdPageGolden{EcamState::A320EwdAlphaFloor, "ecam-ewd-a320-alpha-floor.png"}),
                         [](const ::testing::TestParamInfo<SdPageGolden>& info) {
                             return std::string(EcamStateName(info.param.state));
                         });
