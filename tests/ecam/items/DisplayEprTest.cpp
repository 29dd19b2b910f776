// The EPR gauge: the compressed scale, command circle, trend, not-available forms, target arc.
#include "EngineItemFixture.h"

#include "ecam/items/DisplayEpr.h"

#include <cmath>

namespace {

using plat::DcOp;

class DisplayEprTest : public EngineItemFixture {
protected:
    // 160 x 160 pixels at (0, 0): centre (80, 80), radius 84.
    DisplayEprTest()
    {
        epr.SetPlacement(PlacementOf(0, 0, 20, 20, 1.0));
        dc.Clear();
    }
    static EprRecord Record(float value, int32_t status)
    {
        EprRecord r;
        r.Epr = value;
        r.Status = status;
        return r;
    }
    // The dial point of an EPR at a radius (degrees clockwise from 12 o'clock).
    static plat::Point At(double epr, int32_t radius)
    {
        return DialPoint({80, 80}, radius, -179.0 + 225.0 * DisplayEpr::EprToDial(epr));
    }
    DisplayEpr epr;
};

TEST_F(DisplayEprTest, CompressedScaleAngles)
{
    const struct {
        double epr;
        double angle;
    } cases[] = {{1.0, -111.5}, {1.2, -44}, {1.4, 1}, {1.6, 46}, {1.8, 91}, {1.9, 113.5},
                 {2.3, 113.5},  {0.5, -156.5}, {0.8, -156.5}, {1.15, -66.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(-179.0 + 225.0 * DisplayEpr::EprToDial(c.epr), c.angle, 1e-9) << c.epr;
    }
}

TEST_F(DisplayEprTest, CommandCircleOnlyWithinItsRange)
{
    const struct {
        double command;
        bool drawn;
    } cases[] = {{9.5, false}, {0.005, false}, {2.5, true}};
    for (const auto& c : cases) {
        dc.Clear();
        EprRecord r = Record(1.3f, 0);
        r.ThrustCommand = c.command;
        epr.Draw(r);
        ASSERT_EQ(All(DcOp::Ellipse).size(), c.drawn ? 1u : 0u) << c.command;
    }
    const plat::Point centre = At(1.9, 84 + 3 * 3);
    EXPECT_EQ(All(DcOp::Ellipse)[0].box, (plat::Rect{centre.x - 8, centre.y - 8, centre.x + 8, centre.y + 8}));
}

TEST_F(DisplayEprTest, TrendFromATenth)
{
    EprRecord r = Record(1.4f, 0);
    r.TrendOrTarget = 0.09;
    epr.Draw(r);
    EXPECT_EQ(CountLines(EcamGreen), 1u); // the needle
    dc.Clear();
    r.TrendOrTarget = -0.1;
    epr.Draw(r);
    EXPECT_EQ(CountLines(EcamGreen), 1u + 3u + 12u);
    // The wedge's end lies towards lower EPR.
    EXPECT_TRUE(HasLine(80, 80, At(1.3, 84 - 3 * 15).x, At(1.3, 84 - 3 * 15).y));
}

TEST_F(DisplayEprTest, EngineBlockNotAvailable)
{
    epr.Draw(Record(1.4f, 1));
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_EQ(Text(" XX  ").textColour, EcamAmber);
    EXPECT_EQ(Text("1.4").textColour, EcamAmber);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].pen.colour, EcamAmber);
    // Four box sides and nothing else: no ticks, no needle.
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(DisplayEprTest, A320CautionShowsOnlyTheScaleAndTwoXx)
{
    epr.DrawA320(Record(1.4f, 4));
    EXPECT_EQ(dc.Count(), 3);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_EQ(Text(" XX  ").from.y, epr.GetValuePoint().y);
    EXPECT_EQ(Text("XX").from.y, epr.GetLegendPoint().y);
}

TEST_F(DisplayEprTest, TargetArcAndEqualEnds)
{
    EprRecord r = Record(1.3f, 0);
    r.TrendOrTarget = 1.5;
    r.Limits.Limit = 1.8f;
    epr.DrawA320(r);
    ASSERT_EQ(All(DcOp::Arc).size(), 2u);
    EXPECT_EQ(All(DcOp::Arc)[1].box, epr.GetLimitArcRect());
    // The surface draws blue lines with its cyan pens.
    EXPECT_EQ(All(DcOp::Arc)[1].pen.colour, EcamCyan);
    dc.Clear();
    // EPR and target both beyond the 1.9 end: two rays on one line and no arc.
    r.Epr = 2.0f;
    r.TrendOrTarget = 2.5;
    r.Limits.Limit = 3.0f;
    epr.DrawA320(r);
    EXPECT_EQ(All(DcOp::Arc).size(), 1u);
    EXPECT_EQ(CountLines(EcamCyan), 2u);
}

TEST_F(DisplayEprTest, UnplacedDrawsNothing)
{
    DisplayEpr loose;
    loose.Draw(Record(1.4f, 0));
    loose.DrawA320(Record(1.4f, 0));
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
