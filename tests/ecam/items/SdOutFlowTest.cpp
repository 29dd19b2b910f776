// The outflow valve: needle and filled arc by opening, the three draw forms.
#include "EcamItemFixture.h"

#include "ecam/items/SdOutFlow.h"

namespace {

using plat::DcOp;
using plat::Point;

// Location 1 is set up front, so the tests that look for the label expect AFT.
class SdOutFlowTest : public EcamItemFixture {
protected:
    // 160 x 80 pixels at (0, 0); the dial 240 x 120 from (0, 20): centre (120, 80), radius 120.
    SdOutFlowTest()
    {
        valve.SetPlacement(PlacementOf(0, 0, 20, 10, 1.0));
        valve.SetLocation(1);
        dc.Clear();
    }
    static constexpr Point kCentre{120, 80};
    SdOutFlow valve;
};

// Three quarters of the width 160 puts the centre at x 120. Line A covers the remaining quarter to
// the right, and both circles reach 6 pixels from their own centres, which lie 60 apart.
TEST_F(SdOutFlowTest, TheDialCentreSitsOnTheBottomEdgeThreeQuartersAcross)
{
    plat::Point c;
    valve.GetDial().GetCentre(c);
    EXPECT_EQ(c, kCentre);
    EXPECT_EQ(valve.GetLineA().X1, 120);
    EXPECT_EQ(valve.GetLineA().X2, 160);
    EXPECT_EQ(valve.GetLineB().X1, 0);
    EXPECT_EQ(valve.GetCircleP(), (plat::Rect{114, 74, 126, 86}));
    EXPECT_EQ(valve.GetCircleQ(), (plat::Rect{114, 14, 126, 26}));
}

// The opening is clamped to 0..1 and turns the needle 80 degrees, from -90 to -170, so 0.5 gives
// -130. The arc's start stays at 170, which leaves 100 degrees of arc when shut and 20 when fully
// open.
TEST_F(SdOutFlowTest, OpeningTurnsTheNeedleAndShortensTheArc)
{
    const struct {
        double opening;
        double tip;
    } cases[] = {{0.0, -90}, {-0.5, -90}, {1.0, -170}, {3.0, -170}, {0.5, -130}};
    for (const auto& c : cases) {
        dc.Clear();
        valve.Draw(c.opening, 0);
        const plat::DcRecord& arc = Nth(DcOp::Arc);
        EXPECT_EQ(arc.start, Polar(kCentre, 120, 170)) << c.opening;
        EXPECT_EQ(arc.end, Polar(kCentre, 120, c.tip)) << c.opening;
        EXPECT_EQ(arc.pen.colour, EcamGreen);
    }
}

// The black stroke along the bottom edge has to come first, since painted later it would erase
// whatever had been drawn there.
TEST_F(SdOutFlowTest, TheBaseLineIsBlankedFirstAndTheCirclesComeLast)
{
    valve.Draw(0.2, 1);
    const plat::DcRecord& first = Nth(DcOp::LineTo);
    EXPECT_EQ(first.pen.colour, EcamBlack);
    EXPECT_EQ(first.pen.width, 5);
    EXPECT_EQ(first.from, (Point{0, 80}));
    EXPECT_EQ(Text("AFT").textColour, EcamWhite);
    EXPECT_EQ(Text("MAN").textColour, EcamGreen);
    // The index counts from 0, so this is the second ellipse recorded.
    EXPECT_EQ(Nth(DcOp::Ellipse, 1).pen.colour, EcamAmber);
}

// DrawA320 leaves out the location label, and its last argument switches needle and arc from amber
// at 0 to green at 1. Draw with a second argument of 0 gives the same picture features as
// DrawWithoutManual.
TEST_F(SdOutFlowTest, DrawFormsDifferInNeedleColourLabelAndManual)
{
    const struct {
        int form;
        plat::Colour needle;
        bool label;
        bool manual;
    } cases[] = {{0, EcamGreen, true, false}, {1, EcamAmber, false, true}, {2, EcamGreen, false, true},
                 {3, EcamGreen, true, false}};
    for (const auto& c : cases) {
        dc.Clear();
        switch (c.form) {
        case 0: valve.Draw(0.5, 0); break;
        case 1: valve.DrawA320(0.5, 1, 0, 0); break;
        case 2: valve.DrawA320(0.5, 1, 0, 1); break;
        default: valve.DrawWithoutManual(0.5); break;
        }
        EXPECT_EQ(Nth(DcOp::Arc).pen.colour, c.needle) << c.form;
        EXPECT_EQ(LinesFrom(kCentre)[0].pen.colour, c.needle) << c.form;
        EXPECT_EQ(HasText("AFT"), c.label) << c.form;
        EXPECT_EQ(HasText("MAN"), c.manual) << c.form;
    }
}

// A new valve shows dashes until a location is set, and a later call replaces the earlier one: the
// constructor's AFT becomes FWD.
TEST_F(SdOutFlowTest, TheLocationStartsUnsetAndFollowsSetLocation)
{
    SdOutFlow fresh;
    EXPECT_STREQ(fresh.GetLocation(), "---");
    valve.SetLocation(0);
    EXPECT_STREQ(valve.GetLocation(), "FWD");
}

} // namespace
