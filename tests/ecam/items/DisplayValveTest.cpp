// Valve and pump symbols.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayValve.h"
#include "ecam/items/SystemPump.h"

namespace {

using plat::DcOp;

class DisplayValveTest : public EcamItemFixture {
protected:
    // (80, 160) to (120, 200): centre (100, 180), radius 20.
    DisplayValveTest() { valve.SetPlacement(PlacementOf(10, 20, 5, 5, 1.0)); }
    DisplayValve valve;
};

TEST_F(DisplayValveTest, PositionCodesSelectBarAndColour)
{
    struct Case {
        int32_t code;
        plat::Point from;
        plat::Point to;
        plat::Colour colour;
    };
    const plat::Point top{100, 160};
    const plat::Point bottom{100, 200};
    const plat::Point left{80, 180};
    const plat::Point right{120, 180};
    const LineRecord& d = valve.GetDiagonal();
    const plat::Point d1{d.X1, d.Y1};
    const plat::Point d2{d.X2, d.Y2};
    const Case cases[] = {
        {1, bottom, top, EcamGreen}, {4, bottom, top, EcamGreen}, {2, left, right, EcamGreen},
        {3, left, right, EcamGreen}, {5, d1, d2, EcamAmber},      {7, d1, d2, EcamGreen},
        {10, d1, d2, EcamGreen},
    };
    for (const Case& c : cases) {
        dc.Clear();
        valve.SetFromPositionCode(c.code);
        ASSERT_EQ(Count(DcOp::Ellipse), 1) << c.code;
        EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, c.colour) << c.code;
        ASSERT_EQ(Lines().size(), 1u) << c.code;
        EXPECT_TRUE(HasLine(c.from.x, c.from.y, c.to.x, c.to.y)) << c.code;
        EXPECT_EQ(Lines()[0].pen.colour, c.colour) << c.code;
    }
}

TEST_F(DisplayValveTest, UnknownCodesAndStatesShowABlackCircleOnly)
{
    for (int32_t code : {0, 11, -1}) {
        dc.Clear();
        valve.SetFromPositionCode(code);
        EXPECT_EQ(Lines().size(), 0u) << code;
        ASSERT_EQ(Count(DcOp::Ellipse), 1) << code;
        EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamBlack) << code;
    }
    dc.Clear();
    valve.SetState(6);
    EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(DisplayValveTest, DiagonalRunsFromUpperLeftToLowerRight)
{
    const LineRecord& d = valve.GetDiagonal();
    // 20 x sin(45 degrees) = 14.14, truncated.
    EXPECT_EQ(d.X1, 86);
    EXPECT_EQ(d.Y1, 166);
    EXPECT_EQ(d.X2, 114);
    EXPECT_EQ(d.Y2, 194);
}

TEST_F(DisplayValveTest, StatesAndGivenColour)
{
    valve.SetState(3);
    EXPECT_TRUE(HasLine(100, 200, 100, 160));
    EXPECT_EQ(Lines()[0].pen.colour, EcamAmber);
    dc.Clear();
    valve.SetStateInColour(1, EcamCyan);
    EXPECT_TRUE(HasLine(80, 180, 120, 180));
    EXPECT_EQ(Lines()[0].pen.colour, EcamCyan);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamCyan);
}

class SystemPumpTest : public EcamItemFixture {
protected:
    // (80, 160) to (120, 200).
    void Place() { pump.SetPlacement(PlacementOf(10, 20, 5, 5, 1.0)); }
    SystemPump pump;
};

TEST_F(SystemPumpTest, StatesSelectBarAndColour)
{
    Place();
    struct Case {
        int32_t state;
        LineRecord bar;
        plat::Colour colour;
    };
    const Case cases[] = {
        {1, {100, 160, 100, 200}, EcamGreen}, {2, {100, 170, 100, 190}, EcamGreen},
        {3, {80, 180, 120, 180}, EcamGreen},  {4, {90, 180, 110, 180}, EcamGreen},
        {5, {90, 180, 110, 180}, EcamAmber},  {8, {90, 190, 110, 170}, EcamGreen},
        {12, {90, 180, 110, 180}, EcamAmber}, {0, {90, 180, 110, 180}, EcamAmber},
    };
    for (const Case& c : cases) {
        dc.Clear();
        pump.Draw(c.state);
        ASSERT_EQ(Frames().size(), 1u) << c.state;
        EXPECT_EQ(Frames()[0].pen.colour, c.colour) << c.state;
        EXPECT_TRUE(HasLine(c.bar.X1, c.bar.Y1, c.bar.X2, c.bar.Y2)) << c.state;
        EXPECT_EQ(dc.Last().pen.colour, c.colour) << c.state;
    }
}

TEST_F(SystemPumpTest, LowClearsTheBoxAndShowsOnlyTheAmberFrameAndLo)
{
    Place();
    pump.Draw(1);
    dc.Clear();
    pump.Draw(SystemPump::kLowState);
    ASSERT_GT(dc.Count(), 0);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
    EXPECT_EQ(dc.At(0).brush.colour, EcamBlack);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].pen.colour, EcamAmber);
    EXPECT_EQ(Frames()[0].pen.width, 3);
    EXPECT_EQ(Lines().size(), 4u);
    const plat::DcRecord lo = Text("LO");
    EXPECT_EQ(lo.textColour, EcamAmber);
    EXPECT_EQ(lo.font.height, -kFont160);
    EXPECT_EQ(lo.from.x, 100 - 12);
    EXPECT_EQ(lo.from.y, 180 - 10);
}

TEST_F(SystemPumpTest, ThinFrameUntilTheNextPlacement)
{
    Place();
    pump.UseThinFrame();
    pump.Draw(1);
    EXPECT_EQ(Frames()[0].pen.width, 3);
    EXPECT_EQ(dc.Last().pen.width, 3);
    Place();
    dc.Clear();
    pump.Draw(1);
    EXPECT_EQ(Frames()[0].pen.width, 5);
    EXPECT_EQ(dc.Last().pen.width, 5);
}

TEST(SystemPumpUnplaced, DrawsNothingWithoutASurface)
{
    SystemPump pump;
    DisplayValve valve;
    pump.Draw(1);
    pump.DrawLo();
    valve.SetFromPositionCode(1);
    SUCCEED();
}

} // namespace
