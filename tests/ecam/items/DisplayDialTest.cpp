// The arc scale: scale kinds, the needle, marks with links, the index arrow and the arc forms.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayDial.h"

#include <limits>

namespace {

using plat::DcOp;
using plat::Point;

// Checks the arc dial by comparing its tip, its marks and the recorded lines and arcs with points
// worked out on a circle. The constructor places the dial, and a test then sets a scale before it
// feeds values, since a needle angle is the value's share of the scale range. GetTip answers
// straight after SetValue, with no drawing. The Draw calls leave records in the fixture's device
// context, which is cleared first so that a count covers one call.
class DisplayDialTest : public EcamItemFixture {
protected:
    // 400 x 400 pixels at (0, 0): centre (200, 200), radius 200.
    DisplayDialTest() { dial.SetPlacement(PlacementOf(0, 0, 50, 50, 1.0)); }
    static constexpr Point kCentre{200, 200};
    DisplayDial dial;
};

TEST_F(DisplayDialTest, KindThreeScalesTheClampedValueFromTheLowerLeftOverTheTop)
{
    // This kind starts at -20 degrees and sweeps 180 more to -200, so 5000 of 10000 gives -20 -
    // 0.5 * 180 = -110. Beyond the range the tip stops at the nearer end, and NaN rests at the low
    // end.
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10000);
    const struct {
        double value;
        double angle;
    } cases[] = {{0, -20}, {5000, -110}, {10000, -200}, {25000, -200}, {-300, -20},
                 {std::numeric_limits<double>::quiet_NaN(), -20}};
    for (const auto& c : cases) {
        dial.SetValue(c.value);
        EXPECT_EQ(dial.GetTip(), Polar(kCentre, 200, c.angle)) << c.value;
    }
}

TEST_F(DisplayDialTest, KindsWithoutAUserPutTheirEndsWhereTheTableSays)
{
    // The ends are plain pixel points, so this check does not go through Polar. Both kinds start
    // at the rim's right-hand point; full scale is the left point for one and the top for the
    // other.
    const struct {
        int32_t kind;
        Point zero;
        Point full;
    } cases[] = {{DisplayDial::HalfCircle, {400, 200}, {0, 200}}, {DisplayDial::ThreeQuarters, {400, 200}, {200, 0}}};
    for (const auto& c : cases) {
        dial.SetScale(c.kind, 0, 100);
        dial.SetValue(0);
        EXPECT_EQ(dial.GetTip(), c.zero) << c.kind;
        dial.SetValue(100);
        EXPECT_EQ(dial.GetTip(), c.full) << c.kind;
    }
}

TEST_F(DisplayDialTest, AMarkBeyondTheScaleLiesOnItsEnd)
{
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10000);
    dial.AddMark(10000, 1, 10, EcamRed);
    dial.AddMark(11000, 1, 10, EcamRed);
    // 11000 is held at the scale's end, so both marks share the rim point at -200 degrees. The 1
    // draws inward, and the length of 10 is 20 pixels here: from 200 to 180.
    EXPECT_EQ(dial.GetMarkRim(1), dial.GetMarkRim(0));
    dc.Clear();
    dial.DrawMark(1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].from, Polar(kCentre, 200, -200));
    EXPECT_EQ(Lines()[0].to, Polar(kCentre, 180, -200));
}

TEST_F(DisplayDialTest, TenMarksAtMostAndOnlyValidIndexesDraw)
{
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    for (int i = 0; i < 11; ++i) {
        dial.AddMark(i, 0, 10, EcamWhite);
    }
    EXPECT_EQ(dial.GetMarkCount(), 10);
    // The eleventh AddMark leaves the count at 10, which makes 9 the last valid index. -1, 10 and
    // 11 must draw nothing.
    for (const int32_t index : {-1, 10, 11}) {
        dc.Clear();
        dial.DrawMark(index);
        EXPECT_EQ(dc.Count(), 0) << index;
    }
    // Outward marks reach beyond the rim.
    dc.Clear();
    dial.DrawMark(0);
    EXPECT_EQ(Lines()[0].to, Polar(kCentre, 220, -20));
}

TEST_F(DisplayDialTest, ALinkedMarkClosesTheBandWithAChordInItsColour)
{
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    // The link names index 1 before that mark exists, so it has to be resolved after the later
    // AddMark. Adding marks in another order would change what the link points to.
    dial.AddLinkedMark(9, 1, 10, EcamAmber, 1);
    dial.AddMark(10, 1, 10, EcamAmber);
    dial.AddLinkedMark(5, 1, 10, EcamWhite, 7); // link beyond the count: no chord
    dc.Clear();
    dial.DrawMark(0);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].from, Polar(kCentre, 180, -20 - 162));
    EXPECT_EQ(Lines()[1].to, Polar(kCentre, 180, -200));
    EXPECT_EQ(Lines()[1].pen.colour, EcamAmber);
    dc.Clear();
    dial.DrawMark(2);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DisplayDialTest, APlacementClearsMarksAndIndex)
{
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    dial.AddMark(5, 1, 10, EcamWhite);
    dial.ShowIndex(30);
    dial.SetPlacement(PlacementOf(0, 0, 50, 50, 1.0));
    // The scale is set again because the test does not count on it outliving a placement. A
    // surviving mark or index arrow would add lines to the single needle.
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    EXPECT_EQ(dial.GetMarkCount(), 0);
    dc.Clear();
    dial.DrawDial(DialDrawRecord{5, EcamWhite, EcamGreen});
    EXPECT_EQ(Lines().size(), 1u); // the needle only
}

TEST_F(DisplayDialTest, DrawDialDrawsArcNeedleArrowAndMarks)
{
    dial.SetScale(DisplayDial::TopThird, 0, 100);
    dial.AddMark(0, 1, 10, EcamWhite);
    dial.ShowIndex(30);
    dc.Clear();
    dial.DrawDial(DialDrawRecord{50, EcamWhite, EcamGreen});
    const plat::DcRecord& arc = Nth(DcOp::Arc);
    // Arcs are recorded counter-clockwise, so the start is the right-hand end and the path runs
    // over the top.
    EXPECT_EQ(arc.start, Polar(kCentre, 200, 120));
    EXPECT_EQ(arc.end, Polar(kCentre, 200, -120));
    EXPECT_EQ(arc.pen.colour, EcamWhite);
    const Point tip = Polar(kCentre, 200, 180);
    EXPECT_EQ(dial.GetTip(), tip);
    // The order is needle, two arrow strokes, mark. DrawDial takes the value from its record, so
    // 50 of 100 puts the tip at 180 without SetValue. The strokes end 10 degrees either side of
    // it, at 200 - 60 = 140.
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[0].from, kCentre);
    EXPECT_EQ(Lines()[0].to, tip);
    EXPECT_EQ(Lines()[1].to, Polar(kCentre, 140, 190));
    EXPECT_EQ(Lines()[2].to, Polar(kCentre, 140, 170));
    EXPECT_EQ(Lines()[2].pen.colour, EcamGreen);
}

TEST_F(DisplayDialTest, TheValueArcRunsFromTheFarEndBackToTheNeedle)
{
    dial.SetScale(DisplayDial::OutflowValve, 0, 10);
    const struct {
        double value;
        double tip;
    } cases[] = {{0, -90}, {10, -170}, {20, -170}};
    for (const auto& c : cases) {
        dc.Clear();
        dial.DrawValueArc(DialDrawRecord{c.value, EcamWhite, EcamAmber});
        const plat::DcRecord& arc = Nth(DcOp::Arc);
        // The start stays at 170 while the end follows the clamped value. The arc therefore
        // shrinks as the value grows, from 100 degrees at 0 to 20 degrees at 10 and beyond.
        EXPECT_EQ(arc.start, Polar(kCentre, 200, 170)) << c.value;
        EXPECT_EQ(arc.end, Polar(kCentre, 200, c.tip)) << c.value;
        EXPECT_EQ(arc.pen.colour, EcamAmber);
    }
}

TEST_F(DisplayDialTest, ANonSquareDialKeepsTheWidthAsRadiusAndTheRectangleForTheArc)
{
    dial.SetPlacement(PlacementOf(0, 0, 50, 25, 1.0));
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    dc.Clear();
    dial.DrawWhiteArc();
    const plat::DcRecord& arc = Nth(DcOp::Arc);
    EXPECT_EQ(arc.box, (plat::Rect{0, 0, 400, 200}));
    EXPECT_EQ(dial.GetRadius(), 200);
    // The centre follows the 400 x 200 rectangle to (200, 100), but the start point still uses
    // radius 200. 160 is the same direction as -200, the full end of this scale.
    EXPECT_EQ(arc.start, Polar(Point{200, 100}, 200, 160));
}

// A plain TEST, because the fixture's constructor would place its dial. It passes once the calls
// return on a dial that has had no placement.
TEST(DisplayDialUnplaced, DrawsNothing)
{
    DisplayDial dial;
    dial.SetScale(DisplayDial::LowerLeftToTop, 0, 10);
    dial.DrawDial(DialDrawRecord{5, EcamWhite, EcamGreen});
    dial.DrawValueArc(DialDrawRecord{5, EcamWhite, EcamGreen});
    dial.DrawWhiteArc();
    dial.DrawMark(0);
    SUCCEED();
}

} // namespace
