// The ECAM text line: its column grid, colour codes, indents, centring, the dot leader, underline
// and box, and the bounds of the host's text field.
#include "ecam/items/EcamItemFixture.h"

#include "ecam/pages/DisplayEcamLine.h"

#include <cstring>
#include <string>

namespace {

using plat::DcOp;

// Checks how one text line is placed and decorated, from a host record or a plain string down to
// the recorded text and line calls. The constructor places a line of known size, which fixes the
// column grid; DrawLine then builds a record, clears the recording and draws it. Expected
// positions combine that grid with text widths measured in the line's own font. The later tests
// cover overlong or unterminated texts, the column limits and a line that was never placed.
class DisplayEcamLineTest : public EcamItemFixture {
protected:
    static constexpr int32_t kTop = 40;

    // A 24-column item 480 pixels wide at (0, 40): pitch 20, column 0 at x 2.
    DisplayEcamLineTest() { Place(line, 60.0); }
    // Placement is what computes the pixel grid, so it has to come before drawing and after
    // SetMaxChars. The recording is cleared so that a test sees its own calls alone.
    void Place(DisplayEcamLine& item, double widthPercent)
    {
        item.SetPlacement(PlacementOf(0, 5, widthPercent, 4, 1.0));
        dc.Clear();
    }
    static EcamLineRecord RecordOf(const char* text, uint8_t attributes, uint32_t code)
    {
        EcamLineRecord r{};
        // The copy is bounded by the field and the record starts zeroed: a short text is followed
        // by zeros, while one that fills the field has no terminator, as a host record may have.
        std::memcpy(r.Text, text, strnlen(text, sizeof(r.Text)));
        r.Attributes = attributes;
        r.ColourCode = code;
        return r;
    }
    void DrawLine(const char* text, uint8_t attributes, uint32_t code)
    {
        dc.Clear();
        line.DrawRecord(RecordOf(text, attributes, code));
    }
    int32_t Width200(const char* text) { return Width(DisplayEcamLine::kFont, text); }
    int32_t Column(int k) const { return 2 + 20 * k; }

    DisplayEcamLine line;
};

TEST_F(DisplayEcamLineTest, TheGridIsLaidOutInWholePixels)
{
    const int32_t height = display.GetTextHeight(200, "ABC");
    EXPECT_EQ(line.GetItemWidth(), 480);
    EXPECT_EQ(line.GetPitch(), 20);
    for (int k : {0, 1, 23}) {
        EXPECT_EQ(line.GetColumn(k), (plat::Point{Column(k), kTop})) << k;
    }
    EXPECT_EQ(line.GetTextHeight(), height);
    // Whole-number arithmetic: the multiplication by 9 comes before the division by 10, so the
    // fraction is lost once, at the end.
    EXPECT_EQ(line.GetUnderlineOffset(), height * 9 / 10);
    // The limit is the left edge of the last column, 2 + 20 * 23 = 462, plus the width of one W.
    EXPECT_EQ(line.GetRightLimit(), Column(23) + Width200("W"));
    EXPECT_EQ(line.GetRect().bottom, kTop + height);
}

TEST_F(DisplayEcamLineTest, APlainLineStartsAtColumnZeroInItsCodesColour)
{
    DrawLine("CAT 1 ONLY", 0, 2);
    ASSERT_EQ(Texts().size(), 1u);
    const plat::DcRecord& t = Text("CAT 1 ONLY");
    EXPECT_EQ(t.from, (plat::Point{Column(0), kTop}));
    EXPECT_EQ(t.textColour, EcamAmber);
    EXPECT_EQ(t.backgroundColour, EcamBlack);
    EXPECT_EQ(Count(DcOp::LineTo), 0);
}

TEST_F(DisplayEcamLineTest, TheDotLeaderJoinsTheLeftPartToTheRightAlignedAction)
{
    // The three dots split the line and are themselves removed. The blanks next to them stay with
    // their parts, so they count in the measured widths. Code 5 colours the left part white, but
    // the leader and the action are cyan.
    DrawLine("MAX SPEED ... 200KTS", 0, 5);
    const plat::DcRecord left = Text("MAX SPEED ");
    EXPECT_EQ(left.from.x, Column(0));
    EXPECT_EQ(left.textColour, EcamWhite);
    const plat::DcRecord right = Text(" 200KTS");
    // The action ends 10 pixels inside the 480-pixel item, whatever its length.
    const int32_t rightEnd = 480 - 10;
    EXPECT_EQ(right.from.x, rightEnd - Width200(" 200KTS"));
    EXPECT_EQ(right.textColour, EcamCyan);

    std::vector<int32_t> dots;
    for (const plat::DcRecord& t : Texts()) {
        if (std::strcmp(t.text, ".") == 0) {
            EXPECT_EQ(t.textColour, EcamCyan);
            dots.push_back(t.from.x);
        }
    }
    ASSERT_FALSE(dots.empty());
    // The first dot stands one 25-pixel step after the end of the left part.
    EXPECT_EQ(dots.front(), Column(0) + Width200("MAX SPEED ") + 25);
    for (size_t i = 1; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i] - dots[i - 1], 25);
    }
    EXPECT_LT(dots.back(), 480 - Width200(" 200KTS") - 14);
    // Together with the line above, this pins the end of the leader: the last dot lies before the
    // limit, and one more step would reach or pass it.
    EXPECT_GE(dots.back() + 25, 480 - Width200(" 200KTS") - 14);
}

TEST_F(DisplayEcamLineTest, ALongLeaderStopsAtFiftyDots)
{
    DisplayEcamLine wide;
    Place(wide, 400.0); // 3200 pixels: room for more than 100 dots
    wide.DrawRecord(RecordOf("A...B", 0, 5));
    int dots = 0;
    for (const plat::DcRecord& t : Texts()) {
        dots += std::strcmp(t.text, ".") == 0 ? 1 : 0;
    }
    // At 25 pixels a step, 3200 pixels have room for about 128 dots less the two letters, so it is
    // the cap that ends this leader and not the action.
    EXPECT_EQ(dots, DisplayEcamLine::kMaxDots);
}

TEST_F(DisplayEcamLineTest, CentringAndTheIndentBitPlaceTheText)
{
    const struct {
        const char* text;
        uint8_t attributes;
        const char* shown;
        // The first column of each case comes from these rules: the indent bit beats centring and
        // moves the text one column, and a leading "~" with a digit sets the indent and is
        // removed. Without a digit, or later in the text, "~" is ordinary text and is drawn.
        int column;
    } kCases[] = {
        {"ABC", EcamLineRecord::kCentre, "ABC", 10}, // (24 - 3) / 2
        {"ABC", EcamLineRecord::kCentre | EcamLineRecord::kIndent, "ABC", 1},
        {"ABC", EcamLineRecord::kIndent, "ABC", 1},
        {"~9HYD G LO PR", 0, "HYD G LO PR", 9},
        {"~0X", EcamLineRecord::kIndent, "X", 0}, // the markup replaces the bit's indent
        {"~", 0, "~", 0},
        {"~A", 0, "~A", 0},
        {"A~1", 0, "A~1", 0},
    };
    for (const auto& c : kCases) {
        DrawLine(c.text, c.attributes, 4);
        ASSERT_EQ(Texts().size(), 1u) << c.text;
        EXPECT_STREQ(Texts()[0].text, c.shown) << c.text;
        EXPECT_EQ(Texts()[0].from.x, Column(c.column)) << c.text;
    }
}

TEST_F(DisplayEcamLineTest, EachColourCodeColoursTextAndLines)
{
    const plat::Colour kText[] = {EcamBlack, EcamRed, EcamAmber, EcamCyan, EcamGreen, EcamWhite, EcamMagenta,
                                  EcamBlack};
    // The lines differ from the text in code 3 alone: cyan text goes with blue lines.
    const plat::Colour kLines[] = {EcamBlack, EcamRed, EcamAmber, EcamBlue, EcamGreen, EcamWhite, EcamMagenta,
                                   EcamBlack};
    for (uint32_t code = 0; code < 8; ++code) {
        const plat::Colour pen = PenColourOf(kLines[code]);
        DrawLine("OXY LO PR", EcamLineRecord::kUnderline | EcamLineRecord::kBox, code);
        EXPECT_EQ(Text("OXY LO PR").textColour, kText[code]) << code;
        // Without this stop, a frame with no lines would pass the colour loop unchecked.
        ASSERT_FALSE(Lines().empty()) << code;
        for (const plat::DcRecord& r : Lines()) {
            EXPECT_EQ(r.pen.colour, pen) << code;
        }
    }
    // Codes beyond the table must give black and not read past its end.
    EXPECT_EQ(DisplayEcamLine::TextColourOf(0xFFFFFFFFu), EcamBlack);
    EXPECT_EQ(DisplayEcamLine::LineColourOf(1000u), EcamBlack);
}

TEST_F(DisplayEcamLineTest, TheFirstWordIsUnderlinedAndTheRestBoxed)
{
    DrawLine("~2OXY LO PR", EcamLineRecord::kUnderline | EcamLineRecord::kBox, 4);
    const int32_t y = kTop + line.GetUnderlineOffset();
    // The underline follows the indent; the box is measured on the stored text and is not indented.
    EXPECT_TRUE(HasLine(Column(2), y, Column(2) + Width200("OXY"), y));
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    // The stored text still holds "~2", so the box starts after the width of all five characters
    // of "~2OXY", measured from column 0.
    const int32_t boxLeft = Column(0) + Width200("~2OXY");
    EXPECT_EQ(frames[0].box, (plat::Rect{boxLeft, kTop, boxLeft + Width200("LO PR") + 2,
                                         kTop + display.GetTextHeight(200, "~2OXY")}));
}

TEST_F(DisplayEcamLineTest, ASplitLineUnderlinesTheFirstWordOfItsLeftPart)
{
    // The left part "GEAR" has no blank, so it is one word and is underlined whole, up to where
    // the leader begins.
    DrawLine("GEAR...DOWN", EcamLineRecord::kUnderline, 5);
    const int32_t y = kTop + line.GetUnderlineOffset();
    EXPECT_TRUE(HasLine(Column(0), y, Column(0) + Width200("GEAR"), y));
}

TEST_F(DisplayEcamLineTest, ABoxNeedsABlank)
{
    // The box goes around what follows the first blank. With no blank there is nothing to enclose,
    // so the text is drawn without lines.
    DrawLine("NOBLANK", EcamLineRecord::kBox, 4);
    EXPECT_EQ(Count(DcOp::LineTo), 0);
    EXPECT_TRUE(HasText("NOBLANK"));
}

TEST_F(DisplayEcamLineTest, TextsAreReadBoundedByTheirField)
{
    dc.Clear();
    line.DrawText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 0, 5);
    // A through W are 23 characters: one place of the 24-character field is kept for the
    // terminator.
    EXPECT_STREQ(Texts()[0].text, "ABCDEFGHIJKLMNOPQRSTUVW");

    // 24 characters and no terminator: the attribute byte and the rest stay out of the text.
    EcamLineRecord r{};
    // The text is filled with A and the bytes behind it with other letters, so a read past the
    // field shows up as a character that is not A.
    std::memset(r.Text, 'A', sizeof(r.Text));
    r.Attributes = 'B';
    std::memset(r.reserved25, 'C', sizeof(r.reserved25));
    r.ColourCode = 5;
    // Different attribute bytes send the same unterminated text through different drawing paths,
    // the box path among them.
    for (uint8_t attributes : {uint8_t{'B'}, uint8_t{EcamLineRecord::kBox}, uint8_t{0x86}}) {
        r.Attributes = attributes;
        dc.Clear();
        line.DrawRecord(r);
        for (const plat::DcRecord& t : Texts()) {
            EXPECT_EQ(std::string(t.text).find_first_not_of('A'), std::string::npos) << t.text;
            EXPECT_LE(t.textLength, 23);
        }
    }
    // A "~" markup that fills the field: the working copy still ends inside it.
    std::memset(r.Text, 'A', sizeof(r.Text));
    r.Text[0] = '~';
    r.Text[1] = '3';
    r.Attributes = 0;
    dc.Clear();
    line.DrawRecord(r);
    // Of the 24 stored characters two are markup, which leaves 22. Cutting to 23 before removing
    // the markup would leave 21, so the order of these steps matters.
    EXPECT_EQ(Texts()[0].textLength, 22);
}

TEST_F(DisplayEcamLineTest, TheColumnCountIsClampedToOneToTwentyFour)
{
    const struct {
        int32_t asked;
        int32_t kept;
    } kCases[] = {{0, 1}, {-5, 1}, {1, 1}, {12, 12}, {24, 24}, {40, 24}};
    for (const auto& c : kCases) {
        DisplayEcamLine item;
        item.SetMaxChars(c.asked);
        Place(item, 60.0);
        EXPECT_EQ(item.GetMaxChars(), c.kept) << c.asked;
        // The pitch is the width divided by the kept count: 12 gives 40 pixels and 24 gives 20. A
        // count of 0 has to be raised to 1 before this division.
        EXPECT_EQ(item.GetPitch(), 480 / c.kept) << c.asked;
    }
}

TEST_F(DisplayEcamLineTest, NothingIsDrawnBeforeThePlacement)
{
    DisplayEcamLine unplaced;
    EXPECT_FALSE(unplaced.ArePositionsReady());
    unplaced.DrawText("CAT 1 ONLY", EcamLineRecord::kUnderline | EcamLineRecord::kBox, 2);
    // Setting a background on an unplaced line must not lead to a fill either, as there is no
    // rectangle yet.
    unplaced.SetBackground(EcamBlue);
    unplaced.DrawPlainText("CAT 1 ONLY", 2);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(DisplayEcamLineTest, ABackgroundIsFilledBeforeEveryDraw)
{
    line.SetBackground(EcamBlue);
    line.DrawPlainText("A", 4);
    line.DrawPlainText("B", 4);
    std::vector<DcOp> ops;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        ops.push_back(dc.At(i).op);
    }
    // Exactly four calls also show that SetBackground draws nothing by itself; the fill comes with
    // the next text.
    EXPECT_EQ(ops, (std::vector<DcOp>{DcOp::FillRect, DcOp::TextOut, DcOp::FillRect, DcOp::TextOut}));
    EXPECT_EQ(dc.At(0).box, line.GetRect());
}

TEST_F(DisplayEcamLineTest, TheLineHeightIsMeasuredOnTheSurfaceGiven)
{
    // With no surface there is nothing to measure on, and -1 tells the caller so.
    EXPECT_EQ(line.GetLineHeight(nullptr), -1);
    EXPECT_EQ(line.GetLineHeight(&display), display.GetTextHeight(200, "WAB12"));
}

} // namespace
