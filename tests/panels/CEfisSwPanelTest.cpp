#include "PanelRecordFixture.h"

#include "panels/CEfisSwPanel.h"

#include <cstring>

namespace {

constexpr int32_t kCEfisSwPanelTestOriginX = 1079;
constexpr int32_t kCEfisSwPanelTestOriginY = 2587;
constexpr uint32_t kWordsA320 = 130580;
constexpr uint32_t kWordsA330 = 75984;

class CEfisSwPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteBitmapSets({"Knobs\\SwPanel", "Knobs\\SwPanel2", "Knobs\\FmKnob"}); }
    void Start(CEfisSwPanel& each, int32_t type)
    {
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kCEfisSwPanelTestOriginY, kCEfisSwPanelTestOriginX)) << each.GetErrorText();
        UpdateWith(each, kMouseReleased);
    }
    uint32_t Word(uint32_t first, int32_t knob) { return At<uint32_t>(first + 4 * static_cast<uint32_t>(knob)); }

    CEfisSwPanel panel;
};

TEST_F(CEfisSwPanelTest, EveryCodeButAReleaseMovesAKnobInAnEnabledZone)
{
    struct Case {
        int32_t code;
        int32_t zone;
        uint32_t expected;
    };
    const Case cases[] = {
        {kMouseLeftDown, 1, 1},   {kMouseRightDown, 1, 1},     {kMouseWheelAway, 7, 7}, {kMouseWheelTowards, 1, 1},
        {kMouseDoubleClick, 7, 7}, {kMouseReleased, 1, 0},      {kMouseLeftDown, 3, 0},  {kMouseLeftDown, 4, 0},
        {kMouseLeftDown, 5, 0},    {kMouseLeftDown, 2, 0},
    };
    for (const Case& c : cases) {
        for (int32_t knob = 0; knob < CEfisSwPanel::kKnobs; ++knob) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " zone " << c.zone << " knob " << knob);
            CEfisSwPanel each;
            Start(each, 13);
            PointAtZone(each.GetKnob(knob), c.zone);
            UpdateWith(each, c.code);
            EXPECT_EQ(Word(kWordsA320, knob), c.expected);
            EXPECT_EQ(each.GetKnob(knob).GetPosition(), static_cast<int32_t>(c.expected));
        }
    }
}

TEST_F(CEfisSwPanelTest, RefreshTakesOnlyTheKnobsPositions)
{
    Start(panel, 13);
    for (const uint32_t word : {1U, 2U, 0xFFFFFFFFU, 5U, 8U}) {
        SCOPED_TRACE(word);
        Put<uint32_t>(kWordsA320, word);
        panel.RefreshFromSharedMemory();
        EXPECT_EQ(panel.GetKnob(0).GetPosition(), 1);
    }
    Put<uint32_t>(kWordsA320 + 12, 7);
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetKnob(3).GetPosition(), 7);
}

TEST_F(CEfisSwPanelTest, ResetAndAllLeft)
{
    Start(panel, 13);
    panel.SetAllKnobsLeft();
    UpdateWith(panel, kMouseReleased);
    for (int32_t knob = 0; knob < CEfisSwPanel::kKnobs; ++knob) {
        EXPECT_EQ(Word(kWordsA320, knob), 7U) << knob;
    }
    panel.ResetToDefault();
    UpdateWith(panel, kMouseReleased);
    for (int32_t knob = 0; knob < CEfisSwPanel::kKnobs; ++knob) {
        EXPECT_EQ(Word(kWordsA320, knob), 0U) << knob;
    }
}

TEST_F(CEfisSwPanelTest, LockedPanelOnlyRefreshes)
{
    Start(panel, 13);
    panel.SetLocked(true);
    Put<uint32_t>(kWordsA320 + 4, 7);
    PointAtZone(panel.GetKnob(0), 1);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Word(kWordsA320, 0), 0U);
    EXPECT_EQ(panel.GetKnob(1).GetPosition(), 7);
}

TEST_F(CEfisSwPanelTest, FitChoosesTheBlock)
{
    struct Case {
        int32_t type;
        bool a320;
        uint32_t words;
    };
    const Case cases[] = {
        {9, false, kWordsA330},
        {7, false, kWordsA330},
        {13, true, kWordsA320},
        {10, true, kWordsA320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
        CEfisSwPanel each;
        Start(each, c.type);
        EXPECT_EQ(each.IsA320Layout(), c.a320);
        PointAtZone(each.GetKnob(2), 7);
        Click(each);
        EXPECT_EQ(Word(c.words, 2), 7U);
    }
}

TEST_F(CEfisSwPanelTest, InitialiseFailures)
{
    CBasePanel::SetSharedRecord(nullptr);
    CEfisSwPanel noRecord;
    noRecord.SetAircraftType(13);
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCEfisSwPanelTestOriginY, kCEfisSwPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CEfisSwPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    for (const int32_t type : {6, 14}) {
        CEfisSwPanel fit;
        fit.SetAircraftType(type);
        EXPECT_FALSE(fit.Initialise(Folder(), kCEfisSwPanelTestOriginY, kCEfisSwPanelTestOriginX));
        EXPECT_STREQ(fit.GetErrorText(), "CEfisSwPanel::Initialise --> Incorrect aircraft fit");
    }
    // Only the A330 fit's third knob shows "Knobs\FmKnob".
    RemoveBitmap("Knobs/FmKnob/Knob045.bmp");
    CEfisSwPanel a320;
    Start(a320, 13);
    CEfisSwPanel missing;
    missing.SetAircraftType(8);
    EXPECT_FALSE(missing.Initialise(Folder(), kCEfisSwPanelTestOriginY, kCEfisSwPanelTestOriginX));
    EXPECT_EQ(strncmp(missing.GetErrorText(), "CBaseCockpitControl::", 21), 0) << missing.GetErrorText();
}

TEST_F(CEfisSwPanelTest, KnobsDoNotOverlapInEitherFit)
{
    for (const int32_t type : {8, 13}) {
        CEfisSwPanel each;
        Start(each, type);
        ExpectNoOverlap({RectOf(each.GetKnob(0)), RectOf(each.GetKnob(1)), RectOf(each.GetKnob(2)), RectOf(each.GetKnob(3))});
        ExpectInsidePlace({RectOf(each.GetKnob(0)), RectOf(each.GetKnob(3))}, 18);
    }
}

TEST_F(CEfisSwPanelTest, HostileRecordWritesOnlyItsKnobs)
{
    Start(panel, 13);
    // Three runs of a thousand updates, each on fresh random bytes.
    for (const uint32_t seed : {18U, 56U, 99U}) {
        EXPECT_EQ(HostileRun(panel, {{kWordsA320, kWordsA320 + 15}}, seed), std::vector<uint32_t>{}) << seed;
    }
}

} // namespace
