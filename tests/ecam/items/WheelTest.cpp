// The wheel: temperature rounding, the PSI conversion in double, arc colours, the wheel number and
// the A320 form; a pixel check of the arcs on the Qt context.
#include "EcamItemFixture.h"

#include "ecam/items/Wheel.h"
#include "ecam/items/WheelUnits.h"
#include "platform/qt/QtDc.h"

#include <cmath>
#include <limits>

namespace {

using plat::DcOp;

// The wheel number is given before the placement, and the recorder is emptied afterwards so that
// counts of arcs and texts cover the draw calls alone.
class WheelTest : public EcamItemFixture {
protected:
    // 80 x 120 pixels at (200, 200).
    WheelTest()
    {
        wheel.SetWheelNumber(3);
        wheel.SetPlacement(PlacementOf(25, 25, 10, 15, 1.0));
        dc.Clear();
    }
    // The braces clear the whole record first, so the fields not named here, such as the release
    // and upper arc flags, are 0 until a test sets them.
    static WheelRecord Record(float temperature, int32_t status, float pressure = 0.0f, int32_t pressureStatus = 0)
    {
        WheelRecord r{};
        r.BrakeTemperature = temperature;
        r.TemperatureStatus = status;
        r.TyrePressure = pressure;
        r.PressureStatus = pressureStatus;
        return r;
    }
    Wheel wheel;
};

// The fraction and the remainder by five are both dropped: 148.7 gives 145 and 4.9 gives 0. The
// negative case settles the direction, since rounding down would turn -7 into -10 and not -5.
TEST_F(WheelTest, TheTemperatureIsRoundedTowardZeroToFives)
{
    const struct {
        float temperature;
        const char* shown;
    } cases[] = {{148.7f, "145"}, {4.9f, "0"}, {-7.0f, "-5"}};
    for (const auto& c : cases) {
        dc.Clear();
        wheel.Draw(Record(c.temperature, 0));
        EXPECT_EQ(Text(c.shown).textColour, EcamGreen) << c.temperature;
    }
}

// The second pressure lies only about 0.02 psi below 200 and must still read 199, so the result is
// cut and not rounded. An inexact conversion could push either value across that edge.
TEST_F(WheelTest, ThePressureIsTruncatedPsi)
{
    wheel.Draw(Record(100.0f, 0, 1378951.0f));
    EXPECT_TRUE(HasText("200"));
    dc.Clear();
    wheel.Draw(Record(100.0f, 0, 1378800.0f));
    EXPECT_TRUE(HasText("199"));
    dc.Clear();
    // The pressure-only form leaves out the temperature and draws one arc where Draw has two.
    wheel.DrawPressure(Record(100.0f, 0, 1378800.0f));
    EXPECT_TRUE(HasText("199"));
    EXPECT_FALSE(HasText("100"));
    EXPECT_EQ(All(DcOp::Arc).size(), 1u);
}

// The flag comes first: without it the upper arc stays white even at status 4. With it, status 4
// gives amber and everything else green, including the warning status 5. The lower arc is recorded
// second and stays white throughout.
TEST_F(WheelTest, TheUpperArcFollowsAnAmberTemperature)
{
    const struct {
        int32_t status;
        uint8_t flag;
        plat::Colour arc;
    } cases[] = {{4, 1, EcamAmber}, {0, 1, EcamGreen}, {5, 1, EcamGreen}, {4, 0, EcamWhite}};
    for (const auto& c : cases) {
        dc.Clear();
        WheelRecord r = Record(300.0f, c.status);
        r.UpperArc = c.flag;
        wheel.Draw(r);
        const auto arcs = All(DcOp::Arc);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_EQ(arcs[0].pen.colour, c.arc) << c.status;
        EXPECT_EQ(arcs[1].pen.colour, EcamWhite);
    }
}

// Status 6 still records the number, in black, so a search for the text finds it although it does
// not show on a black background.
TEST_F(WheelTest, StatusSixIsDrawnInBlack)
{
    wheel.Draw(Record(300.0f, 6));
    EXPECT_EQ(Text("300").textColour, EcamBlack);
}

TEST_F(WheelTest, TheWheelNumber)
{
    wheel.Draw(Record(0.0f, 0));
    EXPECT_EQ(Text("3").textColour, EcamWhite);
    for (const int32_t n : {0, -1}) {
        wheel.SetWheelNumber(n);
        EXPECT_STREQ(wheel.GetNumberText(), "") << n;
    }
    // The text keeps the first four characters, so a longer number loses its last digits.
    wheel.SetWheelNumber(12345);
    EXPECT_STREQ(wheel.GetNumberText(), "1234");
}

// The bars are two equal texts, one on each side, so they have to be counted; a lookup by text
// could not tell one from two.
TEST_F(WheelTest, ReleaseBarsBesideTheNumber)
{
    WheelRecord r = Record(0.0f, 0);
    r.Release = 1;
    wheel.Draw(r);
    int bars = 0;
    for (const plat::DcRecord& t : Texts()) {
        bars += std::strcmp(t.text, "|||") == 0 && t.textColour == EcamGreen ? 1 : 0;
    }
    EXPECT_EQ(bars, 2);
}

// Status 1 replaces the number with amber crosses, but the arcs stay white.
TEST_F(WheelTest, TheA320WheelShowsCrossesForStatusOne)
{
    wheel.DrawA320(Record(300.0f, 1));
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    for (const plat::DcRecord& a : All(DcOp::Arc)) {
        EXPECT_EQ(a.pen.colour, EcamWhite);
    }
    dc.Clear();
    wheel.DrawA320(Record(148.7f, 0));
    EXPECT_EQ(Text("145").textColour, EcamGreen);
    // The wheel keeps the temperature it last drew, already rounded to fives, so this must be read
    // after the draw.
    EXPECT_FLOAT_EQ(wheel.GetShownTemperature(), 145.0f);
}

// With the end points this far out, cutting them to whole pixels hardly changes the direction they
// give. The expected values repeat the calculation because the sine of 30 degrees can come out a
// hair under one half, and the cut then gives 15999 and not 16000.
TEST_F(WheelTest, TheArcEndsLieFarOut)
{
    // R = 100 x 320.
    const int32_t reach = 32000;
    EXPECT_EQ(wheel.GetLowerStart(), (plat::Point{static_cast<int32_t>(std::trunc(reach * std::sin(-M_PI / 6))),
                                                 static_cast<int32_t>(std::trunc(reach * std::cos(-M_PI / 6)))}));
    EXPECT_EQ(wheel.GetUpperStart().y, static_cast<int32_t>(std::trunc(reach * std::cos(5 * M_PI / 6))));
}

// WheelUnits draws the lettering on its own. The A320 form has REL and no PSI, and DrawPsi records
// a single text.
TEST_F(WheelTest, TheUnits)
{
    WheelUnits units;
    units.SetPlacement(PlacementOf(25, 25, 10, 15, 1.0));
    const plat::Colour blue = PenColourOf(EcamBlue);
    units.Draw();
    EXPECT_EQ(Text("C").textColour, EcamCyan);
    EXPECT_EQ(Text("R").textColour, EcamWhite);
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, blue);
    dc.Clear();
    units.DrawA320();
    EXPECT_EQ(Text("REL").textColour, EcamCyan);
    EXPECT_FALSE(HasText("PSI"));
    dc.Clear();
    units.DrawPsi();
    EXPECT_EQ(Texts().size(), 1u);
}

// On the Qt context the arcs span 60 degrees about straight up and straight down of the ellipse.
TEST(WheelPixels, TheArcsSpanSixtyDegrees)
{
    // Rotated fonts are shared by all displays, so they are reset before and after this test to
    // keep its real context apart from the tests that use the recorder.
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap bitmap;
    bitmap.Create(200, 200, EcamBlack);
    plat::QtDc qt(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&qt);
    // At this scale one percent is exactly one pixel, 800 times 0.125 over 100, so the percentages
    // below can be read as pixels.
    display.SetScale(0.125);
    Wheel wheel;
    ItemPlacement p;
    // 100 x 100 pixels at (50, 50): a circle of radius 50 about (100, 100).
    p.XPercent = 50;
    p.YPercent = 50;
    p.WidthPercent = 100;
    p.HeightPercent = 100;
    p.Scale = 0.125;
    p.Surface = &display;
    wheel.SetPlacement(p);
    wheel.DrawArc(EcamWhite, true);
    wheel.DrawArc(EcamWhite, false);
    // The search covers two pixels to each side of the rim, which allows for the pen width and for
    // rounding. The bounds check keeps every probe inside the bitmap.
    const auto lit = [&](double degrees) {
        // Degrees from straight down, counter-clockwise on the screen; look for any lit pixel near
        // the rim.
        const double a = degrees * M_PI / 180.0;
        for (int dr = -2; dr <= 2; ++dr) {
            const int x = 100 + static_cast<int>(std::lround((50 + dr) * std::sin(a)));
            const int y = 100 + static_cast<int>(std::lround((50 + dr) * std::cos(a)));
            if (x >= 0 && y >= 0 && x < 200 && y < 200 && bitmap.GetPixel(x, y) != EcamBlack) {
                return true;
            }
        }
        return false;
    };
    // Each arc reaches 30 degrees to either side of the vertical, so 150 to 210 above and -30 to
    // 30 below. The probes stay 5 degrees inside those ends here and at least 10 outside them in
    // the next loop, so a pixel of rounding at the ends cannot decide the result.
    for (const double d : {180.0, 155.0, 205.0, 0.0, 25.0, -25.0}) {
        EXPECT_TRUE(lit(d)) << d;
    }
    for (const double d : {90.0, -90.0, 140.0, 220.0, 40.0, -40.0}) {
        EXPECT_FALSE(lit(d)) << d;
    }
    BaseDisplay::ResetRotatedFonts();
}

} // namespace
