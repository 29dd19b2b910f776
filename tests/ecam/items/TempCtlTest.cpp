// The zone temperature gauge: needle over the top third, centre line colour, legends.
#include "EcamItemFixture.h"

#include "ecam/items/TempCtl.h"

namespace {

using plat::DcOp;
using plat::Point;

// The gauge sits in the lower part of its rectangle: 120 high less the 80-pixel dial leaves 40
// pixels above it, so the dial starts at 80 + 40.
class TempCtlTest : public EcamItemFixture {
protected:
    // 80 x 120 pixels at (80, 80): the dial is the 80-pixel square from y 120, centre (120, 160).
    TempCtlTest()
    {
        gauge.SetPlacement(PlacementOf(10, 10, 10, 15, 1.0));
        // Emptying the recorder here means the tests look only at what their own draw calls
        // record.
        dc.Clear();
    }
    static constexpr Point kCentre{120, 160};
    TempCtl gauge;
};

// The needle runs from -120 degrees at 0 through the top at 50 to -240 degrees. A straight scale
// through the first two reaches that end at 100, so 120 is held there, just as -10 is held at the
// position of 0.
TEST_F(TempCtlTest, NeedleFromTheUpperLeftOverTheTopToTheUpperRight)
{
    const struct {
        float needle;
        Point tip;
    } cases[] = {{50, {120, 120}}, {120, Polar(kCentre, 40, -240)}, {0, Polar(kCentre, 40, -120)},
                 {-10, Polar(kCentre, 40, -120)}};
    for (const auto& c : cases) {
        dc.Clear();
        gauge.Draw(22, c.needle, EcamGreen);
        const auto needle = LinesFrom(kCentre);
        ASSERT_FALSE(needle.empty());
        EXPECT_EQ(needle[0].to, c.tip) << c.needle;
        EXPECT_EQ(needle[0].pen.colour, EcamGreen);
    }
}

// Two lines leave the centre: the needle first, always green here, then the line straight down to
// the rim, which takes the colour argument.
TEST_F(TempCtlTest, TheColourArgumentColoursTheCentreLineNotTheNeedle)
{
    gauge.Draw(22, 50, EcamAmber);
    const auto fromCentre = LinesFrom(kCentre);
    ASSERT_EQ(fromCentre.size(), 2u);
    EXPECT_EQ(fromCentre[0].pen.colour, EcamGreen);
    EXPECT_EQ(fromCentre[1].to, (Point{120, 200}));
    EXPECT_EQ(fromCentre[1].pen.colour, EcamAmber);
    EXPECT_TRUE(HasLine(120, 120, 120, 112)); // the top index
    // The arrow head: two strokes from the tip.
    EXPECT_EQ(LinesFrom(Point{120, 120}).size(), 3u);
    EXPECT_TRUE(HasText("22"));
}

// Both legends are off until asked for. H stands 8 pixels right of the right edge at 160, C starts
// 12 pixels left of the left edge at 80, and both are 10 pixels above the dial centre. H is
// recorded before anything else.
TEST_F(TempCtlTest, LegendsBesideTheItemAboveTheDialCentreAndTheValueHidden)
{
    gauge.Draw(22, 50, EcamGreen);
    EXPECT_FALSE(HasText("H"));
    EXPECT_FALSE(HasText("C"));
    gauge.ShowHotLabel();
    gauge.ShowColdLabel();
    gauge.HideValue();
    dc.Clear();
    gauge.Draw(22, 50, EcamGreen);
    EXPECT_EQ(Text("H").from, (Point{168, 150}));
    EXPECT_EQ(Text("C").from, (Point{68, 150}));
    EXPECT_EQ(Texts()[0].text[0], 'H');
    EXPECT_FALSE(HasText("22"));
}

} // namespace
