// The hinged gear door: closed and open lines by state, both shapes, and the forms without a
// caller.
#include "EcamItemFixture.h"

#include "ecam/items/GearDoor.h"

namespace {

using plat::DcOp;

class GearDoorTest : public EcamItemFixture {
protected:
    // 100 x 10 pixels at (100, 100).
    void Place(bool alternate = false)
    {
        if (alternate) {
            door.SetAlternateShape();
        }
        door.SetPlacement(PlacementOf(12.5, 12.5, 12.5, 1.25, 1.0));
        dc.Clear();
    }
    bool HasColouredLine(const LineRecord& l, plat::Colour colour) const
    {
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x == l.X1 && r.from.y == l.Y1 && r.to.x == l.X2 && r.to.y == l.Y2 && r.pen.colour == colour) {
                return true;
            }
        }
        return false;
    }
    GearDoor door;
};

TEST_F(GearDoorTest, ClosedStatesDrawTheGreenLine)
{
    Place();
    for (const int32_t state : {0, 2}) {
        dc.Clear();
        door.Draw(state);
        EXPECT_TRUE(HasColouredLine(door.GetClosedLine(), EcamGreen)) << state;
    }
}

TEST_F(GearDoorTest, OtherStatesOpenTheDoorInAmber)
{
    Place();
    door.Draw(7);
    EXPECT_TRUE(HasColouredLine(door.GetOpenLine(0), EcamAmber));
    EXPECT_FALSE(HasColouredLine(door.GetClosedLine(), EcamGreen));
    EXPECT_TRUE(HasColouredLine(door.GetFixedLine(0), EcamWhite));
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamWhite);
    EXPECT_EQ(Nth(DcOp::Ellipse).box, door.GetHingeCircle(0));
    EXPECT_EQ(door.GetOpenLine(0).Y2, 100 + 53);
    EXPECT_TRUE(HasLine(90, 100, 100, 100));
}

TEST_F(GearDoorTest, TheAlternateShapeHasNoStub)
{
    Place(true);
    door.SetSide(1);
    door.Draw(0);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(door.GetHingeCircle(1), (plat::Rect{200, 95, 210, 105}));
    EXPECT_TRUE(HasColouredLine(door.GetFixedLine(1), EcamWhite));
    EXPECT_EQ(door.GetFixedLine(1).X2, 230);
}

TEST_F(GearDoorTest, TheAmberForms)
{
    Place();
    for (const int which : {0, 2}) {
        dc.Clear();
        if (which == 0) {
            door.DrawAmberState0();
        } else {
            door.DrawAmberState2();
        }
        EXPECT_TRUE(HasColouredLine(door.GetClosedLine(), EcamAmber));
        for (const plat::DcRecord& r : Lines()) {
            EXPECT_EQ(r.pen.colour, EcamAmber);
        }
        EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamAmber);
    }
}

TEST_F(GearDoorTest, TheHingeForms)
{
    Place();
    door.DrawHingeVertical(EcamGreen, EcamWhite);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamWhite);
    EXPECT_TRUE(HasColouredLine(door.GetHingeVerticalLine(0), EcamGreen));
    dc.Clear();
    door.DrawHingeLine(EcamGreen, EcamWhite);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamWhite);
    EXPECT_TRUE(HasColouredLine(door.GetFixedLine(0), EcamWhite));
    EXPECT_EQ(Lines().size(), 1u);
}

} // namespace
