// Golden sheets of the panels the cockpit manager owns, drawn on the Qt device context from the
// generated bitmap tree: per panel four tiles of its place's size, top to bottom the A320 fit
// (type 13), the same under lamp test, the A330 fit (type 8) and that under lamp test. Stored in
// tests/panels/golden/ (PLANDOR_UPDATE_GOLDEN=1 rewrites them).
#include "PanelRecordFixture.h"

#include "panels/CA320AirPanel.h"
#include "panels/CA320_AiPanel.h"
#include "panels/CA320_Calls.h"
#include "panels/CA320CargoHeat.h"
#include "panels/CA320CargoSmoke.h"
#include "panels/CA320_ElectricalPanel.h"
#include "panels/CA320_EvacPanel.h"
#include "panels/CA320_FirePanel.h"
#include "panels/CA320_FltCtlsLeft.h"
#include "panels/CA320_FltCtlsRight.h"
#include "panels/CA320_FuelPanel.h"
#include "panels/CA320_RcdrPanel.h"
#include "panels/CA330_Acp.h"
#include "panels/CA330_Clock.h"
#include "panels/CA330_EfisDmc.h"
#include "panels/CA330_LtSwPanel.h"
#include "panels/CA330_RudderTrim.h"
#include "panels/CEcamCntlPanel.h"
#include "panels/CEfisSwPanel.h"
#include "panels/CEmrPwrPanel.h"
#include "panels/CStabPanel.h"
#include "panels/CThrustLever.h"
#include "panels/CVentilationPanel.h"
#include "panels/TcasPanel.h"
#include "panels/CEngStartPanel.h"
#include "panels/CFlapPanelPanel.h"
#include "panels/CGlareShield.h"
#include "panels/CGpwsPanel.h"
#include "panels/CHydPanelPanel.h"
#include "panels/CLndGearPanel.h"
#include "panels/CManEngPanel.h"
#include "panels/COxygenPanel.h"
#include "panels/CParkBrakePanel.h"
#include "panels/CSpdBrkPanelPanel.h"
#include "panels/PanelLayout.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <cstring>
#include <initializer_list>

namespace {

// Shows wherever a panel's bitmaps leave the tile uncovered. Its three colour bytes are equal, so
// the order of the channels makes no difference.
constexpr plat::Colour kPanelFace = 0x505050;
constexpr plat::Colour kTileEdge = 0xFFFFFF;

// Bytes set before a tile's panel starts: always, and under lamp test, each per fit.
struct TileBytes {
    // One list serves one tile and the lists are never added together. A byte that must stay set
    // under lamp test has to be repeated in the test list, as 129708 is for the audio panel. The
    // clock's test list leaves out 129829, so that tile is drawn without it.
    std::initializer_list<uint32_t> a320;
    std::initializer_list<uint32_t> a320Test;
    // No single distance links the offsets of the two fits: the clock's are 54632 apart (129829
    // and 75197), the light switches' 54649 (129235 and 74586). Each A330 offset has to be given
    // on its own.
    std::initializer_list<uint32_t> a330;
    std::initializer_list<uint32_t> a330Test;
};

// Each test hands ExpectSheet a place, the bytes to set and a start function. ExpectSheet builds a
// new panel for each tile from wiped shared memory, draws the four on one bitmap and compares that
// with the stored image, so a state left by one tile's panel cannot show up in the next tile.
class CCockpitManagerGoldenTest : public PanelRecordFixture {
protected:
    // The panel at each tile's top-left corner, given the fit, set up by start (path, y, x, type).
    // Tiles are the place's size, or taller where the A330 fit's controls reach further down.
    template <class Panel, class Start>
    void ExpectSheet(const char* name, int32_t place, const TileBytes& bytes, Start start, int32_t tallest = 0)
    {
#ifdef PLANDOR_GENERATED_BITMAPS
        // The place is a direct index into kPanelLayout, so the numbers in the tests depend on the
        // order of that table.
        const int32_t width = kPanelLayout[place].width;
        // A value in tallest can only raise the height; the default 0 keeps the place's own. The
        // result also spaces the tiles, so a panel reaching below it would be painted over by the
        // next tile.
        const int32_t height = tallest > kPanelLayout[place].height ? tallest : kPanelLayout[place].height;
        plat::Bitmap sheet;
        // A failed assertion returns from ExpectSheet only, so a test with several sheets still
        // goes on to the next one.
        ASSERT_TRUE(sheet.Create(width, 4 * height, kPanelFace));
        {
            // The device context lives only in this block, so drawing on the sheet has ended
            // before the bitmap is compared.
            plat::QtDc dc(sheet);
            for (int32_t tile = 0; tile < 4; ++tile) {
                // Has to come before the flags and the texts, which it would otherwise wipe. It
                // also clears whatever the previous tile's panel wrote.
                memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
                const bool a320 = tile < 2;
                // Tiles 0 to 3 take a320, a320Test, a330 and a330Test in that order, matching the
                // type chosen from a320 below.
                for (const uint32_t offset : tile == 0 ? bytes.a320 : tile == 1 ? bytes.a320Test : tile == 2 ? bytes.a330 : bytes.a330Test) {
                    Bytes()[offset] = 1;
                }
                WriteTexts();
                ResetGlyphTable();
                Panel panel;
                // Set before start runs: Plain drops its type argument, so for those panels this
                // call is the only place where the fit is passed on.
                panel.SetAircraftType(a320 ? 13 : 8);
                // The vertical position comes first: tile 2 of a sheet with 100-pixel tiles starts
                // at y 200, x 0. The type goes along for start functions that write to offsets of
                // one fit or pass it on.
                ASSERT_TRUE(start(panel, buildpaths::GeneratedBitmaps(), tile * height, 0, a320 ? 13 : 8))
                    << name << " " << panel.GetErrorText();
                // A point outside the sheet, so that no control lies under the pointer while the
                // panel updates.
                PointAt(-100, -100);
                // Both updates see a released button, so nothing is clicked. The sheet shows the
                // state after the second one, and dropping one could change panels that need more
                // than one pass to settle.
                UpdateWith(panel, kMouseReleased);
                UpdateWith(panel, kMouseReleased);
                panel.Draw(&dc);
                // Drawn after the panel, so the line covers the tile's top pixel row and stays
                // visible even where a bitmap starts at the very edge.
                plat::Pen edge;
                edge.colour = kTileEdge;
                dc.SelectPen(edge);
                dc.MoveTo(0, tile * height);
                dc.LineTo(width, tile * height);
            }
        }
        // The name is both the file name and the key to the stored image, so two sheets must not
        // share one.
        EXPECT_TRUE(golden::MatchesGolden(sheet, std::string(buildpaths::SourceFolder()) + "/tests/panels/golden", name));
#else
        (void)name;
        (void)place;
        (void)bytes;
        (void)start;
        (void)tallest;
        // Without the bitmaps there is nothing to draw, so the test is reported as skipped rather
        // than passed. The casts above keep the unused parameters from raising warnings.
        GTEST_SKIP() << "no generated bitmap tree in this build";
#endif
    }

    // The host texts of the clock and the rudder trim in both fits.
    void WriteTexts()
    {
        // Both fits are written for every tile, whichever is drawn. The digits fill clock + 2 to +
        // 7 and + 9 to + 12, so they leave alone the flag at clock + 0 and the lamp test byte at +
        // 14 (129843 or 75211).
        for (const uint32_t clock : {129829u, 75197u}) {
            memcpy(Bytes() + clock + 2, "123456", 6);
            memcpy(Bytes() + clock + 9, "1234", 4);
        }
        for (const uint32_t trim : {129568u, 74936u}) {
            // Five characters without a terminator; the bytes behind them are still zero from the
            // wipe. The text ends at trim + 4, short of the lamp test byte at trim + 6 (129574 or
            // 74942).
            memcpy(Bytes() + trim, "R12.3", 5);
        }
    }

    // Has the parameter list ExpectSheet calls start with, for panels whose Initialise needs only
    // path, y and x. Panels needing more than that pass a lambda.
    template <class Panel>
    static bool Plain(Panel& panel, const char* path, int32_t y, int32_t x, int32_t)
    {
        return panel.Initialise(path, y, x);
    }
};

TEST_F(CCockpitManagerGoldenTest, AudioControlPanel)
{
    ExpectSheet<CA330_Acp>("AudioControl.png", 40, {{129708}, {129708, 129712}, {75076}, {75076, 75080}},
                           Plain<CA330_Acp>);
}

TEST_F(CCockpitManagerGoldenTest, ClockPanel)
{
    ExpectSheet<CA330_Clock>("Clock.png", 25, {{129829}, {129843}, {75197}, {75211}}, Plain<CA330_Clock>);
}

TEST_F(CCockpitManagerGoldenTest, EfisDmcPanels)
{
    for (int32_t side = 0; side < 2; ++side) {
        // Sides 0 and 1 use places 43 and 44 but the same lamp test bytes, so the sheets differ
        // only by the side given to Initialise.
        ExpectSheet<CA330_EfisDmc>(side == 0 ? "EfisDmcCapt.png" : "EfisDmcFo.png", 43 + side,
                                   {{}, {129940, 129941, 129942, 129943}, {}, {75308, 75309, 75310, 75311}},
                                   [side](CA330_EfisDmc& panel, const char* path, int32_t y, int32_t x, int32_t) {
                                       return panel.Initialise(path, y, x, side);
                                   },
                                   320);
    }
}

TEST_F(CCockpitManagerGoldenTest, EngineStartPanels)
{
    ExpectSheet<CEngStartPanel>("EngineStart.png", 11, {{}, {129548}, {}, {74916}}, Plain<CEngStartPanel>);
    // The first byte stays set under lamp test, whose own byte lies 9 further on in both fits:
    // 129358 and 129367, 74784 and 74793.
    ExpectSheet<CManEngPanel>("ManualStart.png", 32, {{129358}, {129358, 129367}, {74784}, {74784, 74793}},
                              Plain<CManEngPanel>, 110);
}

// The EFIS switching knobs up, right, left and up; the squawk 2317 with the transponder on (the
// TCAS panel has one layout); the trim at 2.50 U; the left lever at take-off, the right one in
// climb; the ventilation's second button with both legends lit.
TEST_F(CCockpitManagerGoldenTest, PedestalControlPanels)
{
    ExpectSheet<CEfisSwPanel>("EfisSwitching.png", 18, {}, [this](CEfisSwPanel& panel, const char* path, int32_t y, int32_t x, int32_t type) {
        // Four 32-bit words, one per knob. Only the second and third are written (1 is right, 7 is
        // left); the first and last stay 0, which is up.
        const uint32_t words = type == 13 ? 130580 : 75984;
        const bool ok = panel.Initialise(path, y, x);
        Put<uint32_t>(words + 4, 1);
        Put<uint32_t>(words + 8, 7);
        // The words were written after Initialise, so the panel has to be told to read them. The
        // result of Initialise is kept and returned, so that a failed start is still reported.
        panel.RefreshFromSharedMemory();
        return ok;
    });
    // With one layout the A330 tiles use the A320 offsets too. They leave out 129727, so they show
    // the panel without the byte both A320 tiles set.
    ExpectSheet<TcasPanel>("Tcas.png", 50, {{129727, 129726}, {129727, 129728}, {}, {129728}},
                           [](TcasPanel& panel, const char* path, int32_t y, int32_t x, int32_t) {
                               const bool ok = panel.Initialise(path, y, x);
                               panel.SetSquawk(2317);
                               return ok;
                           });
    ExpectSheet<CStabPanel>("PitchTrim.png", 31, {}, [this](CStabPanel& panel, const char* path, int32_t y, int32_t x, int32_t type) {
        // The sign carries the direction: -2.5 is shown as 2.50 U. It is written before
        // Initialise, at the offset of the fit being drawn.
        Put<float>(type == 13 ? 129560 : 74928, -2.5F);
        return panel.Initialise(path, y, x);
    });
    ExpectSheet<CThrustLever>("ThrustLevers.png", 27, {}, [this](CThrustLever& panel, const char* path, int32_t y, int32_t x, int32_t) {
        // Two neighbouring doubles, left lever then right, at the same offsets in both fits.
        Put<double>(67416, 97.0);
        Put<double>(67424, 80.0);
        return panel.Initialise(path, y, x);
    });
    // The lamp test tiles leave the legend bytes clear, so what lights there comes from the test
    // byte alone.
    ExpectSheet<CVentilationPanel>("Ventilation.png", 29, {{129428, 129429}, {129434}, {74765, 74766}, {74771}},
                                   Plain<CVentilationPanel>, 100);
}

TEST_F(CCockpitManagerGoldenTest, GlareShieldPanels)
{
    for (int32_t side = 0; side < 2; ++side) {
        // The sides' lamp test bytes lie 15 apart: 129811 and 129826 for the A320 fit, 75179 and
        // 75194 for the A330 fit.
        const uint32_t a320Test = 129811 + 15 * static_cast<uint32_t>(side);
        const uint32_t a330Test = 75179 + 15 * static_cast<uint32_t>(side);
        ExpectSheet<CGlareShield>(side == 0 ? "GlareShieldCapt.png" : "GlareShieldFo.png", 21 + side,
                                  {{}, {a320Test}, {}, {a330Test}},
                                  [side](CGlareShield& panel, const char* path, int32_t y, int32_t x, int32_t) {
                                      return panel.Initialise(path, y, x, side);
                                  });
    }
}

TEST_F(CCockpitManagerGoldenTest, LightSwitchPanel)
{
    ExpectSheet<CA330_LtSwPanel>("LightSwitches.png", 6, {{}, {129235}, {}, {74586}},
                                 [](CA330_LtSwPanel& panel, const char* path, int32_t y, int32_t x, int32_t type) {
                                     // Initialise takes the type itself here, which is why Plain
                                     // does not fit.
                                     return panel.Initialise(path, y, x, type);
                                 });
}

TEST_F(CCockpitManagerGoldenTest, PedestalAndGearPanels)
{
    // With empty byte lists the lamp test tiles of this sheet and the next two start from the same
    // memory as the tiles above them.
    ExpectSheet<CFlapPanelPanel>("Flaps.png", 19, {}, Plain<CFlapPanelPanel>);
    ExpectSheet<CSpdBrkPanelPanel>("SpeedBrake.png", 24, {}, Plain<CSpdBrkPanelPanel>);
    ExpectSheet<CParkBrakePanel>("ParkingBrake.png", 10, {}, Plain<CParkBrakePanel>);
    ExpectSheet<CLndGearPanel>("LandingGear.png", 2, {{}, {129760}, {}, {75128}}, Plain<CLndGearPanel>);
    ExpectSheet<COxygenPanel>("Oxygen.png", 35, {{}, {129304}, {}, {74815}}, Plain<COxygenPanel>);
    ExpectSheet<CA330_RudderTrim>("RudderTrim.png", 36, {{}, {129574}, {}, {74942}}, Plain<CA330_RudderTrim>);
}

// The A320-family overhead panels and the ECAM control panel have one layout: their A330 tiles
// repeat the A320 ones. The emergency power panel's fits differ.
TEST_F(CCockpitManagerGoldenTest, OverheadPanels)
{
    ExpectSheet<CA320AirPanel>("AirConditioning.png", 13, {{}, {129423}, {}, {129423}}, Plain<CA320AirPanel>);
    ExpectSheet<CA320_AiPanel>("AntiIce.png", 49, {{}, {129355}, {}, {129355}}, Plain<CA320_AiPanel>);
    ExpectSheet<CA320_Calls>("Calls.png", 46, {{}, {129315}, {}, {129315}}, Plain<CA320_Calls>);
    // The two bytes stay set in all four tiles, because this panel draws its section buttons only
    // in some states.
    ExpectSheet<CA320CargoHeat>("CargoHeat.png", 34, {{129437, 129438}, {129437, 129438, 129447}, {129437, 129438}, {129437, 129438, 129447}}, Plain<CA320CargoHeat>);
    ExpectSheet<CA320CargoSmoke>("CargoSmoke.png", 30, {{}, {129460}, {}, {129460}}, Plain<CA320CargoSmoke>);
    ExpectSheet<CEcamCntlPanel>("EcamControl.png", 3, {{}, {129557}, {}, {129557}}, Plain<CEcamCntlPanel>);
    ExpectSheet<CA320_ElectricalPanel>("Electrical.png", 0, {{}, {129166}, {}, {129166}}, Plain<CA320_ElectricalPanel>);
    ExpectSheet<CA320_EvacPanel>("Evacuation.png", 47, {{}, {129253}, {}, {129253}}, Plain<CA320_EvacPanel>);
    ExpectSheet<CA320_FirePanel>("Fire.png", 15, {{}, {129340}, {}, {129340}}, Plain<CA320_FirePanel>);
    ExpectSheet<CA320_FltCtlsLeft>("FltCtlLeft.png", 17, {{}, {129273}, {}, {129273}}, Plain<CA320_FltCtlsLeft>);
    ExpectSheet<CA320_FltCtlsRight>("FltCtlRight.png", 33, {{}, {129284}, {}, {129284}}, Plain<CA320_FltCtlsRight>);
    ExpectSheet<CA320_FuelPanel>("Fuel.png", 12, {{}, {129392}, {}, {129392}}, Plain<CA320_FuelPanel>);
    ExpectSheet<CGpwsPanel>("Gpws.png", 45, {{}, {129248}, {}, {129248}}, Plain<CGpwsPanel>);
    ExpectSheet<CHydPanelPanel>("Hydraulics.png", 14, {{}, {129406}, {}, {129406}}, Plain<CHydPanelPanel>);
    ExpectSheet<CA320_RcdrPanel>("Recorder.png", 48, {{}, {129293}, {}, {129293}}, Plain<CA320_RcdrPanel>);
    // The only sheet in this test whose A330 tile needs an offset of its own.
    ExpectSheet<CEmrPwrPanel>("EmergencyPower.png", 28, {{}, {129264}, {}, {74749}}, Plain<CEmrPwrPanel>);
}

} // namespace
