// The attitude indicator on the recording context at the PFD's placement: flags, roll scale,
// aircraft symbol, guidance table, flight director bars, yaw bar, side-stick order and the bird.
#include "PfdItemFixture.h"

#include "app/EcamColours.h"
#include "pfd/Adi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Fixture for the indicator at the PFD's placement. A test changes fields of the zeroed block,
// calls DrawOnce and then reads the recorded calls or the item's getters. The block and the
// indicator both live through the test, so settings and counters carry over from one draw to the
// next.
class AdiTest : public PfdItemFixture {
protected:
    AdiTest()
    {
        Place(adi, 56.25, 56.25, 17.75, 20.5, true);
        // The block is cleared before the fields below are set; the other order would wipe them.
        // Zero means normal attitude, no guidance bits, not on the ground and no bird. The cast to
        // void* tells the compiler that clearing the object byte by byte is intended.
        memset(static_cast<void*>(&block), 0, sizeof(block));
        block.RadioAltitude = 1000.0f;
        // Status 1 keeps the height valid but shows no readout, so tests can compare the complete
        // list of texts without a height in it.
        block.RadioAltitudeStatus = 1;
        block.Airspeed = 100.0f;
        // The commands start at 95, which is still below the 98.5 that raises the FD flag. Tests
        // that look for bars write smaller values.
        block.FdPitchCommand = 95.0f;
        block.FdRollCommand = 95.0f;
        block.YawBarCommand = 95.0f;
    }
    void DrawOnce()
    {
        // Clearing first makes each count refer to one draw. It empties only the recording and
        // leaves the indicator's own state, such as the yaw bar counter, as it was.
        dc.Clear();
        adi.DrawPfd(&block);
    }
    // Lines of the colour drawn with a pen of the width.
    std::vector<plat::DcRecord> Lines(plat::Colour colour, int32_t width) const
    {
        std::vector<plat::DcRecord> out;
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, colour)) {
            // The width separates items of the same colour: green bank limit marks have the thick
            // width, while green flight director bars have width 4.
            if (r.pen.width == width) {
                out.push_back(r);
            }
        }
        return out;
    }
    int32_t Thick() const { return adi.GetThickLineWidth(); }

    Adi adi;
    PfdDataBlock block;
};

TEST_F(AdiTest, LayoutAtThePfdScale)
{
    EXPECT_EQ(adi.GetPixelWidth(), 208);
    EXPECT_EQ(adi.GetItemCentre().x, adi.GetRect().left + 104);
    ASSERT_NE(adi.GetBall(), nullptr);
    EXPECT_EQ(adi.GetBall()->GetDiameter(), 208);
    // The limits are sphere angles, so 60 and -30 stand for a pitch of 30 and -15.
    EXPECT_EQ(adi.GetBall()->GetUpperLimit(), 60.0);
    EXPECT_EQ(adi.GetBall()->GetLowerLimit(), -30.0);
    EXPECT_EQ(adi.GetInnerLeft(), adi.GetRect().left + 8);
    EXPECT_EQ(adi.GetInnerRight(), adi.GetRect().left + 208 - 8);
}

TEST_F(AdiTest, AircraftSymbolLiesInsideTheItem)
{
    // The wing bars stand ScaleValue(210) = 97 pixels either side: the left from cx - 90 to cx - 46.
    const int32_t cx = adi.GetItemCentre().x;
    EXPECT_EQ(adi.GetLeftWing().left, cx - 90);
    EXPECT_EQ(adi.GetLeftWing().right, cx - 46);
    EXPECT_EQ(adi.GetRightWing().left, cx + 46);
    EXPECT_EQ(adi.GetRightWing().right, cx + 90);
    EXPECT_GE(adi.GetLeftWing().left, adi.GetRect().left);
    EXPECT_LE(adi.GetRightWing().right, adi.GetRect().right);
    DrawOnce();
    int32_t outlines = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        // The two wing outlines (the sphere's yellow pointer and index have 4 and 5 points).
        if (r.op == plat::DcOp::Polyline && r.pen.colour == EcamYellow && r.pointCount == 7) {
            ++outlines;
            for (int32_t k = 0; k < r.pointCount; ++k) {
                EXPECT_GE(r.points[k].x, adi.GetRect().left);
                EXPECT_LE(r.points[k].x, adi.GetRect().right);
            }
        }
    }
    EXPECT_EQ(outlines, 2);
}

TEST_F(AdiTest, AttitudeFlagsAtThePitchLimitAndTheStatuses)
{
    // The limit itself already counts as a failure: 39.0 raises the flag and 38.99 does not. With
    // the flag up no sphere is drawn, so ATT is the only text and there is no disc.
    block.Pitch = 39.0f;
    DrawOnce();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ATT"}));
    EXPECT_EQ(FindText("ATT")->textColour, EcamRed);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 0);
    block.Pitch = 38.99f;
    DrawOnce();
    EXPECT_FALSE(HasText("ATT"));
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 1);

    block.Pitch = 0.0f;
    // Status 4 only warns and keeps the sphere, while status 6 replaces the picture with the red
    // flag.
    block.AttitudeStatus = 4;
    DrawOnce();
    ASSERT_TRUE(HasText("CHECK ATT"));
    EXPECT_EQ(FindText("CHECK ATT")->textColour, EcamAmber);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 1);
    block.AttitudeStatus = 6;
    DrawOnce();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ATT"}));
    // The FD flag does not depend on the attitude, so both flags stand together, ATT first.
    block.FdPitchCommand = 98.5f;
    DrawOnce();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ATT", "FD"}));
    EXPECT_EQ(FindText("FD")->textColour, EcamRed);
    // A NaN compares false with every number, so a plain test for 39 or more would let it through.
    // It must raise the flag even though the status is normal.
    block.Pitch = std::numeric_limits<float>::quiet_NaN();
    block.AttitudeStatus = 0;
    DrawOnce();
    EXPECT_TRUE(HasText("ATT"));
}

TEST_F(AdiTest, BankLimitsByTheLawStatus)
{
    DrawOnce();
    // Status 0 gives four green marks and status 1 the same four in amber, so the colour changes
    // but not the number.
    EXPECT_EQ(Lines(EcamGreen, Thick()).size(), 4u);
    EXPECT_TRUE(Lines(EcamAmber, Thick()).empty());
    block.ProtectionLawStatus = 1;
    DrawOnce();
    EXPECT_TRUE(Lines(EcamGreen, Thick()).empty());
    EXPECT_EQ(Lines(EcamAmber, Thick()).size(), 4u);
    // Eight single marks and twelve arc chords in white; the fixed index is yellow and thin.
    EXPECT_EQ(Lines(EcamWhite, Thick()).size(), 20u);
}

TEST_F(AdiTest, GuidanceWordTable)
{
    block.FdPitchCommand = 5.0f;
    block.FdRollCommand = 5.0f;
    block.BirdShown = 1;
    // 0x0005 sets bits 0 and 2: no bars and no flag, although both commands are in range.
    block.GuidanceMode = 0x0005;
    DrawOnce();
    EXPECT_TRUE(Lines(EcamGreen, 4).empty());
    EXPECT_FALSE(HasText("FD"));
    // 0x0011 sets bits 0 and 4: the bars stay away and FD is shown instead.
    block.GuidanceMode = 0x0011;
    DrawOnce();
    EXPECT_TRUE(Lines(EcamGreen, 4).empty());
    EXPECT_TRUE(HasText("FD"));
    // Bit 4 alone draws both bars, so it was bit 0 that held them back in the step before.
    block.GuidanceMode = 0x0010;
    DrawOnce();
    EXPECT_EQ(Lines(EcamGreen, 4).size(), 2u);
    // Bit 7 stops the bars and bit 1 hides the bird.
    block.GuidanceMode = 0x0082;
    DrawOnce();
    EXPECT_TRUE(Lines(EcamGreen, 4).empty());
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 0);
    block.GuidanceMode = 0x0000;
    DrawOnce();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1);
}

TEST_F(AdiTest, FlightDirectorBarsAndTheRollBarStop)
{
    block.GuidanceMode = 0x0002;
    block.FdPitchCommand = 10.0f;
    // A roll command of 1000 draws no roll bar at all, whereas 80 further down draws one held at
    // the edge. The one remaining line is therefore the pitch bar.
    block.FdRollCommand = 1000.0f;
    DrawOnce();
    const std::vector<plat::DcRecord> bars = Lines(EcamGreen, 4);
    ASSERT_EQ(bars.size(), 1u);
    const int32_t cy = adi.GetItemCentre().y;
    // The product comes before the integer division: 10 x 208 / 100 = 20 pixels above the centre.
    EXPECT_EQ(bars[0].from.y, cy - 10 * 208 / 100);
    EXPECT_EQ(bars[0].to.x - bars[0].from.x, adi.ScaleValue(200));
    block.FdRollCommand = 80.0f;
    DrawOnce();
    ASSERT_EQ(Lines(EcamGreen, 4).size(), 2u);
    // The roll bar is recorded second. At 80 it stops three pixels inside the inner right edge.
    EXPECT_EQ(Lines(EcamGreen, 4)[1].from.x, adi.GetInnerRight() - 3);

    // The pitch bar alone is exactly the pitch bar of the bars step.
    dc.Clear();
    // This call takes no block and works from what the last DrawPfd left behind. The pitch command
    // has not changed since the first draw, so its saved line is still the right one to compare
    // with.
    adi.DrawFdPitchBar();
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_TRUE(dc.At(0).from.x == bars[0].from.x && dc.At(0).from.y == bars[0].from.y);
    EXPECT_TRUE(dc.At(0).to.x == bars[0].to.x && dc.At(0).to.y == bars[0].to.y);
    EXPECT_EQ(dc.At(0).pen, bars[0].pen);
}

TEST_F(AdiTest, YawBarSlidesInFromThirty)
{
    block.GuidanceMode = 0x0020;
    block.YawBarCommand = 10.0f;
    const int32_t cx = adi.GetItemCentre().x;
    const auto barX = [&]() {
        // The green outline of the bar: its right edge is the first vertical line drawn.
        for (const plat::DcRecord& r : Lines(EcamGreen, Thick())) {
            // The bank limits are green and thick too, so the bar is picked by a vertical line of
            // its exact height. The result -1 means no bar was found.
            if (r.from.x == r.to.x && std::abs(r.to.y - r.from.y) == adi.ScaleValue(100)) {
                return r.from.x - adi.ScaleValue(5);
            }
        }
        return -1;
    };
    DrawOnce();
    EXPECT_EQ(adi.GetYawBarCounter(), 19);
    // The counter blends the start value 30 into the command. At 19 that is 0.95 x 30 + 0.05 x 10
    // = 29, and 29 x 208 / 140 = 43 pixels right of the centre.
    EXPECT_EQ(barX(), cx + static_cast<int32_t>((19.0 / 20 * 30 + 1.0 / 20 * 10) * 208 / 140));
    for (int i = 0; i < 19; ++i) {
        DrawOnce();
    }
    EXPECT_EQ(adi.GetYawBarCounter(), 0);
    // At 0 only the command is left: 10 x 208 / 140 = 14.86, cut to 14 pixels.
    EXPECT_EQ(barX(), cx + static_cast<int32_t>(10.0 * 208 / 140));
    // A draw without the yaw bit sets the counter back to 20, so the bar slides in anew the next
    // time. The counter moves once per draw, not with time.
    block.GuidanceMode = 0;
    DrawOnce();
    EXPECT_EQ(adi.GetYawBarCounter(), 20);
    block.GuidanceMode = 0x0020;
    DrawOnce();
    EXPECT_EQ(adi.GetYawBarCounter(), 19);
}

TEST_F(AdiTest, SideStickCrossReachesTheCornerPoints)
{
    block.GuidanceMode = 0x0040;
    const plat::Rect corners = adi.GetCorners();
    const int32_t a = adi.ScaleValue(6);
    const int32_t r = adi.ScaleValue(28);
    const auto hasCross = [&](int32_t x, int32_t y) {
        for (const plat::DcRecord& line : Lines(EcamWhite, Thick())) {
            // One stroke is enough to find the cross: the left side of its upper arm, from r down
            // to a above the middle.
            if (line.from.x == x - a && line.from.y == y - r && line.to.x == x - a && line.to.y == y - a) {
                return true;
            }
        }
        return false;
    };
    block.SpeedRangeUpperOrSideStickVertical = 0;
    block.SpeedRangeLowerOrSideStickLateral = 0;
    DrawOnce();
    EXPECT_TRUE(hasCross(corners.left, corners.top));
    // The range 0 to 99 spans the corner rectangle, with 0 at the left and top and 99 at the right
    // and bottom.
    block.SpeedRangeUpperOrSideStickVertical = 99;
    block.SpeedRangeLowerOrSideStickLateral = 99;
    DrawOnce();
    EXPECT_TRUE(hasCross(corners.right, corners.bottom));
    const size_t shown = Lines(EcamWhite, Thick()).size();
    // A vertical value of 111 takes 16 white lines out of the picture. The lateral value is still
    // 99, so one value out of range is enough.
    block.SpeedRangeUpperOrSideStickVertical = 111;
    DrawOnce();
    EXPECT_EQ(Lines(EcamWhite, Thick()).size(), shown - 16);
}

TEST_F(AdiTest, BirdIsClampedAndHeldOnTheBottomEdge)
{
    block.BirdShown = 1;
    block.DriftAngle = 60.0f;
    DrawOnce();
    const int32_t cx = adi.GetItemCentre().x;
    const int32_t cy = adi.GetItemCentre().y;
    // The drift is held at 45, which gives 45 x 208 / 60 = 156 pixels.
    EXPECT_EQ(adi.GetBirdPosition().x, cx + 45 * 208 / 60);
    block.DriftAngle = 0.0f;
    block.FlightPathAngle = -40.0f;
    DrawOnce();
    // s is the pixels per degree, read from the sphere's own ladder. It is negative because the
    // ten-degree line is above the horizon: -35 / 10 = -3.5. The path is held at -30, and -30 x
    // -3.5 puts the bird 105 pixels below the horizon.
    const double s = (adi.GetBall()->GetTenDegreeY() - adi.GetBall()->GetHorizonY()) / 10.0;
    EXPECT_EQ(adi.GetBirdPosition().y, adi.GetBall()->GetHorizonY() + static_cast<int32_t>(-30.0 * s));
    const std::vector<plat::DcRecord> circles = [&] {
        std::vector<plat::DcRecord> out;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::Arc) {
                out.push_back(dc.At(i));
            }
        }
        return out;
    }();
    ASSERT_EQ(circles.size(), 1u);
    // The stored position passes the disc's edge, but the circle is drawn on it, so the position
    // and the drawn place are checked apart.
    EXPECT_EQ((circles[0].box.top + circles[0].box.bottom) / 2, cy + adi.GetRadius());
    // On the ground there is no bird.
    block.OnGround = 1;
    DrawOnce();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 0);
}

TEST_F(AdiTest, StandbyFormDrawsThePlainSphere)
{
    adi.DrawStandby(10.0, 5.0);
    // The pitch reaches the sphere doubled, 10 to 20, and the roll as it is.
    EXPECT_EQ(adi.GetBall()->GetPitch(), 20.0);
    EXPECT_EQ(adi.GetBall()->GetRoll(), 5.0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Polyline), 0);
}

// The radio-altitude mode and value as the record gives them: mode 0 shows the readout, 1 keeps
// the value valid without a readout, any other shows red "RA". The f32 field reads 121.92 m as
// 121.9199982 m, still below 400 ft: amber; 121.93 m is past it: green.
TEST_F(AdiTest, RadioAltitudeReadoutFromTheRecord)
{
    block.RadioAltitudeStatus = 0;
    struct Case {
        float metres;
        const char* text;
        plat::Colour colour;
    };
    // 121.93 m is 400.03 ft and reads 400. The float nearest 121.92 m is just under 400 ft, and
    // since the readout cuts down to tens it shows 390, in amber.
    for (const Case c : {Case{121.93f, " 400", EcamGreen}, Case{121.92f, " 390", EcamAmber}}) {
        block.RadioAltitude = c.metres;
        DrawOnce();
        ASSERT_NE(FindText(c.text), nullptr) << c.metres;
        EXPECT_EQ(FindText(c.text)->textColour, c.colour) << c.metres;
    }
    // Status 1 hides the readout without raising the flag, so both texts must be missing.
    block.RadioAltitudeStatus = 1;
    DrawOnce();
    EXPECT_FALSE(HasText(" 390"));
    EXPECT_FALSE(HasText("RA"));
    block.RadioAltitudeStatus = 2;
    DrawOnce();
    ASSERT_NE(FindText("RA"), nullptr);
    EXPECT_EQ(FindText("RA")->textColour, EcamRed);
}

TEST_F(AdiTest, HostileBlockDrawsSafely)
{
    // NaN, the infinities and 1e30 do not fit a 32-bit integer, and converting them is undefined
    // in C++. They have to be caught before they become pixel positions. Nothing is compared; the
    // test passes when every draw returns.
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f}) {
        for (uint16_t guidance : {0x0000, 0x0002, 0x0008, 0x0020, 0x0040, 0x0010}) {
            block.Pitch = v;
            block.Roll = v;
            block.Heading = v;
            block.Sideslip = v;
            block.RadioAltitude = v;
            block.FdPitchCommand = v;
            block.FdRollCommand = v;
            block.YawBarCommand = v;
            block.FlightPathAngle = v;
            block.DriftAngle = v;
            block.BirdShown = 1;
            block.GuidanceMode = guidance;
            block.SpeedRangeUpperOrSideStickVertical = 110;
            block.SpeedRangeLowerOrSideStickLateral = 0xFFFF;
            DrawOnce();
            // A bad pitch can end in the attitude flag with most of the drawing skipped. A second
            // draw with pitch 1 lets the other bad values reach the sphere, the bars and the bird.
            block.Pitch = 1.0f;
            DrawOnce();
            adi.DrawStandby(v, v);
        }
    }
    SUCCEED();
}

} // namespace
