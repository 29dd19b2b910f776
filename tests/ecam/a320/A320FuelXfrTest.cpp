// The FUEL page's transfer valve and the two wing outlines.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320FuelXfr.h"
#include "ecam/a320/A320WingOutline.h"
#include "ecam/a320/A321WingOutline.h"

namespace {

// Checks where the transfer valve's stubs lie, which form and colour each draw call gives, and
// where the wing outlines put their lines. Place sets factor, placement and side and then clears
// the recording, so geometry is read from the getters and drawing from the records. The stubs are
// indexed by side, and both sides can be read whatever side the valve is set to.
class A320FuelXfrTest : public EcamContextFixture {
protected:
    // The page's placement: 2 x 2 % at y 64.5 %, left valve at x 20 - 2/3 %.
    void Place(A320FuelXfr& valve, int32_t factor, int32_t side, double x)
    {
        valve.SetLengthFactor(factor);
        valve.SetPlacement(PlacementOf(x, 64.5, 2, 2, 1.0));
        valve.SetSide(side);
        dc.Clear();
    }
    A320FuelXfr valve;
};

TEST_F(A320FuelXfrTest, TheSideIsClampedAndTheFactorKept)
{
    // A new valve has factor 4 and side 0, so the page's factor of 6 has to be set explicitly.
    EXPECT_EQ(valve.GetLengthFactor(), 4);
    EXPECT_EQ(valve.GetSide(), 0);
    valve.SetSide(5);
    EXPECT_EQ(valve.GetSide(), 1);
    valve.SetSide(-3);
    EXPECT_EQ(valve.GetSide(), 0);
}

TEST_F(A320FuelXfrTest, WithThePagesPlacementTheStubsRunTwelvePercent)
{
    Place(valve, 6, 0, 20.0 - 2.0 / 3.0);
    // 16 pixels wide: the stubs are 96 pixels, 12 % of the page.
    const plat::Rect& c = valve.GetCircle();
    EXPECT_EQ(c.right - c.left, 16);
    const LineRecord& open = valve.GetOpenStub(0);
    // The factor multiplies the circle's width: 6 x 16 = 96, and 96 of 800 units is 12 %.
    EXPECT_EQ(open.X2 - open.X1, 96);
    EXPECT_EQ(open.Y1, c.top + 8);
    const LineRecord& right = valve.GetOpenStub(1);
    // The right-hand stub runs leftward from X1, so its ends are subtracted the other way round.
    EXPECT_EQ(right.X1 - right.X2, 96);
    const LineRecord& closed = valve.GetClosedStub(0);
    EXPECT_EQ(closed.Y2 - closed.Y1, 96);
    EXPECT_EQ(closed.X1, c.left + 8);
}

TEST_F(A320FuelXfrTest, TheOpenAndClosedForms)
{
    Place(valve, 6, 0, 20.0 - 2.0 / 3.0);
    const plat::Colour green = PenColourOf(EcamGreen);
    const plat::Colour amber = PenColourOf(EcamAmber);
    valve.DrawOpen(EcamGreen);
    ASSERT_EQ(Count(plat::DcOp::Ellipse), 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].pen.colour, green);
    // The form shows in the direction of the stub: equal y values mean a horizontal stub, open,
    // and equal x values a vertical one, closed.
    EXPECT_EQ(Lines()[0].from.y, Lines()[0].to.y);
    dc.Clear();
    valve.DrawClosedAmber();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].pen.colour, amber);
    EXPECT_EQ(Lines()[0].from.x, Lines()[0].to.x);
    dc.Clear();
    valve.DrawOpenAmber();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].pen.colour, amber);
    EXPECT_EQ(Lines()[0].from.y, Lines()[0].to.y);
}

TEST_F(A320FuelXfrTest, AFactorOfZeroDrawsAZeroLengthStub)
{
    Place(valve, 0, 1, 80.0 - 2.0 / 3.0);
    valve.DrawOpen(EcamGreen);
    ASSERT_EQ(Count(plat::DcOp::Ellipse), 1);
    const LineRecord& stub = valve.GetOpenStub(1);
    EXPECT_EQ(stub.X1, stub.X2);
    EXPECT_EQ(stub.Y1, stub.Y2);
    // A huge factor saturates instead of overflowing.
    Place(valve, 0x7FFFFFFF, 0, 20.0);
    // 0x7FFFFFFF times the 16-unit width does not fit in 32 bits; the end must stop at the largest
    // int32_t, not wrap to a negative coordinate.
    EXPECT_EQ(valve.GetOpenStub(0).X2, 0x7FFFFFFF);
}

TEST_F(A320FuelXfrTest, TheWingOutlinesInItemPercent)
{
    A320WingOutline a320;
    a320.SetPlacement(PlacementOf(0, 0, 100, 100, 1.0));
    // The top from (20, 68) to (80, 68) %, the left tip from (5, 66) to (5, 75) %.
    EXPECT_EQ(a320.GetLine(0).X1, 160);
    // At 8 units per percent, 68 % is 544, 20 and 80 % are 160 and 640, and the tip's 75 % is 600.
    EXPECT_EQ(a320.GetLine(0).Y1, 544);
    EXPECT_EQ(a320.GetLine(0).X2, 640);
    EXPECT_EQ(a320.GetLine(4).Y2, 600);
    A321WingOutline a321;
    a321.SetPlacement(PlacementOf(0, 5, 100, 100, 1.0));
    // 5 % lower: the bottom at 55 % of the item is page y 40 + 440.
    EXPECT_EQ(a321.GetLine(0).Y1, 480);
    // 296 is 37 % of the item's 800 units; the 40 is the item's own 5 % offset.
    EXPECT_EQ(a321.GetLine(9).Y1, 40 + 296);
    const plat::Colour white = PenColourOf(EcamWhite);
    a320.Draw();
    EXPECT_EQ(Lines().size(), static_cast<size_t>(A320WingOutline::kLines));
    EXPECT_EQ(Lines()[0].pen.colour, white);
    dc.Clear();
    a321.Draw();
    EXPECT_EQ(Lines().size(), static_cast<size_t>(A321WingOutline::kLines));
}

} // namespace
