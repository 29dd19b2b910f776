// The surface's palette, pen, brush and font selection, scale and fonts.
#include "DisplayFixture.h"

#include <cstring>

namespace {

using plat::Pen;

// The order matches the words of a FontSizeList: word i is the size of font kIds[i].
constexpr int32_t kIds[7] = {213, 160, 200, 266, 193, 140, 240};

struct ScaleCase {
    double scale;
    int32_t sizes[7]; // fonts 213, 160, 200, 266, 193, 140, 240
};

class ScaleTest : public DisplayFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, SizeWordsFollowTheScale)
{
    // The context goes in before the scale, because SetScale makes the fonts and their widths are
    // measured on the context.
    display.SetDC(&dc);
    display.SetScale(GetParam().scale);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(display.GetFontMetrics(kIds[i]).PointSize, GetParam().sizes[i]) << "font " << kIds[i];
    }
}

// At 1.0 and 0.75 the words are multiples of ten near the scaled size, such as 213 x 0.75 =
// 159.75, giving 160. At 0.3 they are no longer proportional: font 213 gets 90, not about 60. A
// scale of 2.0 gives the same sizes as 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(ScaleCase{1.0, {210, 160, 200, 270, 190, 140, 220}},
                                           ScaleCase{0.75, {160, 120, 150, 200, 140, 110, 170}},
                                           ScaleCase{0.3, {90, 50, 60, 80, 80, 60, 90}},
                                           ScaleCase{2.0, {210, 160, 200, 270, 190, 140, 220}}));

TEST_F(DisplayFixture, SecondSetScaleChangesNothing)
{
    Prepare();
    display.SetScale(0.5);
    // The first scale holds for the life of the surface, and the fonts made with it stay too.
    EXPECT_EQ(display.GetScale(), 1.0);
    EXPECT_EQ(display.GetFontMetrics(213).PointSize, 210);
}

TEST_F(DisplayFixture, PointFontsAreMeasuredAtNinetySixDotsPerInch)
{
    Prepare();
    // Size words are tenths of a point, so the height is 210 x 96 / 720 = 28. For font 160 it is
    // 21.3, cut to 21.
    EXPECT_EQ(display.GetFontMetrics(213).PixelHeight, 28);
    EXPECT_EQ(display.GetFontMetrics(160).PixelHeight, 21);
    EXPECT_EQ(display.GetFontHeightDifference(), 7);
    EXPECT_EQ(display.GetLargeFontHeight(), 28);
    // Advances come from the context: the recording one gives half the pixel height.
    EXPECT_EQ(display.GetFontMetrics(213).Widths['A' - 0x20], 14);
    // Widths starts at the space character, 0x20. Half of 21 is cut to 10.
    EXPECT_EQ(display.GetFontMetrics(160).Widths[0], 10);
    // Index 95 stands for 0x7F, which lies past the last printable character and has no width.
    EXPECT_EQ(display.GetFontMetrics(160).Widths[95], 0);
    display.SelectFont(213);
    EXPECT_EQ(dc.GetFont(), plat::Font::FromPoints("Arial", 210));
}

TEST_F(DisplayFixture, FontTwoHundredIsArialOnlyOnASurfaceMarkedInitialised)
{
    Prepare();
    display.SelectFont(200);
    EXPECT_STREQ(dc.GetFont().face, "Courier New");
    display.SelectFont(266);
    EXPECT_STREQ(dc.GetFont().face, "Arial");

    BaseDisplay marked;
    // The mark is set before SetScale makes the fonts, as the face of font 200 depends on it.
    marked.SetInitialised();
    marked.SetDC(&dc);
    marked.SetScale(1.0);
    marked.SelectFont(200);
    EXPECT_STREQ(dc.GetFont().face, "Arial");
}

TEST_F(DisplayFixture, UnusableSizeWordsFallBackOrAreClamped)
{
    display.SetDC(&dc);
    // The first word given (word 2, at its nominal 200) scales the missing words 0 and 6.
    const FontSizeList sizes = {0, -5, 200, 100000, 193, 140, 0};
    display.CreateFonts(sizes);
    EXPECT_EQ(display.GetFontMetrics(213).PointSize, 213);
    // A negative word counts as missing, just like a zero, and falls back to the nominal 160.
    EXPECT_EQ(display.GetFontMetrics(160).PointSize, 160);
    EXPECT_EQ(display.GetFontMetrics(266).PointSize, BaseDisplay::kMaxFontSize);
    EXPECT_EQ(display.GetFontMetrics(240).PointSize, 240);
    EXPECT_EQ(display.GetFontMetrics(240).PixelHeight, 32);
    // Fonts are made once per instance.
    const FontSizeList other = {100, 100, 100, 100, 100, 100, 100};
    display.CreateFonts(other);
    EXPECT_EQ(display.GetFontMetrics(213).PointSize, 213);
}

// A word no one gave is scaled as the given ones are: with the ini file's sizes (the large font
// 90 for its nominal 213) the tape font is 240 x 90 / 213, not its full nominal size.
TEST_F(DisplayFixture, AMissingSizeWordIsScaledLikeTheGivenOnes)
{
    display.SetDC(&dc);
    const FontSizeList sizes = {90, 70, 90, 120, 80, 60, 0};
    display.CreateFonts(sizes);
    // 240 x 90 / 213 is 101.4, cut to 101.
    EXPECT_EQ(display.GetFontMetrics(240).PointSize, 101);
    EXPECT_EQ(display.GetFontMetrics(213).PointSize, 90);
}

TEST_F(DisplayFixture, FontsNeedNoContextButThenHaveNoWidths)
{
    display.SetScale(1.0);
    EXPECT_TRUE(display.FontsExist());
    // The pixel height follows from the size word alone. Widths and GetFontHeight need a context
    // to measure on, so they stay 0.
    EXPECT_EQ(display.GetFontMetrics(213).PixelHeight, 28);
    EXPECT_EQ(display.GetFontMetrics(213).Widths[0], 0);
    EXPECT_EQ(display.GetTextWidth(213, "ABC"), 0);
    EXPECT_EQ(display.GetFontHeight(213), 0);
}

// One call of SelectPen and the pen that must be current afterwards.
struct PenCase {
    int32_t style;
    int32_t width;
    plat::Colour colour;
    Pen expected;
};

class SelectPenTest : public DisplayFixture, public ::testing::WithParamInterface<PenCase> {};

// A marker pen that no rule gives, to see a refused selection leave the current pen.
constexpr Pen kMarker = Pen::Solid(7, 0x123456);

TEST_P(SelectPenTest, ColourAndWidthPickThePen)
{
    display.SetDC(&dc);
    // Selected first so that a call which changes nothing can be told from one that picks a
    // default pen.
    dc.SelectPen(kMarker);
    display.SelectPen(GetParam().style, GetParam().width, GetParam().colour);
    EXPECT_EQ(dc.GetPen(), GetParam().expected);
}

// Widths come down to 1, 3 or 5: 2 gives 1, 4 gives 3, 6 and 9 give 5, and so does -7. Width -1
// stands apart, giving 100 for black and red and no change for green. Colours without a pen of
// their own, such as brown, turn red, and a style of 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Pens, SelectPenTest,
    ::testing::Values(PenCase{0, 0, EcamBlue, Pen::Solid(1, 0xFFE682)}, PenCase{0, 6, EcamLightGrey, Pen::Solid(5, EcamDarkGrey)},
                      PenCase{0, 2, 0x123456, Pen::Solid(1, EcamRed)}, PenCase{0, 2, EcamBrown, Pen::Solid(1, EcamRed)},
                      PenCase{0, 4, EcamLightBlue, Pen::Solid(3, EcamLightBlue)}, PenCase{0, 9, EcamGreen, Pen::Solid(5, EcamGreen)},
                      PenCase{0, -7, EcamWhite, Pen::Solid(5, EcamWhite)}, PenCase{0, -1, EcamBlack, Pen::Solid(100, EcamBlack)},
                      PenCase{0, -1, EcamRed, Pen::Solid(100, EcamRed)}, PenCase{0, -1, EcamGreen, kMarker},
                      PenCase{1, 3, EcamWhite, kMarker}));

TEST_F(DisplayFixture, BrushesHaveTheirOwnRule)
{
    display.SetDC(&dc);
    // Cyan and blue have no brush and become red, while brown, which is red as a pen, keeps its
    // colour here. The returned brush is the one selected.
    EXPECT_EQ(display.SelectBrush(EcamCyan)->colour, EcamRed);
    EXPECT_EQ(dc.GetBrush().colour, EcamRed);
    EXPECT_EQ(display.SelectBrush(EcamBlue)->colour, EcamRed);
    EXPECT_EQ(display.SelectBrush(EcamBrown)->colour, EcamBrown);
    EXPECT_EQ(display.SelectBrush(EcamLightGrey)->colour, EcamLightGrey);
    EXPECT_EQ(dc.GetBrush().colour, EcamLightGrey);
}

TEST_F(DisplayFixture, UnknownFontIdsSelectFontTwoThirteen)
{
    Prepare();
    display.SelectFont(213);
    const plat::Font large = dc.GetFont();
    // Moves away from font 213 first; otherwise an ignored id would look the same as one that
    // falls back to it.
    display.SelectFont(140);
    display.SelectFont(0);
    EXPECT_EQ(dc.GetFont(), large);
    display.SelectFont(140);
    display.SelectFont(212);
    EXPECT_EQ(dc.GetFont(), large);
}

TEST_F(DisplayFixture, SelectionsWithoutAContextDoNothing)
{
    display.SelectPen(0, 1, EcamGreen);
    display.SelectFont(213);
    // The brush is looked up and returned even with nothing to select it into, so callers get a
    // usable pointer.
    EXPECT_EQ(display.SelectBrush(EcamGreen)->colour, EcamGreen);
    display.DrawText(1, 1, "A", EcamBlack, EcamGreen, 213, true);
    EXPECT_EQ(display.GetDC(), nullptr);
}

TEST_F(DisplayFixture, SurfaceKeepsItsMarkersAndContextWord)
{
    EXPECT_STREQ(display.CelsiusMarker, "&");
    EXPECT_STREQ(display.FahrenheitMarker, "|");
    EXPECT_STREQ(display.CaretMarker, "^");
    display.SetDC(&dc, 0x1234);
    EXPECT_EQ(display.GetDC(), &dc);
    // This one call does the work of setting the scale: the fonts exist afterwards and the scale
    // is 1.0.
    display.AttachAndPrepare(&dc);
    EXPECT_TRUE(display.FontsExist());
    EXPECT_EQ(display.GetScale(), 1.0);
}

} // namespace
