// The cabin vertical speed dial: ft/min in double, the needle over -2000..+2000, labels hidden.
#include "EcamItemFixture.h"

#include "ecam/items/SdCabVs.h"

namespace {

using plat::DcOp;
using plat::Point;

// Clearing the record after placement makes the counts and the Nth lookups in the tests start from
// their own draws.
class SdCabVsTest : public EcamItemFixture {
protected:
    SdCabVsTest()
    {
        dial.SetPlacement(PlacementOf(0, 0, 25, 30, 1.0));
        dc.Clear();
    }
    static constexpr Point kCentre{100, 180};
    SdCabVs dial;
};

// Each 1000 ft/min turns the needle 45 degrees from -90.1. 5.08 m/s is just under 1000 ft/min and
// gives about -135.1, while 15 m/s is 2952 and stops at the 2000 end, -180.1.
TEST_F(SdCabVsTest, NeedleByRateFromTheBottomOverTheLeftToTheTop)
{
    const struct {
        float metresPerSecond;
        double angle;
    } cases[] = {{0.0f, -90.1}, {15.0f, -180.1}, {-15.0f, -0.1}, {5.08f, -135.1}};
    for (const auto& c : cases) {
        dc.Clear();
        dial.Draw(c.metresPerSecond, 0);
        EXPECT_NEAR(dial.GetDial().GetNeedleAngle(), c.angle, 0.01) << c.metresPerSecond;
    }
    dial.Draw(0.0f, 0);
    EXPECT_EQ(dial.GetDial().GetTip(), Polar(kCentre, 100, -90.1)); // left
}

// The value text isn't clamped with the needle: 2952.72 is shown as 2952, without rounding up.
TEST_F(SdCabVsTest, CautionTurnsArcNeedleAndValueAmber)
{
    EXPECT_FLOAT_EQ(static_cast<float>(15.0f * 196.848), 2952.72f);
    dial.Draw(15.0f, 4);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamAmber);
    EXPECT_EQ(LinesFrom(kCentre)[0].pen.colour, EcamAmber);
    EXPECT_EQ(Text("2952").textColour, EcamAmber);
    dc.Clear();
    dial.Draw(15.0f, 0);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamWhite);
    EXPECT_EQ(Text("2952").textColour, EcamGreen);
}

TEST_F(SdCabVsTest, StatusSixKeepsTheDialAndHidesTheValue)
{
    dial.Draw(15.0f, 6);
    EXPECT_EQ(Count(DcOp::Arc), 1);
    EXPECT_FALSE(HasText("2952"));
    EXPECT_TRUE(HasText("V/S"));
}

// Both ends of the scale carry the digit 2, hence the count of two. Whole texts are compared, so
// the 196 for 1 m/s can't add to it.
TEST_F(SdCabVsTest, HiddenLabelsLeaveTheScaleDigits)
{
    dial.HideLabels();
    dial.Draw(1.0f, 0);
    EXPECT_FALSE(HasText("V/S"));
    EXPECT_FALSE(HasText("FT/MN"));
    int twos = 0;
    for (const auto& t : Texts()) {
        twos += std::strcmp(t.text, "2") == 0 ? 1 : 0;
    }
    EXPECT_EQ(twos, 2);
}

// A null surface after the dial's own placement shows that the spare text was left out of it.
TEST_F(SdCabVsTest, TheSpareTextIsNeverPlacedOrDrawn)
{
    dial.Draw(1.0f, 0);
    EXPECT_EQ(dial.GetSpareText().GetSurface(), nullptr);
    EXPECT_FALSE(HasText("NOT SET"));
}

} // namespace
