// Text output: placement, fonts of text records, markers, rules and boxes, rotated text.
#include "DisplayFixture.h"

#include "app/RotatedFonts.h"

#include <cmath>
#include <limits>

namespace {

using plat::DcOp;

TEST_F(DisplayFixture, CentredTextStartsHalfItsWidthLeft)
{
    Prepare();
    // An odd width shows how the half is cut: 41 / 2 = 20, so the text starts at 100 - 20 = 80.
    dc.SetCharWidth(41);
    display.DrawText(100, 30, "A", EcamBlack, EcamGreen, 160, true);
    const plat::DcRecord& text = Nth(DcOp::TextOut);
    EXPECT_EQ(text.from.x, 80);
    EXPECT_EQ(text.from.y, 30);
    EXPECT_EQ(text.textColour, EcamGreen);
    EXPECT_EQ(text.backgroundColour, EcamBlack);
    // Fonts carry their pixel height as a negative number, here the 21 pixels of font 160.
    EXPECT_EQ(text.font.height, -21);
    EXPECT_EQ(text.backgroundMode, plat::BackgroundMode::Opaque);
}

TEST_F(DisplayFixture, MeasuringSelectsTheFont)
{
    Prepare();
    // Each character is 14 wide in font 213, half of its 28 pixels. Measured heights come out
    // above the pixel height, by 4 for font 160 and by 5 for font 213.
    EXPECT_EQ(display.GetTextWidth(213, "ABC"), 3 * 14);
    EXPECT_EQ(display.GetTextHeight(160, "ABC"), 21 + 4);
    EXPECT_EQ(display.GetFontHeight(213), 28 + 5);
    EXPECT_EQ(display.GetCharWidth(160, 'W'), 10);
    // Measuring has a side effect: the font asked for last stays selected in the context.
    EXPECT_EQ(dc.GetFont().height, -21);
}

// The flag word of a text record and the height of the font it must lead to.
struct RecordFontCase {
    uint16_t flags;
    int32_t pixelHeight;
};

class TextRecordFontTest : public DisplayFixture, public ::testing::WithParamInterface<RecordFontCase> {};

TEST_P(TextRecordFontTest, LastFontBitWins)
{
    Prepare();
    const TextRecord r{10, 20, "AB", EcamBlack, EcamWhite, GetParam().flags, EcamWhite};
    display.DrawTextRecord(&r);
    EXPECT_EQ(-Nth(DcOp::TextOut).font.height, GetParam().pixelHeight);
}

// Bit 0x0008 alone gives 36. Adding 0x0010 gives 28, 0x0020 beats that with 21, and 0x1000 beats
// them all with 26. The word 0x2FC0 has none of these bits and gets the same 28 as 0.
INSTANTIATE_TEST_SUITE_P(Flags, TextRecordFontTest,
                         ::testing::Values(RecordFontCase{0x0000, 28}, RecordFontCase{0x0030, 21},
                                           RecordFontCase{0x0018, 28}, RecordFontCase{0x1038, 26},
                                           RecordFontCase{0x0008, 36}, RecordFontCase{0x2FC0, 28}));

TEST_F(DisplayFixture, TemperatureMarkerDrawsRingAndUnitOnly)
{
    Prepare();
    // The marker in first place replaces the whole text: the digits after it are not written.
    const TextRecord r{50, 60, "&23", EcamBlack, EcamGreen, TextFont213, EcamWhite};
    display.DrawTextRecord(&r);
    ASSERT_EQ(dc.CountOf(DcOp::Ellipse), 1);
    const plat::DcRecord& ring = Nth(DcOp::Ellipse);
    // The ring lies around the given point, from 2 left to 2 right of it and 1 to 4 below, and the
    // unit letter follows 3 to the right.
    EXPECT_EQ(ring.box.left, 48);
    EXPECT_EQ(ring.box.top, 61);
    EXPECT_EQ(ring.box.right, 52);
    EXPECT_EQ(ring.box.bottom, 64);
    EXPECT_EQ(ring.pen, plat::Pen::Solid(1, EcamGreen));
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 1);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "C");
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 53);

    dc.Clear();
    const TextRecord f{50, 60, "|", EcamBlack, EcamGreen, 0, EcamWhite};
    display.DrawTextRecord(&f);
    // The other marker works the same way and needs no font bit.
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "F");
}

struct BoxCase {
    uint16_t font;
    int32_t side; // margin left and right
    int32_t topBottom; // margin above and below
};

class BoxedRecordTest : public DisplayFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxedRecordTest, BoxMarginsFollowTheFont)
{
    Prepare();
    const TextRecord r{100, 200, "ABCD", EcamBlack, EcamWhite, static_cast<uint16_t>(GetParam().font | TextBoxed), EcamAmber};
    display.DrawTextRecord(&r);
    // The margins are checked against the measured text. In font 160 the width is 4 x 10 = 40, so
    // the top edge runs from 98 to 142; in font 213 it is 56, giving 96 to 160.
    const int32_t w = display.GetTextWidth(GetParam().font == TextFont160 ? 160 : 213, "ABCD");
    const int32_t h = display.GetTextHeight(GetParam().font == TextFont160 ? 160 : 213, "ABCD");
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 4);
    const plat::DcRecord& top = Nth(DcOp::LineTo, 0);
    const plat::DcRecord& right = Nth(DcOp::LineTo, 1);
    EXPECT_EQ(top.from.x, 100 - GetParam().side);
    EXPECT_EQ(top.from.y, 200 - GetParam().topBottom);
    EXPECT_EQ(top.to.x, 100 + w + GetParam().side);
    EXPECT_EQ(right.to.y, 200 + h + GetParam().topBottom);
    // The edges go round from the top left corner, top and right first, and the fourth must end
    // where the first began.
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.x, top.from.x);
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.y, top.from.y);
    EXPECT_EQ(top.pen, plat::Pen::Solid(1, EcamAmber));
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoxedRecordTest,
                         ::testing::Values(BoxCase{TextFont160, 2, 1}, BoxCase{TextFont213, 4, 2}));

TEST_F(DisplayFixture, RuleCrossesTheTextBelowItsTop)
{
    Prepare();
    const TextRecord r{100, 200, "ABC", EcamBlack, EcamWhite, TextFont213 | TextRule | TextCentred, EcamCyan};
    display.DrawTextRecord(&r);
    const plat::DcRecord& rule = Nth(DcOp::LineTo);
    // Three characters of 14 make 42, so centring moves the text 21 to the left. The rule starts
    // at that moved position, not at the record's x.
    EXPECT_EQ(rule.from.x, 100 - 21);
    EXPECT_EQ(rule.from.y, 204);
    EXPECT_EQ(rule.to.x, 100 - 21 + 42);

    // An empty text still draws its rule, at a width of 0.
    dc.Clear();
    const TextRecord empty{10, 10, "", EcamBlack, EcamWhite, TextFont160 | TextRule, EcamCyan};
    display.DrawTextRecord(&empty);
    EXPECT_EQ(dc.CountOf(DcOp::TextOut), 0);
    EXPECT_EQ(Nth(DcOp::LineTo).from.x, Nth(DcOp::LineTo).to.x);
    // The distance below the top depends on the font: 2 for font 160 here, 4 for font 213 above.
    EXPECT_EQ(Nth(DcOp::LineTo).from.y, 12);
}

TEST_F(DisplayFixture, UnderlineRunsTwoPixelsBelowAndBeyond)
{
    Prepare();
    display.DrawUnderlinedText(10, 20, "AB", EcamBlack, EcamWhite, 160);
    const plat::DcRecord& line = Nth(DcOp::LineTo);
    const int32_t h = 21 + 4;
    EXPECT_EQ(line.from.x, 10);
    // The text height of 25 plus 2 puts the line at 47. It starts flush with the text and runs 2
    // past its right end, in the text colour.
    EXPECT_EQ(line.from.y, 20 + h + 2);
    EXPECT_EQ(line.to.x, 10 + 20 + 2);
    EXPECT_EQ(line.pen, plat::Pen::Solid(1, EcamWhite));
}

TEST_F(DisplayFixture, EmptyOrMissingLargeTextsDrawNothing)
{
    Prepare();
    display.DrawLargeText(1, 1, "", EcamBlack, EcamWhite);
    display.DrawLargeText(1, 1, nullptr, EcamBlack, EcamWhite);
    display.DrawLargeUnderlinedText(1, 1, "", EcamBlack, EcamWhite);
    display.DrawUnderlinedText(1, 1, nullptr, EcamBlack, EcamWhite, 160);
    display.DrawTextRecord(nullptr);
    // Both null and empty strings are accepted by these calls, and a null record as well. No
    // underline is drawn either.
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(DisplayFixture, TransparentTextLeavesTheModeOpaque)
{
    Prepare();
    // Set beforehand to show that the mode ends up opaque whatever it was, and is not put back to
    // its former value.
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
    display.DrawTransparentText(5, 6, "X", EcamAmber, 160);
    EXPECT_EQ(Nth(DcOp::TextOut).backgroundMode, plat::BackgroundMode::Transparent);
    EXPECT_EQ(dc.GetBackgroundMode(), plat::BackgroundMode::Opaque);
}

struct RotationCase {
    double angle;
    int32_t escapement; // tenths of a degree; 1 for "nothing drawn"
};

class RotatedTextTest : public DisplayFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotatedTextTest, WholeDegreesOfTheAngleChooseTheFont)
{
    Prepare();
    display.DrawRotatedText(40, 50, "N", 160, EcamWhite, GetParam().angle);
    // The parameter 1 cannot be a real result, since escapements here are multiples of ten.
    if (GetParam().escapement == 1) {
        EXPECT_EQ(dc.CountOf(DcOp::TextOut), 0);
        return;
    }
    const plat::DcRecord& text = Nth(DcOp::TextOut);
    EXPECT_EQ(text.font.escapement, GetParam().escapement);
    EXPECT_EQ(text.backgroundMode, plat::BackgroundMode::Transparent);
    EXPECT_EQ(text.backgroundColour, EcamBlack);
    EXPECT_EQ(text.from.x, 40);
    EXPECT_EQ(dc.GetBackgroundMode(), plat::BackgroundMode::Opaque);
}

// The sign and the fraction are dropped, so 30.7 and -30.7 both use 30 degrees, recorded as -300.
// 360.4 becomes 360 and wraps to 0, while 361 and infinity draw nothing. A NaN is drawn at 0.
INSTANTIATE_TEST_SUITE_P(Angles, RotatedTextTest,
                         ::testing::Values(RotationCase{-30.7, -300}, RotationCase{30.7, -300}, RotationCase{360.4, 0},
                                           RotationCase{359.9, -3590}, RotationCase{361.0, 1},
                                           RotationCase{std::numeric_limits<double>::infinity(), 1},
                                           RotationCase{std::nan(""), 0}));

TEST_F(DisplayFixture, RotatedTablesComeFromTheFirstFontsMadeAndOutliveOtherSurfaces)
{
    display.SetDC(&dc);
    // Word 3, 300, sizes the large rotated table and word 1, 150, the small one. The tables are
    // shared by all surfaces, so the first list to arrive settles them.
    const FontSizeList first = {210, 150, 200, 300, 190, 140, 220};
    display.CreateFonts(first);
    {
        BaseDisplay second;
        second.SetDC(&dc);
        const FontSizeList other = {100, 100, 100, 100, 100, 100, 100};
        second.CreateFonts(other);
        second.DrawRotatedText(0, 0, "A", 213, EcamWhite, 10);
        // Still 300 although this surface was made with 100s, and -100 for 10 degrees.
        EXPECT_EQ(dc.Last().font, plat::Font::FromPoints("Arial", 300, -100));
    }
    // The second surface has gone; the tables are still there.
    display.DrawRotatedText(0, 0, "A", 213, EcamWhite, 10);
    EXPECT_EQ(dc.Last().font, plat::Font::FromPoints("Arial", 300, -100));
    // Every other font id shares the small table.
    display.DrawRotatedText(0, 0, "A", 160, EcamWhite, 10);
    const plat::Font small = dc.Last().font;
    display.DrawRotatedText(0, 0, "A", 140, EcamWhite, 10);
    EXPECT_EQ(dc.Last().font, small);
    EXPECT_EQ(small, plat::Font::FromPoints("Arial", 150, -100));
    EXPECT_EQ(small.weight, plat::kNormalWeight);
}

TEST_F(DisplayFixture, DefaultRotatedTablesAndUnusableWords)
{
    BaseDisplay::CreateDefaultRotatedFonts();
    EXPECT_EQ(*RotatedFonts::Large(0), plat::Font::FromPoints("Arial", 266));
    // The default small table uses 213, while the fallback for a zero word, checked below, is 160.
    // Both large tables use 266.
    EXPECT_EQ(*RotatedFonts::Small(90), plat::Font::FromPoints("Arial", 213, -900));
    // The index is in whole degrees and ends at 359; DrawRotatedText has to wrap 360 before it
    // looks here.
    EXPECT_EQ(RotatedFonts::Large(360), nullptr);

    // Tables that exist are kept, so they must be dropped before other sizes can take effect.
    BaseDisplay::ResetRotatedFonts();
    const FontSizeList zero = {0, 0, 0, 0, 0, 0, 0};
    BaseDisplay::CreateRotatedFonts(zero);
    EXPECT_EQ(*RotatedFonts::Large(1), plat::Font::FromPoints("Arial", 266, -10));
    EXPECT_EQ(*RotatedFonts::Small(1), plat::Font::FromPoints("Arial", 160, -10));
}

TEST_F(DisplayFixture, SizedAndBoxedTextsWithoutCallers)
{
    Prepare();
    const plat::Point at{30, 40};
    // Gives the context a font of its own, so that the test can see it restored after the sized
    // text.
    dc.SelectFont(plat::Font::FromPoints("Arial", 80));
    display.DrawTextSized(&at, "Q", EcamBlack, EcamWhite, 300);
    // The text is lifted 15 pixels above the given point at size 300.
    EXPECT_EQ(Nth(DcOp::TextOut).from.y, 40 - 15);
    EXPECT_EQ(Nth(DcOp::TextOut).font, plat::Font::FromPoints("Arial", 300));
    EXPECT_EQ(dc.GetFont(), plat::Font::FromPoints("Arial", 80));

    dc.Clear();
    display.DrawBoxedText("AB", 10, 20, 0, 0, EcamBlack, EcamGreen);
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 10);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).from.x, 5);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).from.y, 15);
    // The box is not even: 5 to the left and above, but only 2 past the text's width of 2 x 14 =
    // 28.
    EXPECT_EQ(Nth(DcOp::LineTo, 0).to.x, 10 + 28 + 2);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.y, 20 + 28 + 8);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen, plat::Pen::Solid(3, EcamGreen));

    dc.Clear();
    const plat::Rect box{100, 100, 200, 150};
    display.DrawTextInFilledRectangle(&box, "AB", EcamDarkGrey, EcamWhite);
    EXPECT_EQ(Nth(DcOp::FillRect).brush.colour, EcamDarkGrey);
    // The recorded x is the middle of the box, (100 + 200) / 2, with no half text width taken off.
    // The y counts up from the bottom edge, 150 - 28 - 4 = 118.
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 150);
    EXPECT_EQ(Nth(DcOp::TextOut).from.y, 150 - 28 - 4);
    EXPECT_EQ(Nth(DcOp::TextOut).backgroundColour, EcamDarkGrey);
}

} // namespace
