#include "PfdTapes.h"
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

class SpeedTape : public TapeFixture {
protected:
    SpeedTape() : pfd(display) { dc.Clear(); }

    PfdSetters Set() { return PfdSetters(record.Pfd(0)); }
    PfdDataBlock& Block() { return record.Pfd(0); }
    // Draws n times; the record holds the last draw only.
    void Draw(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            dc.Clear();
            pfd.speed.Draw(&Block());
        }
    }
    const plat::Rect& TapeRect() const { return pfd.speed.GetTapeRect(); }
    // Whether a line of the colour starts or ends at the point.
    bool LineTouches(plat::Colour colour, plat::Point p) const
    {
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, colour)) {
            if ((r.from.x == p.x && r.from.y == p.y) || (r.to.x == p.x && r.to.y == p.y)) {
                return true;
            }
        }
        return false;
    }

    PfdTapes pfd;
    ScenarioRecord record;
};

TEST_F(SpeedTape, SelectedSpeedAboveTheScaleIsPlacedAt500AndShownAsReceivedOffTheWindow)
{
    Set().Airspeed(480).SelectedSpeed(600, false);
    Draw(2);
    EXPECT_TRUE(LineTouches(EcamCyan, {TapeRect().right, pfd.speed.SpeedToY(500.0)}));
    EXPECT_FALSE(HasText("600"));
    Set().Airspeed(300);
    Draw(2);
    const plat::DcRecord* text = FindText("600");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, EcamCyan);
    EXPECT_EQ(text->from.x, pfd.speed.GetSelectedSpeedTextPoint().x);
}

TEST_F(SpeedTape, SelectedMachAndMachTexts)
{
    Set().Airspeed(300).Mach(0.782).SelectedSpeed(200, true);
    const struct {
        uint16_t word;
        const char* text;
    } cases[] = {{78, "0.78"}, {5, "0.5"}, {80, "0.80"}, {123, "0.12"}};
    for (const auto& c : cases) {
        Set().SelectedMach(c.word);
        Draw();
        EXPECT_TRUE(HasText(c.text)) << c.word;
        ASSERT_NE(FindText(c.text), nullptr);
        EXPECT_EQ(FindText(c.text)->textColour, EcamMagenta);
    }
    const plat::DcRecord* mach = FindText(".782");
    ASSERT_NE(mach, nullptr);
    EXPECT_EQ(mach->textColour, EcamGreen);
    EXPECT_EQ(mach->from.x, pfd.speed.GetMachPoint().x);
    for (uint32_t status : {1u, 2u, 6u}) {
        Block().MachStatus = status;
        Draw();
        EXPECT_FALSE(HasText(".782")) << status;
    }
}

TEST_F(SpeedTape, PolesFillWholeSegmentsThenTheRest)
{
    Draw();
    const int32_t g = pfd.speed.GetPoleSegmentHeight();
    const int32_t top = 100;
    const struct {
        int32_t height;
        int32_t whole;
        std::vector<plat::Colour> upColours;
    } cases[] = {
        {g - 1, 0, {EcamRed}},
        {g, 1, {EcamRed}},
        {2 * g + 1, 2, {EcamRed, EcamBlack, EcamRed}},
        {3 * g + 1, 3, {EcamRed, EcamBlack, EcamRed, EcamBlack}},
    };
    for (const auto& c : cases) {
        dc.Clear();
        const plat::Rect pole{10, top, 20, top + c.height};
        EXPECT_EQ(pfd.speed.DrawBarberPoleUp(pole, EcamRed, EcamBlack), c.whole) << c.height;
        std::vector<plat::Colour> colours;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            colours.push_back(dc.At(i).brush.colour);
        }
        EXPECT_EQ(colours, c.upColours) << c.height;
        // The first whole segment sits on the bottom.
        EXPECT_EQ(dc.At(0).box.bottom, top + c.height);
    }
    dc.Clear();
    pfd.speed.DrawBarberPoleUp(plat::Rect{10, -1, 20, 50}, EcamRed, EcamBlack);
    pfd.speed.DrawBarberPoleDown(plat::Rect{10, 60, 20, 50}, EcamRed, EcamBlack);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(SpeedTape, AMaxSpeedPoleShorterThanOneSegmentHasNoRedSideLine)
{
    const int32_t g = pfd.speed.GetPoleSegmentHeight();
    const int32_t x = TapeRect().right + std::max(2, pfd.speed.GetWidth() / 5);
    const auto sideLines = [&] {
        int n = 0;
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamRed)) {
            n += r.from.x == x && r.to.x == x;
        }
        return n;
    };
    // A pixel or two below the top, 40 kt above the current speed.
    const double knotsPerPixel = 80.0 / pfd.speed.GetHeight();
    ASSERT_GE(g, 3);
    Set().Airspeed(300).MaxSpeed(340 - 1.5 * knotsPerPixel);
    Draw(2);
    EXPECT_EQ(sideLines(), 0);
    EXPECT_FALSE(Of(plat::DcOp::Rectangle, EcamRed).empty());
    Set().MaxSpeed(320);
    Draw(2);
    EXPECT_EQ(sideLines(), 1);
}

TEST_F(SpeedTape, SpeedRangeOffTheWindowShowsOnlyOneLimitAsText)
{
    Set().Airspeed(200);
    const struct {
        uint16_t upper;
        uint16_t lower;
        const char* shown;
        const char* hidden;
    } cases[] = {{320, 300, "300", "320"}, {130, 110, "130", "110"}};
    for (const auto& c : cases) {
        Set().SpeedRange(c.upper, c.lower);
        Draw(2);
        EXPECT_TRUE(HasText(c.shown)) << c.shown;
        EXPECT_FALSE(HasText(c.hidden)) << c.hidden;
        EXPECT_EQ(FindText(c.shown)->textColour, EcamMagenta);
    }
    // In the window: both half triangles, no text.
    Set().SpeedRange(210, 190);
    Draw(2);
    EXPECT_FALSE(HasText("210"));
    EXPECT_FALSE(HasText("190"));
    EXPECT_EQ(Of(plat::DcOp::LineTo, EcamMagenta).size(), 4u);
    // On the ground the range gives way to the selected speed.
    Set().OnGround(true).SelectedSpeed(150, false);
    Draw(2);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamMagenta).empty());
}

TEST_F(SpeedTape, OnTheGroundV1OffTheTapeShowsItsDigitsInCyanAlsoWhenFailed)
{
    Set().OnGround(true).Airspeed(40).TakeOffSpeeds(140, 145);
    const plat::Point at{TapeRect().right + pfd.speed.ScaleValue(20), TapeRect().top + pfd.speed.ScaleValue(50) - 24};
    for (uint32_t status : {0u, 1u}) {
        Block().AirspeedStatus = status;
        Draw();
        const plat::DcRecord* v1 = FindText("140");
        ASSERT_NE(v1, nullptr) << status;
        EXPECT_EQ(v1->textColour, EcamCyan);
        EXPECT_EQ(v1->from.x, at.x);
        EXPECT_EQ(v1->from.y, at.y);
    }
    EXPECT_TRUE(HasText("SPD"));
    EXPECT_EQ(FindText("SEL SPD")->textColour, EcamRed);
    EXPECT_EQ(FindText("MACH")->textColour, EcamRed);
}

TEST_F(SpeedTape, MarkersOfOneMetrePerSecondOrLessAreNotDrawn)
{
    Set().OnGround(true).Airspeed(0);
    const struct {
        float v1;
        bool drawn;
    } cases[] = {{1.0f, false}, {0.5f, false}, {-20.0f, false}, {1.01f, true}};
    for (const auto& c : cases) {
        Block().V1OrGreenDot = c.v1;
        Draw();
        EXPECT_EQ(HasText("1"), c.drawn) << c.v1;
    }
}

TEST_F(SpeedTape, AirborneTimerSwitchesMarkersValuesAndStrips)
{
    // V1 (then the green dot) at the current speed; stall strips in view.
    Set().OnGround(false).Airspeed(150).TakeOffSpeeds(150, 0).LowSpeeds(140, 130, 120, false, true);
    Block().PfdMaxSpeedInvalid = 1;
    for (int draw = 1; draw <= 62; ++draw) {
        Draw();
        const bool takeOff = draw <= 30;
        EXPECT_EQ(HasText("1"), takeOff) << draw;
        EXPECT_EQ(HasText("O "), draw >= 62) << draw;
        EXPECT_EQ(!Of(plat::DcOp::LineTo, EcamAmber).empty(), draw >= 61) << draw;
    }
}

TEST_F(SpeedTape, ProtectionStripsWaitTenSeconds)
{
    Set().OnGround(false).Airspeed(150).LowSpeeds(140, 130, 120, true, true);
    Block().PfdMaxSpeedInvalid = 1;
    Draw(303);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamAmber).empty());
    EXPECT_TRUE(Of(plat::DcOp::FillRect, EcamRed).empty());
    Draw();
    EXPECT_FALSE(Of(plat::DcOp::LineTo, EcamAmber).empty());
    EXPECT_FALSE(Of(plat::DcOp::FillRect, EcamRed).empty());
    // On the ground the timer starts again.
    Set().OnGround(true);
    Draw();
    EXPECT_EQ(pfd.speed.GetAirborneTimer(), 0.0);
}

TEST_F(SpeedTape, TicksAndLabelsStayAboveZeroAndBelowTheDrawnTop)
{
    Set().Airspeed(30);
    Draw(2);
    for (const std::string& text : Texts()) {
        EXPECT_NE(text, " 0");
        EXPECT_NE(text, "-20");
    }
    // The lower limit of 30 kt keeps the 20 out.
    EXPECT_FALSE(HasText(" 20"));
    EXPECT_TRUE(HasText(" 40"));
    EXPECT_TRUE(HasText(" 60"));
}

// Each minor tick is tested at its own value (testing F+10i+10 and drawing F+20i+10 lost some): at
// 30 kt the 30 kt tick shows, at 480 kt no 510 kt tick stands above the 500 kt end.
TEST_F(SpeedTape, EachMinorTickIsTestedAtItsOwnValue)
{
    const auto tickAt = [this](double value) {
        const double first = pfd.speed.GetFirstLabelledValue();
        const int32_t y = pfd.speed.GetFirstLabelledPoint().y -
                          static_cast<int32_t>((value - first) / 20.0 * pfd.speed.GetPixelsPerMajorStep());
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamWhite)) {
            if (r.from.y == r.to.y && std::abs(r.from.y - y) <= 1) {
                return true;
            }
        }
        return false;
    };
    Set().Airspeed(30);
    Draw(2);
    EXPECT_TRUE(tickAt(30.0));
    EXPECT_TRUE(tickAt(50.0));
    Set().Airspeed(480);
    Draw(2);
    EXPECT_TRUE(tickAt(490.0));
    EXPECT_FALSE(tickAt(510.0));
}

TEST_F(SpeedTape, TrendArrowPointsTowardTheTrendSpeed)
{
    Set().Airspeed(200).SpeedTrend(220);
    Draw(2);
    const int32_t x = TapeRect().left + static_cast<int32_t>(pfd.speed.GetWidth() * 0.75);
    const int32_t y = pfd.speed.SpeedToY(220.0);
    EXPECT_TRUE(LineTouches(EcamYellow, {x, pfd.speed.GetReferencePoint().y}));
    // Up: the arms reach below the tip.
    EXPECT_TRUE(LineTouches(EcamYellow, {x + pfd.speed.ScaleValue(6), y + pfd.speed.ScaleValue(15)}));
    Block().SpeedTrendStatus = 1;
    Draw();
    EXPECT_FALSE(LineTouches(EcamYellow, {x, pfd.speed.GetReferencePoint().y}));
}

// The pole and strips come before the scale, so they stand where the previous draw left the tape:
// the first draw places them for 0 kt.
TEST_F(SpeedTape, PoleAndStripsFollowThePreviousDraw)
{
    Set().Airspeed(300).MaxSpeed(330);
    Draw();
    EXPECT_TRUE(Of(plat::DcOp::Rectangle, EcamRed).empty());
    Draw();
    EXPECT_FALSE(Of(plat::DcOp::Rectangle, EcamRed).empty());
}

// A speed that is no number fails the tape as the status word does: the red "SPD" and no
// figures, where NaN showed a normal tape at 30 kt.
TEST_F(SpeedTape, NoNumberShowsTheFailedTape)
{
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
        Set().OnGround(false).Airspeed(200);
        Block().Airspeed = v;
        Draw(2);
        const plat::DcRecord* flag = FindText("SPD");
        ASSERT_NE(flag, nullptr) << v;
        EXPECT_EQ(flag->textColour, EcamRed);
        EXPECT_FALSE(HasText("40")) << v; // no scale label of the bottom of the scale
        EXPECT_FALSE(HasText("20")) << v;
    }
}

// After a jump of the speed (the feeder's climb, then its approach) the strips are placed with
// the previous draw's scale: each of their ends stays on the tape, none reaches past its bottom.
TEST_F(SpeedTape, StripsAfterASpeedJumpStayOnTheTape)
{
    for (const bool protection : {false, true}) {
        Set().OnGround(false).Airspeed(300).LowSpeeds(140, 130, 120, protection, true);
        Block().PfdMaxSpeedInvalid = 1;
        Draw(400);
        Set().Airspeed(135).LowSpeeds(150, 140, 130, protection, true);
        Draw();
        for (const plat::DcOp op : {plat::DcOp::LineTo, plat::DcOp::FillRect}) {
            for (const plat::Colour colour : {EcamAmber, EcamRed}) {
                for (const plat::DcRecord& r : Of(op, colour)) {
                    const int32_t top = op == plat::DcOp::LineTo ? std::min(r.from.y, r.to.y) : r.box.top;
                    const int32_t bottom = op == plat::DcOp::LineTo ? std::max(r.from.y, r.to.y) : r.box.bottom;
                    EXPECT_GE(top, TapeRect().top) << protection;
                    EXPECT_LE(bottom, TapeRect().bottom) << protection;
                }
            }
        }
    }
}

} // namespace
