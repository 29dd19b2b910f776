#include "CockpitManagerFixture.h"

#include "base/text/ConfigControl.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// The order in which the panels are given the aircraft type; the radio and audio panels get
// their side first.
const char kTypeLog[] =
    "t4 t5 t21 t22 t20 t6 t28 t35 t32 t29 t10 t11 t27 t2 t19 t25 t31 t36 t24 t18 t43 t44 "
    "s37:0 t37 s38:1 t38 s39:2 t39 s40:0 t40 s41:1 t41 s42:2 t42 ";
// The order of Initialise of the test panels (the MCDU panels 8 and 9 first, the data screen, 23,
// after 24 and the ADIRS panel, 7, between 0 and 45 are none).
const int32_t kInitialiseOrder[] = {2,  3,  4,  5,  6,  21, 22, 25, 10, 11, 20, 19, 24, 31, 36, 18,
                                    27, 37, 38, 39, 40, 41, 42, 43, 44, 0,  45, 47, 28, 17, 33, 48,
                                    35, 46, 15, 49, 32, 12, 14, 13, 29, 34, 30, 50};
// The extra Initialise argument by index (-1 none).
int32_t SideOf(int32_t index)
{
    switch (index) {
    case 4: case 8: case 21: case 43: return 0;
    case 5: case 9: case 22: case 44: return 1;
    case 6: return 13;
    default: return -1;
    }
}

const int32_t kFront[] = {2, 4, 5, 20, 21, 22, 23, 25, 43, 44};

class CPlandorCockpitManagerTest : public CockpitManagerFixture {
protected:
    // The pointer on ADR 1 of the ADIRS panel and the dialog's record showing a left press.
    void PressAdr1()
    {
        PanelRect rect;
        manager.GetAdiruPanel().GetButton(0).GetRect(rect);
        PointAt(rect.left + 5, rect.top + 5);
        mouse.type = kMouseLeftDown;
        manager.OnMouseEvent(Point(rect.left + 5, rect.top + 5));
    }
};

TEST_F(CPlandorCockpitManagerTest, InitialiseGivesTypesAndInitialisesInOrder)
{
    FillEmptyPlaces();
    Initialise();
    const std::string all = TakeLog();
    std::string expected = kTypeLog;
    for (const int32_t index : kInitialiseOrder) {
        // Appended piece by piece: g++ 12 at -O3 reports -Wrestrict for a literal put in front of a
        // std::string.
        expected.append("i").append(std::to_string(index)).append(" ");
    }
    EXPECT_EQ(all, OnlyTestPlaces(expected));
    for (const auto& panel : panels) {
        const bool typed = std::string(kTypeLog).find(std::string("t").append(std::to_string(panel->index)).append(" ")) !=
                           std::string::npos;
        EXPECT_EQ(panel->GetAircraftType(), typed ? 13 : 9) << panel->index;
        EXPECT_EQ(panel->givenSide, SideOf(panel->index)) << panel->index;
        EXPECT_EQ(panel->GetOrigin().x, manager.GetLayoutEntry(panel->index).x);
        EXPECT_EQ(panel->GetOrigin().y, manager.GetLayoutEntry(panel->index).y);
    }
    EXPECT_TRUE(manager.GetAdiruPanel().IsInitialised());
    EXPECT_EQ(manager.GetAdiruPanel().GetOrigin().x, 613);
}

TEST_F(CPlandorCockpitManagerTest, PedestalAndGearPanelsTakeTheirPlacesAtType13)
{
    Initialise();
    const struct {
        int32_t index;
        const CBasePanel& panel;
    } placed[] = {{2, manager.GetLndGearPanel()},
                  {10, manager.GetParkBrakePanel()},
                  {19, manager.GetFlapPanel()},
                  {20, manager.GetFcuPanel()},
                  {24, manager.GetSpdBrkPanel()},
                  {35, manager.GetOxygenPanel()},
                  {36, manager.GetRudderTrimPanel()},
                  {6, manager.GetLtSwPanel()},
                  {11, manager.GetEngStartPanel()},
                  {21, manager.GetGlareShield(0)},
                  {22, manager.GetGlareShield(1)},
                  {25, manager.GetClock()},
                  {32, manager.GetManEngPanel()},
                  {40, manager.GetAcpPanel(0)},
                  {41, manager.GetAcpPanel(1)},
                  {42, manager.GetAcpPanel(2)},
                  {43, manager.GetEfisDmcPanel(0)},
                  {44, manager.GetEfisDmcPanel(1)}};
    for (const auto& place : placed) {
        EXPECT_TRUE(place.panel.IsInitialised()) << place.index;
        EXPECT_EQ(place.panel.GetAircraftType(), 13) << place.index;
        EXPECT_EQ(place.panel.GetOrigin().x, manager.GetLayoutEntry(place.index).x) << place.index;
        EXPECT_EQ(place.panel.GetOrigin().y, manager.GetLayoutEntry(place.index).y) << place.index;
    }
}

TEST_F(CPlandorCockpitManagerTest, SwitchPanelsGetTheirSidesAndTheEngineCount)
{
    Initialise();
    for (int32_t side = 0; side < 3; ++side) {
        EXPECT_EQ(manager.GetAcpPanel(side).GetSide(), side);
    }
    EXPECT_EQ(manager.GetGlareShield(1).GetSide(), 1);
    EXPECT_EQ(manager.GetEfisDmcPanel(1).GetSide(), 1);
    EXPECT_EQ(manager.GetClockPanel(), &manager.GetClock());
    // Four engines, set after the panels' revisions are registered.
    EXPECT_EQ(Bytes()[129358], 1);
}

TEST_F(CPlandorCockpitManagerTest, EverySwitchPanelActsOnAClickAtOnce)
{
    Initialise();
    Frame(0, 0, 100, 100);
    struct Case {
        const CBaseCockpitControl& control;
        uint32_t offset;
        uint8_t value;
    };
    // The captain's MASTER CAUTION, the clock's button 1, the captain EFIS/DMC transfer, the
    // light switch panel's button 1, an engine master, and the third ACP's key 3 (powered).
    const Case cases[] = {{manager.GetGlareShield(0).GetButton(2), 130497, 1},
                          {manager.GetClock().GetButton(1), 130511, 1},
                          {manager.GetEfisDmcPanel(0).GetTransferButton(), 130527, 1},
                          {manager.GetLtSwPanel().GetButton(1), 130032, 1},
                          {manager.GetEngStartPanel().GetMaster(0), 130568, 1},
                          {manager.GetAcpPanel(2).GetKey(3), 130320, 3}};
    Bytes()[129528] = 1;
    for (const Case& c : cases) {
        // Each click after three frames: the press of the one before holds through the next
        // frame, its release waits for the frame after, and it is that frame's one change of the
        // button.
        Frame(0, 0, 100, 100);
        Frame(0, 0, 100, 100);
        Frame(0, 0, 100, 100);
        PanelRect rect;
        c.control.GetRect(rect);
        const int32_t x = (rect.left + rect.right) / 2;
        const int32_t y = rect.top + (rect.bottom - rect.top) / 4;
        PointAt(x, y);
        mouse.type = kMouseLeftDown;
        manager.OnMouseEvent(Point(x, y));
        EXPECT_EQ(Bytes()[c.offset], c.value) << c.offset;
        mouse.type = kMouseReleased;
        manager.OnMouseEvent(Point(x, y));
    }
}

TEST_F(CPlandorCockpitManagerTest, RadioAndEfisControlPanelsTakeTheirPlacesSidesAndType)
{
    Initialise();
    for (int32_t side = 0; side < 3; ++side) {
        const CA330_Rmp& rmp = manager.GetRmp(side);
        EXPECT_TRUE(rmp.IsInitialised()) << side;
        EXPECT_EQ(rmp.GetSide(), side);
        EXPECT_EQ(rmp.GetMode(), side);
        EXPECT_EQ(rmp.GetAircraftType(), 13);
        EXPECT_EQ(rmp.GetOrigin().x, manager.GetLayoutEntry(37 + side).x);
        EXPECT_EQ(rmp.GetOrigin().y, manager.GetLayoutEntry(37 + side).y);
    }
    for (int32_t side = 0; side < 2; ++side) {
        const CNavPanel& nav = manager.GetNavPanel(side);
        EXPECT_TRUE(nav.IsInitialised()) << side;
        EXPECT_EQ(nav.GetSide(), side);
        EXPECT_EQ(nav.GetAircraftType(), 13);
        EXPECT_EQ(nav.GetOrigin().x, manager.GetLayoutEntry(4 + side).x);
    }
}

TEST_F(CPlandorCockpitManagerTest, ClicksOnFdAndOnARadioButtonActAtOnce)
{
    Initialise();
    Frame(0, 1600, 1000, 2600);
    PanelRect rect;
    manager.GetNavPanel(0).GetButton(CNavPanel::kFd).GetRect(rect);
    PointAt(rect.left + 20, rect.top + 14);
    mouse.type = kMouseLeftDown;
    manager.OnMouseEvent(Point(rect.left + 20, rect.top + 14));
    EXPECT_EQ(Bytes()[130437], 1);
    mouse.type = kMouseReleased;
    manager.OnMouseEvent(Point(rect.left + 20, rect.top + 14));
    Frame(0, 1600, 1000, 2600);
    Frame(0, 1600, 1000, 2600);
    Frame(0, 1600, 1000, 2600);
    manager.GetRmp(2).GetButton(1).GetRect(rect);
    PointAt(rect.left + 16, rect.top + 10);
    mouse.type = kMouseLeftDown;
    manager.OnMouseEvent(Point(rect.left + 16, rect.top + 10));
    EXPECT_EQ(Bytes()[130242], 1);
    EXPECT_EQ(Bytes()[130304], 1);
}

TEST_F(CPlandorCockpitManagerTest, AMissingRadioImageStopsStartUpWithTheControlsText)
{
    ASSERT_EQ(std::remove((folder.Root() + "/Buttons/RmpXfr/OnOut.bmp").c_str()), 0);
    manager.SetSharedRecord(record.get());
    EXPECT_FALSE(manager.Initialise(Folder()));
    const std::string text = manager.GetErrorText();
    EXPECT_NE(text.find("RmpXfr"), std::string::npos) << text;
    EXPECT_TRUE(manager.GetNavPanel(1).IsInitialised()) << "the EFIS control panels come before the RMPs";
    EXPECT_FALSE(manager.GetRmp(0).IsInitialised());
}

TEST_F(CPlandorCockpitManagerTest, TheLandingGearLeverActsOnAClickAtOnce)
{
    Initialise();
    Frame(1000, 1600, 2000, 2600);
    PanelRect rect;
    manager.GetLndGearPanel().GetGearLever().GetRect(rect);
    const int32_t x = (rect.left + rect.right) / 2;
    const int32_t y = rect.top + (rect.bottom - rect.top) / 4;
    PointAt(x, y);
    mouse.type = kMouseLeftDown;
    manager.OnMouseEvent(Point(x, y));
    EXPECT_EQ(Bytes()[130354], 1);
    EXPECT_EQ(Bytes()[130343], 1);
}

TEST_F(CPlandorCockpitManagerTest, InitialiseStopsAtTheFirstFailure)
{
    FillEmptyPlaces();
    // The ECAM control panel (place 3, fourth in order) misses a picture.
    RemoveBitmap("Buttons/EcamTo/OnIn.bmp");
    manager.SetSharedRecord(record.get());
    EXPECT_FALSE(manager.Initialise(Folder()));
    EXPECT_NE(std::string(manager.GetErrorText()).find("EcamTo"), std::string::npos) << manager.GetErrorText();
    const std::string all = TakeLog();
    EXPECT_EQ(all.find('i'), std::string::npos) << "no test place comes before place 3: " << all;
    EXPECT_TRUE(manager.GetMcduPanel(1).IsInitialised()) << "the MCDU panels come first";
    EXPECT_FALSE(manager.GetAdiruPanel().IsInitialised());
}

TEST_F(CPlandorCockpitManagerTest, WithoutTheRecordTheFirstPanelInOrderFails)
{
    CBasePanel::SetSharedRecord(nullptr);
    EXPECT_FALSE(manager.Initialise(Folder()));
    EXPECT_STREQ(manager.GetErrorText(), "CMcduPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(CPlandorCockpitManagerTest, AMissingAdiruImageFailsWithTheControlsText)
{
    ASSERT_EQ(std::remove((folder.Root() + "/Buttons/FaultAlign/BotIn.bmp").c_str()), 0);
    manager.SetSharedRecord(record.get());
    EXPECT_FALSE(manager.Initialise(Folder()));
    const std::string text = manager.GetErrorText();
    EXPECT_EQ(text.find("CBaseCockpitControl::Initialise"), 0u) << text;
    EXPECT_NE(text.find("FaultAlign"), std::string::npos) << text;
}

TEST_F(CPlandorCockpitManagerTest, AClickOnTheAdiruPanelActsAtOnceAndSelectsIt)
{
    Initialise();
    Frame(0, 1600, 2730, 2610);
    ASSERT_EQ(AdiruOutputs().ButtonState[0], 0);
    PressAdr1();
    EXPECT_EQ(AdiruOutputs().ButtonState[0], 1);
    EXPECT_EQ(manager.GetSelectedPanel(), 7);
}

TEST_F(CPlandorCockpitManagerTest, AClickBeforeTheFirstFrameUpdatesNothing)
{
    Initialise();
    PressAdr1();
    EXPECT_EQ(AdiruOutputs().ButtonState[0], 0);
    EXPECT_EQ(manager.GetSelectedPanel(), 7);
    manager.RefreshAllPanels();
    EXPECT_EQ(AdiruOutputs().ButtonState[0], 0);
}

TEST_F(CPlandorCockpitManagerTest, ClicksOnFrontEmptyAndNoPlaces)
{
    Initialise();
    Frame(0, 1600, 2730, 2610);
    TakeLog();
    // The FCU's AP1 button: the front panel acts on the press at once.
    PanelRect ap1;
    manager.GetFcuPanel().GetButton(CFcuPanel::kAp1).GetRect(ap1);
    const int32_t x = (ap1.left + ap1.right) / 2;
    const int32_t y = (ap1.top + ap1.bottom) / 2;
    PointAt(x, y);
    mouse.type = kMouseLeftDown;
    manager.OnMouseEvent(Point(x, y));
    EXPECT_EQ(record->a320Cockpit.FcuOutputsA320.Ap1Button, 1);
    EXPECT_EQ(manager.GetSelectedPanel(), 20);
    mouse.type = kMouseReleased;
    manager.OnMouseEvent(Point(900, 400)); // the fuel panel's place, empty
    // The press holds through the next frame; the release follows at the frame after.
    EXPECT_EQ(manager.GetPendingCount(), 1);
    Frame(0, 1600, 2730, 2610);
    EXPECT_EQ(manager.GetPendingCount(), 1);
    Frame(0, 1600, 2730, 2610);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(manager.GetSelectedPanel(), 12);
    manager.OnMouseEvent(Point(2700, 4000));
    EXPECT_EQ(manager.GetSelectedPanel(), -1);
    plat::RecordingDc dc(3000, 4000);
    manager.Draw(&dc);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_GT(dc.CountOf(plat::DcOp::BitBlt), 0);
}

TEST_F(CPlandorCockpitManagerTest, RefreshAllPanelsUpdatesEveryPanelOnceFramesRun)
{
    FillEmptyPlaces();
    Initialise();
    TakeLog();
    manager.RefreshAllPanels();
    EXPECT_EQ(TakeLog(), "");
    Frame(3000, 5000, 3100, 5100);
    TakeLog();
    manager.RefreshAllPanels();
    const std::string all = TakeLog();
    const std::string first = OnlyTestPlaces("u0 u2 u3 ");
    EXPECT_EQ(all.substr(0, first.size()), first);
    EXPECT_NE(all.find(OnlyTestPlaces("u49 ")), std::string::npos);
}

TEST_F(CPlandorCockpitManagerTest, LockingTheFrontPanels)
{
    FillEmptyPlaces();
    Initialise();
    Frame(3000, 5000, 3100, 5100);
    manager.SetPanelsLocked(true);
    for (const auto& panel : panels) {
        const bool front = std::find(std::begin(kFront), std::end(kFront), panel->index) != std::end(kFront);
        EXPECT_EQ(panel->IsLocked(), front) << panel->index;
    }
    TakeLog();
    EXPECT_TRUE(manager.GetFcuPanel().IsLocked());
    manager.OnMouseEvent(Point(1000, 1600));
    manager.OnMouseEvent(Point(1600, 930)); // the ventilation panel's place
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("u29 "));
    EXPECT_FALSE(manager.GetVentilationPanel().IsLocked());
    EXPECT_EQ(manager.GetSelectedPanel(), 29);
    manager.SetPanelsLocked(false);
    EXPECT_FALSE(manager.GetFcuPanel().IsLocked());
}

TEST_F(CPlandorCockpitManagerTest, ConstructionAndInitialiseRegisterTheRevisionTexts)
{
    ResetRevisionRegistry();
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    {
        auto front = std::make_unique<CPlandorCockpitManager>();
        front->SetSharedRecord(record.get());
        EXPECT_TRUE(front->Initialise(Folder())) << front->GetErrorText();
    }
    CloseConfigReport();
    std::stringstream report;
    report << std::ifstream(path).rdbuf();
    for (const char* file : {"PlandorManager.cpp", "PlandorCockpitManager.h", "A320Cockpit.cpp", "CockpitManager.h",
                             "A320_AdiruPanel.cpp", "A320_AdiruPanel.h", "CButtonClass.h", "LightClass.cpp"}) {
        EXPECT_NE(report.str().find(file), std::string::npos) << file << "\n" << report.str();
    }
    ResetRevisionRegistry();
}

TEST_F(CPlandorCockpitManagerTest, FrontDrawPanelDrawsOnlyFrontPanels)
{
    FillEmptyPlaces();
    Initialise();
    TakeLog();
    plat::RecordingDc dc;
    for (int32_t index = -1; index <= kPanelCount; ++index) {
        manager.DrawPanel(index, &dc);
    }
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("d2 d4 d5 d20 d21 d22 d23 d25 d43 d44 "));
}

} // namespace
