// The cabin altitude dial: feet from metres, needle clamped, value not, colours by status.
#include "EcamItemFixture.h"

#include "ecam/items/SdCAbAlt.h"

namespace {

using plat::DcOp;
using plat::Point;

// The needle sweeps from -20 degrees at zero to -200 at the top mark. Tests compare its tip with a
// point computed by Polar from the same centre and radius.
class SdCAbAltTest : public EcamItemFixture {
protected:
    // 200 x 240 pixels: the dial is the 200-pixel square from y 80, centre (100, 180).
    SdCAbAltTest()
    {
        dial.SetPlacement(PlacementOf(0, 0, 25, 30, 1.0));
        dc.Clear();
    }
    static constexpr Point kCentre{100, 180};
    SdCAbAlt dial;
};

// 3500 m is 11482.94 ft. The text drops the fraction and shows 11482, while the needle stops at
// the 10000 mark.
TEST_F(SdCAbAltTest, TheValueShowsUnclampedFeetWhileTheNeedleStopsAtTheTop)
{
    EXPECT_FLOAT_EQ(3500.0f * SdCAbAlt::kFeetPerMetre, 11482.94f);
    dial.Draw(3500.0f, 0);
    EXPECT_TRUE(HasText("11482"));
    EXPECT_EQ(dial.GetDial().GetTip(), Polar(kCentre, 100, -200));
    EXPECT_EQ(dial.GetDial().GetTip(), dial.GetDial().GetMarkRim(2));
    // The 11000 mark lies on the 10000 mark.
    EXPECT_EQ(dial.GetDial().GetMarkRim(3), dial.GetDial().GetMarkRim(2));
    EXPECT_EQ(Text("CAB ALT").textColour, EcamWhite);
    EXPECT_EQ(Text("FT").textColour, EcamCyan);
}

// Colour and value visibility are separate results of the status: 6 keeps the normal colours but
// hides the value, while 4 and 5 change the colours and keep it. The unlisted 99 behaves like 1
// and 2.
TEST_F(SdCAbAltTest, StatusColoursArcAndNeedleAndSixHidesTheValue)
{
    const struct {
        uint32_t status;
        plat::Colour arc;
        plat::Colour needle;
        bool value;
    } cases[] = {{0, EcamWhite, EcamGreen, true}, {6, EcamWhite, EcamGreen, false}, {1, EcamAmber, EcamAmber, false},
                 {4, EcamAmber, EcamAmber, true}, {5, EcamRed, EcamRed, true},      {2, EcamAmber, EcamAmber, false},
                 {99, EcamAmber, EcamAmber, false}};
    for (const auto& c : cases) {
        dc.Clear();
        dial.Draw(1000.0f, c.status);
        EXPECT_EQ(Nth(DcOp::Arc).pen.colour, c.arc) << c.status;
        // The assertion guards the index on the next line, since taking element 0 of an empty list
        // is undefined.
        ASSERT_FALSE(LinesFrom(kCentre).empty());
        EXPECT_EQ(LinesFrom(kCentre)[0].pen.colour, c.needle) << c.status;
        EXPECT_EQ(HasText("3280"), c.value) << c.status;
    }
}

// The lower clamp applies to the needle alone; the text keeps the sign and shows -1640 for
// -1640.42 ft.
TEST_F(SdCAbAltTest, ANegativeAltitudeRestsAtZero)
{
    dial.Draw(-500.0f, 0);
    EXPECT_EQ(dial.GetDial().GetTip(), Polar(kCentre, 100, -20));
    EXPECT_TRUE(HasText("-1640"));
}

} // namespace
