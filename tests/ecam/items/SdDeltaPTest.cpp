// The differential pressure dial: PSI in single precision, needle clamped to 0..10.
#include "EcamItemFixture.h"

#include "ecam/items/SdDeltaP.h"

namespace {

using plat::DcOp;
using plat::Point;

// Pressure is passed in pascals and converted for the needle and the value, so the tests give
// large inputs for a dial that ends at 10.
class SdDeltaPTest : public EcamItemFixture {
protected:
    SdDeltaPTest()
    {
        dial.SetPlacement(PlacementOf(0, 0, 25, 30, 1.0));
        dc.Clear();
    }
    static constexpr Point kCentre{100, 180};
    SdDeltaP dial;
};

// Angles fall as pressure rises, so a needle between the marks is below the angle of 5 and above
// that of 9. The text expected for 8.70 is 8, not 9.
TEST_F(SdDeltaPTest, EightPointSevenPsiLiesBetweenTheFiveAndNineMarks)
{
    dial.Draw(60000.0f, 0);
    const float psi = 60000.0f * SdDeltaP::kPsiPerPascal;
    EXPECT_NEAR(psi, 8.70, 0.005);
    const double angle = dial.GetDial().GetNeedleAngle();
    EXPECT_LT(angle, dial.GetDial().AngleOf(5));
    EXPECT_GT(angle, dial.GetDial().AngleOf(9));
    EXPECT_TRUE(HasText("8"));
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    EXPECT_EQ(Text("P").textColour, EcamWhite);
}

TEST_F(SdDeltaPTest, NegativePressureRestsAtZeroAndCautionIsAmber)
{
    dial.Draw(-5000.0f, 4);
    EXPECT_EQ(dial.GetDial().GetTip(), Polar(kCentre, 100, -20));
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_EQ(LinesFrom(kCentre)[0].pen.colour, EcamAmber);
    dc.Clear();
    // 500000 Pa is about 72.5 PSI, far past the scale, so the needle rests at its top end. Status
    // 6 is why 72 must not appear as text.
    dial.Draw(500000.0f, 6);
    EXPECT_EQ(dial.GetDial().GetTip(), Polar(kCentre, 100, -200));
    EXPECT_FALSE(HasText("72"));
}

} // namespace
