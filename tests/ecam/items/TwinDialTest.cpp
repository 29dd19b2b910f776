// The twin dial of the ENGINE page: two gauges placed relative to the item, label and units.
#include "EcamItemFixture.h"

#include "ecam/items/TwinDial.h"

namespace {

// Placement and Initialise are left to the tests, as the state between the two is itself under
// test. The centres 25 and 75 are percentages.
class TwinDialTest : public EcamItemFixture {
protected:
    TwinDialSetUp SetUp() const
    {
        TwinDialSetUp s;
        s.LeftCentre = 25;
        s.RightCentre = 75;
        s.Label = "OIL";
        s.Units = "PSI";
        return s;
    }
    TwinDial twin;
};

// A dial is 20 percent wide, so its left edge lies 10 percent before its centre: 15 and 65. The
// percentages are taken of 800 pixels times the scale of 0.5, which is 400. Measuring from the
// item's left edge at 70 shows that the dials move with the item.
TEST_F(TwinDialTest, TheDialsSitAtTheirCentresLessHalfTheirWidthFromTheLeftEdge)
{
    twin.SetPlacement(PlacementOf(10, 20, 50, 20, 0.5, 30, 40)); // left edge 30 + 40 = 70
    twin.Initialise(SetUp());
    const int32_t left = twin.GetRect().left;
    EXPECT_EQ(twin.GetLeftDial().GetRect().left - left, 60);   // 15 % of 400
    EXPECT_EQ(twin.GetRightDial().GetRect().left - left, 260); // 65 % of 400
    EXPECT_EQ(twin.GetLeftDial().GetRect().top, twin.GetRect().top);
    EXPECT_EQ(twin.GetLeftDial().GetRect().right - twin.GetLeftDial().GetRect().left, 80);
}

// Label text beyond nine characters is dropped. The values are two pairs, each a reading and its
// status, so the final 4 turns only the second gauge's arc amber.
TEST_F(TwinDialTest, DrawsLabelUnitsAndBothGauges)
{
    twin.SetPlacement(PlacementOf(0, 0, 50, 20, 1.0));
    TwinDialSetUp s = SetUp();
    s.Label = "LONG LABEL TEXT";
    twin.Initialise(s);
    EXPECT_STREQ(twin.GetLabel(), "LONG LABE");
    dc.Clear();
    twin.Draw(TwinDialValues{50, 0, 20, 4});
    const plat::DcRecord units = Text("PSI");
    EXPECT_EQ(units.textColour, EcamCyan);
    EXPECT_EQ(units.from.y, 96); // 60 % of 160
    EXPECT_EQ(Text("LONG LABE").textColour, EcamWhite);
    EXPECT_EQ(Count(plat::DcOp::Arc), 2);
    EXPECT_EQ(Nth(plat::DcOp::Arc, 1).pen.colour, EcamAmber);
}

TEST_F(TwinDialTest, BeforeItsInitialiseOnlyTheTextsShow)
{
    // An item without placement or set-up has no assertion of its own; the call simply has to
    // return.
    TwinDial unplaced;
    unplaced.Draw(TwinDialValues{});
    twin.SetPlacement(PlacementOf(0, 0, 50, 20, 1.0));
    dc.Clear();
    // With a placement but no Initialise the gauges have no positions yet, so neither may record
    // an arc.
    twin.Draw(TwinDialValues{50, 0, 20, 0});
    EXPECT_EQ(Count(plat::DcOp::Arc), 0);
}

} // namespace
