// The rudder symbol: rudder angles and their clamps, the travel arc geometry, the limit marks, the
// trim index and the two forms without a caller (fixed shape and test sweep).
#include "EcamItemFixture.h"

#include "ecam/items/FltCtlsRudder.h"

#include <cmath>

namespace {

using plat::DcOp;
using plat::Point;

class FltCtlsRudderTest : public EcamItemFixture {
protected:
    // 100 x 80 pixels at (100, 100), scale 1: hinge (150, 100), h 80.
    FltCtlsRudderTest()
    {
        rudder.SetPlacement(PlacementOf(12.5, 12.5, 12.5, 10, 1.0));
        dc.Clear();
    }
    Point At(double degrees, double radius) const
    {
        const double a = degrees * 0.017453292519943295;
        return Point{150 - static_cast<int32_t>(std::trunc(radius * std::sin(a))),
                     100 + static_cast<int32_t>(std::trunc(radius * std::cos(a)))};
    }
    // The tip both wedge lines end at.
    Point Tip() const
    {
        const auto lines = LinesFrom(Point{140, 100});
        EXPECT_FALSE(lines.empty());
        return lines.empty() ? Point{} : lines.back().to;
    }
    bool HasRadial(double degrees, plat::Colour colour) const
    {
        const Point a = At(degrees, 80.0);
        const Point b = At(degrees, 92.0);
        for (const plat::DcRecord& r : Lines()) {
            if (r.from == a && r.to == b && r.pen.colour == colour) {
                return true;
            }
        }
        return false;
    }
    FltCtlsRudder rudder;
};

TEST_F(FltCtlsRudderTest, Geometry)
{
    EXPECT_EQ(rudder.GetHinge(), (Point{150, 100}));
    EXPECT_EQ(rudder.GetTravelRect(), (plat::Rect{90, 15, 210, 180}));
    const LineRecord& tick = rudder.GetTick(0);
    const double inner = std::hypot(tick.X1 - 150.0, tick.Y1 - 100.0);
    const double outer = std::hypot(tick.X2 - 150.0, tick.Y2 - 100.0);
    EXPECT_NEAR(inner, 83.2, 1.0);
    EXPECT_NEAR(outer, 87.2, 1.0);
    EXPECT_EQ((Point{tick.X1, tick.Y1}), At(52.0, 83.2));
    EXPECT_EQ((Point{tick.X2, tick.Y2}), At(52.0, 87.2));
}

TEST_F(FltCtlsRudderTest, RudderAnglesAreClampedAndPositiveSwingsLeft)
{
    rudder.Draw(EcamGreen, 1.0, 0.0, 0.0);
    const Point at45 = Tip();
    EXPECT_EQ(at45, At(45.0, 80.0));
    EXPECT_LT(at45.x, 150);
    dc.Clear();
    rudder.Draw(EcamGreen, 2.0, 0.0, 0.0);
    EXPECT_EQ(Tip(), At(55.0, 80.0));
    EXPECT_NE(Tip(), at45);
    dc.Clear();
    rudder.Draw(EcamGreen, -1.0, 0.0, 0.0);
    EXPECT_GT(Tip().x, 150);
    dc.Clear();
    // A position that is no number or beyond any readout draws no rudder.
    for (const double position : {std::nan(""), 1e30}) {
        dc.Clear();
        rudder.Draw(EcamGreen, position, 0.0, 0.0);
        EXPECT_TRUE(LinesFrom(Point{140, 100}).empty()) << position;
    }
}

TEST_F(FltCtlsRudderTest, LimitMarksAndTrimIndex)
{
    const plat::Colour blue = PenColourOf(EcamBlue);
    rudder.Draw(EcamAmber, 0.0, 0.5, 0.2);
    EXPECT_TRUE(HasRadial(22.5, EcamAmber));
    EXPECT_TRUE(HasRadial(-22.5, EcamAmber));
    EXPECT_TRUE(HasRadial(9.0, blue));
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamAmber);
    dc.Clear();
    rudder.Draw(EcamGreen, 0.0, 0.0, 0.0);
    int straightDown = 0;
    for (const plat::DcRecord& r : Lines()) {
        straightDown += r.from == At(0.0, 80.0) && r.to == At(0.0, 92.0) && r.pen.colour == EcamGreen ? 1 : 0;
    }
    EXPECT_EQ(straightDown, 2);
}

TEST_F(FltCtlsRudderTest, TheFixedShapeTakesDegrees)
{
    rudder.Draw(EcamGreen, 0.0, 0.0, 0.2);
    const LineRecord trim = rudder.GetTrimIndex();
    dc.Clear();
    rudder.DrawFixedShape(EcamGreen, 10.0, 20.0);
    EXPECT_EQ(Tip(), At(10.0, 80.0));
    EXPECT_EQ(Nth(DcOp::Arc).pen.width, 1);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamWhite);
    EXPECT_TRUE(HasRadial(20.0, EcamGreen));
    EXPECT_TRUE(HasRadial(-20.0, EcamGreen));
    EXPECT_TRUE(HasLine(trim.X1, trim.Y1, trim.X2, trim.Y2));
    for (const plat::DcRecord& r : Lines()) {
        if (r.from.x == trim.X1 && r.from.y == trim.Y1 && r.to.x == trim.X2) {
            EXPECT_EQ(r.pen.colour, EcamWhite);
        }
    }
    const auto ellipses = All(DcOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 3u);
    EXPECT_EQ(ellipses[0].brush.colour, EcamWhite);
    EXPECT_EQ(ellipses[1].brush.colour, EcamWhite);
    EXPECT_EQ(ellipses[2].pen.width, 1);
    const auto fills = All(DcOp::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brush.colour, EcamBlack);
}

TEST_F(FltCtlsRudderTest, TheTestSweepStepsStopsAt40AndWraps)
{
    rudder.DrawTestSweep();
    EXPECT_DOUBLE_EQ(rudder.GetTestSweepAngle(), 0.05);
    const auto lines = LinesFrom(Point{150, 100});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.colour, EcamRed);
    EXPECT_EQ(lines[0].pen.width, 1);
    for (int i = 0; i < 1000; ++i) {
        rudder.DrawTestSweep();
    }
    dc.Clear();
    rudder.DrawTestSweep();
    EXPECT_EQ(LinesFrom(Point{150, 100})[0].to, At(40.0, 80.0));
    while (rudder.GetTestSweepAngle() > 0.0) {
        rudder.DrawTestSweep();
    }
    EXPECT_DOUBLE_EQ(rudder.GetTestSweepAngle(), -90.0);
}

} // namespace
