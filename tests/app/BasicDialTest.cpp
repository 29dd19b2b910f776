// The basic dial and the centre-dash field.
#include "ItemFixture.h"

#include "app/BasicDial.h"
#include "app/CenterDash.h"

#include <cstring>

namespace {

using plat::DcOp;

// Keeps a description with an arc of 155 degrees, from -45 to 110, and a dial placed with it. A
// test that needs another layout edits the description and calls Place again before it updates the
// dial.
class BasicDialTest : public ItemFixture {
protected:
    BasicDialTest()
    {
        description.Geometry.Maximum = 100;
        description.Geometry.StartAngle = -135;
        description.ArcStart = -45;
        description.ArcEnd = 110;
        description.RedStart = 80;
        description.RedEnd = 100;
        description.Mark1 = -45;
        description.Mark2 = 30;
        description.Mark3 = 110;
        description.Label1Angle = -30;
        description.Label2Angle = 100;
        description.ValueMinimum = 0;
        description.ValueMaximum = 80;
        std::strcpy(description.Label1, "0");
        std::strcpy(description.Label2, "300");
        description.ShowMarks = 1;
        description.ShowLabels = 1;
        description.LineNeedle = 1;
        description.ShowInvalidText = 1;
        Place();
    }

    // Hands over the description and then the placement, since the points on the dial depend on
    // both. Clearing at the end leaves only what a test itself draws, so record counts start from
    // zero.
    void Place()
    {
        dial.SetDialParameters(description);
        // A 200-pixel square at (100, 100): centre (200, 200), radius 100.
        dial.SetPlacement(PlacementOf(12.5, 12.5, 25, 25, 1.0));
        dc.Clear();
    }

    static DialInput Input(float value, int32_t status)
    {
        DialInput input;
        input.Value = value;
        input.Status = status;
        return input;
    }

    // The needle: the 3-pixel line from the centre.
    int NeedleIndex() const
    {
        // Goes by the start point alone and takes the first match, so it relies on the centre
        // being at (200, 200) as placed above. A result of -1 means that no needle was drawn.
        for (int i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == DcOp::LineTo && r.from.x == 200 && r.from.y == 200) {
                return i;
            }
        }
        return -1;
    }

    BasicDialDescription description;
    BasicDial dial;
};

TEST_F(BasicDialTest, PlacementGivesTheDialItsGeometry)
{
    // A full turn over the 155 degrees of the arc, about 2.32. Values are divided by it before
    // they go to the dial.
    EXPECT_DOUBLE_EQ(dial.GetDescription().SweepFactor, 360.0 / 155.0);
    EXPECT_EQ(dial.GetRadius(), 100);
    EXPECT_EQ(dial.GetDial().GetCentre().x, 200);
    EXPECT_TRUE(dial.GetDial().IsValid());
    // Arc convention: -45 lies below and left of the centre.
    EXPECT_EQ(dial.GetArcStartPoint().x, 200 - 70);
    // 100 x cos 45 is 70.7, cut to 70. Angle 0 of this convention points straight down, and
    // positive angles go to the right.
    EXPECT_EQ(dial.GetArcStartPoint().y, 200 + 70);
    // The mark ends inside the arc, at nine tenths of the radius: 90 x 0.707 = 63.6, cut to 63.
    EXPECT_EQ(dial.GetMarkLine(0).X2, 200 - 63);
    // The two readout positions lie 20 below and 20 above the centre; the layout chooses between
    // them.
    EXPECT_EQ(dial.GetReadoutPointLow().y, 220);
    EXPECT_EQ(dial.GetReadoutPointHigh().y, 180);
    EXPECT_EQ(dial.GetReadoutBox().left, 170);
    EXPECT_EQ(dial.GetReadoutBox().bottom, 174 + 40);
    EXPECT_EQ(dial.GetLabel1Point().y, 200 + 76);
}

TEST_F(BasicDialTest, NeedleCompressesTheTurnOntoTheArc)
{
    dial.Update(Input(50, 0));
    const int needle = NeedleIndex();
    ASSERT_GE(needle, 0);
    plat::Point tip;
    // Half of the range must land halfway along the arc: 50 x 155 / 360 = 21.5, and 21.5
    // hundredths of a turn are 77.5 degrees, half of 155. The expected point comes from the dial's
    // own conversion, so the rounding agrees.
    dial.GetDial().ValueToPoint(50 * 155.0 / 360.0, tip);
    EXPECT_EQ(dc.At(needle).to.x, tip.x);
    EXPECT_EQ(dc.At(needle).to.y, tip.y);
    EXPECT_EQ(dc.At(needle).pen.colour, EcamGreen);
    EXPECT_EQ(dc.At(needle).pen.width, 3);
    // Scale arc in the status's text colour, end point first.
    const plat::DcRecord& arc = Nth(DcOp::Arc);
    EXPECT_EQ(arc.pen.colour, EcamWhite);
    EXPECT_EQ(arc.start.x, dial.GetArcEndPoint().x);
    EXPECT_EQ(arc.end.x, dial.GetArcStartPoint().x);
    // The readout centred at the low position, labels white in font 160.
    const plat::DcRecord& readout = Nth(DcOp::TextOut, 0);
    EXPECT_STREQ(readout.text, "50");
    // Two characters of 14 are 28 wide, so half of that, 14, is taken off the centre.
    EXPECT_EQ(readout.from.x, 200 - 14);
    EXPECT_EQ(readout.from.y, 220);
    // The readout is written first, then the two labels, so index 2 is the second label.
    const plat::DcRecord& label = Nth(DcOp::TextOut, 2);
    EXPECT_STREQ(label.text, "300");
    EXPECT_EQ(label.textColour, EcamWhite);
    EXPECT_EQ(label.font.height, -21);
}

TEST_F(BasicDialTest, ValueAboveTheMaximumStopsTheNeedleNotTheReadout)
{
    dial.Update(Input(95, 4));
    plat::Point tip;
    // The needle is held at ValueMaximum, 80, before the value is scaled, while the readout below
    // still shows the full 95.
    dial.GetDial().ValueToPoint(80 * 155.0 / 360.0, tip);
    EXPECT_EQ(dc.At(NeedleIndex()).to.x, tip.x);
    EXPECT_EQ(dc.At(NeedleIndex()).pen.colour, EcamAmber);
    EXPECT_STREQ(Nth(DcOp::TextOut, 0).text, "95");
    EXPECT_EQ(Nth(DcOp::TextOut, 0).textColour, EcamAmber);
    EXPECT_EQ(Nth(DcOp::TextOut, 1).textColour, EcamAmber);
}

TEST_F(BasicDialTest, InvalidStatusShowsTheInvalidTextAndNoNeedle)
{
    // The green passed in is not used for an invalid value: arc and text turn amber. Update,
    // further down, keeps the arc white for the same status.
    dial.UpdateInColour(Input(50, 1), EcamGreen);
    EXPECT_EQ(NeedleIndex(), -1);
    EXPECT_EQ(dc.CountOf(DcOp::Arc), 1);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_STREQ(Nth(DcOp::TextOut, 0).text, "  xx ");
    EXPECT_EQ(Nth(DcOp::TextOut, 0).textColour, EcamAmber);
    dc.Clear();
    dial.Update(Input(50, 1));
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamWhite);
    EXPECT_EQ(NeedleIndex(), -1);
}

TEST_F(BasicDialTest, StatusSixHasARedNeedleAndNoReadout)
{
    dial.Update(Input(50, 6));
    EXPECT_EQ(dc.At(NeedleIndex()).pen.colour, EcamRed);
    // The scale arc is still drawn, but in black.
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamBlack);
    // Only the two labels are written, in red.
    EXPECT_EQ(dc.CountOf(DcOp::TextOut), 2);
    EXPECT_EQ(Nth(DcOp::TextOut, 0).textColour, EcamRed);
    // The marks follow directly after the needle, so the next record is the first of them.
    const plat::DcRecord& mark = dc.At(NeedleIndex() + 1);
    EXPECT_EQ(mark.pen.colour, EcamBlack);
    EXPECT_EQ(mark.pen.width, 5);
}

TEST_F(BasicDialTest, RedZoneAsAnArcOrABand)
{
    description.ShowRedArc = 1;
    Place();
    dial.Update(Input(10, 0));
    ASSERT_EQ(dc.CountOf(DcOp::Arc), 2);
    const plat::DcRecord& red = Nth(DcOp::Arc, 1);
    EXPECT_EQ(red.pen.colour, EcamRed);
    // The red arc is 5 wide. Its start lies at RedStart, 80 degrees: 100 x sin 80 = 98.5, cut to
    // 98.
    EXPECT_EQ(red.pen.width, 5);
    // Update passes the red zone's start first.
    EXPECT_EQ(red.start.x, 200 + 98);
    dc.Clear();
    dial.UpdateInColour(Input(10, 0), EcamWhite);
    // Scale arc and the band's three arcs, the band passing its end (RedStart) first.
    ASSERT_EQ(dc.CountOf(DcOp::Arc), 4);
    EXPECT_EQ(Nth(DcOp::Arc, 2).pen.colour, EcamRed);
    EXPECT_EQ(Nth(DcOp::Arc, 2).start.x, 200 + 98);
    // The first arc of the band is black and comes before the red one.
    EXPECT_EQ(Nth(DcOp::Arc, 1).pen.colour, EcamBlack);
}

TEST_F(BasicDialTest, CompactReadoutIsWrittenOnItsClearedBoxAfterTheNeedle)
{
    description.CompactLayout = 1;
    description.LineNeedle = 0;
    Place();
    dial.Update(Input(40, 0));
    const int fill = dc.Find(DcOp::FillRect);
    const int text = dc.Find(DcOp::TextOut);
    ASSERT_GE(fill, 0);
    // The order matters: filling the box after the text would wipe out the readout.
    EXPECT_LT(fill, text);
    EXPECT_EQ(dc.At(fill).box.left, 170);
    // The compact layout uses the high readout position, 20 above the centre.
    EXPECT_EQ(dc.At(text).from.y, 180);
}

TEST_F(BasicDialTest, EqualArcEndsLeaveTheNeedleAtTheStartAngle)
{
    // The arc now spans 0 degrees, so 360 / 0 must not reach the needle. Any value is then shown
    // as 0 would be.
    description.ArcEnd = description.ArcStart;
    Place();
    dial.Update(Input(50, 0));
    plat::Point start;
    dial.GetDial().ValueToPoint(0, start);
    EXPECT_EQ(dc.At(NeedleIndex()).to.x, start.x);
    EXPECT_EQ(dc.At(NeedleIndex()).to.y, start.y);
}

TEST_F(BasicDialTest, LabelsAreCutToThreeCharacters)
{
    // Copies four letters without a terminator. The dial's own copy must end after the third, so
    // that it can be used as a string.
    std::memcpy(description.Label1, "ABCD", 4);
    Place();
    EXPECT_STREQ(dial.GetDescription().Label1, "ABC");
}

class CenterDashTest : public ItemFixture {
protected:
    CenterDashTest()
    {
        // (80, 80) to (280, 180): centre (180, 130).
        dash.SetPlacement(PlacementOf(10, 10, 25, 12.5, 1.0));
        dc.Clear();
    }
    CenterDash dash;
};

TEST_F(CenterDashTest, PlaceholdersUntilAValueIsGiven)
{
    dash.Draw();
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 2);
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 0);
    const plat::DcRecord& upper = Nth(DcOp::TextOut, 0);
    const plat::DcRecord& lower = Nth(DcOp::TextOut, 1);
    EXPECT_STREQ(upper.text, "NOT SET");
    EXPECT_EQ(upper.textColour, EcamWhite);
    // Seven characters of 14 make 98, so the text starts 49 left of the centre.
    EXPECT_EQ(upper.from.x, 180 - 49);
    EXPECT_EQ(upper.from.y, 85);
    EXPECT_STREQ(lower.text, "UNKNOWN");
    EXPECT_EQ(lower.textColour, EcamCyan);
    // The lower text starts at the centre line and uses the smaller font 160.
    EXPECT_EQ(lower.from.y, 130);
    EXPECT_EQ(lower.font.height, -21);
}

TEST_F(CenterDashTest, ValueWithDashes)
{
    dash.SetValue("42");
    // With a value set, the single text replaces both placeholders and the dashes appear.
    dash.Draw();
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 1);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "42");
    // The value sits 20 above the centre line, 130 - 20.
    EXPECT_EQ(Nth(DcOp::TextOut).from.y, 110);
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 2);
    const plat::DcRecord& left = Nth(DcOp::LineTo, 0);
    // Each dash is 20 long and runs outwards from its inner end to the edge of the field, 100 to
    // 80 here and 260 to 280 on the right.
    EXPECT_EQ(left.from.x, 100);
    EXPECT_EQ(left.to.x, 80);
    EXPECT_EQ(left.from.y, 130);
    EXPECT_EQ(left.pen.width, 5);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).from.x, 260);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.x, 280);
}

TEST_F(CenterDashTest, ShortenDashesMovesTheEndsAgainOnEveryCall)
{
    dash.ShortenDashes();
    dash.ShortenDashes();
    EXPECT_TRUE(dash.AreDashesShown());
    const LineRecord& left = dash.GetLeftDash();
    // Each call moves the inner end by 15 across and 10 down, and the outer end by 20 both ways:
    // 100 + 2 x 15 = 130 and 80 + 2 x 20 = 120. The right dash mirrors this, 260 - 30 = 230.
    EXPECT_EQ(left.X1, 130);
    EXPECT_EQ(left.Y1, 150);
    EXPECT_EQ(left.X2, 120);
    EXPECT_EQ(left.Y2, 170);
    EXPECT_EQ(dash.GetRightDash().X1, 230);
    EXPECT_EQ(dash.GetRightDash().X2, 240);
    dash.SetPlacement(PlacementOf(10, 10, 25, 12.5, 1.0));
    // Placing the field again works out the dashes afresh and drops the earlier moves.
    EXPECT_EQ(dash.GetLeftDash().X1, 100);
}

TEST_F(CenterDashTest, TextsAreBounded)
{
    dash.SetTexts("0123456789ABC", nullptr);
    // Nine characters are kept and the rest is cut. A null text becomes an empty string.
    EXPECT_STREQ(dash.GetText1(), "012345678");
    EXPECT_STREQ(dash.GetText2(), "");
    dash.HideDashes();
    dash.SetValueShown();
    EXPECT_TRUE(dash.IsValueShown());
    // The two flags are separate: showing the value does not bring back dashes that were hidden.
    EXPECT_FALSE(dash.AreDashesShown());
}

} // namespace
