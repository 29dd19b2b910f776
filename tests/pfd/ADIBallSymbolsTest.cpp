// The symbols the attitude sphere draws over itself: pitch-limit marks, nose chevrons and their
// latch, roll pointer, sideslip index and the radio-altitude readout; and hostile inputs.
#include "BallFixture.h"

#include "platform/RecordingDc.h"
#include "platform/qt/MemoryDc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Symbols = BallFixture;

constexpr double kKnot = 1.0 / 1.94384;
constexpr double kFoot = 0.3048000000012192;

int32_t Polylines(const plat::RecordingDc& dc, plat::Colour colour, int32_t points)
{
    int32_t n = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        n += r.op == plat::DcOp::Polyline && r.pen.colour == colour && r.pointCount == points ? 1 : 0;
    }
    return n;
}

TEST_F(Symbols, UpperLimitMarksShowOnlyAboveTheWindow)
{
    BallDrawRecord in = Record(16.0);
    in.RadioAltitude = 0.0;
    DrawOnce(in);
    // Two pairs at 58 and 62 sphere degrees, each a segment either side.
    const std::vector<plat::DcRecord> marks = Of(plat::DcOp::LineTo, EcamGreen);
    ASSERT_EQ(marks.size(), 4u);
    const plat::Point a = ball.Project(-18.0, 58.0);
    const plat::Point b = ball.Project(-1.3 * 18.0, 58.0);
    EXPECT_TRUE(HasLine(EcamGreen, a, b));
    EXPECT_EQ(b.x, kCx - 23);
    in.Pitch = 15.0;
    DrawOnce(in);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamGreen).empty());
}

TEST_F(Symbols, LowerLimitMarksNeedTheGroundLineBelowTheLimit)
{
    BallDrawRecord in = Record(10.0);
    in.RadioAltitudeValid = false;
    DrawOnce(in);
    EXPECT_EQ(ball.GetGroundLineAngle(), -35.0);
    EXPECT_EQ(Of(plat::DcOp::LineTo, EcamGreen).size(), 4u);
    EXPECT_TRUE(HasLine(EcamGreen, ball.Project(9.0, -28.0), ball.Project(1.3 * 9.0, -28.0)));
    in.RadioAltitudeValid = true;
    in.RadioAltitude = 20.0 * kFoot;
    DrawOnce(in);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamGreen).empty());
    // A degraded law draws them in yellow.
    in.RadioAltitudeValid = false;
    in.NormalLaw = false;
    DrawOnce(in);
    EXPECT_EQ(Of(plat::DcOp::LineTo, EcamYellow).size(), 4u);
}

TEST_F(Symbols, LimitLinesCrossTheSphereAtTheLimitsWithTheMarksHalfLengths)
{
    // Nothing to draw on before a first draw.
    ball.DrawUpperLimitLine();
    ball.DrawLowerLimitLine();
    EXPECT_EQ(dc.Count(), 0);

    BallDrawRecord in = Record(10.0, 15.0);
    DrawOnce(in);
    dc.Clear();
    ball.DrawUpperLimitLine();
    ASSERT_EQ(Of(plat::DcOp::LineTo, EcamGreen).size(), 1u);
    EXPECT_TRUE(HasLine(EcamGreen, ball.Project(-18.0, 60.0), ball.Project(18.0, 60.0)));
    EXPECT_EQ(Of(plat::DcOp::LineTo, EcamGreen)[0].pen.width, 2);

    in.NormalLaw = false;
    DrawOnce(in);
    dc.Clear();
    ball.DrawLowerLimitLine();
    ASSERT_EQ(Of(plat::DcOp::LineTo, EcamYellow).size(), 1u);
    EXPECT_TRUE(HasLine(EcamYellow, ball.Project(-9.0, -30.0), ball.Project(9.0, -30.0)));
    EXPECT_EQ(dc.Count(), 1);
}

TEST_F(Symbols, NoseUpChevronsSlideDownBelowFourHundredFeetOnceLatched)
{
    BallDrawRecord in = Record(0.0);
    in.Airspeed = 60.0 * kKnot;
    in.RadioAltitude = 800.0 * kFoot + 0.01;
    DrawOnce(in);
    EXPECT_TRUE(ball.IsLowAltitudeLatched());
    // Above 400 ft at pitch 0: not drawn, the angles stay.
    EXPECT_EQ(Polylines(dc, EcamRed, 7), 0);
    EXPECT_EQ(ball.GetChevronArm(), 85.0);

    in.RadioAltitude = 300.0 * kFoot;
    DrawOnce(in);
    EXPECT_EQ(Polylines(dc, EcamRed, 7), 1);
    EXPECT_EQ(ball.GetChevronArm(), 84.0);
    EXPECT_EQ(ball.GetChevronInnerTip(), 74.0);
    EXPECT_EQ(ball.GetChevronOuterTip(), 64.0);
    for (int i = 0; i < 40; ++i) {
        DrawOnce(in);
    }
    EXPECT_EQ(ball.GetChevronArm(), 48.0);
    EXPECT_EQ(ball.GetChevronInnerTip(), 38.0);
    EXPECT_EQ(ball.GetChevronOuterTip(), 28.0);
    const plat::DcRecord& v = dc.At(dc.Find(plat::DcOp::Polyline));
    EXPECT_TRUE(Same(v.points[1], ball.Project(0.0, 28.0)));
    EXPECT_TRUE(Same(v.points[0], ball.Project(-28.0, 48.0)));
    EXPECT_TRUE(Same(v.points[4], ball.Project(0.0, 38.0)));

    // Below 50 kt the latch clears: at pitch 0 nothing is drawn and nothing moves...
    in.Airspeed = 49.0 * kKnot;
    DrawOnce(in);
    EXPECT_FALSE(ball.IsLowAltitudeLatched());
    EXPECT_EQ(Polylines(dc, EcamRed, 7), 0);
    EXPECT_EQ(ball.GetChevronArm(), 48.0);
    // ...and at 20 sphere degrees they slide back up, one degree per draw.
    in.Pitch = 20.0;
    DrawOnce(in);
    EXPECT_EQ(ball.GetChevronArm(), 49.0);
}

TEST_F(Symbols, LatchClearsWhenTheRadioAltitudeIsNotValid)
{
    BallDrawRecord in = Record(0.0);
    in.RadioAltitude = 300.0;
    DrawOnce(in);
    EXPECT_TRUE(ball.IsLowAltitudeLatched());
    in.RadioAltitudeValid = false;
    DrawOnce(in);
    EXPECT_FALSE(ball.IsLowAltitudeLatched());
}

TEST_F(Symbols, NoseDownChevronsStartAtMinusTwentySphereDegrees)
{
    DrawOnce(Record(-20.0));
    ASSERT_EQ(Polylines(dc, EcamRed, 7), 1);
    const plat::DcRecord& v = dc.At(dc.Find(plat::DcOp::Polyline));
    EXPECT_TRUE(Same(v.points[1], ball.Project(0.0, -65.0)));
    EXPECT_TRUE(Same(v.points[4], ball.Project(0.0, -75.0)));
    EXPECT_TRUE(Same(v.points[2], ball.Project(28.0, -90.0)));
    DrawOnce(Record(-19.9));
    EXPECT_EQ(Polylines(dc, EcamRed, 7), 0);
}

TEST_F(Symbols, RollPointerTurnsWithTheRoll)
{
    DrawOnce(Record(0.0, 30.0));
    ASSERT_EQ(Polylines(dc, EcamYellow, 4), 1);
    const plat::DcRecord* pointer = nullptr;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::Polyline && dc.At(i).pointCount == 4) {
            pointer = &dc.At(i);
        }
    }
    ASSERT_NE(pointer, nullptr);
    const plat::Point apex{kCx - Trunc(kR * SinDeg(30.0)), kCy - Trunc(kR * CosDeg(30.0))};
    EXPECT_TRUE(Same(pointer->points[0], apex));
    EXPECT_TRUE(Same(pointer->points[3], apex));
    const plat::Point base{apex.x + Trunc(14 * SinDeg(30.0)), apex.y + Trunc(14 * CosDeg(30.0))};
    EXPECT_TRUE(Same(pointer->points[1], {base.x + Trunc(7 * CosDeg(30.0)), base.y - Trunc(7 * SinDeg(30.0))}));
}

// The angle of the narrow edge's centre from the sphere centre, counter-clockwise from the top.
double IndexAngle(const plat::DcRecord& r, int32_t cx, int32_t cy)
{
    const double mx = (r.points[0].x + r.points[1].x) / 2.0 - cx;
    const double my = (r.points[0].y + r.points[1].y) / 2.0 - cy;
    return std::atan2(-mx, -my) * 180.0 / 3.14159265358979323846;
}

TEST_F(Symbols, SideslipTurnsTheIndexAndABetaTargetIsCyan)
{
    BallDrawRecord in = Record(0.0, 10.0);
    in.Sideslip = 0.05;
    DrawOnce(in);
    ASSERT_EQ(Polylines(dc, EcamYellow, 5), 1);
    const plat::DcRecord yellow = Of(plat::DcOp::Polyline, EcamYellow).back();
    EXPECT_NEAR(IndexAngle(yellow, kCx, kCy), 10.0 + 2.86, 0.6);
    const double t = (10.0 + 0.05 * 180.0 / 3.14159265358979323846) * 3.14159265358979323846 / 180.0;
    const plat::Point top{kCx - Trunc(90 * std::sin(t)), kCy - Trunc(90 * std::cos(t))};
    EXPECT_TRUE(Same(yellow.points[0], {top.x + Trunc(7 * CosDeg(10.0)), top.y - Trunc(7 * SinDeg(10.0))}));

    in.Sideslip = 90.05;
    DrawOnce(in);
    EXPECT_EQ(Polylines(dc, EcamYellow, 5), 0);
    ASSERT_EQ(Polylines(dc, EcamCyan, 5), 1);
    const plat::DcRecord cyan = Of(plat::DcOp::Polyline, EcamCyan).back();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Same(cyan.points[i], yellow.points[i])) << i;
    }
    in.Sideslip = -90.05;
    DrawOnce(in);
    EXPECT_NEAR(IndexAngle(Of(plat::DcOp::Polyline, EcamCyan).back(), kCx, kCy), 10.0 - 2.86, 0.6);
}

struct Readout {
    double metres;
    const char* text;
    plat::Colour colour;
};

class RadioAltitudeReadout : public BallFixture, public ::testing::WithParamInterface<Readout> {};

TEST_P(RadioAltitudeReadout, ShowsTheSteppedValue)
{
    BallDrawRecord in = Record(0.0);
    in.RadioAltitude = GetParam().metres;
    in.ReadoutShown = true;
    DrawOnce(in);
    const plat::DcRecord* text = FindText(GetParam().text);
    ASSERT_NE(text, nullptr) << testing::PrintToString(Texts());
    EXPECT_EQ(text->textColour, GetParam().colour);
    EXPECT_EQ(text->font, ball.GetReadoutFont());
    EXPECT_EQ(text->backgroundMode, plat::BackgroundMode::Transparent);
    // Centred below the sphere centre at R sin 53 degrees.
    const int32_t w = 4 * (116 / 14);
    EXPECT_EQ(text->from.x, kCx - w / 2);
    EXPECT_EQ(text->from.y, kCy + Trunc(kR * std::sin(0.9250245035569946)));
}

INSTANTIATE_TEST_SUITE_P(Heights, RadioAltitudeReadout,
                         ::testing::Values(Readout{7.7, "  25", EcamAmber}, Readout{7.62, "  20", EcamAmber},
                                           Readout{14.33, "  45", EcamAmber}, Readout{37.5, " 120", EcamAmber},
                                           Readout{2.5, "   8", EcamAmber}, Readout{121.9, " 390", EcamAmber},
                                           Readout{121.92, " 390", EcamGreen}, Readout{0.0, "   0", EcamAmber}));

TEST_F(Symbols, ReadoutColourFlags)
{
    BallDrawRecord in = Record(0.0);
    in.ReadoutShown = true;
    in.RadioAltitude = 100.0;
    in.ReadoutKeepGreen = 1;
    DrawOnce(in);
    ASSERT_TRUE(HasText(" 320")) << testing::PrintToString(Texts());
    EXPECT_EQ(FindText(" 320")->textColour, EcamGreen);
    in.ReadoutAmber = 1;
    in.RadioAltitude = 500.0;
    DrawOnce(in);
    // The space flag of "% 4d" stands before a four-digit value too.
    ASSERT_TRUE(HasText(" 1640")) << testing::PrintToString(Texts());
    EXPECT_EQ(FindText(" 1640")->textColour, EcamAmber);
}

TEST_F(Symbols, ValidWithoutReadoutDrawsNothingNotEvenDh)
{
    BallDrawRecord in = Record(0.0);
    in.RadioAltitude = 100.0;
    in.DhShown = 1;
    DrawOnce(in);
    EXPECT_FALSE(HasText("DH"));
    EXPECT_FALSE(HasText(" 320"));
    in.ReadoutShown = true;
    DrawOnce(in);
    const plat::DcRecord* dh = FindText("DH");
    ASSERT_NE(dh, nullptr);
    const double d = kR * std::sin(0.9250245035569946);
    EXPECT_EQ(dh->from.x, kCx - 2 * (116 / 14) / 2);
    EXPECT_EQ(dh->from.y, kCy + Trunc(0.85 * d));
    EXPECT_EQ(dh->textColour, EcamAmber);
}

TEST_F(Symbols, InvalidRadioAltitudeShowsRedRaTurnedWithTheRoll)
{
    BallDrawRecord in = Record(0.0, 20.0);
    in.RadioAltitudeValid = false;
    DrawOnce(in);
    const plat::DcRecord* ra = FindText("RA");
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->textColour, EcamRed);
    EXPECT_EQ(ra->font.escapement, 200);
    const double d = kR * std::sin(0.9250245035569946);
    const double half = 2 * (116 / 14) / 2.0;
    EXPECT_EQ(ra->from.x, kCx + Trunc(d * SinDeg(20.0) - half * CosDeg(20.0)));
    EXPECT_EQ(ra->from.y, kCy + Trunc(d * CosDeg(20.0) + half * SinDeg(20.0)));
    EXPECT_EQ(dc.GetBackgroundMode(), plat::BackgroundMode::Opaque);
}

TEST_F(Symbols, NoReadoutBeforeTheFontsExist)
{
    // At 35 degrees nose up on the ground the ground line cuts off every long line, so no font
    // has been built and the readout waits for one.
    BallDrawRecord in = Record(70.0);
    in.RadioAltitude = 0.0;
    in.ReadoutShown = true;
    DrawOnce(in);
    EXPECT_FALSE(ball.HasFonts());
    EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), 0);
}

// Hostile inputs on both contexts: nothing may crash, hang or misbehave (the sanitizer build runs
// these too).
struct Hostile {
    const char* name;
    double value;
};

const Hostile kHostile[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"PlusInfinity", std::numeric_limits<double>::infinity()},
    {"MinusInfinity", -std::numeric_limits<double>::infinity()},
    {"Huge", 1.0e30},
    {"MinusHuge", -1.0e30},
};

class HostileSphere : public BallFixture, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileSphere, EveryInputAtTheValueDrawsSafely)
{
    plat::Bitmap surface;
    ASSERT_TRUE(surface.Create(370, 370));
    const std::unique_ptr<plat::Dc> qt = plat::CreateMemoryDc(surface);
    for (int field = 0; field < 7; ++field) {
        for (plat::Dc* target : {static_cast<plat::Dc*>(&dc), qt.get()}) {
            ADIBall sphere(PfdLayout());
            BallDrawRecord in = Record(4.0, 3.0);
            in.Dc = target;
            in.ReadoutShown = true;
            in.SelectedHeadingMark = true;
            in.DhShown = 1;
            double* fields[] = {&in.Pitch, &in.Roll, &in.Heading, &in.RadioAltitude, &in.Sideslip,
                                &in.SelectedHeading, &in.Airspeed};
            *fields[field] = GetParam().value;
            for (int i = 0; i < 3; ++i) {
                dc.Clear();
                sphere.Draw(in);
                sphere.DrawStandby(in);
            }
        }
    }
    // Everything at once.
    ADIBall sphere(PfdLayout());
    BallDrawRecord in;
    in.Pitch = in.Roll = in.Heading = in.RadioAltitude = in.Sideslip = in.SelectedHeading = in.Airspeed =
        GetParam().value;
    in.Dc = qt.get();
    in.RadioAltitudeValid = in.ReadoutShown = in.SelectedHeadingMark = true;
    sphere.Draw(in);
    sphere.DrawStandby(in);
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSphere, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

} // namespace
