// Lines, rectangles, circles, arcs and needles as the surface hands them to the device context.
#include "DisplayFixture.h"

#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using plat::DcOp;
using plat::Pen;

// Pairs the width class a caller passes with the pen width in pixels it must produce.
struct BaseDisplayShapesTestWidthCase {
    int32_t width;
    int32_t pixels;
};

class LineWidthTest : public DisplayFixture, public ::testing::WithParamInterface<BaseDisplayShapesTestWidthCase> {};

TEST_P(LineWidthTest, WidthClassGivesThePen)
{
    display.SetDC(&dc);
    const LineRecord line{1, 2, 30, 40};
    display.DrawLine(&line, GetParam().width, EcamGreen);
    const plat::DcRecord& r = Nth(DcOp::LineTo);
    EXPECT_EQ(r.pen, Pen::Solid(GetParam().pixels, EcamGreen));
    EXPECT_EQ(r.from.x, 1);
    EXPECT_EQ(r.from.y, 2);
    EXPECT_EQ(r.to.x, 30);
    EXPECT_EQ(r.to.y, 40);
    // The context's current position is left at the line's end, where a following LineTo would
    // start.
    EXPECT_EQ(dc.GetCurrentPosition().x, 30);
}

// Classes 0 and 2 give 1 pixel, 4 and 5 give 3, and 6 and 9 give 5, so the class is a range and
// not a pixel count.
INSTANTIATE_TEST_SUITE_P(Widths, LineWidthTest,
                         ::testing::Values(BaseDisplayShapesTestWidthCase{2, 1}, BaseDisplayShapesTestWidthCase{4, 3}, BaseDisplayShapesTestWidthCase{9, 5}, BaseDisplayShapesTestWidthCase{0, 1},
                                           BaseDisplayShapesTestWidthCase{5, 3}, BaseDisplayShapesTestWidthCase{6, 5}));

// Shared by the wide and the dashed line tests. The dashed test passes a fixed width and doesn't
// read the width member.
struct SpecialCase {
    plat::Colour colour;
    int32_t width;
    Pen expected; // width 0: nothing drawn
};

class WideLineTest : public DisplayFixture, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(WideLineTest, SquareCappedPenByColour)
{
    display.SetDC(&dc);
    const LineRecord line{0, 0, 10, 0};
    display.DrawWideLine(&line, GetParam().width, GetParam().colour);
    // A pen width of 0 marks the colours that have no wide pen. For them the call must leave the
    // recording empty, and looking up a line record would have nothing to find.
    if (GetParam().expected.width == 0) {
        EXPECT_EQ(dc.Count(), 0);
        return;
    }
    EXPECT_EQ(Nth(DcOp::LineTo).pen, GetParam().expected);
}

// The pen width depends on the colour as well as on the class: class 1 is 4 pixels in blue but 3
// in cyan, and class 2 is 1 pixel in green but 2 in dark grey. It doesn't grow steadily with the
// class either, as white at class 5 is 1 pixel. Red and amber are not drawn.
INSTANTIATE_TEST_SUITE_P(
    Colours, WideLineTest,
    ::testing::Values(SpecialCase{EcamRed, 3, Pen{plat::PenStyle::Solid, 0, 0, plat::PenCap::Square}},
                      SpecialCase{EcamAmber, 3, Pen{plat::PenStyle::Solid, 0, 0, plat::PenCap::Square}},
                      SpecialCase{EcamGreen, 2, Pen::SquareCapped(1, EcamGreen)},
                      SpecialCase{EcamGreen, 3, Pen::SquareCapped(6, EcamGreen)},
                      SpecialCase{EcamBlue, 1, Pen::SquareCapped(4, EcamBlue)},
                      SpecialCase{EcamWhite, 5, Pen::SquareCapped(1, EcamWhite)},
                      SpecialCase{EcamMagenta, 1, Pen::SquareCapped(4, EcamMagenta)},
                      SpecialCase{EcamCyan, 1, Pen::SquareCapped(3, EcamCyan)},
                      SpecialCase{EcamDarkGrey, 2, Pen::SquareCapped(2, EcamDarkGrey)},
                      SpecialCase{EcamDarkGrey, 4, Pen::SquareCapped(6, EcamDarkGrey)},
                      SpecialCase{EcamYellow, 1, Pen::SquareCapped(3, EcamYellow)}));

class DashedLineTest : public DisplayFixture, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(DashedLineTest, DashedPenByColourOnBlack)
{
    display.SetDC(&dc);
    const LineRecord line{0, 0, 10, 0};
    // The class 5 passed here doesn't show in the expected pens, which are built from a colour
    // alone.
    display.DrawDashedLine(&line, 5, GetParam().colour);
    EXPECT_EQ(Nth(DcOp::LineTo).pen, GetParam().expected);
    EXPECT_EQ(Nth(DcOp::LineTo).backgroundColour, EcamBlack);
}

// Some colours are replaced: blue is drawn as cyan, and yellow and magenta as amber. Cyan, green
// and white stay as they are.
INSTANTIATE_TEST_SUITE_P(Colours, DashedLineTest,
                         ::testing::Values(SpecialCase{EcamBlue, 0, Pen::Dashed(EcamCyan)},
                                           SpecialCase{EcamCyan, 0, Pen::Dashed(EcamCyan)},
                                           SpecialCase{EcamGreen, 0, Pen::Dashed(EcamGreen)},
                                           SpecialCase{EcamYellow, 0, Pen::Dashed(EcamAmber)},
                                           SpecialCase{EcamWhite, 0, Pen::Dashed(EcamWhite)},
                                           SpecialCase{EcamMagenta, 0, Pen::Dashed(EcamAmber)}));

TEST_F(DisplayFixture, DashedArcFallsBackToSolidRed)
{
    display.SetDC(&dc);
    const plat::Rect box{0, 0, 100, 100};
    const plat::Point a{100, 50}, b{50, 0};
    // Green has a dashed pen for lines but not for arcs: the arc comes out as a solid red line of
    // 1 pixel, while amber keeps its dashes.
    display.DrawDashedArc(&box, &a, &b, 3, EcamGreen);
    display.DrawDashedArc(&box, &a, &b, 3, EcamAmber);
    EXPECT_EQ(Nth(DcOp::Arc, 0).pen, Pen::Solid(1, EcamRed));
    EXPECT_EQ(Nth(DcOp::Arc, 1).pen, Pen::Dashed(EcamAmber));
    EXPECT_EQ(Nth(DcOp::Arc, 1).start.x, 100);
    EXPECT_EQ(Nth(DcOp::Arc, 1).end.y, 0);
}

// A dashed arc's gaps show what lies under it, whatever background colour and mode an earlier
// text left in the context (a grey background once painted the range arcs' gaps grey, so that
// they looked solid over a black map).
TEST_F(DisplayFixture, DashedArcGapsShowWhatLiesUnderThem)
{
    // This test needs real pixels, as a recording can't show what a gap leaves behind. The green
    // ground marks untouched pixels. The picture is declared before the context that draws into
    // it, so it is destroyed after it.
    plat::Bitmap picture;
    picture.Create(120, 120, EcamGreen);
    const std::unique_ptr<plat::Dc> pixels = plat::CreateMemoryDc(picture);
    display.SetDC(pixels.get());
    // Sets up the state that would fill the gaps: a grey background with opaque mode. The arc has
    // to work around it and put the mode back afterwards.
    pixels->SetBackgroundColour(EcamDarkGrey);
    pixels->SetBackgroundMode(plat::BackgroundMode::Opaque);
    const plat::Rect box{10, 10, 110, 110};
    // The same point serves as start and end, which gives the whole circle.
    const plat::Point at{110, 60};
    display.DrawDashedArc(&box, &at, &at, 1, EcamWhite);
    int white = 0;
    int other = 0;
    for (int32_t y = 0; y < 120; ++y) {
        for (int32_t x = 0; x < 120; ++x) {
            const plat::Colour c = picture.GetPixel(x, y);
            // Pixels fall into three groups: white dashes, untouched green, and anything else. A
            // single pixel of the third group means that a gap was painted.
            white += c == EcamWhite ? 1 : 0;
            other += c != EcamWhite && c != EcamGreen ? 1 : 0;
        }
    }
    EXPECT_GT(white, 100) << "the dashes are drawn";
    EXPECT_EQ(other, 0) << "no gap painted in the background colour";
    EXPECT_EQ(pixels->GetBackgroundMode(), plat::BackgroundMode::Opaque) << "the context's mode is given back";
}

TEST_F(DisplayFixture, RectanglesAndFillsKeepTheirBrushRules)
{
    display.SetDC(&dc);
    const plat::Rect box{10, 20, 30, 40};
    // Green is selected first so the test can tell whether a call gives the previous brush back or
    // leaves another one selected.
    display.SelectBrush(EcamGreen);
    display.DrawFilledRectangle(&box, EcamBrown);
    // Brown is not kept by this call: fill and outline both turn red. FillRectangle below does
    // take brown as given.
    EXPECT_EQ(Nth(DcOp::Rectangle).brush.colour, EcamRed);
    EXPECT_EQ(Nth(DcOp::Rectangle).pen, Pen::Solid(1, EcamRed));
    EXPECT_EQ(dc.GetBrush().colour, EcamGreen);

    display.FillRectangle(&box, EcamBrown);
    EXPECT_EQ(Nth(DcOp::FillRect).brush.colour, EcamBrown);
    // Unlike DrawFilledRectangle, this call doesn't bring the green brush back but leaves black
    // selected, so code that draws afterwards must select its own brush.
    EXPECT_EQ(dc.GetBrush().colour, EcamBlack);

    display.FillRectangleAnyColour(&box, 0x123456);
    EXPECT_EQ(Nth(DcOp::FillRect, 1).brush.colour, 0x123456u);

    dc.Clear();
    display.DrawThickRectangle(&box, EcamWhite);
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 4);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen, Pen::Solid(3, EcamWhite));
    // The second side ends at the bottom right corner and the fourth at the top left, so the sides
    // run round the box and close it.
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.x, 30);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.y, 40);
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.x, 10);
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.y, 20);
}

TEST_F(DisplayFixture, CirclesAndEllipses)
{
    display.SetDC(&dc);
    // Radius 10 around (50, 60) gives the box 40 to 60 by 50 to 70. Width class 4 becomes a
    // 3-pixel pen, as it does for lines, and the inside is filled black.
    display.DrawCircle(50, 60, 10, 4, EcamWhite);
    const plat::DcRecord& circle = Nth(DcOp::Ellipse);
    EXPECT_EQ(circle.box.left, 40);
    EXPECT_EQ(circle.box.top, 50);
    EXPECT_EQ(circle.box.right, 60);
    EXPECT_EQ(circle.box.bottom, 70);
    EXPECT_EQ(circle.pen, Pen::Solid(3, EcamWhite));
    EXPECT_EQ(circle.brush.colour, EcamBlack);

    const plat::Rect box{0, 0, 20, 10};
    // The colour passed sets the outline alone; the fill is red.
    display.DrawFilledEllipse(&box, EcamCyan);
    EXPECT_EQ(Nth(DcOp::Ellipse, 1).pen, Pen::Solid(1, EcamCyan));
    EXPECT_EQ(Nth(DcOp::Ellipse, 1).brush.colour, EcamRed);

    display.DrawWhiteDashedCircle(5, 5, 5, 0, 0);
    // The recording isn't cleared between these calls, so the ellipses are counted on from the
    // first circle.
    EXPECT_EQ(Nth(DcOp::Ellipse, 2).pen, Pen::Dashed(EcamWhite));

    // The outline is an arc whose rays both pass through the top left corner: the whole ellipse.
    display.DrawThinEllipseOutline(&box, EcamAmber);
    const plat::DcRecord& outline = Nth(DcOp::Arc);
    EXPECT_EQ(outline.start.x, 0);
    EXPECT_EQ(outline.end.x, 0);
    EXPECT_EQ(outline.pen, Pen::Solid(1, EcamAmber));

    display.DrawChord(&box, plat::Point{20, 5}, plat::Point{0, 5}, 0, 0);
    EXPECT_EQ(Nth(DcOp::Chord).start.x, 20);
}

// Tip of a needle from (100, 100): the second point of its first line.
plat::Point Tip(const plat::RecordingDc& dc)
{
    return dc.At(dc.Find(DcOp::LineTo)).to;
}

struct NeedleCase {
    double percent;
    plat::Point tip;
};

class PercentNeedleTest : public DisplayFixture, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(PercentNeedleTest, PercentIsLimitedBeforeTheAngle)
{
    display.SetDC(&dc);
    const plat::Point centre{100, 100};
    // The needle goes up at 50 percent and 45 degrees to either side at 0 and 100. With length 50
    // the offset at 45 degrees is 50 * 0.7071 = 35.36, cut to 35, which gives (65, 65) and (135,
    // 65).
    display.DrawPercentNeedle(&centre, 50, GetParam().percent, 1, EcamGreen);
    EXPECT_EQ(Tip(dc).x, GetParam().tip.x);
    EXPECT_EQ(Tip(dc).y, GetParam().tip.y);
    // The head: two barbs of size 4 in the square-capped green pen.
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 3);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).pen, Pen::SquareCapped(1, EcamGreen));
}

// -20 lands on the 0 percent tip and 150 on the 100 percent one. NaN is treated as 0 percent, so
// it needs handling of its own: a plain comparison with the limits is false for NaN.
INSTANTIATE_TEST_SUITE_P(Percents, PercentNeedleTest,
                         ::testing::Values(NeedleCase{-20.0, {65, 65}}, NeedleCase{0.0, {65, 65}},
                                           NeedleCase{50.0, {100, 50}}, NeedleCase{150.0, {135, 65}},
                                           NeedleCase{std::nan(""), {65, 65}}));

TEST_F(DisplayFixture, NeedleAnglesWrapNaturally)
{
    display.SetDC(&dc);
    const plat::Point centre{100, 100};
    // Angles count clockwise from straight up, so 90 points right and -90 left.
    display.DrawNeedle(&centre, 50, 90, 1, EcamWhite);
    const plat::Point right = Tip(dc);
    EXPECT_EQ(right.y, 100);
    EXPECT_EQ(right.x, 150);
    dc.Clear();
    display.DrawNeedle(&centre, 50, 450, 1, EcamWhite);
    // 450 degrees is 90 plus a full turn. The tip may differ by one pixel, as the sine of the
    // larger angle can fall just short before it is cut to an integer.
    EXPECT_NEAR(Tip(dc).x, right.x, 1);
    EXPECT_EQ(Tip(dc).y, 100);
    dc.Clear();
    display.DrawNeedle(&centre, 50, -90, 1, EcamWhite);
    EXPECT_EQ(Tip(dc).x, 50);
}

TEST_F(DisplayFixture, ArrowHeadNeedsAWideColour)
{
    display.SetDC(&dc);
    const plat::Point centre{100, 100};
    // Amber has no wide pen, as the wide line cases show, so the two barbs vanish and the needle's
    // single line remains.
    display.DrawNeedleWithArrow(&centre, 50, 0, 1, EcamAmber);
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 1);
    dc.Clear();
    display.DrawNeedleWithArrow(&centre, 50, 0, 1, EcamCyan);
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 3);
    // Barbs from the tip back to 3 x width short of it, 15 degrees either side.
    const plat::DcRecord& barb = Nth(DcOp::LineTo, 1);
    EXPECT_EQ(barb.from.x, 100);
    EXPECT_EQ(barb.from.y, 50);
    // Width 1 makes the barb's radius 50 - 3 = 47. Its end is 47 * sin 15° = 12.16 to the right
    // and 47 * cos 15° = 45.40 up, both cut to integers, which gives (112, 55).
    EXPECT_EQ(barb.to.x, 100 + static_cast<int>(47 * std::sin(15 * 0.017453292519943295)));
    EXPECT_EQ(barb.to.y, 100 - static_cast<int>(47 * std::cos(15 * 0.017453292519943295)));
}

TEST_F(DisplayFixture, HostValuesOutOfRangeSaturate)
{
    display.SetDC(&dc);
    // The centre lies 5 away from the integer limits, so adding almost any offset in plain int
    // arithmetic would overflow.
    const plat::Point centre{INT_MAX - 5, INT_MIN + 5};
    const double huge = std::numeric_limits<double>::max();
    display.DrawNeedleWithArrow(&centre, INT_MAX, 45, 2, EcamGreen);
    display.DrawPercentNeedle(&centre, INT_MIN, huge, INT_MAX, EcamCyan);
    display.DrawNeedle(&centre, 100, std::nan(""), 1, EcamGreen);
    display.DrawCircle(INT_MAX, INT_MIN, INT_MAX, 1, EcamGreen);
    display.DrawValveSymbolFilled(INT_MAX, INT_MIN, 10, INT_MAX, EcamGreen, EcamBlack);
    EXPECT_EQ(BaseDisplay::ScaleInteger(INT_MAX, 10.0), INT_MAX);
    // The product is cut, not rounded up: 10.5 gives 10.
    EXPECT_EQ(BaseDisplay::ScaleInteger(7, 1.5), 10);
    plat::Point p;
    // A NaN angle gives the offset (0, 0), so a needle drawn with one collapses onto its centre.
    BaseDisplay::PolarToXY(&p, 10, std::nan(""));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    // The first line is the one from DrawNeedleWithArrow: at 45 degrees its tip lies far beyond
    // the range to the right and is held at INT_MAX.
    EXPECT_EQ(Nth(DcOp::LineTo).to.x, INT_MAX);
}

// A pen of 0 marks a kind for which nothing is drawn; its two points are then unused.
struct ValveCase {
    int32_t kind;
    plat::Colour pen;
    plat::Point from, to;
};

class ValveTest : public DisplayFixture, public ::testing::WithParamInterface<ValveCase> {};

TEST_P(ValveTest, BarFollowsTheKind)
{
    display.SetDC(&dc);
    display.DrawValveSymbolFilled(100, 100, GetParam().kind, 30, EcamGreen, EcamDarkGrey);
    // Checked before the early return because the background colour is set even for a kind that
    // draws nothing.
    EXPECT_EQ(dc.GetBackgroundColour(), EcamDarkGrey);
    if (GetParam().pen == 0) {
        EXPECT_EQ(dc.Count(), 0);
        return;
    }
    const plat::DcRecord& circle = Nth(DcOp::Ellipse);
    // The size 30 is the circle's diameter, so it reaches 15 pixels either side of the centre.
    EXPECT_EQ(circle.box.left, 85);
    EXPECT_EQ(circle.box.right, 115);
    EXPECT_EQ(circle.brush.colour, EcamDarkGrey);
    EXPECT_EQ(circle.pen, Pen::Solid(1, GetParam().pen));
    const plat::DcRecord& bar = Nth(DcOp::LineTo);
    EXPECT_EQ(bar.from.x, GetParam().from.x);
    EXPECT_EQ(bar.from.y, GetParam().from.y);
    EXPECT_EQ(bar.to.x, GetParam().to.x);
    EXPECT_EQ(bar.to.y, GetParam().to.y);
}

// Kind 1 is an upright bar and kind 3 a level one, both in the colour passed. Kind 10 is a
// diagonal, 9 pixels along each axis from the centre, and is amber although green was passed. Kind
// 7 draws nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, ValveTest,
                         ::testing::Values(ValveCase{1, EcamGreen, {100, 115}, {100, 85}},
                                           ValveCase{3, EcamGreen, {85, 100}, {115, 100}},
                                           ValveCase{10, EcamAmber, {91, 109}, {109, 91}},
                                           ValveCase{7, 0, {0, 0}, {0, 0}}));

} // namespace
