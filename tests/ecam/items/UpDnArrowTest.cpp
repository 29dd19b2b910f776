// The bent arrow: the shaft in both directions, the stroke angle and the barbs.
#include "EcamItemFixture.h"

#include "ecam/items/UpDnArrow.h"

namespace {

// No placement is made here, since one test needs an arrow that has none.
class UpDnArrowTest : public EcamItemFixture {
protected:
    UpDnArrow arrow;
};

// The shaft runs from the left edge to the centre, and the stroke goes on to the upper or lower
// right corner. One barb runs back 10 pixels along the edge, the other is 5 back and 10 towards
// the middle; pointing down mirrors it, from y 110 to 190.
TEST_F(UpDnArrowTest, ASquareItemLeavesTheCentreAt45Degrees)
{
    // 100 x 100 pixels at (100, 100): centre (150, 150).
    arrow.SetPlacement(PlacementOf(12.5, 12.5, 12.5, 12.5, 1.0));
    dc.Clear();
    arrow.Draw(true, EcamGreen);
    EXPECT_TRUE(HasLine(100, 150, 150, 150));
    EXPECT_TRUE(HasLine(150, 150, 200, 100));
    EXPECT_TRUE(HasLine(200, 100, 190, 100));
    EXPECT_TRUE(HasLine(200, 100, 195, 110));
    EXPECT_EQ(Lines().size(), 4u);
    dc.Clear();
    arrow.Draw(false, EcamAmber);
    EXPECT_TRUE(HasLine(100, 150, 150, 150));
    EXPECT_TRUE(HasLine(150, 150, 200, 200));
    EXPECT_TRUE(HasLine(200, 200, 195, 190));
    EXPECT_EQ(Lines()[0].pen.colour, EcamAmber);
}

// The item is 200 by 40, so the stroke climbs less than it runs. The barb along the edge is still
// 10 pixels long, so its length does not follow the height of the item.
TEST_F(UpDnArrowTest, AFlatItemMakesTheStrokeShallower)
{
    arrow.SetPlacement(PlacementOf(12.5, 12.5, 25, 5, 1.0));
    const LineRecord& s = arrow.GetStroke(true);
    EXPECT_LT(s.Y1 - s.Y2, s.X2 - s.X1);
    dc.Clear();
    arrow.Draw(true, EcamGreen);
    EXPECT_TRUE(HasLine(300, 100, 290, 100));
}

// With no geometry worked out yet, the draw must record nothing at all, not lines at the origin.
TEST_F(UpDnArrowTest, NothingBeforePlacement)
{
    arrow.Draw(true, EcamGreen);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
