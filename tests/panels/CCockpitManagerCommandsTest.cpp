// The host layer's commands on the whole cockpit: the reset's four presets and its countdown,
// the lock groups, the switch-flag record and the forwarders to single panels.
#include "FullCockpitFixture.h"

#include <array>
#include <random>
#include <set>

#ifdef PLANDOR_GENERATED_BITMAPS
namespace {

constexpr uint32_t kAirButton4 = 130179;   // ApplyPreset 1, ResetToDefault 0
constexpr uint32_t kLightSwitch0 = 130034; // at position 0: preset B 1, preset A 0
constexpr uint32_t kEngineMaster1 = 130568;
constexpr uint32_t kFirstResetByte = 129168; // the electrical panel's
constexpr uint32_t kEnginesRunning = 129550;
constexpr uint32_t kSquawk = 131012;
constexpr uint32_t kLeftFd = 130437;

using SwitchFlags = std::array<uint8_t, 17>;

SwitchFlags Flags(std::initializer_list<int32_t> set)
{
    SwitchFlags flags = {};
    for (const int32_t index : set) {
        flags[static_cast<size_t>(index)] = 1;
    }
    return flags;
}

class CCockpitManagerCommandsTest : public FullCockpitFixture<> {
protected:
    FcuState Fcu() const
    {
        FcuState state = {};
        manager->GetFcuPanel().GetState(&state);
        return state;
    }
    // The states the presets change, set the other way round.
    void Unpreset()
    {
        manager->SetFcuValues(200, 180, 10000, 0);
        manager->GetAirPanel().ResetToDefault();
        manager->GetLtSwPanel().ApplySwitchPresetB();
        manager->GetEngStartPanel().ResetToDefault();
        manager->GetParkBrakePanel().SetParkBrakeOff();
        manager->GetLndGearPanel().SetGearUp();
        manager->UpdateAllPanels();
    }
    A320CockpitBlock& Cockpit() { return heap->a320Cockpit; }
};

TEST_F(CCockpitManagerCommandsTest, ResetCockpitTakesThePresetOfTheFirstRuleThatApplies)
{
    struct Case {
        const char* name;
        bool presetFlag;
        uint8_t selectA;
        uint8_t selectB;
        uint8_t airButton4;
        uint8_t lightSwitch0;
        uint32_t speed, heading, altitude; // 0: kept
    };
    const Case cases[] = {
        {"preset flag", true, 1, 1, 1, 0, 138, 82, 4000},
        {"A and B", false, 1, 1, 0, 0, 0, 0, 0},
        {"A only", false, 1, 0, 0, 1, 0, 0, 0},
        {"neither", false, 0, 0, 0, 1, 155, 137, 3000},
        {"B only", false, 0, 1, 0, 1, 155, 137, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unpreset();
        // The overhead's electrical panel reset is seen on its first button.
        heap.Bytes()[129955] = heap.Bytes()[129955] != 0 ? 0 : 1;
        manager->GetElectricalPanel().RefreshFromSharedMemory();
        manager->SetPresetFlag(c.presetFlag ? 1 : 0);
        heap->control.ResetSelectA = c.selectA;
        heap->control.ResetSelectB = c.selectB;
        const FcuState before = Fcu();
        manager->ResetCockpit();
        Frames(101);
        // The TCAS panel, outside the start view, writes the squawk at its next update.
        manager->UpdateAllPanels();
        EXPECT_EQ(heap.Bytes()[kAirButton4], c.airButton4);
        EXPECT_EQ(heap.Bytes()[kLightSwitch0], c.lightSwitch0);
        EXPECT_EQ(Cockpit().LndGearPanelOutputsA320.GearLeverUpCopy, 0);
        EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 1);
        EXPECT_EQ(heap.At<uint32_t>(kSquawk), 3732u);
        EXPECT_EQ(Fcu().Speed, c.speed != 0 ? c.speed : before.Speed);
        EXPECT_EQ(Fcu().Heading, c.speed != 0 ? c.heading : before.Heading);
        EXPECT_EQ(Fcu().Altitude, c.speed != 0 ? c.altitude : before.Altitude);
        if (c.presetFlag) {
            EXPECT_EQ(heap.Bytes()[kEngineMaster1], 0);
        }
    }
}

TEST_F(CCockpitManagerCommandsTest, TheResetRequestsLastExactly100Frames)
{
    manager->ResetCockpit();
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 1);
    EXPECT_EQ(heap.Bytes()[kEnginesRunning], 1);
    Frames(99);
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 1);
    Frame();
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 0);

    // A second reset within the countdown writes 0 and starts it again.
    manager->ResetCockpit();
    Frames(50);
    heap.Bytes()[kFirstResetByte] = 7;
    manager->ResetCockpit();
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 0);
    heap.Bytes()[kFirstResetByte] = 7;
    Frames(99);
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 7);
    Frame();
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 0);
}

TEST_F(CCockpitManagerCommandsTest, ThePresetFlagKeepsTheEnginesRunningRequestUnwritten)
{
    Frame();
    heap.Bytes()[kEnginesRunning] = 9;
    manager->SetPresetFlag(1);
    manager->ResetCockpit();
    EXPECT_EQ(heap.Bytes()[kFirstResetByte], 1);
    EXPECT_EQ(heap.Bytes()[kEnginesRunning], 9);
}

TEST_F(CCockpitManagerCommandsTest, EachLockGroupLocksExactlyItsPanels)
{
    CCockpitManager& m = *manager;
    const std::vector<CBasePanel*> overhead = {
        &m.GetElectricalPanel(), &m.GetLtSwPanel(),     &m.GetAdiruPanel(),      &m.GetFuelPanel(),
        &m.GetAirPanel(),        &m.GetHydPanel(),      &m.GetFirePanel(),       &m.GetFltCtlsLeft(),
        &m.GetEmrPwrPanel(),     &m.GetVentilationPanel(), &m.GetCargoSmokePanel(), &m.GetManEngPanel(),
        &m.GetFltCtlsRight(),    &m.GetCargoHeatPanel(), &m.GetOxygenPanel()};
    const std::vector<CBasePanel*> glareshield = {&m.GetLndGearPanel(), &m.GetNavPanel(0),     &m.GetNavPanel(1),
                                                  &m.GetGlareShield(0), &m.GetGlareShield(1),  &m.GetFcuPanel(),
                                                  &m.GetClock(),        &m.GetEfisDmcPanel(0), &m.GetEfisDmcPanel(1)};
    const std::vector<CBasePanel*> pedestal = {
        &m.GetEngStartPanel(), &m.GetEcamCntlPanel(), &m.GetParkBrakePanel(), &m.GetEfisSwPanel(),
        &m.GetFlapPanel(),     &m.GetSpdBrkPanel(),   &m.GetThrustLever(),    &m.GetStabPanel(),
        &m.GetRudderTrimPanel(), &m.GetRmp(0),        &m.GetAcpPanel(0),      &m.GetRmp(1),
        &m.GetAcpPanel(1),     &m.GetMcduPanel(0),    &m.GetMcduPanel(1),     &m.GetTcasPanel()};
    const std::vector<CBasePanel*> none = {&m.GetRmp(2),       &m.GetAcpPanel(2),  &m.GetDataScreen(),
                                           &m.GetCallsPanel(), &m.GetEvacPanel(),  &m.GetRcdrPanel(),
                                           &m.GetGpwsPanel(),  &m.GetAntiIcePanel()};
    ASSERT_EQ(overhead.size() + glareshield.size() + pedestal.size() + none.size(), 48u);
    const auto lockedOnly = [&](const std::vector<CBasePanel*>& group) {
        for (const auto* list : {&overhead, &glareshield, &pedestal, &none}) {
            for (size_t n = 0; n < list->size(); ++n) {
                EXPECT_EQ((*list)[n]->IsLocked(), list == &group) << n;
            }
        }
    };
    m.LockOverheadPanels(true);
    lockedOnly(overhead);
    m.LockOverheadPanels(false);
    m.LockGlareshieldPanels(true);
    lockedOnly(glareshield);
    m.LockGlareshieldPanels(false);
    m.LockPedestalPanels(true);
    lockedOnly(pedestal);
    m.LockPedestalPanels(false);
    lockedOnly({});
}

TEST_F(CCockpitManagerCommandsTest, SwitchFlagsMoveTheLeversByTheFirstSetFlag)
{
    const auto flapAt = [&](int32_t position) { return Cockpit().FlapPanelOutputsA320.FlapPosition[position] != 0; };
    const SwitchFlags flaps = Flags({1, 3});
    manager->ApplySwitchFlags(flaps.data());
    EXPECT_TRUE(flapAt(1));
    EXPECT_FALSE(flapAt(3));

    const SwitchFlags speedBrake = Flags({6, 7});
    manager->ApplySwitchFlags(speedBrake.data());
    EXPECT_EQ(Cockpit().SpdBrkPanelOutputsA320.LeverPosition, 1u);
    const SwitchFlags full = Flags({9});
    manager->ApplySwitchFlags(full.data());
    EXPECT_EQ(Cockpit().SpdBrkPanelOutputsA320.LeverPosition, 5u);

    const SwitchFlags gear = Flags({13, 14});
    manager->ApplySwitchFlags(gear.data());
    EXPECT_EQ(Cockpit().LndGearPanelOutputsA320.GearLeverUpCopy, 1);
    const SwitchFlags brake = Flags({15, 16});
    manager->ApplySwitchFlags(brake.data());
    EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 0);

    const std::vector<uint8_t> before(heap.Bytes(), heap.Bytes() + sizeof(GenericSimSharedMemory));
    const SwitchFlags zeros = {};
    manager->ApplySwitchFlags(zeros.data());
    EXPECT_EQ(memcmp(before.data(), heap.Bytes(), before.size()), 0);

    manager->ApplySwitchFlags(nullptr);
    EXPECT_EQ(memcmp(before.data(), heap.Bytes(), before.size()), 0);
    EXPECT_NE(std::string(manager->GetErrorText()).find("ApplySwitchFlags"), std::string::npos);
}

TEST_F(CCockpitManagerCommandsTest, GearParkBrakeAndFcuCommands)
{
    manager->SetGearAndParkBrake(false);
    EXPECT_EQ(Cockpit().LndGearPanelOutputsA320.GearLeverUpCopy, 1);
    EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 0);
    manager->SetGearAndParkBrake(true);
    EXPECT_EQ(Cockpit().LndGearPanelOutputsA320.GearLeverUpCopy, 0);
    EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 1);
    manager->SetParkBrake(true);
    EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 0);
    manager->SetParkBrake(false);
    EXPECT_EQ(Cockpit().ParkBrakePanelOutputsA320.HandleOn, 1);

    manager->SetFcuValues(250, 90, 12000, 1500);
    const FcuState fcu = Fcu();
    EXPECT_EQ(fcu.Speed, 250u);
    EXPECT_EQ(fcu.Heading, 90u);
    EXPECT_EQ(fcu.Altitude, 12000u);
    EXPECT_EQ(fcu.VerticalSpeed, 1500);
    EXPECT_EQ(fcu.MachMode + fcu.TrkFpaMode + fcu.Alt100Mode, 0);
}

TEST_F(CCockpitManagerCommandsTest, ForwardersReachTheirPanels)
{
    const std::vector<uint8_t> before(heap.Bytes(), heap.Bytes() + sizeof(GenericSimSharedMemory));
    EXPECT_FALSE(manager->ToggleFd(2));
    EXPECT_FALSE(manager->ToggleFd(-1));
    EXPECT_EQ(memcmp(before.data(), heap.Bytes(), before.size()), 0);

    const uint8_t fd = heap.Bytes()[kLeftFd];
    const bool state = manager->ToggleFd(0);
    EXPECT_EQ(state, fd == 0);
    manager->UpdateAllPanels();
    EXPECT_EQ(heap.Bytes()[kLeftFd], state ? 1 : 0);

    EXPECT_EQ(manager->GetThrustLeverState(7), 1);

    manager->SetStabTrimRequest(2.5);
    EXPECT_EQ(Cockpit().StabOutputsA320.TrimCommandActive, 1);
    EXPECT_EQ(Cockpit().StabOutputsA320.TrimCommand, 2.5f);
    manager->ClearStabTrimRequest();
    EXPECT_EQ(Cockpit().StabOutputsA320.TrimCommandActive, 0);

    heap.Bytes()[130031] = 0;
    heap.Bytes()[130032] = 0;
    manager->GetLtSwPanel().RefreshFromSharedMemory();
    manager->SetLightSwitchButtonsIn();
    manager->UpdateAllPanels();
    EXPECT_EQ(heap.Bytes()[130031], 1);
}

// Random host bytes in every input block, the locks, the reset selectors and the refresh request,
// with the commands among the frames: every frame ends, and the panel outputs the state file
// carries stay in their ranges.
TEST_F(CCockpitManagerCommandsTest, RandomHostBytesKeepEveryOutputInRange)
{
    std::mt19937 random(20);
    std::uniform_int_distribution<int32_t> byte(0, 255);
    const uint32_t inputsFirst = A320CockpitBlock::kFirstByte + offsetof(A320CockpitBlock, ElectricalPanelInputsA320);
    const uint32_t inputsEnd = A320CockpitBlock::kFirstByte + offsetof(A320CockpitBlock, ElectricalPanelOutputsA320);
    for (int32_t frame = 0; frame < 600; ++frame) {
        for (uint32_t offset = inputsFirst; offset < inputsEnd; ++offset) {
            heap.Bytes()[offset] = static_cast<uint8_t>(byte(random));
        }
        heap->environment.PanelLockCounter = static_cast<uint32_t>(byte(random) / 64);
        heap->environment.PanelLockFlagsEfisCapt = static_cast<uint8_t>(byte(random));
        heap->environment.PanelLockFlagsGlareShieldCapt = static_cast<uint8_t>(byte(random));
        heap->control.ResetSelectA = static_cast<uint8_t>(byte(random) & 1);
        heap->control.ResetSelectB = static_cast<uint8_t>(byte(random) & 1);
        heap->control.PanelRefreshRequest = static_cast<uint8_t>(byte(random) & 1);
        switch (byte(random) % 16) {
        case 0: manager->ResetCockpit(); break;
        case 1: manager->LockPedestalPanels(byte(random) & 1); break;
        case 2: manager->LockOverheadPanels(byte(random) & 1); break;
        case 3: {
            SwitchFlags flags = {};
            for (uint8_t& flag : flags) {
                flag = static_cast<uint8_t>(byte(random) & 1);
            }
            manager->ApplySwitchFlags(flags.data());
            break;
        }
        default: break;
        }
        Frame();
        for (const uint32_t flag : {130555u, 130560u, 130561u, 130562u, 130563u, 130564u, 130568u, 130569u, 130343u}) {
            ASSERT_LE(heap.Bytes()[flag], 1) << flag << " frame " << frame;
        }
        for (uint32_t offset = 130031; offset < 130064; ++offset) {
            ASSERT_LE(heap.Bytes()[offset], 1) << offset << " frame " << frame;
        }
        ASSERT_LE(Cockpit().SpdBrkPanelOutputsA320.LeverPosition, 5u);
        const uint32_t squawk = heap.At<uint32_t>(kSquawk);
        ASSERT_LE(squawk, 7777u);
        const FcuState fcu = Fcu();
        ASSERT_GE(fcu.Speed, 100u);
        ASSERT_LE(fcu.Speed, 1100u);
        ASSERT_LE(fcu.Heading, 360u);
        ASSERT_LE(fcu.Altitude, 50000u);
    }
}

} // namespace
#endif
