// The display manager against test heads that write what is asked of them into one call list.
#include "nd/BaseHsi.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// What every test head records: its name, then the call ("pfd0.Draw", "nd2.Blank").
template <typename Base>
class Recording : public Base {
public:
    Recording(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void DrawBlank() override { Note("Blank"); }
    void DrawSelfTest() override { Note("SelfTest"); }
    void DrawDiagonal() override { Note("Diagonal"); }

protected:
    void Note(const std::string& what) { calls.push_back(name + "." + what); }
    template <typename Context>
    void Place(const Context& context, const std::string& what)
    {
        this->TakeContext(context);
        Note(what);
    }
    Calls& calls;
    std::string name;
};

class TestPfd final : public Recording<PfdHead> {
public:
    using Recording::Recording;
    void Initialise(const SideDisplayContext* c) override
    {
        side = c->Side;
        Place(*c, "Init");
    }
    void Draw(const PfdDataBlock*, const PfdExtraBlock*) override { Note("Draw"); }
    void LoadAltitudeDigitBitmaps(int32_t, int32_t) override { Note("Digits"); }
    void SelectA320Layout() override { Note("A320"); }
    int32_t side = -1;
};

class TestNd final : public Recording<NavDisplayHead> {
public:
    using Recording::Recording;
    void Initialise(const SideDisplayContext* c) override
    {
        side = c->Side;
        surface = c->Surface;
        terrain = c->Terrain;
        Place(*c, "Init");
    }
    void LoadBackgroundBitmap(int32_t id) override { Note("Background" + std::to_string(id)); }
    void Update(const NdDataBlock*) override {}
    void Draw(const NdDataBlock*, plat::Dc*) override { Note("Draw"); }
    void DrawBlank(plat::Dc*) override { Note("NdBlank"); }
    void DrawSelfTest(plat::Dc*) override { Note("NdSelfTest"); }
    void DrawFrame(plat::Dc*) override { Note("NdFrame"); }
    void SetTerrainPatterns(const TerrainPatterns*) override {}
    int32_t side = -1;
    BaseDisplay* surface = reinterpret_cast<BaseDisplay*>(1);
    TrnShmSpace* terrain = nullptr;
};

class TestEwd final : public Recording<EwdHead> {
public:
    using Recording::Recording;
    void Initialise(const DisplayContext* c) override { Place(*c, "Init"); }
    void Draw(const EwdDataBlock*, const EcamMessageBlock*, const EcamMessageBlock*, plat::Dc*) override
    {
        Note("Draw");
    }
    void SetAircraftType(int32_t) override {}
};

class TestSd final : public Recording<SystemDisplayHead> {
public:
    using Recording::Recording;
    // The SD picks its A320-family pages as it initialises.
    void Initialise(const DisplayContext* c) override { Place(*c, IsA320Layout() ? "InitA320" : "Init"); }
    void Draw(const SdControlBlock*, plat::Dc*) override { Note("Draw"); }
};

class TestDataScreen final : public Recording<DataScreenHead> {
public:
    using Recording::Recording;
    void Initialise(const DisplayContext* c, int32_t type) override { Place(*c, "Init" + std::to_string(type)); }
    void Draw() override { Note("Draw"); }
    bool SetAircraftType(int32_t type) override
    {
        Note("Type" + std::to_string(type));
        return true;
    }
    void SetParameter(const DataScreenFmc*) override {}
};

class TestStandby final : public Recording<StandbyHead> {
public:
    using Recording::Recording;
    void Initialise(const SideDisplayContext* c) override { Place(*c, "Init"); }
    void Draw(const StandbyDataBlock*) override { Note("Draw"); }
};

constexpr uint8_t kDisplayManagerTestAllUnits = 0x3F;

class DisplayManagerTest : public ::testing::Test {
protected:
    DisplayManagerTest()
        : pfd{{calls, "pfd0"}, {calls, "pfd1"}, {calls, "pfd2"}, {calls, "pfd3"}},
          nd{{calls, "nd0"}, {calls, "nd1"}, {calls, "nd2"}, {calls, "nd3"}},
          ewd{{calls, "ewd2"}, {calls, "ewd3"}, {calls, "ewd4"}, {calls, "ewd5"}},
          sd{{calls, "sd2"}, {calls, "sd3"}, {calls, "sd4"}, {calls, "sd5"}}, dataScreen(calls, "data"),
          attitude(calls, "att"), airspeed(calls, "asi"), altimeter(calls, "alt")
    {
        for (int i = 0; i < 4; ++i) {
            heads.pfd[i] = &pfd[i];
            heads.navDisplay[i] = &nd[i];
            heads.ewd[i] = &ewd[i];
            heads.systemDisplay[i] = &sd[i];
        }
        heads.dataScreen = &dataScreen;
        heads.standbyAttitude = &attitude;
        heads.standbyAirspeed = &airspeed;
        heads.standbyAltimeter = &altimeter;
        manager.SetHeads(heads);
        manager.Initialise(terrain.Get(), record.Get(), nullptr);
        calls.clear();
    }
    ~DisplayManagerTest() override { BaseDisplayHead::ResetSharedRecord(); }

    void PowerAll(uint8_t bits)
    {
        CockpitBlock& block = record->cockpit;
        for (DisplayBlockHeader* header : {&block.PfdData[0].Header, &block.PfdData[1].Header, &block.NdData[0].Header,
                                           &block.NdData[1].Header, &block.EwdData.Header, &block.SdControl.Header}) {
            header->PowerBits = bits;
            header->OnBits = bits;
            header->ValidBits = bits;
        }
    }

    // The +12 bytes of the six display blocks in unit order.
    std::vector<int> UnitSourceBytes() const
    {
        const CockpitBlock& block = record->cockpit;
        return {block.PfdData[0].Header.UnitSource, block.PfdData[1].Header.UnitSource,
                block.NdData[0].Header.UnitSource,  block.NdData[1].Header.UnitSource,
                block.EwdData.Header.UnitSource,    block.SdControl.Header.UnitSource};
    }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void Paint(const plat::Rect& view = kNoView)
    {
        calls.clear();
        manager.Draw(view, nullptr);
    }

    static constexpr plat::Rect kNoView{-100, -100, -50, -50};

    Calls calls;
    HeapSimRecord record;
    HeapTerrainRecord terrain;
    TestPfd pfd[4];
    TestNd nd[4];
    TestEwd ewd[4];
    TestSd sd[4];
    TestDataScreen dataScreen;
    TestStandby attitude;
    TestStandby airspeed;
    TestStandby altimeter;
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerTest, InitialisesEveryHeadOnItsUnitsAreaInOrder)
{
    DisplayManager fresh;
    fresh.SetHeads(heads);
    ASSERT_TRUE(fresh.Initialise(terrain.Get(), record.Get(), nullptr));
    const Calls expected = {"sd5.Init",   "sd4.Init",  "nd2.Init",  "nd3.Init",  "ewd4.Init", "ewd5.Init",
                            "pfd0.Init",  "pfd1.Init", "data.Init9", "att.Init", "asi.Init",  "alt.Init",
                            "sd2.Init",   "sd3.Init",  "ewd2.Init", "ewd3.Init", "pfd2.Init", "pfd3.Init",
                            "nd0.Init",   "nd1.Init"};
    EXPECT_EQ(calls, expected);

    // The E/WD unit (4) lies on area 5, the SD unit (5) on area 4.
    EXPECT_EQ(ewd[2].GetArea().left, 1107);
    EXPECT_EQ(ewd[2].GetArea().top, 1807);
    EXPECT_EQ(sd[3].GetArea().top, 2197);
    EXPECT_EQ(ewd[2].GetDisplayIndex(), 4);
    EXPECT_EQ(sd[3].GetDisplayIndex(), 5);
    EXPECT_EQ(pfd[3].GetArea().left, 1760);
    EXPECT_EQ(pfd[3].side, 1);
    EXPECT_EQ(dataScreen.GetArea().right, 838 + 210);
    EXPECT_EQ(altimeter.GetArea().bottom, 1822 + 78);
    // The ND draws through its own buffers and gets the terrain record.
    EXPECT_EQ(nd[2].surface, nullptr);
    EXPECT_EQ(nd[2].terrain, terrain.Get());
    EXPECT_EQ(fresh.GetAreaOrigin(10).x, 836);
    EXPECT_EQ(fresh.GetAreaOrigin(12).x, 0);
}

TEST_F(DisplayManagerTest, AllPoweredGivesEachUnitItsOwnPicture)
{
    PowerAll(kDisplayManagerTestAllUnits);
    Paint();
    EXPECT_EQ(UnitSourceBytes(), (std::vector<int>{0, 1, 2, 3, 5, 4}));
    // The captain's side is drawn on every paint: its PFD and ND heads on their own units.
    EXPECT_EQ(calls, (Calls{"pfd0.Draw", "nd2.Draw"}));
}

TEST_F(DisplayManagerTest, CaptainPfdOffMovesThePfdToTheNdUnit)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.PfdData[0].Header.PowerBits = kDisplayManagerTestAllUnits & ~0x01;
    Paint();
    EXPECT_EQ(UnitSourceBytes(), (std::vector<int>{0, 1, 0, 3, 5, 4}));
    EXPECT_EQ(calls, (Calls{"pfd0.Blank", "pfd2.Draw"}));
}

TEST_F(DisplayManagerTest, TransferSwapsPfdAndNd)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.EfisDmcOutputs[0].TransferFlag = 1;
    Paint();
    EXPECT_EQ(UnitSourceBytes(), (std::vector<int>{2, 1, 0, 3, 5, 4}));
    EXPECT_EQ(calls, (Calls{"nd0.Draw", "pfd2.Draw"}));
}

TEST_F(DisplayManagerTest, EcamTransferPutsTheSdOnTheNdUnit)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.ClockPanelOutputs.SwitchingSelector = 7;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(2), DisplayManager::kSourceSd);
    EXPECT_EQ(calls, (Calls{"pfd0.Draw", "sd2.Draw"}));

    // With both ECAM units off and no page key held, the E/WD goes there instead.
    record->cockpit.EwdData.Header.PowerBits = 0x0F;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(2), DisplayManager::kSourceEwd);
    record->cockpit.ClockPanelOutputs.SwitchingSelector = 1;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(2), 2);
    EXPECT_EQ(manager.GetUnitSource(3), DisplayManager::kSourceEwd);
}

TEST_F(DisplayManagerTest, HeldSdPageKeyBringsTheSdOntoTheEwdUnit)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.SdControl.Header.PowerBits = kDisplayManagerTestAllUnits & ~0x20;
    record->cockpit.EcamControlPanelMirror.HoldCount = 12;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(4), DisplayManager::kSourceSd);
    record->cockpit.EcamControlPanelMirror.HoldCount = 5;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(4), DisplayManager::kSourceEwd);
}

TEST_F(DisplayManagerTest, EveryVisibleAreaIsDrawnOnEveryPaint)
{
    PowerAll(kDisplayManagerTestAllUnits);
    const plat::Rect ecamOnly{1140, 1807, 1477, 2567};
    for (int paint = 0; paint < 3; ++paint) {
        Paint(ecamOnly);
        ASSERT_EQ(manager.GetVisibleCount(), 2);
        EXPECT_EQ(manager.GetVisibleArea(0), 4);
        EXPECT_EQ(manager.GetVisibleArea(1), 5);
        EXPECT_EQ(calls, (Calls{"pfd0.Draw", "nd2.Draw", "sd5.Draw", "ewd4.Draw"}));
    }
}

// The whole deck in view: each display once per paint, the own side's PFD and ND not twice.
TEST_F(DisplayManagerTest, WholeDeckInViewDrawsEachDisplayOncePerPaint)
{
    PowerAll(kDisplayManagerTestAllUnits);
    const plat::Rect deck{0, 1600, 2730, 2610};
    for (int paint = 0; paint < 2; ++paint) {
        Paint(deck);
        EXPECT_EQ(calls, (Calls{"pfd0.Draw", "nd2.Draw", "pfd1.Draw", "nd3.Draw", "sd5.Draw", "ewd4.Draw",
                                "data.Draw", "att.Draw", "asi.Draw", "alt.Draw"}));
    }
    record->environment.OptFullUpdate = 1;
    Paint(deck);
    EXPECT_EQ(calls, (Calls{"att.Draw", "asi.Draw", "alt.Draw", "pfd0.Draw", "nd2.Draw", "pfd1.Draw", "nd3.Draw",
                            "sd5.Draw", "ewd4.Draw", "data.Draw"}));
}

TEST_F(DisplayManagerTest, EdgesTouchingTheViewCountAsVisible)
{
    Paint(plat::Rect{0, 1000, 17, 1807});
    EXPECT_EQ(manager.GetVisibleCount(), 1);
    EXPECT_EQ(manager.GetVisibleArea(0), 0);
}

TEST_F(DisplayManagerTest, OptionsDrawBothSidesOrTheStandbysEveryPaint)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->environment.OptFullUpdate = 1;
    Paint();
    EXPECT_EQ(calls, (Calls{"att.Draw", "asi.Draw", "alt.Draw", "pfd0.Draw", "nd2.Draw", "pfd1.Draw", "nd3.Draw"}));
    record->environment.OptFullUpdate = 0;
    record->environment.OptCaptainSide = 1;
    record->environment.OptStandbySmooth = 1;
    Paint();
    EXPECT_EQ(calls, (Calls{"pfd1.Draw", "nd3.Draw", "att.Draw", "asi.Draw", "alt.Draw"}));
}

TEST_F(DisplayManagerTest, SelfTestAfterLongPowerLossThenPictureOrDiagonal)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.PfdData[0].Header.PowerBits = 0;
    for (int i = 0; i < 300; ++i) {
        Paint();
    }
    EXPECT_EQ(calls.front(), "pfd0.Blank");
    record->cockpit.PfdData[0].Header.PowerBits = kDisplayManagerTestAllUnits;
    int selfTests = 0;
    for (int i = 0; i < 200; ++i) {
        Paint();
        selfTests += Count("pfd0.SelfTest");
    }
    EXPECT_EQ(selfTests, 299 - 210);
    EXPECT_TRUE(Called("pfd0.Draw"));
    record->cockpit.PfdData[0].Header.ValidBits = kDisplayManagerTestAllUnits & ~0x01;
    Paint();
    EXPECT_EQ(calls.front(), "pfd0.Diagonal");
}

TEST_F(DisplayManagerTest, NdUnitUsesTheNdsOwnFallbackPictures)
{
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.NdData[0].Header.ValidBits = 0;
    Paint();
    EXPECT_EQ(calls, (Calls{"pfd0.Draw", "nd2.NdFrame"}));
    record->cockpit.NdData[0].Header.OnBits = 0;
    Paint();
    EXPECT_EQ(calls, (Calls{"pfd0.Draw", "nd2.NdBlank"}));
}

TEST_F(DisplayManagerTest, DataScreenKeysRedrawTheDataScreen)
{
    PowerAll(kDisplayManagerTestAllUnits);
    Paint();
    EXPECT_FALSE(Called("data.Draw"));
    record->cockpit.DataScreenKeys.Keys[2] = 3;
    Paint();
    EXPECT_EQ(Count("data.Draw"), 1);
    Paint();
    EXPECT_EQ(Count("data.Draw"), 0);
    record->cockpit.DataScreenKeys.Keys[0] = 1;
    Paint();
    Paint();
    EXPECT_EQ(Count("data.Draw"), 1);
}

TEST_F(DisplayManagerTest, A320TypeReadsTheA320SwitchingBlocks)
{
    manager.SetAircraftType(13);
    EXPECT_TRUE(manager.IsA320Layout());
    EXPECT_EQ(Count("pfd0.A320"), 1);
    PowerAll(kDisplayManagerTestAllUnits);
    record->cockpit.EfisDmcOutputs[0].TransferFlag = 1; // the A330 block is no longer read
    Paint();
    EXPECT_EQ(manager.GetUnitSource(0), 0);
    record->a320Cockpit.EfisDmcOutputsA320[0].TransferFlag = 1;
    record->a320Cockpit.EfisSwitchingKnobsA320.Knob4Position = 1;
    Paint();
    EXPECT_EQ(manager.GetUnitSource(0), 2);
    EXPECT_EQ(manager.GetUnitSource(3), DisplayManager::kSourceSd);
    manager.SetAircraftType(8);
    EXPECT_FALSE(manager.IsA320Layout());
}

// The program gives the panels' type before the units are placed: the heads initialise in that
// fit, and Initialise's own A330 switching blocks and data-screen type 9 do not undo it.
TEST_F(DisplayManagerTest, TypeGivenBeforeInitialiseOutlastsIt)
{
    DisplayManager fitted;
    fitted.SetHeads(heads);
    fitted.SetAircraftType(13);
    calls.clear();
    fitted.Initialise(terrain.Get(), record.Get(), nullptr);
    EXPECT_TRUE(fitted.IsA320Layout());
    EXPECT_TRUE(Called("sd5.InitA320"));
    EXPECT_TRUE(Called("sd4.InitA320"));
    const auto init9 = std::find(calls.begin(), calls.end(), "data.Init9");
    ASSERT_NE(init9, calls.end());
    EXPECT_NE(std::find(init9, calls.end(), "data.Type13"), calls.end());

    PowerAll(kDisplayManagerTestAllUnits);
    record->a320Cockpit.EfisDmcOutputsA320[1].TransferFlag = 1;
    record->a320Cockpit.EfisSwitchingKnobsA320.Knob4Position = 7;
    calls.clear();
    fitted.Draw(kNoView, nullptr);
    EXPECT_EQ(fitted.GetUnitSource(1), 3);
    EXPECT_EQ(fitted.GetUnitSource(2), DisplayManager::kSourceSd);
}

TEST_F(DisplayManagerTest, BitmapsGoToTheirHeads)
{
    manager.LoadBackgroundBitmaps(131, 132);
    EXPECT_TRUE(Called("nd0.Background131"));
    EXPECT_TRUE(Called("nd2.Background131"));
    EXPECT_TRUE(Called("nd1.Background132"));
    EXPECT_TRUE(Called("nd3.Background132"));
    manager.LoadAltitudeDigitBitmaps(129, 130);
    EXPECT_EQ(Count("pfd3.Digits"), 1);
}

TEST(DisplayManagerWithoutHeads, StillWritesTheUnitSources)
{
    HeapSimRecord record;
    record->cockpit.NdData[0].Header.UnitSource = 9;
    DisplayManager manager;
    ASSERT_TRUE(manager.Initialise(nullptr, record.Get(), nullptr));
    manager.Draw(plat::Rect{0, 1600, 1000, 2400}, nullptr);
    // Nothing powered: each ND unit shows its side's PFD and both ECAM units the E/WD.
    const CockpitBlock& block = record->cockpit;
    EXPECT_EQ(block.NdData[0].Header.UnitSource, 0);
    EXPECT_EQ(block.NdData[1].Header.UnitSource, 1);
    EXPECT_EQ(block.EwdData.Header.UnitSource, 5);
    EXPECT_EQ(block.SdControl.Header.UnitSource, 5);
    EXPECT_GT(manager.GetVisibleCount(), 0);
}

} // namespace

// The manager's own map base, set in the head set, receives the intruders of side 0's common
// record at every paint; index 0 after another publishes the set.
class DisplayManagerMapExtrasTest : public DisplayManagerTest {
protected:
    DisplayManagerMapExtrasTest()
    {
        BaseHsi::ResetShared();
        DisplayHeads withMap = heads;
        withMap.mapExtras = &mapBase;
        manager.SetHeads(withMap);
        PowerAll(kDisplayManagerTestAllUnits);
    }
    ~DisplayManagerMapExtrasTest() override { BaseHsi::ResetShared(); }

    BaseHsi mapBase;
};

TEST_F(DisplayManagerMapExtrasTest, PublishesTheIntrudersOfSuccessivePaints)
{
    for (int32_t index : {0, 1, 2, 0}) {
        record.Poke<int32_t>(69332, index);
        record.Poke<uint8_t>(69336, static_cast<uint8_t>(40 + index));
        Paint(plat::Rect{0, 1000, 17, 1807});
    }
    EXPECT_EQ(BaseHsi::GetExtraObject(0)[0], 40);
    EXPECT_EQ(BaseHsi::GetExtraObject(1)[0], 41);
    EXPECT_EQ(BaseHsi::GetExtraObject(2)[0], 42);
    EXPECT_EQ(BaseHsi::GetExtraObject(3)[0], 0);
}
