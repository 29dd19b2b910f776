#include "PanelRecordFixture.h"

#include "panels/GlyphTable.h"
#include "panels/TcasPanel.h"

#include <cstring>
#include <string>

namespace {

constexpr int32_t kTcasPanelTestOriginX = 1530;
constexpr int32_t kTcasPanelTestOriginY = 3465;
constexpr uint32_t kTransponderOn = 129727;
constexpr uint32_t kResetRequest = 129730;
constexpr uint32_t kSquawk = 131012;
constexpr uint32_t kKnob1 = 131024;

class TcasPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\Atc0", "Buttons\\Atc1", "Buttons\\Atc2", "Buttons\\Atc3", "Buttons\\Atc4", "Buttons\\Atc5",
                         "Buttons\\Atc6", "Buttons\\Atc7", "Buttons\\AtcClr", "Knobs\\Tcas1", "Knobs\\Tcas2",
                         "Lights\\AtcLight", "Lights\\AtcSys", "Lights\\AtcOff"});
        Bytes()[kTransponderOn] = 1;
    }
    void Start(TcasPanel& each)
    {
        ASSERT_TRUE(each.Initialise(Folder(), kTcasPanelTestOriginY, kTcasPanelTestOriginX)) << each.GetErrorText();
        UpdateWith(each, kMouseReleased);
    }
    // Key index of a keypad character ('C' for CLR).
    static int32_t KeyOf(char c)
    {
        if (c == 'C') {
            return TcasPanel::kClearKey;
        }
        return c == '0' ? 7 : c - '1';
    }
    static void Press(TcasPanel& each, const std::string& keys)
    {
        for (const char c : keys) {
            PointAtControl(each.GetKey(KeyOf(c)));
            Click(each);
        }
    }
    void Press(const std::string& keys) { Press(panel, keys); }
    static std::string Window(TcasPanel& each)
    {
        plat::RecordingDc dc(3000, 5000);
        each.Draw(&dc);
        return ShownInCells(dc, kTcasPanelTestOriginX + 220, kTcasPanelTestOriginY + 18, TcasPanel::kDigits);
    }
    uint32_t Word(uint32_t offset) { return At<uint32_t>(offset); }
    bool Drew(const plat::RecordingDc& dc, const LightClass& light)
    {
        for (int32_t index = 0; index < dc.Count(); ++index) {
            if (dc.At(index).bitmap == &light.GetSlot(0).GetBitmap() || dc.At(index).bitmap == &light.GetSlot(1).GetBitmap()) {
                return true;
            }
        }
        return false;
    }

    TcasPanel panel;
};

TEST_F(TcasPanelTest, KeySequences)
{
    struct Case {
        const char* keys;
        const char* text;
        uint32_t squawk;
        const char* window;
    };
    const Case cases[] = {
        {"C7000", "7000", 7000, "7000"}, {"C70001", "7000", 7000, "7000"}, {"C12", "12  ", 12, "12  "},
        {"C", "    ", 0, "    "},       {"C0012", "0012", 12, "0012"},   {"C1234C5", "5   ", 5, "5   "},
        {"7", "7", 7, "7   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TcasPanel each;
        Start(each);
        Press(each, c.keys);
        EXPECT_STREQ(each.GetSquawkText(), c.text);
        EXPECT_EQ(Word(kSquawk), c.squawk);
        EXPECT_EQ(Window(each), c.window);
    }
}

TEST_F(TcasPanelTest, AHeldKeyCountsOnceUntilAFreeUpdate)
{
    Start(panel);
    Press("C");
    PointAtControl(panel.GetKey(0));
    for (int32_t update = 0; update < 3; ++update) {
        UpdateWith(panel, kMouseLeftDown);
    }
    EXPECT_EQ(panel.GetDigitCount(), 1);
    EXPECT_EQ(panel.GetLastKey(), 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetLastKey(), TcasPanel::kNoKey);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_STREQ(panel.GetSquawkText(), "11  ");
}

TEST_F(TcasPanelTest, SetSquawkCompletesTheCode)
{
    struct Case {
        int32_t code;
        const char* text;
        const char* window;
        uint32_t afterKey; // the squawk once a key has been pressed: the text's value
    };
    const Case cases[] = {{12, "12", "12  ", 12}, {123456, "1234", "1234", 1234}, {7000, "7000", "7000", 7000}, {0, "0", "0   ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TcasPanel each;
        Start(each);
        Press(each, "C98");
        each.SetSquawk(c.code);
        EXPECT_STREQ(each.GetSquawkText(), c.text);
        EXPECT_EQ(each.GetDigitCount(), 4);
        UpdateWith(each, kMouseReleased);
        EXPECT_EQ(Word(kSquawk), static_cast<uint32_t>(c.code));
        Press(each, "3");
        EXPECT_STREQ(each.GetSquawkText(), c.text);
        EXPECT_EQ(Word(kSquawk), c.afterKey);
        EXPECT_EQ(Window(each), c.window);
    }
    Start(panel);
    panel.SetSquawk(3732);
    Press("C4");
    EXPECT_EQ(Word(kSquawk), 4U);
}

TEST_F(TcasPanelTest, TransponderOffBlanksTheWindowAndRepeatsAHeldKey)
{
    Start(panel);
    Press("C12");
    Bytes()[kTransponderOn] = 0;
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    EXPECT_EQ(ShownInCells(dc, kTcasPanelTestOriginX + 220, kTcasPanelTestOriginY + 18, 4), "    ");
    EXPECT_TRUE(Drew(dc, panel.GetOffLight()));
    EXPECT_FALSE(Drew(dc, panel.GetSysLight()));
    PointAtControl(panel.GetKey(2));
    for (int32_t update = 0; update < 2; ++update) {
        UpdateWith(panel, kMouseLeftDown);
        EXPECT_EQ(panel.GetLastKey(), TcasPanel::kTransponderOff);
    }
    EXPECT_STREQ(panel.GetSquawkText(), "1233");
    EXPECT_EQ(Word(kSquawk), 1233U);
    Bytes()[kTransponderOn] = 1;
    plat::RecordingDc on(3000, 5000);
    panel.Draw(&on);
    EXPECT_TRUE(Drew(on, panel.GetSysLight()));
    EXPECT_FALSE(Drew(on, panel.GetOffLight()));
    EXPECT_EQ(ShownInCells(on, kTcasPanelTestOriginX + 220, kTcasPanelTestOriginY + 18, 4), "1233");
}

TEST_F(TcasPanelTest, LightsFollowTheirLampsAndTheTest)
{
    Start(panel);
    struct Case {
        uint8_t sys;
        uint8_t atc;
        uint8_t test;
        int32_t sysImage;
        int32_t atcImage;
    };
    const Case cases[] = {{0, 0, 0, 1, 1}, {1, 0, 0, 0, 1}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        Bytes()[129724] = c.sys;
        Bytes()[129726] = c.atc;
        Bytes()[129728] = c.test;
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(panel.GetSysLight().GetImageIndex(), c.sysImage);
        EXPECT_EQ(panel.GetAtcLight().GetImageIndex(), c.atcImage);
        EXPECT_EQ(panel.GetOffLight().GetImageIndex(), 0);
    }
}

TEST_F(TcasPanelTest, KnobsStartAndClickZones)
{
    Start(panel);
    EXPECT_EQ(Word(kKnob1), 7U);
    EXPECT_EQ(Word(kKnob1 + 4), 7U);
    EXPECT_EQ(Word(kKnob1 + 8), 2U);
    EXPECT_EQ(Word(kKnob1 + 12), 0U);
    struct Case {
        int32_t knob; // the zone's knob
        int32_t x;    // relative to it
        int32_t y;
        int32_t changed; // the knob that moves
        uint32_t position;
    };
    const Case cases[] = {
        {2, 40, 0, 2, 1},  {2, 40, 15, 2, 2},  {2, 61, 30, 2, 3}, {2, 62, 30, 2, 3}, {0, 34, -3, 0, 1},
        {0, -7, -7, 0, 7}, {1, 20, 3, 1, 1},   {1, -7, 3, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.knob << " " << c.x << " " << c.y);
        const PanelRect knob = RectOf(panel.GetKnob(c.knob));
        PointAt(knob.left + c.x, knob.top + c.y);
        Click(panel);
        EXPECT_EQ(panel.GetKnob(c.changed).GetPosition(), static_cast<int32_t>(c.position));
        EXPECT_EQ(Word(kKnob1 + 4 * static_cast<uint32_t>(c.changed)), c.position);
    }
    // A right press beside a knob does nothing; on a zone of the knob it moves it.
    const PanelRect knob3 = RectOf(panel.GetKnob(2));
    PointAt(knob3.left + 40, knob3.top);
    RightPress(panel);
    EXPECT_EQ(panel.GetKnob(2).GetPosition(), 3);
    PointAtZone(panel.GetKnob(3), 4);
    UpdateWith(panel, kMouseWheelAway);
    EXPECT_EQ(Word(kKnob1 + 12), 4U);
}

TEST_F(TcasPanelTest, ResetRequestHoldsKnobs1And4)
{
    Start(panel);
    Bytes()[kResetRequest] = 1;
    const PanelRect knob1 = RectOf(panel.GetKnob(0));
    PointAt(knob1.left, knob1.top - 5);
    Click(panel);
    EXPECT_EQ(panel.GetKnob(0).GetPosition(), 1);
    PointAtZone(panel.GetKnob(3), 0);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Word(kKnob1 + 12), 0U);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Word(kKnob1), 1U);
    EXPECT_EQ(Word(kKnob1 + 12), 4U);
    EXPECT_EQ(panel.GetKnob(3).GetPosition(), 4);
}

TEST_F(TcasPanelTest, IgnoresTheAircraftTypeAndStopsWhileLocked)
{
    panel.SetAircraftType(3);
    Start(panel);
    Press("C4");
    EXPECT_EQ(Word(kSquawk), 4U);
    panel.SetLocked(true);
    Press("5");
    EXPECT_EQ(Word(kSquawk), 4U);
}

TEST_F(TcasPanelTest, InitialiseFailures)
{
    CBasePanel::SetSharedRecord(nullptr);
    TcasPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kTcasPanelTestOriginY, kTcasPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "TcasPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    RemoveBitmap("Lights/AtcOff/On.bmp");
    RemoveBitmap("Lights/AtcOff/Off.bmp");
    TcasPanel missing;
    EXPECT_FALSE(missing.Initialise(Folder(), kTcasPanelTestOriginY, kTcasPanelTestOriginX));
    EXPECT_EQ(strncmp(missing.GetErrorText(), "CBaseCockpitControl::", 21), 0) << missing.GetErrorText();
    RemoveBitmap("DigitalDisplay/one.bmp");
    ResetGlyphTable();
    TcasPanel noGlyph;
    EXPECT_FALSE(noGlyph.Initialise(Folder(), kTcasPanelTestOriginY, kTcasPanelTestOriginX));
    EXPECT_STRNE(noGlyph.GetErrorText(), "Initialising Tcas Panel Items");
}

TEST_F(TcasPanelTest, ControlsDoNotOverlap)
{
    Start(panel);
    std::vector<PanelRect> rects;
    for (int32_t key = 0; key < TcasPanel::kKeys; ++key) {
        rects.push_back(RectOf(panel.GetKey(key)));
    }
    for (int32_t knob = 0; knob < TcasPanel::kKnobs; ++knob) {
        rects.push_back(RectOf(panel.GetKnob(knob)));
    }
    rects.push_back(RectOf(panel.GetAtcLight()));
    rects.push_back(RectOf(panel.GetSysLight()));
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 50);
}

TEST_F(TcasPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    Start(panel);
    // Three runs of a thousand updates, each on fresh random bytes.
    for (const uint32_t seed : {18U, 56U, 99U}) {
        EXPECT_EQ(HostileRun(panel, {{kSquawk, kSquawk + 3}, {kKnob1, kKnob1 + 15}}, seed), std::vector<uint32_t>{}) << seed;
    }
}

} // namespace
