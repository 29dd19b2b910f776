// Dial geometry (angles from straight up, clockwise; the whole range one turn) and the needles
// drawn at a dial's values.
#include "DisplayFixture.h"

#include "app/Dial.h"
#include "app/NeedleRecord.h"

#include <limits>

namespace {

using plat::DcOp;

// Checks the points a dial computes, then the lines drawn through them. Geometry builds the input,
// centred on (200, 300), so the expected pixels are that centre plus an offset. The Dial tests
// call the conversion directly; the NeedleTest tests hand a dial to the drawing surface and read
// the newest record with dc.Last(), so a check has to come before the next draw call.
DialGeometry Geometry(double minimum, double maximum, double start, int32_t radius = 50)
{
    DialGeometry g;
    g.CentreX = 200;
    g.CentreY = 300;
    g.Radius = radius;
    g.Minimum = minimum;
    g.Maximum = maximum;
    g.StartAngle = start;
    return g;
}

struct PointCase {
    double value;
    plat::Point point;
};

TEST(Dial, ValuesToRimPoints)
{
    const Dial dial(Geometry(0, 100, -135));
    // Values outside 0 to 100 are held at the nearer end, and NaN gives the start point. Both ends
    // share (165, 335) because 100 is a full turn; 50 is half a turn, so -135 + 180 = 45 degrees,
    // 35 right of and 35 above the centre.
    const PointCase cases[] = {{0, {165, 335}},   {50, {235, 265}},  {150, {165, 335}}, {-20, {165, 335}},
                               {25, {165, 265}},  {100, {165, 335}}, {std::numeric_limits<double>::quiet_NaN(), {165, 335}}};
    for (const PointCase& c : cases) {
        plat::Point p;
        dial.ValueToPoint(c.value, p);
        EXPECT_EQ(p.x, c.point.x) << c.value;
        EXPECT_EQ(p.y, c.point.y) << c.value;
    }
    plat::Point inner;
    dial.ValueToPointAtRadius(50, inner, 10);
    EXPECT_EQ(inner.x, 207);
    EXPECT_EQ(inner.y, 293);
}

TEST(Dial, RangeAndTheUnsubtractedMinimum)
{
    Dial flat(Geometry(40, 40, 0));
    // Equal ends give a range of 0.1 instead of zero, so 0.1 is already a full turn and 1000 is
    // held at the same point.
    EXPECT_DOUBLE_EQ(flat.GetRange(), 0.1);
    plat::Point p;
    flat.ValueToPoint(0.1, p);
    plat::Point end;
    flat.ValueToPoint(1000, end);
    EXPECT_EQ(p.x, end.x);
    EXPECT_EQ(p.y, end.y);
    // Minimum 20, maximum 120: a value of 20 lies a fifth of a turn past the start (72 degrees).
    const Dial offset(Geometry(20, 120, 0, 100));
    offset.ValueToPoint(20, p);
    EXPECT_EQ(p.x, 200 + 95);
    // The offset loses its fraction before it is applied to the centre: 100 * cos 72 is 30.9 and
    // counts as 30, where rounding would give 31.
    EXPECT_EQ(p.y, 300 - 30);
}

TEST(Dial, UnsetDialLeavesTheOutputAlone)
{
    const Dial dial;
    EXPECT_FALSE(dial.IsValid());
    plat::Point p{7, 8};
    dial.ValueToPoint(50, p);
    dial.ValueToPointAtRadius(50, p, 3);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
}

class NeedleTest : public DisplayFixture {
protected:
    // Prepare clears the recording last, so a count of zero later means the test itself drew
    // nothing.
    NeedleTest() : dial(Geometry(0, 100, -135)) { Prepare(); }
    Dial dial;
};

TEST_F(NeedleTest, NeedleIsRedAboveTheRange)
{
    display.DrawDialNeedleFromCentre(100.0, &dial);
    EXPECT_EQ(dc.Last().pen.colour, EcamGreen);
    EXPECT_EQ(dc.Last().pen.width, 3);
    EXPECT_EQ(dc.Last().from.x, 200);
    EXPECT_EQ(dc.Last().from.y, 300);
    // Red needs a value strictly above the maximum; 100.0 itself stays green.
    display.DrawDialNeedleFromCentre(100.001f, &dial);
    EXPECT_EQ(dc.Last().pen.colour, EcamRed);
    const NeedleRecord needle{10, 20, 50};
    display.DrawDialLine(&needle, &dial, EcamMagenta);
    EXPECT_EQ(dc.Last().from.x, 10);
    EXPECT_EQ(dc.Last().to.x, 235);
    EXPECT_EQ(dc.Last().to.y, 265);
    EXPECT_EQ(dc.Last().pen.colour, EcamMagenta);
}

TEST_F(NeedleTest, TicksAndRadialLines)
{
    const NeedleRecord needle{0, 0, 50};
    // The tick runs from radius 40 out to the rim at the needle's value: at 45 degrees the offsets
    // are 28 and 35.
    display.DrawGreenDialTick(&needle, &dial, 40, 1);
    EXPECT_EQ(dc.Last().from.x, 228);
    EXPECT_EQ(dc.Last().from.y, 272);
    EXPECT_EQ(dc.Last().to.x, 235);
    EXPECT_EQ(dc.Last().pen.colour, EcamGreen);
    display.DrawDialRadialLine(&needle, &dial, 10, 20, 6, EcamWhite);
    EXPECT_EQ(dc.Last().from.x, 207);
    EXPECT_EQ(dc.Last().to.x, 214);
    EXPECT_EQ(dc.Last().pen.width, 5);
    plat::Point a;
    plat::Point b;
    display.GetDialRadialPoints(&needle, &dial, 10, 50, &a, &b);
    EXPECT_EQ(a.x, 207);
    EXPECT_EQ(b.y, 265);
    // A tick from the rim to the rim has zero length: the device context draws nothing for it.
    display.DrawDialTick(&needle, &dial, 50, 1, EcamWhite);
    // The line is still recorded; otherwise Last would return the radial line above, whose ends
    // differ.
    EXPECT_EQ(dc.Last().from.x, dc.Last().to.x);
    EXPECT_EQ(dc.Last().from.y, dc.Last().to.y);
}

TEST_F(NeedleTest, UnsetDialDrawsNothing)
{
    const Dial unset;
    const NeedleRecord needle{0, 0, 50};
    display.DrawDialNeedle(&needle, &unset);
    display.DrawDialNeedleFromCentre(5.0, &unset);
    display.DrawDialLine(&needle, &unset, EcamWhite);
    display.DrawDialTick(&needle, &unset, 10, 1, EcamWhite);
    display.DrawDialRadialLine(&needle, &unset, 1, 2, 1, EcamWhite);
    plat::Point a{1, 2};
    plat::Point b{3, 4};
    display.GetDialRadialPoints(&needle, &unset, 1, 2, &a, &b);
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.y, 4);
}

} // namespace
