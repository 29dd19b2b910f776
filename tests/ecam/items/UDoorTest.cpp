// The striped door: side clamp, states, both shapes and the flag read only at placement.
#include "EcamItemFixture.h"

#include "ecam/items/UDoor.h"

namespace {

// The tests that draw call Place themselves, so the clamp test can run on a door that has no
// placement.
class UDoorTest : public EcamItemFixture {
protected:
    // 100 x 100 pixels at (100, 100).
    void Place()
    {
        door.SetPlacement(PlacementOf(12.5, 12.5, 12.5, 12.5, 1.0));
        dc.Clear();
    }
    UDoor door;
};

// Only 0 and 1 are kept: anything above becomes 1 and anything below becomes 0.
TEST_F(UDoorTest, TheSideIsClamped)
{
    door.SetSide(5);
    EXPECT_EQ(door.GetSide(), 1);
    door.SetSide(-2);
    EXPECT_EQ(door.GetSide(), 0);
}

// State 0 is green, 1 and 3 are red, and the rest draw nothing. State 2 lies between two drawn
// states, so a range check would not do. A drawn door has seven lines, outline and stripes
// together.
TEST_F(UDoorTest, StatesGiveTheColourOrNothing)
{
    Place();
    const struct {
        int32_t state;
        size_t lines;
        plat::Colour colour;
    } cases[] = {{0, 7, EcamGreen}, {1, 7, EcamRed}, {3, 7, EcamRed}, {2, 0, 0}, {9, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        dc.Clear();
        door.Draw(c.state);
        ASSERT_EQ(Lines().size(), c.lines) << c.state;
        if (c.lines > 0) {
            EXPECT_EQ(Lines()[0].pen.colour, c.colour);
        }
    }
}

// Side 1 is side 0 mirrored about x 150, so the stripe lengths change places: 20 pixels at x 120
// and 75 at x 180 become 75 and 20.
TEST_F(UDoorTest, TheSidesMirrorTheTriangle)
{
    Place();
    door.Draw(0);
    EXPECT_TRUE(HasLine(200, 100, 200, 200));
    EXPECT_TRUE(HasLine(100, 100, 200, 200));
    EXPECT_TRUE(HasLine(120, 100, 120, 120));
    EXPECT_TRUE(HasLine(180, 100, 180, 175));
    dc.Clear();
    door.SetSide(1);
    door.Draw(0);
    EXPECT_TRUE(HasLine(100, 100, 100, 200));
    EXPECT_TRUE(HasLine(200, 100, 100, 200));
    EXPECT_TRUE(HasLine(120, 100, 120, 175));
    EXPECT_TRUE(HasLine(180, 100, 180, 120));
}

// SetAlternateShape only sets a flag. The stripe positions are worked out in SetPlacement, so the
// first draw still has the stripe at 120, and it moves to 125 only once the door is placed again.
TEST_F(UDoorTest, TheAlternateShapeWaitsForThePlacement)
{
    Place();
    door.SetAlternateShape();
    door.Draw(0);
    EXPECT_TRUE(HasLine(120, 100, 120, 120));
    door.SetPlacement(PlacementOf(12.5, 12.5, 12.5, 12.5, 1.0));
    dc.Clear();
    door.Draw(0);
    EXPECT_TRUE(HasLine(125, 100, 125, 125));
    // In this shape the stripe at 110 begins and ends at the same point, yet it is still recorded
    // as a line.
    EXPECT_TRUE(HasLine(110, 100, 110, 100));
    EXPECT_EQ(door.GetStripeEnd(1, 0), (plat::Point{113, 185}));
    EXPECT_EQ(door.GetSparePoint(), (plat::Point{116, 100}));
}

} // namespace
