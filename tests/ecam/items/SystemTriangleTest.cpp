// Supply triangles and their labels.
#include "EcamItemFixture.h"

#include "ecam/items/SystemTriangle.h"

namespace {

using plat::DcOp;

// A 40-pixel square gives whole-numbered corners and side middles: the apex lies at x 100 or y
// 180, and the base takes up a full side.
class SystemTriangleTest : public EcamItemFixture {
protected:
    // (80, 160) to (120, 200).
    SystemTriangleTest() { triangle.SetPlacement(PlacementOf(10, 20, 5, 5, 1.0)); }
    SystemTriangle triangle;
};

// Even codes are outlines, with the apex up for 0, down for 2, left for 4 and right for 6. Each
// has three lines: one from either base corner to the apex, and the base itself.
TEST_F(SystemTriangleTest, OutlinesRunFromTheBaseToTheApexThenAlongTheBase)
{
    struct Case {
        int32_t code;
        plat::Point apex;
        plat::Point base1;
        plat::Point base2;
    };
    const Case cases[] = {
        {0, {100, 160}, {80, 200}, {120, 200}},
        {2, {100, 200}, {80, 160}, {120, 160}},
        {4, {80, 180}, {120, 160}, {120, 200}},
        {6, {120, 180}, {80, 160}, {80, 200}},
    };
    for (const Case& c : cases) {
        dc.Clear();
        triangle.SetType(c.code);
        triangle.Draw(EcamGreen);
        ASSERT_EQ(Lines().size(), 3u) << c.code;
        EXPECT_TRUE(HasLine(c.base1.x, c.base1.y, c.apex.x, c.apex.y)) << c.code;
        EXPECT_TRUE(HasLine(c.base2.x, c.base2.y, c.apex.x, c.apex.y)) << c.code;
        EXPECT_TRUE(HasLine(c.base1.x, c.base1.y, c.base2.x, c.base2.y)) << c.code;
        EXPECT_EQ(Lines()[0].pen.colour, EcamGreen);
    }
}

// Each odd code must give a single polygon and no separate outline. The colour is checked on the
// brush, because the brush is what fills the shape.
TEST_F(SystemTriangleTest, FilledShapesAreOnePolygonInTheColour)
{
    for (int32_t code : {1, 3, 5, 7}) {
        dc.Clear();
        triangle.SetType(code);
        triangle.Draw(EcamAmber);
        EXPECT_EQ(Lines().size(), 0u);
        ASSERT_EQ(Count(DcOp::Polygon), 1) << code;
        EXPECT_EQ(Nth(DcOp::Polygon).brush.colour, EcamAmber);
    }
}

// The label is set so that a draw which skipped only the shape would still leave a text behind.
// One count after the loop is enough, since nothing may be recorded for any of the codes.
TEST_F(SystemTriangleTest, CodesOutsideTheTableDrawNothingNotEvenLabels)
{
    triangle.SetLabel("ELEC");
    for (int32_t code : {8, -1, 100}) {
        triangle.SetType(code);
        triangle.Draw(EcamGreen);
    }
    EXPECT_EQ(dc.Count(), 0);
}

// The bottom edge is at 200, so the first label starts at 202. The second is moved down by the
// text height of font 213, although the first is drawn in font 160; the gap therefore does not
// shrink with the smaller font.
TEST_F(SystemTriangleTest, LabelsBelowStartTwoPixelsUnderTheTriangle)
{
    triangle.SetLabels("GEN", "1");
    triangle.Draw(EcamGreen);
    const plat::DcRecord first = Text("GEN");
    const plat::DcRecord second = Text("1");
    EXPECT_EQ(first.from.y, 202);
    EXPECT_EQ(first.from.x, 100 - Width(160, "GEN") / 2);
    EXPECT_EQ(first.textColour, EcamWhite);
    EXPECT_EQ(first.font.height, -kFont160);
    EXPECT_EQ(second.from.y, 202 + display.GetTextHeight(213, "1"));
}

// Above the triangle the labels stack upwards from the top edge at 160: A one label height above
// the 2-pixel gap, B two heights above it.
TEST_F(SystemTriangleTest, SecondLabelAboveSitsAboveTheFirst)
{
    triangle.SetLabelsPlaced("A", "B", true);
    triangle.DrawWithLabelColour(EcamGreen, EcamCyan);
    const int32_t h = triangle.GetLabelHeight();
    EXPECT_GT(h, 0);
    EXPECT_EQ(Text("A").from.y, 160 - 2 - h);
    EXPECT_EQ(Text("B").from.y, 160 - 2 - 2 * h);
    EXPECT_EQ(Text("B").textColour, EcamCyan);
}

// Setting a single label must also put away the second one from an earlier call, or B would be
// left beside C.
TEST_F(SystemTriangleTest, SingleLabelHidesTheSecond)
{
    triangle.SetLabels("A", "B");
    triangle.SetLabelPlaced("C", false);
    triangle.Draw(EcamGreen);
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(HasText("C"));
}

// The switch works on a triangle that is already placed, with no new placement needed.
TEST_F(SystemTriangleTest, ThickLinesAfterUseThickLines)
{
    triangle.UseThickLines();
    triangle.Draw(EcamGreen);
    EXPECT_EQ(Lines()[0].pen.width, 5);
}

} // namespace
