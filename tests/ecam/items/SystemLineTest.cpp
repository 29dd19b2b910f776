// Flow lines of the system diagrams.
#include "EcamItemFixture.h"

#include "ecam/items/SystemLine.h"

namespace {

using plat::DcOp;

// The line is not placed like the other items. Each test hands it end points through one of three
// set-up records, and GetEndPoints then shows what the line made of them.
class SystemLineTest : public EcamItemFixture {
protected:
    // The scale defaults to 1.0 and does not move the end points, which are already pixels; it
    // matters for the arrow sizes.
    SystemLinePixels Pixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical, double scale = 1.0)
    {
        SystemLinePixels p;
        p.Scale = scale;
        p.X1 = x1;
        p.Y1 = y1;
        p.X2 = x2;
        p.Y2 = y2;
        p.Vertical = vertical ? 1 : 0;
        p.Surface = &display;
        return p;
    }
    // GetEndPoints fills four integers in the order x1, y1, x2, y2.
    void EndsAre(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        int32_t ends[4];
        line.GetEndPoints(ends);
        EXPECT_EQ(ends[0], x1);
        EXPECT_EQ(ends[1], y1);
        EXPECT_EQ(ends[2], x2);
        EXPECT_EQ(ends[3], y2);
    }
    SystemLine line;
};

// The first point wins. A horizontal line takes Y1 for both ends, so 70 becomes 50; a vertical one
// takes X1 for both, so 30 becomes 10. Slightly skewed input thus still gives a straight line.
TEST_F(SystemLineTest, SetUpStraightensTheLine)
{
    line.Initialise(Pixels(10, 50, 200, 70, false));
    EndsAre(10, 50, 200, 50);
    line.Draw(EcamGreen);
    EXPECT_TRUE(HasLine(10, 50, 200, 50));
    line.Initialise(Pixels(10, 50, 30, 70, true));
    EndsAre(10, 50, 10, 70);
}

// Both records add an origin, but only the percent one scales the coordinates.
TEST_F(SystemLineTest, OffsetAndPercentSetUps)
{
    SystemLineOffset offset;
    offset.Scale = 0.5;
    offset.X1 = 1;
    offset.Y1 = 2;
    offset.X2 = 3;
    offset.Y2 = 4;
    offset.OriginX = 100;
    offset.OriginY = 200;
    offset.Vertical = 1;
    offset.Surface = &display;
    line.InitialiseWithOffset(offset);
    // The scale of 0.5 leaves the offsets alone: 100 + 1 and 200 + 2. The line is vertical, so X2
    // = 3 is dropped and the x of the first end is used again.
    EndsAre(101, 202, 101, 204);

    SystemLinePercent percent;
    percent.Vertical = 0;
    percent.X1 = 10;
    percent.Y1 = 20;
    percent.X2 = 50;
    percent.Y2 = 30;
    percent.Scale = 0.5;
    percent.OriginX = 7;
    percent.OriginY = 9;
    percent.Surface = &display;
    line.InitialiseByPercent(percent);
    // One percent is 8 pixels times the scale of 0.5, so 4 pixels: 10 gives 40 + 7 = 47, 20 gives
    // 80 + 9 = 89 and 50 gives 200 + 7 = 207. Y2 is dropped because the line is horizontal.
    EndsAre(47, 89, 207, 89);
}

// Values set this way are kept as given, even on a line set up as horizontal, so a caller who
// wants a straight line must pass one.
TEST_F(SystemLineTest, SetEndPointsDoesNotStraighten)
{
    line.Initialise(Pixels(0, 0, 10, 0, false));
    line.SetEndPoints(1, 2, 3, 4);
    EndsAre(1, 2, 3, 4);
}

// There are three sizes, and each limit belongs to the smaller one: 0.75 already gives 12 by 8 and
// 0.5 already gives 8 by 5. A scale of 0 still has a usable head.
TEST_F(SystemLineTest, ArrowSizesFollowTheScale)
{
    struct Case {
        double scale;
        int32_t length;
        int32_t halfWidth;
    };
    for (const Case& c : {Case{1.0, 20, 18}, Case{0.76, 20, 18}, Case{0.75, 12, 8}, Case{0.51, 12, 8},
                          Case{0.5, 8, 5}, Case{0.0, 8, 5}}) {
        line.Initialise(Pixels(0, 0, 0, 10, true, c.scale));
        EXPECT_EQ(line.GetArrowLength(), c.length) << c.scale;
        EXPECT_EQ(line.GetArrowHalfWidth(), c.halfWidth) << c.scale;
    }
}

// Up and down arrows are ignored on a horizontal line, left and right ones on a vertical line.
// When the kind fits, the call records three lines: the shaft first, then the two strokes of the
// head.
TEST_F(SystemLineTest, ArrowsOnlyOnTheirKindOfLine)
{
    line.Initialise(Pixels(10, 50, 200, 50, false));
    line.DrawArrowUp(EcamGreen);
    line.DrawArrowDown(EcamGreen);
    EXPECT_EQ(dc.Count(), 0);
    line.DrawArrowLeft(EcamGreen);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(HasLine(10, 50, 200, 50));
    // Both strokes of the head start at the left end.
    EXPECT_TRUE(Lines()[1].from.x == 10 || Lines()[1].to.x == 10);
    dc.Clear();
    // The line is given from bottom to top. The up arrow must find the smaller y itself, since its
    // tip belongs at 120 and not at the first point, 300.
    line.Initialise(Pixels(100, 300, 100, 120, true));
    line.DrawArrowLeft(EcamGreen);
    line.DrawArrowRight(EcamGreen);
    EXPECT_EQ(dc.Count(), 0);
    line.DrawArrowUp(EcamCyan);
    ASSERT_EQ(Lines().size(), 3u);
    // The head's strokes reach back 20 below the tip at the upper end and 18 to each side.
    const auto lines = Lines();
    for (int i = 1; i < 3; ++i) {
        const plat::DcRecord& stroke = lines[i];
        // A stroke may be recorded in either direction, so the end at y 120 is taken as the tip
        // and the other one as the arm.
        const plat::Point tip = stroke.from.y == 120 ? stroke.from : stroke.to;
        const plat::Point arm = stroke.from.y == 120 ? stroke.to : stroke.from;
        EXPECT_EQ(tip.x, 100);
        EXPECT_EQ(arm.y, 140);
        EXPECT_EQ(std::abs(arm.x - 100), 18);
        EXPECT_EQ(stroke.pen.colour, EcamCyan);
    }
}

// All mask bits must be set: 0x0002 against 0x0003 fails because one bit is missing. Extra bits do
// no harm, and an empty mask demands nothing, so the line is drawn. The last case covers the top
// bit of the 16.
TEST_F(SystemLineTest, DrawIfFlagsNeedsEveryMaskBit)
{
    line.Initialise(Pixels(0, 0, 10, 0, false));
    struct Case {
        uint16_t bits;
        uint16_t mask;
        bool drawn;
    };
    for (const Case& c : {Case{0x0003, 0x0001, true}, Case{0x0002, 0x0003, false}, Case{0x0000, 0x0000, true},
                          Case{0x8000, 0x8000, true}}) {
        dc.Clear();
        line.DrawIfFlags(EcamGreen, c.bits, c.mask);
        EXPECT_EQ(dc.Count() == 1, c.drawn) << c.bits << " " << c.mask;
    }
}

// Status 1 still draws, in black, so it covers what was there before and is not the same as
// skipping the line. Values without a colour of their own, such as -1, fall to magenta.
TEST_F(SystemLineTest, StatusColours)
{
    line.Initialise(Pixels(0, 0, 10, 0, false));
    struct Case {
        int32_t status;
        plat::Colour colour;
    };
    for (const Case& c : {Case{0, EcamGreen}, Case{1, EcamBlack}, Case{2, EcamMagenta}, Case{4, EcamAmber},
                          Case{5, EcamRed}, Case{-1, EcamMagenta}}) {
        dc.Clear();
        line.DrawStatus(c.status);
        ASSERT_EQ(dc.Count(), 1);
        EXPECT_EQ(dc.Last().pen.colour, c.colour) << c.status;
    }
}

// The show flag is tested before the thickness, so a hidden thick line records nothing. DrawIf has
// no thickness argument and uses the thin pen.
TEST_F(SystemLineTest, ShowAndThicknessSwitches)
{
    line.Initialise(Pixels(0, 0, 10, 0, false)); // widths 3 and 10: the 3- and 5-pixel pens
    line.DrawIf(EcamGreen, false);
    line.DrawIfThick(EcamGreen, false, true);
    EXPECT_EQ(dc.Count(), 0);
    line.DrawIfThick(EcamGreen, true, true);
    line.DrawIfThick(EcamGreen, true, false);
    line.DrawIf(EcamGreen, true);
    ASSERT_EQ(dc.Count(), 3);
    EXPECT_EQ(dc.At(0).pen.width, 5);
    EXPECT_EQ(dc.At(1).pen.width, 3);
    EXPECT_EQ(dc.At(2).pen.width, 3);
}

} // namespace
