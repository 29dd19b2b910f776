#include "ControlFixture.h"

#include "panels/CPanelDisplay.h"
#include "platform/RecordingDc.h"

#include <algorithm>
#include <string>

namespace {

class CPanelDisplayTest : public ControlFixture {
protected:
    // Every glyph file, 10 x 16, or all but one.
    void WriteGlyphs(const char* skip = nullptr)
    {
        for (int32_t entry = 0; entry < kGlyphEntries; ++entry) {
            const char* file = GetGlyphFile(entry);
            if (file != nullptr && (skip == nullptr || std::string(file).find(skip) == std::string::npos)) {
                std::string relative = file + 1;
                std::replace(relative.begin(), relative.end(), '\\', '/');
                WriteBitmap(relative, 10, 16);
            }
        }
    }
    PanelDisplayDefinition Definition(int32_t count) const { return {count, Folder(), 20, 22, 100, 200, 1.0}; }
    // The glyph entry each blit of the recording drew, in order.
    static std::string Drawn(const plat::RecordingDc& dc)
    {
        std::string entries;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            for (int32_t entry = 0; entry < kGlyphEntries; ++entry) {
                if (dc.At(i).bitmap == &GetGlyphTable().entries[entry].image.GetBitmap()) {
                    entries += std::to_string(entry) + " ";
                }
            }
        }
        return entries;
    }
};

TEST(GlyphEntryTest, CharactersAndTheirGlyphs)
{
    const struct {
        char c;
        int32_t entry;
    } cases[] = {{'0', 0}, {'9', 9}, {'D', 0}, {'O', 0}, {'B', 8}, {'S', 10}, {'t', 11}, {'d', 12}, {'-', 13},
                 {' ', 14}, {'o', 15}, {'+', 16}, {'.', 17}, {'#', 18}, {'%', 19}, {'^', 20}, {'&', 21},
                 {'U', 22}, {'T', 29}, {'A', 35}, {'P', 36}, {'@', 38}, {'x', 14}, {'\0', 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetGlyphEntry(c.c), c.entry) << c.c;
    }
    EXPECT_EQ(GetGlyphFile(34), nullptr);
    EXPECT_EQ(GetGlyphFile(39), nullptr);
    EXPECT_STREQ(GetGlyphFile(38), "\\DigitalDisplay\\zeropnt.bmp");
}

TEST_F(CPanelDisplayTest, CountsBelowOneFailAndAboveFortyNineAreCut)
{
    WriteGlyphs();
    CPanelDisplay display;
    display.SetErrorText("unchanged");
    EXPECT_FALSE(display.Initialise(Definition(0)));
    EXPECT_STREQ(display.GetErrorText(), "unchanged");
    ASSERT_TRUE(display.Initialise(Definition(60)));
    EXPECT_EQ(display.GetCount(), 49);
    // Origin scaled with the offset; each cell one zero-glyph width on.
    EXPECT_EQ(display.GetSegment(0)->GetPosition().x, 120);
    EXPECT_EQ(display.GetSegment(48)->GetPosition().x, 120 + 48 * 10);
    EXPECT_EQ(display.GetSegment(48)->GetPosition().y, 222);
}

TEST_F(CPanelDisplayTest, SetDisplayDrawsOnlyChangedCells)
{
    WriteGlyphs();
    CPanelDisplay display;
    ASSERT_TRUE(display.Initialise(Definition(6)));
    plat::RecordingDc dc;
    EXPECT_TRUE(display.SetDisplay("0123", dc));
    EXPECT_EQ(Drawn(dc), "0 1 2 3 ");
    dc.Clear();
    EXPECT_TRUE(display.SetDisplay("0123", dc));
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_TRUE(display.SetDisplayPadded("DOBS", dc));
    EXPECT_EQ(Drawn(dc), "0 0 8 10 14 14 ");
}

TEST_F(CPanelDisplayTest, NotInitialisedAndWrongSegment)
{
    CPanelDisplay display;
    plat::RecordingDc dc;
    EXPECT_FALSE(display.SetDisplay("1", dc));
    EXPECT_EQ(display.GetFullError(), "CPanelDisplay::SetDisplay\nObject Not Initialise");
    EXPECT_FALSE(display.SetDisplayNumber("1", dc, 0));
    WriteGlyphs();
    ASSERT_TRUE(display.Initialise(Definition(6)));
    EXPECT_FALSE(display.SetDisplayNumber("1", dc, 6));
    EXPECT_EQ(display.GetFullError(), "CPanelDisplay::SetDisplayNumber\nWrong Segment");
    EXPECT_TRUE(display.SetDisplayNumber("A", dc, 5));
    EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
    EXPECT_TRUE(display.SetDisplayNumber("7", dc, 5));
    ASSERT_EQ(dc.CountOf(plat::DcOp::TextOut), 1);
    EXPECT_EQ(dc.Last().from.x, 120 + 50 + 5);
    EXPECT_EQ(dc.Last().from.y, 230);
    EXPECT_EQ(dc.Last().textColour, 0x2D8DFBu);
}

TEST_F(CPanelDisplayTest, MissingGlyphFailsWithTheLoadTextAndOtherGlyphsStillDraw)
{
    WriteGlyphs("nine.bmp");
    CPanelDisplay display;
    EXPECT_FALSE(display.Initialise(Definition(4)));
    const std::string text = display.GetFullError();
    EXPECT_EQ(text.rfind("CDisplaySegment::LoadBitMap\n", 0), 0u) << text;
    EXPECT_NE(text.find("nine.bmp\n"), std::string::npos) << text;
    EXPECT_FALSE(GetGlyphTable().loaded);
    // The next readout tries the table again.
    WriteGlyphs();
    CPanelDisplay second;
    EXPECT_TRUE(second.Initialise(Definition(2)));
    EXPECT_TRUE(GetGlyphTable().loaded);
}

TEST_F(CPanelDisplayTest, CellWithoutItsGlyphDrawsNothing)
{
    WriteGlyphs("nine.bmp");
    CDisplaySegment segment;
    EXPECT_FALSE(segment.Initialise({0, Folder(), 5, 5}));
    plat::RecordingDc dc;
    EXPECT_TRUE(segment.SetChar('9', dc));
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_TRUE(segment.SetChar('1', dc));
    EXPECT_EQ(dc.Count(), 1);
    EXPECT_FALSE(segment.DrawGlyph(39, dc));
}

} // namespace
