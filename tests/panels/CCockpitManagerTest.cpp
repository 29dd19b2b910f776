#include "CockpitManagerFixture.h"

#include "app/BaseDisplay.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// The panel places as the cockpit picture has them: index, x, y, width, height.
const int32_t kPlaces[kPanelCount][5] = {
    {0, 898, 500, 669, 210},    {1, 0, 0, 200, 300},        {2, 1484, 1889, 272, 520},  {3, 1079, 2711, 450, 160},
    {4, 641, 1594, 330, 203},   {5, 1536, 1594, 330, 203},  {6, 898, 1077, 669, 170},   {7, 613, 65, 285, 342},
    {8, 765, 2584, 314, 500},   {9, 1528, 2586, 315, 500},  {10, 1133, 3780, 313, 100}, {11, 1079, 3377, 450, 320},
    {12, 898, 370, 669, 110},   {13, 898, 712, 669, 225},   {14, 898, 229, 669, 140},   {15, 898, 97, 669, 134},
    {16, 613, 250, 285, 156},   {17, 613, 405, 285, 95},    {18, 1079, 2587, 450, 130}, {19, 1449, 3596, 340, 313},
    {20, 976, 1595, 560, 200},  {21, 0, 1610, 639, 200},    {22, 1875, 1597, 850, 200}, {23, 806, 2190, 290, 380},
    {24, 809, 3577, 300, 328},  {25, 813, 1794, 270, 420},  {26, 613, 497, 285, 110},   {27, 1200, 2920, 210, 460},
    {28, 613, 580, 285, 120},   {29, 1567, 920, 285, 70},   {30, 1567, 832, 287, 87},   {31, 1080, 2860, 431, 513},
    {32, 1567, 990, 292, 90},   {33, 1567, 563, 287, 100},  {34, 1567, 663, 292, 170},  {35, 613, 870, 285, 110},
    {36, 1133, 3694, 313, 80},  {37, 765, 3075, 310, 160},  {38, 1533, 3075, 310, 160}, {39, 1564, 0, 310, 160},
    {40, 765, 3228, 310, 175},  {41, 1533, 3228, 310, 175}, {42, 1562, 153, 310, 175},  {43, 0, 2205, 250, 330},
    {44, 2320, 2200, 250, 120}, {45, 613, 700, 285, 95},    {46, 613, 975, 285, 80},    {47, 613, 508, 285, 85},
    {48, 613, 800, 285, 76},    {49, 898, 950, 669, 130},   {50, 1530, 3465, 310, 130},
};

// The 32 bytes of the panels' reset requests; the engines-running request last.
const uint32_t kResetBytes[] = {129168, 129237, 129228, 129408, 129425, 129394, 129275, 129286, 129342, 129266, 129462,
                                129436, 129369, 129449, 129306, 129250, 129762, 129780, 129798, 129813, 129828, 129845,
                                129559, 129576, 129641, 129705, 129769, 129714, 129722, 129730, 129566, 129550};

// "u0 u2 ... " for the test panels of the indexes (7, 8, 9 and 23 hold the ADIRS, MCDU and
// data-screen panels).
std::string Updates(const std::vector<int32_t>& indexes)
{
    std::string text;
    for (const int32_t index : indexes) {
        if (index != 1 && index != 7 && index != 8 && index != 9 && index != 16 && index != 23 && index != 26) {
            text += "u" + std::to_string(index) + " ";
        }
    }
    return text;
}

std::vector<int32_t> AllIndexes()
{
    std::vector<int32_t> all;
    for (int32_t index = 0; index < kPanelCount; ++index) {
        all.push_back(index);
    }
    return all;
}

// Over the overhead's ventilation, cargo smoke and cargo heat places (29, 30, 34) only.
constexpr int32_t kOverheadView[4] = {1600, 700, 1700, 950};

using CCockpitManagerTest = CockpitManagerFixture;

TEST_F(CCockpitManagerTest, LayoutHoldsThe51Places)
{
    manager.SetUpPanelLayout();
    for (int32_t index = 0; index < kPanelCount; ++index) {
        const PanelLayoutEntry& entry = manager.GetLayoutEntry(index);
        EXPECT_EQ(entry.index, kPlaces[index][0]);
        EXPECT_EQ(entry.x, kPlaces[index][1]) << index;
        EXPECT_EQ(entry.y, kPlaces[index][2]) << index;
        EXPECT_EQ(entry.width, kPlaces[index][3]) << index;
        EXPECT_EQ(entry.height, kPlaces[index][4]) << index;
    }
    EXPECT_EQ(manager.GetPanelOrigin(7).x, 613);
    EXPECT_EQ(manager.GetPanelOrigin(7).y, 65);
    for (const int32_t outside : {-1, 51}) {
        EXPECT_EQ(manager.GetPanelOrigin(outside).x, 0);
        EXPECT_EQ(manager.GetPanelOrigin(outside).y, 0);
    }
}

TEST_F(CCockpitManagerTest, FindPanelAtTakesTheLowestIndexWithEdgesIncluded)
{
    manager.SetUpPanelLayout();
    const struct {
        int32_t x;
        int32_t y;
        int32_t index;
    } cases[] = {
        {700, 300, 7},    {100, 100, -1},   {1300, 3000, 27}, {1500, 3600, 11},
        {1840, 3500, 50}, {1800, 3595, 50}, {1529, 3400, 11}, {2700, 4000, -1},
        // The empty place 26 lies over the evacuation panel and the top of the emergency power
        // panel: they take the clicks there.
        {650, 550, 47},   {650, 600, 28},   {650, 498, 17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager.FindPanelAt(Point(c.x, c.y)), c.index) << c.x << ", " << c.y;
    }
}

TEST_F(CCockpitManagerTest, VisibleListOfTheStartView)
{
    manager.SetUpPanelLayout();
    manager.BuildVisibleList(0, 1600, 2730, 2610);
    const std::vector<int32_t> expected = {2, 4, 5, 8, 9, 18, 20, 21, 22, 23, 25, 43, 44};
    ASSERT_EQ(manager.GetVisibleCount(), static_cast<int32_t>(expected.size()));
    for (size_t slot = 0; slot < expected.size(); ++slot) {
        EXPECT_EQ(manager.GetVisible(static_cast<int32_t>(slot)), expected[slot]);
    }
    EXPECT_EQ(manager.GetVisible(static_cast<int32_t>(expected.size())), -1);
    // Touching edges count.
    const PanelLayoutEntry entry = {0, 100, 100, 50, 50};
    EXPECT_TRUE(CCockpitManager::IsPanelVisible(entry, 150, 150, 300, 300));
    EXPECT_TRUE(CCockpitManager::IsPanelVisible(entry, 0, 0, 100, 100));
    EXPECT_FALSE(CCockpitManager::IsPanelVisible(entry, 151, 0, 300, 300));
    EXPECT_FALSE(CCockpitManager::IsPanelVisible(entry, 0, 0, 99, 300));
}

TEST_F(CCockpitManagerTest, FirstFrameUpdatesOneVisiblePanelThenAllInIndexOrder)
{
    FillEmptyPlaces();
    Initialise();
    TakeLog();
    Frame(kOverheadView[0], kOverheadView[1], kOverheadView[2], kOverheadView[3]);
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("u29 " + Updates(AllIndexes())));
    EXPECT_TRUE(manager.HasUpdatedAllPanels());
    // Three visible places in turn, then a frame that names none.
    std::string rounds;
    for (int32_t frame = 0; frame < 10; ++frame) {
        Frame(kOverheadView[0], kOverheadView[1], kOverheadView[2], kOverheadView[3]);
        rounds += TakeLog() + "| ";
    }
    EXPECT_EQ(rounds, OnlyTestPlaces("u30 | u34 | | u29 | u30 | u34 | | u29 | u30 | u34 | "));
}

TEST_F(CCockpitManagerTest, AViewWithoutPlacesUpdatesNoPanel)
{
    FillEmptyPlaces();
    Initialise();
    Frame(3000, 5000, 3100, 5100);
    TakeLog();
    for (int32_t frame = 0; frame < 5; ++frame) {
        Frame(3000, 5000, 3100, 5100);
        EXPECT_EQ(manager.GetVisibleCount(), 0);
        EXPECT_EQ(manager.GetCursor(), 0);
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(CCockpitManagerTest, AllPlacesVisibleTake52Frames)
{
    FillEmptyPlaces();
    Initialise();
    Frame(0, 0, 3000, 5000);
    TakeLog();
    for (int32_t frame = 1; frame < kPanelCount; ++frame) {
        Frame(0, 0, 3000, 5000);
    }
    std::vector<int32_t> rest = AllIndexes();
    rest.erase(rest.begin());
    EXPECT_EQ(TakeLog(), OnlyTestPlaces(Updates(rest)));
    Frame(0, 0, 3000, 5000); // the 52nd names no panel
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(manager.GetCursor(), 0);
    Frame(0, 0, 3000, 5000);
    EXPECT_EQ(manager.GetCursor(), 1) << "a new round starts with place 0 (the electrical panel)";
}

TEST_F(CCockpitManagerTest, TheListChangesOnlyAtTheStartOfARound)
{
    FillEmptyPlaces();
    Initialise();
    Frame(kOverheadView[0], kOverheadView[1], kOverheadView[2], kOverheadView[3]);
    Frame(kOverheadView[0], kOverheadView[1], kOverheadView[2], kOverheadView[3]);
    TakeLog();
    for (int32_t frame = 0; frame < 4; ++frame) {
        Frame(0, 1600, 2730, 2610);
    }
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("u34 u2 u4 "));
}

TEST_F(CCockpitManagerTest, DrawDrawsTheSelectedPanelThenTheVisibleOnes)
{
    FillEmptyPlaces();
    Initialise();
    Frame(kOverheadView[0], kOverheadView[1], kOverheadView[2], kOverheadView[3]);
    TakeLog();
    plat::RecordingDc dc;
    manager.Draw(&dc);
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("d0 d29 d30 d34 "));
    // The test panels' pixels, in drawing order (real panels draw bitmaps).
    std::vector<plat::Colour> colours;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::SetPixel) {
            colours.push_back(dc.At(i).colour);
        }
    }
    std::vector<plat::Colour> expected;
    for (const int32_t index : {0, 29, 30, 34}) {
        if (PanelAt(index) != nullptr) {
            expected.push_back(static_cast<plat::Colour>(index));
        }
    }
    EXPECT_EQ(colours, expected);
    // Without panels in the places nothing is drawn but the ADIRS panel, when it is visible.
    manager.DrawPanel(1, &dc);
    manager.DrawPanel(-1, &dc);
    manager.DrawPanel(51, &dc);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(CCockpitManagerTest, LocksFollowTheCounterNotTheLockBytes)
{
    FillEmptyPlaces();
    Initialise();
    EnvironmentBlock& environment = record->environment;
    environment.PanelLockFlagsEfisCapt = 1;
    environment.PanelLockFlagsGlareShieldCapt = 1;
    Frame(0, 1600, 2730, 2610);
    EXPECT_FALSE(manager.GetNavPanel(0).IsLocked());
    environment.PanelLockCounter = 3;
    Frame(0, 1600, 2730, 2610);
    EXPECT_TRUE(manager.GetNavPanel(0).IsLocked());
    EXPECT_TRUE(manager.GetGlareShield(0).IsLocked());
    EXPECT_FALSE(manager.GetNavPanel(1).IsLocked());
    environment.PanelLockFlagsEfisCapt = 0;
    Frame(0, 1600, 2730, 2610);
    EXPECT_TRUE(manager.GetNavPanel(0).IsLocked());
    environment.PanelLockCounter = 4;
    Frame(0, 1600, 2730, 2610);
    EXPECT_FALSE(manager.GetNavPanel(0).IsLocked());
    EXPECT_TRUE(manager.GetGlareShield(0).IsLocked());
}

TEST_F(CCockpitManagerTest, ANonZeroCounterLocksOnTheFirstFrame)
{
    FillEmptyPlaces();
    Initialise();
    record->environment.PanelLockCounter = 1;
    record->environment.PanelLockFlagsGlareShieldCapt = 1;
    Frame(0, 1600, 2730, 2610);
    EXPECT_TRUE(manager.GetGlareShield(0).IsLocked());
    EXPECT_FALSE(manager.GetNavPanel(0).IsLocked());
}

TEST_F(CCockpitManagerTest, ResetRequestsChangeExactlyTheirBytes)
{
    manager.SetSharedRecord(record.get());
    for (const bool preset : {false, true}) {
        memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        manager.SetPresetFlag(preset);
        manager.SetPanelResetRequests(1);
        std::vector<uint32_t> changed;
        for (uint32_t offset = 0; offset < GenericSimSharedMemory::kSize; ++offset) {
            if (Bytes()[offset] != 0) {
                EXPECT_EQ(Bytes()[offset], 1);
                changed.push_back(offset);
            }
        }
        std::vector<uint32_t> expected(std::begin(kResetBytes), std::end(kResetBytes) - (preset ? 1 : 0));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changed, expected) << preset;
    }
}

TEST_F(CCockpitManagerTest, BaseMouseRoutingLeavesTheFrontInstrumentsToTheirTurn)
{
    FillEmptyPlaces();
    Initialise();
    Frame(0, 1600, 2730, 2610);
    TakeLog();
    CCockpitManager& base = manager;
    base.OnMouseEvent(Point(1000, 1600)); // the FCU
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(manager.GetSelectedPanel(), 0);
    base.OnMouseEvent(Point(1100, 2600)); // the EFIS switching panel
    EXPECT_EQ(TakeLog(), OnlyTestPlaces("u18 "));
    EXPECT_EQ(manager.GetSelectedPanel(), 18);
    base.OnMouseEvent(Point(2700, 4000));
    EXPECT_EQ(manager.GetSelectedPanel(), -1);
    base.DisableMouse();
    base.OnMouseEvent(Point(1100, 2600));
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(manager.GetSelectedPanel(), -1);
}

TEST_F(CCockpitManagerTest, PlacesWithoutAPanelTakeNone)
{
    TestPanel panel(1, log);
    // 2, 10, 19, 20, 24, 35 and 36 hold this build's landing gear, parking brake, lever, FCU,
    // oxygen and rudder trim panels, 0 and 18 the electrical and EFIS switching panels.
    for (const int32_t index : {-1, 0, 1, 2, 7, 10, 16, 18, 19, 20, 24, 26, 35, 36, 51}) {
        EXPECT_FALSE(manager.AttachPanel(index, panel, PanelCallsOf<TestPanel>::kCalls)) << index;
    }
    // A place still empty in this build takes one panel, and no second.
    for (int32_t index = 0; index < kPanelCount; ++index) {
        if (manager.AttachPanel(index, panel, PanelCallsOf<TestPanel>::kCalls)) {
            EXPECT_FALSE(manager.AttachPanel(index, panel, PanelCallsOf<TestPanel>::kCalls)) << index;
        }
    }
    EXPECT_TRUE(manager.IsMcduCopySet());
    manager.ClearMcduCopyFlag();
    EXPECT_FALSE(manager.IsMcduCopySet());
}

TEST_F(CCockpitManagerTest, McduScreensAreSetUpOnTheSurfaceAndCopiedEveryFrame)
{
    Initialise();
    const int32_t sizes[7] = {100, 100, 100, 100, 80, 60, 100};
    manager.CreateMcduFonts(sizes);
    EXPECT_STREQ(manager.GetErrorText(), "CCockpitManager::CreateMcduFonts --> MCDU displays not set up");
    manager.SetUpMcduDisplays(nullptr, nullptr);
    EXPECT_STREQ(manager.GetErrorText(), "CCockpitManager::SetUpMcduDisplays --> no shared memory or display");
    EXPECT_FALSE(manager.GetMcduPanel(0).IsDisplayInitialised());

    BaseDisplay surface;
    plat::RecordingDc dc;
    surface.SetDC(&dc);
    surface.SetScale(0.4);
    manager.SetUpMcduDisplays(record.get(), &surface);
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_TRUE(manager.GetMcduPanel(side).IsDisplayInitialised());
        EXPECT_EQ(manager.GetMcduPanel(side).GetHoldDownCount(), 6);
        EXPECT_EQ(manager.GetMcduPanel(side).GetGeometry().width, 213);
    }
    EXPECT_EQ(manager.GetMcduPanel(1).GetCharacterX(0, 0), 1580);

    strcpy(record->a320Cockpit.McduScreenCopy[1].Message, "NOT ALLOWED");
    Frame(0, 0, 10, 10);
    EXPECT_STREQ(manager.GetMcduPanel(1).GetScratchPad(), "NOT ALLOWED");
    EXPECT_EQ(record->a320Cockpit.McduScreenCopy[1].Message[0], '\0');
    manager.ClearMcduCopyFlag();
    strcpy(record->a320Cockpit.McduScreenCopy[0].Message, "X");
    Frame(0, 0, 10, 10);
    EXPECT_STREQ(manager.GetMcduPanel(0).GetScratchPad(), "") << "no copy without the flag";
}

} // namespace

namespace {
// With a view that shows no place, the frames update no panel but still run the FCU check: its
// update while one of its preset flags is set, its host presets on every frame.
TEST_F(CCockpitManagerTest, TheFcuCheckUpdatesTheFcuWhileAPresetFlagIsSet)
{
    Initialise();
    Frame(5000, 5000, 5100, 5100);
    Frame(5000, 5000, 5100, 5100);
    ASSERT_EQ(manager.GetVisibleCount(), 0);
    FcuInputsBlock& in = record->a320Cockpit.FcuInputsA320;
    FcuOutputsBlock& out = record->a320Cockpit.FcuOutputsA320;
    in.SpeedOverride = 250;
    Frame(5000, 5000, 5100, 5100);
    EXPECT_EQ(out.SpeedTarget, 100);
    in.AltitudePresetFlag = 1;
    in.AltitudePreset = 350.0F;
    Frame(5000, 5000, 5100, 5100);
    EXPECT_EQ(out.AltitudeTarget, 350);
    EXPECT_EQ(manager.GetFcuPanel().GetKnob(CFcuPanel::kAlt1000Knob).GetValue(), 35000);
    in.AltitudePresetFlag = 0;
    in.SpeedOverride = 0;
    // The presets alone, without the update: the heading knob moves, the output waits.
    in.HeadingPresetFlag = 1;
    in.HeadingPreset = 90.0F;
    manager.GetFcuPanel().SetLocked(true);
    Frame(5000, 5000, 5100, 5100);
    EXPECT_EQ(manager.GetFcuPanel().GetKnob(CFcuPanel::kHeadingKnob).GetValue(), 90);
    EXPECT_EQ(out.HeadingTarget, 0);
    // No record: no check.
    manager.SetSharedRecord(nullptr);
    in.HeadingPreset = 120.0F;
    Frame(5000, 5000, 5100, 5100);
    EXPECT_EQ(manager.GetFcuPanel().GetKnob(CFcuPanel::kHeadingKnob).GetValue(), 90);
}
} // namespace
