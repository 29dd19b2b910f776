// The N1 gauge: dial mapping, readout positions, command and limit marks, trend, transients.
#include "EngineItemFixture.h"

#include "ecam/items/DisplayN1Data.h"

#include <cmath>

namespace {

using plat::DcOp;

// Checks the N1 gauge by drawing one record at a time and looking for the expected lines, arcs,
// circles and texts in the fixture's device context. Two gauges share that context: one placed as
// it is, the other switched to its alternate form before placement. Draw and Update apply
// different rules to the same record, so the choice of call matters as much as the choice of
// gauge. Clearing between calls keeps the counts separate.
class DisplayN1DataTest : public EngineItemFixture {
protected:
    // 160 x 160 pixels at (0, 0): centre (80, 80); radius 84 (normal), 80 (A320).
    DisplayN1DataTest()
    {
        normal.SetPlacement(PlacementOf(0, 0, 20, 20, 1.0));
        a320.SetVisibleAlternate();
        a320.SetPlacement(PlacementOf(0, 0, 20, 20, 1.0));
        dc.Clear();
    }
    static N1Record Record(float n1, int32_t status = 0)
    {
        N1Record r;
        r.N1 = n1;
        r.Status = status;
        return r;
    }
    // The point of an N1 on the linear dial at a radius.
    static plat::Point At(double n1, int32_t radius) { return DialPoint({80, 80}, radius, -150.0 + 1.875 * n1); }
    DisplayN1Data normal;
    DisplayN1Data a320;
};

TEST_F(DisplayN1DataTest, NeedleFollowsTheLinearDial)
{
    for (const float n1 : {0.0f, 50.0f, 100.0f}) {
        dc.Clear();
        normal.Draw(Record(n1));
        EXPECT_TRUE(HasLine(80, 80, At(n1, 84).x, At(n1, 84).y)) << n1;
    }
}

TEST_F(DisplayN1DataTest, TransientAngleTable)
{
    // This mapping is separate from the linear dial: 60 gives 325 here, but -150 + 112.5 = -37.5,
    // or 322.5, there. The transient arcs take their ends from it.
    const struct {
        double n1;
        double angle;
    } cases[] = {{50, 305}, {60, 325}, {70, 343.3}, {80, 360}, {90, 20}, {100, 40}};
    for (const auto& c : cases) {
        EXPECT_NEAR(DisplayN1Data::TransientAngle(c.n1), c.angle, 0.05) << c.n1;
    }
}

TEST_F(DisplayN1DataTest, IntegerDigitsStayRightAligned)
{
    const int32_t cw = display.GetCharWidth(213, '8');
    const int32_t v = normal.GetValuePoint().x;
    // Each missing integer digit moves the text right by one width of '8': two for 9.9, one for
    // 99.9, none for 100.0. The decimal point thus stays in place.
    EXPECT_EQ(normal.ValueX(9.9), v + 2 * cw);
    EXPECT_EQ(normal.ValueX(99.9), v + cw);
    EXPECT_EQ(normal.ValueX(100.0), v);
}

TEST_F(DisplayN1DataTest, CommandMarkAboveFiveInTheEngineBlockAlwaysInA320)
{
    N1Record r = Record(60);
    r.ThrustCommand = 5.0;
    normal.Draw(r);
    EXPECT_TRUE(All(DcOp::Ellipse).empty());
    dc.Clear();
    r.ThrustCommand = 0.0;
    a320.Update(r);
    ASSERT_EQ(All(DcOp::Ellipse).size(), 1u);
    // A command of 0 is drawn where N1 16 lies, at -150 + 30 = -120 degrees, and 9 pixels outside
    // the rim.
    const plat::Point c = At(16, a320.GetRadius() + 3 * 3);
    EXPECT_EQ(All(DcOp::Ellipse)[0].box, (plat::Rect{c.x - 8, c.y - 8, c.x + 8, c.y + 8}));
}

TEST_F(DisplayN1DataTest, TrendFromFivePercent)
{
    N1Record r = Record(60);
    r.Trend = -4.9;
    normal.Draw(r);
    EXPECT_EQ(CountLines(EcamGreen), 1u); // the needle
    dc.Clear();
    r.Trend = -5.0;
    normal.Draw(r);
    // A trend of exactly -5.0 already counts and adds 15 green lines to the needle. One runs from
    // the centre towards 60 - 5 = 55 and stops at radius 84 - 45 = 39.
    EXPECT_EQ(CountLines(EcamGreen), 1u + 3u + 12u);
    EXPECT_TRUE(HasLine(80, 80, At(55, 84 - 3 * 15).x, At(55, 84 - 3 * 15).y));
}

TEST_F(DisplayN1DataTest, LimitBelowTwentyMarksOnlyInTheUpdateForm)
{
    N1Record r = Record(10);
    r.Limits.MarkShown = 1;
    r.Limits.Limit = 19.9f;
    normal.Draw(r);
    EXPECT_EQ(CountLines(EcamAmber), 0u);
    dc.Clear();
    // The same gauge and record are used again, so the two amber lines come from Update itself and
    // not from the alternate form.
    normal.Update(r);
    EXPECT_EQ(CountLines(EcamAmber), 2u);
}

TEST_F(DisplayN1DataTest, EngineBlockCaution)
{
    normal.Draw(Record(60, 4));
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_EQ(Text("     ").textColour, EcamAmber);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].pen.colour, EcamAmber);
    EXPECT_EQ(CountLines(EcamGreen), 1u); // the needle is still drawn
}

TEST_F(DisplayN1DataTest, FirstTransientTargetArcsByGap)
{
    // The gap to N1 60 decides the number of arcs: 2 gives none, 3 one, 3.5 two, 5.5 three and 8.5
    // four.
    const struct {
        float target;
        size_t arcs;
    } cases[] = {{62, 0}, {63, 1}, {63.5f, 2}, {65.5f, 3}, {68.5f, 4}};
    for (const auto& c : cases) {
        dc.Clear();
        N1Record r = Record(60);
        r.FirstTransientTarget = c.target;
        // The size is unsigned, so the subtraction relies on the four fixed arcs being there. They
        // also make index 4 the first transient arc.
        a320.Update(r);
        // The scale arc and the red band's three arcs come first.
        EXPECT_EQ(All(DcOp::Arc).size() - 4, c.arcs) << c.target;
    }
    // The one arc of 63 lies on R - s(15), clockwise from 60 to 63: recorded from 63's point.
    dc.Clear();
    N1Record r = Record(60);
    r.FirstTransientTarget = 63;
    a320.Update(r);
    const plat::DcRecord arc = All(DcOp::Arc)[4];
    EXPECT_EQ(arc.box, a320.GetTransientRect(0));
    // TransientAngle counts clockwise from the top, while Polar has the top at 180 and counts the
    // other way, hence 180 minus the angle. For 60 that is 180 - 325 = -145.
    EXPECT_EQ(arc.start, Polar({80, 80}, 65, 180 - DisplayN1Data::TransientAngle(63)));
    EXPECT_EQ(arc.end, Polar({80, 80}, 65, 180 - DisplayN1Data::TransientAngle(60)));
    // The target's ray uses the linear dial instead: 63 lies at -31.875 degrees, drawn from radius
    // 10 out to the arc's radius of 65.
    EXPECT_TRUE(HasLine(At(63, 10).x, At(63, 10).y, At(63, 65).x, At(63, 65).y));
}

TEST_F(DisplayN1DataTest, SecondTransientTargetFromFivePercent)
{
    N1Record r = Record(60);
    r.SecondTransientTarget = 64.9f;
    a320.Update(r);
    EXPECT_EQ(All(DcOp::Arc).size(), 4u);
    dc.Clear();
    // A gap of 4.9 adds nothing and 5 adds one arc. This target has its own rectangle, and its ray
    // stops further in, at 80 - 27 = 53.
    r.SecondTransientTarget = 65;
    a320.Update(r);
    ASSERT_EQ(All(DcOp::Arc).size(), 5u);
    EXPECT_EQ(All(DcOp::Arc)[4].box, a320.GetTransientRect(1));
    EXPECT_TRUE(HasLine(At(65, 10).x, At(65, 10).y, At(65, 80 - 27).x, At(65, 80 - 27).y));
}

TEST_F(DisplayN1DataTest, UnplacedDrawsNothing)
{
    DisplayN1Data loose;
    loose.Draw(Record(60));
    loose.Update(Record(60));
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
