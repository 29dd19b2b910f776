#include "PanelRecordFixture.h"

#include "panels/CA320_AdiruPanel.h"
#include "platform/RecordingDc.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t kOriginX = 613;
constexpr int32_t kOriginY = 65;
constexpr int32_t kAdr1 = 0;
constexpr int32_t kIr2 = 4;
constexpr int32_t kEnt = 15;
constexpr int32_t kClear = 17;

// Table position of the key of a digit.
int32_t KeyOf(char digit)
{
    return digit == '0' ? 16 : 5 + (digit - '0');
}

class CA320_AdiruPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteAdiruBitmaps();
        ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX)) << panel.GetErrorText();
    }

    // One update with the pointer on the control and the code given.
    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void PointAtButton(int32_t position)
    {
        PanelRect rect;
        panel.GetButton(position).GetRect(rect);
        PointAt(rect.left + 5, rect.top + 5);
    }
    // Press (one update held), release (one update).
    void Click(int32_t position)
    {
        PointAtButton(position);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
    }
    void Type(const char* digits)
    {
        for (const char* c = digits; *c != '\0'; ++c) {
            Click(KeyOf(*c));
        }
    }
    std::string Entry() const { return std::string(outputsView().KeypadEntry, strnlen(outputsView().KeypadEntry, 17)); }
    const AdiruPanelOutputsBlock& outputsView() const { return record->a320Cockpit.AdiruPanelOutputsA320; }

    CA320_AdiruPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
};

TEST_F(CA320_AdiruPanelTest, InitialiseTakesTheOffStateAndTheStartText)
{
    for (int32_t position = 0; position < 18; ++position) {
        EXPECT_EQ(AdiruOutputs().ButtonState[position], position >= 3 && position < 6 ? 1 : 0) << position;
    }
    for (int32_t knob = 0; knob < 3; ++knob) {
        EXPECT_EQ(AdiruOutputs().KnobPosition[knob], 7u);
    }
    EXPECT_STREQ(panel.GetDisplayText(), "0123456789012345");
    EXPECT_EQ(panel.GetEntryFormat(), 3);
    EXPECT_TRUE(panel.IsInitialised());
    PanelRect rect;
    panel.GetButton(kEnt).GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 182);
    EXPECT_EQ(rect.top, kOriginY + 145);
    panel.GetOnBatLight().GetRect(rect);
    EXPECT_EQ(rect.left, kOriginX + 34);
    EXPECT_EQ(rect.top, kOriginY + 148);
}

TEST_F(CA320_AdiruPanelTest, InitialiseFailsWithoutTheRecordAndOnAMissingImage)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320_AdiruPanel noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA320_AdiruPanel::Initialise --> SharedMemory ptr not set");

    CBasePanel::SetSharedRecord(record.get());
    ASSERT_EQ(std::remove((folder.Root() + "/Buttons/AdirsClr/OffOut.bmp").c_str()), 0);
    CA320_AdiruPanel missing;
    EXPECT_FALSE(missing.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_NE(std::string(missing.GetErrorText()).find("No image was loaded from file"), std::string::npos)
        << missing.GetErrorText();
    EXPECT_NE(std::string(missing.GetErrorText()).find("AdirsClr"), std::string::npos);
}

TEST_F(CA320_AdiruPanelTest, LampTestLightsEveryLampWhateverTheLampBytes)
{
    AdiruInputs().LampTest = 1;
    panel.Update(&mouse);
    for (int32_t position = 0; position < 18; ++position) {
        EXPECT_EQ(panel.GetButton(position).GetLampState(), position < 6 ? kLampBoth : kLampTop) << position;
    }
    EXPECT_EQ(panel.GetOnBatLight().GetImageIndex(), 0);
    AdiruInputs().LampTest = 0;
    panel.Update(&mouse);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampNone);
    EXPECT_EQ(panel.GetOnBatLight().GetImageIndex(), 1);
}

TEST_F(CA320_AdiruPanelTest, LampsOfTheButtonsAndKeysByTheirBytes)
{
    AdiruInputs().Lamps[0] = 1;      // ADR 1 FAULT
    AdiruInputs().Lamps[2 * 3 + 1] = 1; // IR 1 ALIGN
    AdiruInputs().Lamps[2 * 15] = 1; // the key of id 15 (0)
    AdiruInputs().OnBatLamp = 1;
    panel.Update(&mouse);
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(3).GetLampState(), kLampBottom);
    EXPECT_EQ(panel.GetButton(16).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(kEnt).GetLampState(), kLampNone);
    EXPECT_EQ(panel.GetOnBatLight().GetImageIndex(), 0);
    // The refresh takes the keypad lamps by table position: byte 48 lights ENT there.
    panel.RefreshFromSharedMemory();
    EXPECT_EQ(panel.GetButton(kEnt).GetLampState(), kLampTop);
    EXPECT_EQ(panel.GetButton(16).GetLampState(), kLampNone);
}

// A click on a key never also turns a selector: no selector's zone (edges left out) shares a
// pixel with a button's hit rectangle (edges included).
TEST_F(CA320_AdiruPanelTest, NoSelectorZoneReachesAButton)
{
    for (int32_t id = 0; id < CA320_AdiruPanel::kKnobCount; ++id) {
        const KnobClass& knob = panel.GetKnob(id);
        PanelRect at;
        knob.GetRect(at);
        for (int32_t position = 0; position < 8; ++position) {
            if (!knob.IsEnabled(position)) {
                continue;
            }
            PanelRect zone;
            knob.GetZone(zone, position);
            for (int32_t button = 0; button < CA320_AdiruPanel::kButtonCount; ++button) {
                PanelRect hit;
                panel.GetButton(button).GetRect(hit);
                const bool shared = at.left + zone.left + 1 <= hit.right && hit.left <= at.left + zone.right - 1 &&
                                    at.top + zone.top + 1 <= hit.bottom && hit.top <= at.top + zone.bottom - 1;
                EXPECT_FALSE(shared) << "selector " << id << " position " << position << " and button " << button;
            }
        }
    }
}

TEST_F(CA320_AdiruPanelTest, AdrButtonTogglesItsOutputOnEachPress)
{
    EXPECT_EQ(AdiruOutputs().ButtonState[kAdr1], 0);
    PointAtButton(kAdr1);
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(AdiruOutputs().ButtonState[kAdr1], 1);
    for (int i = 0; i < 5; ++i) {
        UpdateWith(kMouseLeftDown);
    }
    UpdateWith(kMouseReleased);
    EXPECT_EQ(AdiruOutputs().ButtonState[kAdr1], 1);
    Click(kAdr1);
    EXPECT_EQ(AdiruOutputs().ButtonState[kAdr1], 0);
}

TEST_F(CA320_AdiruPanelTest, IrButtonsStayIn)
{
    Click(kIr2);
    Click(kIr2);
    panel.Update(&mouse);
    EXPECT_EQ(AdiruOutputs().ButtonState[kIr2], 1);
    EXPECT_TRUE(panel.GetButton(kIr2).GetState());
}

TEST_F(CA320_AdiruPanelTest, KeySequencesAndTheirEntries)
{
    const struct {
        const char* keys;
        const char* entry;
        int32_t format;
    } cases[] = {
        {"248305", "N4830.5", 0}, {"51234", "H1234", 2}, {"5", "H", 2},   {"1", "1", 3},
        {"124568", "1", 3},       {"6012345", "E01234.5", 1}, {"7", "7", 3}, {"24830540012345", "N4830.5W00123.45", 0},
    };
    for (const auto& c : cases) {
        panel.ClearEntry();
        Type(c.keys);
        EXPECT_EQ(Entry(), c.entry) << c.keys;
        EXPECT_EQ(panel.GetEntryFormat(), c.format) << c.keys;
        EXPECT_TRUE(panel.IsEntryShown());
    }
}

TEST_F(CA320_AdiruPanelTest, AKeyHeldOverSeveralUpdatesAddsOnce)
{
    PointAtButton(KeyOf('1'));
    for (int i = 0; i < 6; ++i) {
        UpdateWith(kMouseLeftDown);
    }
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Entry(), "1");
}

TEST_F(CA320_AdiruPanelTest, ClearOnOneCharacterShowsTheHostTextAgain)
{
    strcpy(AdiruInputs().DisplayText, "HOST TEXT");
    Type("5");
    panel.UpdateDisplayText();
    EXPECT_STREQ(panel.GetDisplayText(), "H");
    Click(kClear);
    EXPECT_FALSE(panel.IsEntryShown());
    panel.UpdateDisplayText();
    EXPECT_STREQ(panel.GetDisplayText(), "HOST TEXT");
}

TEST_F(CA320_AdiruPanelTest, ClearHeldThrough51UpdatesClearsTheEntry)
{
    Type("51234");
    PointAtButton(kClear);
    for (int i = 0; i < 50; ++i) {
        UpdateWith(kMouseLeftDown);
    }
    // The first update took back one character (its cell is a blank now).
    EXPECT_EQ(Entry(), "H123 ");
    UpdateWith(kMouseLeftDown);
    EXPECT_EQ(Entry(), "");
    EXPECT_FALSE(panel.IsEntryShown());
}

TEST_F(CA320_AdiruPanelTest, EntSignalsFor50UpdatesAndTheEntryClearsInThe35th)
{
    Type("5");
    PointAtButton(kEnt);
    UpdateWith(kMouseLeftDown); // update 1
    EXPECT_EQ(AdiruOutputs().EntSignal, 1);
    UpdateWith(kMouseReleased);
    for (int32_t update = 3; update <= 34; ++update) {
        panel.Update(&mouse);
    }
    EXPECT_EQ(Entry(), "H");
    panel.Update(&mouse); // 35
    EXPECT_EQ(Entry(), "");
    EXPECT_FALSE(panel.IsEntryShown());
    for (int32_t update = 36; update <= 50; ++update) {
        panel.Update(&mouse);
    }
    EXPECT_EQ(AdiruOutputs().EntSignal, 1);
    panel.Update(&mouse); // 51
    EXPECT_EQ(AdiruOutputs().EntSignal, 0);
    // The key-0 lamp byte (48 by id) holds the signal once the count has run out.
    AdiruOutputs().EntSignal = 1;
    AdiruInputs().Lamps[30] = 1;
    panel.Update(&mouse);
    EXPECT_EQ(AdiruOutputs().EntSignal, 1);
}

TEST_F(CA320_AdiruPanelTest, TheSystemSelectorAtSixBlanksTheDisplay)
{
    Type("5");
    plat::RecordingDc first;
    panel.Draw(&first);
    const plat::Bitmap* blank = &GetGlyphTable().entries[kBlankGlyph].image.GetBitmap();
    const plat::Bitmap* letterH = &GetGlyphTable().entries[GetGlyphEntry('H')].image.GetBitmap();
    int32_t drawnH = 0;
    for (int32_t i = 0; i < first.Count(); ++i) {
        drawnH += first.At(i).bitmap == letterH ? 1 : 0;
    }
    EXPECT_EQ(drawnH, 1);
    // The left-middle cell of the system selector: position 6.
    PanelRect rect;
    panel.GetKnob(CA320_AdiruPanel::kSystemSelector).GetRect(rect);
    PointAt(rect.left + 4, (rect.top + rect.bottom) / 2);
    UpdateWith(kMouseLeftDown);
    UpdateWith(kMouseReleased);
    ASSERT_EQ(AdiruOutputs().KnobPosition[CA320_AdiruPanel::kSystemSelector], 6u);
    plat::RecordingDc second;
    panel.Draw(&second);
    int32_t blanks = 0;
    for (int32_t i = 0; i < second.Count(); ++i) {
        EXPECT_NE(second.At(i).bitmap, letterH);
        blanks += second.At(i).bitmap == blank ? 1 : 0;
    }
    EXPECT_EQ(blanks, 1); // only the cell that showed H changes
    EXPECT_TRUE(panel.IsEntryShown());
}

TEST_F(CA320_AdiruPanelTest, MoreThanSeventeenKeysChangeNothingAfterTheSeventeenth)
{
    Type("11111111111111111111");
    EXPECT_EQ(Entry(), "1111111111111111");
    panel.UpdateDisplayText();
    EXPECT_STREQ(panel.GetDisplayText(), "1111111111111111");
    Click(kClear);
    EXPECT_EQ(Entry(), "1111111111111111");
    Click(kClear);
    EXPECT_EQ(Entry(), "111111111111111 ");
}

TEST_F(CA320_AdiruPanelTest, ResetAndOffRequests)
{
    AdiruInputs().ResetRequest = 1;
    panel.Update(&mouse);
    for (int32_t position = 0; position < 6; ++position) {
        EXPECT_EQ(AdiruOutputs().ButtonState[position], 1) << position;
    }
    for (int32_t knob = 0; knob < 3; ++knob) {
        EXPECT_EQ(AdiruOutputs().KnobPosition[knob], 0u);
    }
    // Both at once: the reset, then the OFF state.
    AdiruInputs().OffRequest = 1;
    panel.Update(&mouse);
    for (int32_t position = 0; position < 6; ++position) {
        EXPECT_EQ(AdiruOutputs().ButtonState[position], position < 3 ? 0 : 1) << position;
    }
    for (int32_t knob = 0; knob < 3; ++knob) {
        EXPECT_EQ(AdiruOutputs().KnobPosition[knob], 7u);
    }
}

TEST_F(CA320_AdiruPanelTest, LockedUpdateOnlyRefreshesFromTheRecord)
{
    panel.SetLocked(true);
    AdiruOutputs().ButtonState[kAdr1] = 1;
    AdiruOutputs().KnobPosition[0] = 1;
    AdiruOutputs().KnobPosition[1] = 5; // not a position the refresh takes
    PointAtButton(KeyOf('1'));
    UpdateWith(kMouseLeftDown);
    EXPECT_TRUE(panel.GetButton(kAdr1).GetState());
    EXPECT_EQ(panel.GetKnob(0).GetPosition(), 1);
    EXPECT_EQ(panel.GetKnob(1).GetPosition(), 7);
    EXPECT_EQ(Entry(), "");
}

TEST_F(CA320_AdiruPanelTest, RandomHostBytesAndMouseKeepEveryOutputInRange)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int32_t> byte(0, 255);
    std::uniform_int_distribution<int32_t> code(0, 5);
    std::uniform_int_distribution<int32_t> px(kOriginX - 5, kOriginX + 290);
    std::uniform_int_distribution<int32_t> py(kOriginY - 5, kOriginY + 347);
    uint8_t* inputs = reinterpret_cast<uint8_t*>(&AdiruInputs());
    plat::RecordingDc dc;
    for (int32_t update = 0; update < 3000; ++update) {
        for (size_t i = 0; i < sizeof(AdiruPanelInputsBlock); ++i) {
            // Requests and lamps are set rarely, so that entries get built.
            inputs[i] = static_cast<uint8_t>(i < 17 || byte(random) < 8 ? byte(random) : 0);
        }
        PointAt(px(random), py(random));
        UpdateWith(code(random));
        if (update % 50 == 0) {
            panel.Draw(&dc);
        }
        for (int32_t position = 0; position < 18; ++position) {
            ASSERT_LE(AdiruOutputs().ButtonState[position], 1);
        }
        ASSERT_LE(AdiruOutputs().EntSignal, 1);
        ASSERT_LE(strnlen(AdiruOutputs().KeypadEntry, 17), 16u);
        ASSERT_LE(strlen(panel.GetDisplayText()), 16u);
        for (int32_t knob = 0; knob < 5; ++knob) {
            ASSERT_LE(AdiruOutputs().KnobPosition[knob], 7u);
        }
    }
}

// Every control of the panel, at the generated bitmap sizes, lies inside the panel's 285 x 342
// rectangle and apart from the others; the 16 display cells end at x 260.
TEST_F(CA320_AdiruPanelTest, ControlsFitThePanelAndDoNotOverlap)
{
    std::vector<PanelRect> rects;
    for (int32_t position = 0; position < CA320_AdiruPanel::kButtonCount; ++position) {
        rects.emplace_back();
        panel.GetButton(position).GetRect(rects.back());
    }
    for (int32_t id = 0; id < CA320_AdiruPanel::kKnobCount; ++id) {
        rects.emplace_back();
        panel.GetKnob(id).GetRect(rects.back());
    }
    rects.emplace_back();
    panel.GetOnBatLight().GetRect(rects.back());
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    ASSERT_TRUE(FindBitmapFile("DigitalDisplay\\zero.bmp", cellWidth, cellHeight));
    rects.push_back({kOriginX + 20, kOriginY + 22, kOriginX + 20 + 16 * cellWidth, kOriginY + 22 + cellHeight});
    EXPECT_EQ(rects.back().right - kOriginX, 260);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PanelRect& a = rects[i];
        EXPECT_GE(a.left, kOriginX) << i;
        EXPECT_GE(a.top, kOriginY) << i;
        EXPECT_LE(a.right, kOriginX + 285) << i;
        EXPECT_LE(a.bottom, kOriginY + 342) << i;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PanelRect& b = rects[j];
            EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) << i << " " << j;
        }
    }
}

} // namespace
