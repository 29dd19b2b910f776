/*
 * Checks where and in what colour the heading tape draws its labels, selected heading, ILS course
 * and track diamond. A test sets the data block, draws on a cleared context and looks for lines,
 * texts or filled boxes. The tape shows 50 degrees over its width of 208 pixels, so a value stands
 * at the centre plus its difference from the heading / 50 * 208, cut to whole pixels.
 */
#include "PfdTapes.h"
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class HeadingTape : public TapeFixture {
protected:
    HeadingTape() : pfd(display) { dc.Clear(); }

    PfdSetters Set() { return PfdSetters(record.Pfd(0)); }
    void Draw()
    {
        dc.Clear();
        pfd.heading.Draw(&record.Pfd(0));
    }
    const plat::Rect& TapeRect() const { return pfd.heading.GetTapeRect(); }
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
    // Selects the font and reads it back from the context, to compare with a record's font. It
    // stays selected afterwards, while records already made keep their own.
    plat::Font FontOf(int32_t id)
    {
        display.SelectFont(id);
        return dc.GetFont();
    }

    PfdTapes pfd;
    ScenarioRecord record;
};

TEST_F(HeadingTape, SelectedHeadingAcrossNorthSitsTwentyDegreesRightOfTheCentre)
{
    Set().Heading(350).SelectedHeading(10);
    Draw();
    const int32_t L = pfd.heading.GetWidth();
    // The numbers below hold for this width alone: 20 / 50 * 208 = 83.2, cut to 83, and 104 + 83 =
    // 187.
    ASSERT_EQ(L, 208);
    const int32_t x = TapeRect().left + L / 2 + static_cast<int32_t>(20.0 / 50.0 * L);
    EXPECT_EQ(x - TapeRect().left, 187);
    EXPECT_TRUE(LineTouches(EcamCyan, {x, TapeRect().top}));
}

TEST_F(HeadingTape, SelectedHeadingOffTheScaleShowsItsDigitsAboveTheTapeEnd)
{
    Set().Heading(0).SelectedHeading(90);
    Draw();
    const plat::DcRecord* text = FindText("090");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, EcamCyan);
    // The place is measured with 888 and not with the digits shown, so it does not shift with the
    // selected heading.
    EXPECT_EQ(text->from.x, TapeRect().right - display.GetTextWidth(160, "888"));
    EXPECT_EQ(text->from.y, TapeRect().top - display.GetTextHeight(160, "888"));
    // Off to the left: at the tape's left edge.
    Set().Heading(90).SelectedHeading(0);
    Draw();
    ASSERT_NE(FindText("000"), nullptr);
    EXPECT_EQ(FindText("000")->from.x, TapeRect().left);
}

TEST_F(HeadingTape, LabelsAreTensOfDegreesInTheLargeFontForMultiplesOfThirty)
{
    // At heading 15 the scale runs from 350 to 40, so labels on both sides of north are in view.
    Set().Heading(15);
    Draw();
    const struct {
        const char* text;
        int32_t font;
    } cases[] = {{"00", 240}, {"01", 160}, {"02", 160}, {"03", 240}, {"35", 160}};
    for (const auto& c : cases) {
        const plat::DcRecord* label = FindText(c.text);
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->font, FontOf(c.font)) << c.text;
        EXPECT_EQ(label->textColour, EcamWhite);
        EXPECT_EQ(label->backgroundColour, EcamDarkGrey);
    }
}

TEST_F(HeadingTape, TrackDiamondFollowsTheDriftUnlessItExceeds360)
{
    Set().Heading(100).Drift(5);
    Draw();
    // 5 degrees of drift are 20.8 pixels, cut to 20. The point checked is the diamond's lower
    // corner, 10 scaled units below its centre.
    const int32_t x = TapeRect().left + 104 + static_cast<int32_t>(5.0 / 50.0 * 208);
    const int32_t y = TapeRect().bottom - pfd.heading.ScaleValue(30);
    EXPECT_TRUE(LineTouches(EcamGreen, {x, y + pfd.heading.ScaleValue(10)}));
    for (double drift : {999.0, 360.5, std::nan("")}) {
        Set().Drift(drift);
        Draw();
        EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamGreen).empty()) << drift;
    }
}

TEST_F(HeadingTape, ReferenceAndMasksAreDrawnOverTheScale)
{
    Set().Heading(45);
    Draw();
    const int32_t cx = TapeRect().left + 104;
    const auto yellow = Of(plat::DcOp::LineTo, EcamYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].from.x, cx);
    EXPECT_EQ(yellow[0].from.y, TapeRect().top - pfd.heading.ScaleValue(15));
    const auto black = Of(plat::DcOp::FillRect, EcamBlack);
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].box.right, TapeRect().left);
    EXPECT_EQ(black[1].box.left, TapeRect().right);
}

// The selected heading and the ILS course stand relative to the heading: on a failed tape they
// have no place, and neither covers the red flag (the dagger and the selected figure drawn as
// for heading 0 did).
TEST_F(HeadingTape, FailedHeadingShowsHdgAloneWithoutSelectedHeadingOrCourse)
{
    for (const bool byStatus : {true, false}) {
        // Both would have a place on a working tape, 20 and 15 degrees right of the centre, so
        // their absence below is due to the failure.
        Set().Heading(350).SelectedHeading(10).IlsCourse(5);
        record.Pfd(0).ApproachDeviationMode = 1;
        if (byStatus) {
            record.Pfd(0).HeadingStatus = 1;
        } else {
            record.Pfd(0).Heading = std::numeric_limits<float>::quiet_NaN();
        }
        Draw();
        const plat::DcRecord* label = FindText("HDG");
        ASSERT_NE(label, nullptr) << byStatus;
        EXPECT_EQ(label->textColour, EcamRed);
        EXPECT_FALSE(Of(plat::DcOp::LineTo, EcamRed).empty());
        EXPECT_FALSE(HasText("00"));
        EXPECT_FALSE(HasText("010"));
        EXPECT_FALSE(HasText("005"));
        EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamCyan).empty()) << byStatus;
        EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamMagenta).empty()) << byStatus;
    }
}

TEST_F(HeadingTape, CourseSymbolNeedsDeviationModeOne)
{
    Set().Heading(271).IlsCourse(273);
    Draw();
    // 2 degrees are 8.32 pixels, cut to 8. The symbol is known by two points, its top and the left
    // end of its crossbar.
    const int32_t x = TapeRect().left + 104 + static_cast<int32_t>(2.0 / 50.0 * 208);
    const PfdCrs& course = pfd.heading.GetCourseSymbol();
    EXPECT_TRUE(LineTouches(EcamMagenta, {x, course.GetRect().top}));
    EXPECT_TRUE(LineTouches(EcamMagenta, {x - course.GetHalfWidth(), course.GetCrossbarY()}));
    record.Pfd(0).ApproachDeviationMode = 2;
    Draw();
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamMagenta).empty());
}

TEST_F(HeadingTape, CourseOffTheScaleIsBoxedDigitsAtTheTapeEnd)
{
    Set().Heading(0).IlsCourse(90);
    Draw();
    const plat::DcRecord* text = FindText("090");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, EcamMagenta);
    plat::Point right;
    pfd.heading.GetRightCentre(right);
    const auto lines = Of(plat::DcOp::LineTo, EcamMagenta);
    ASSERT_EQ(lines.size(), 4u);
    // The box hangs on the right centre point: it starts 20 units to the left and 2 above, and is
    // 38 wide and 25 high. The masks are black fills too, so the last black fill is taken as the
    // one that clears the box.
    const int32_t left = right.x - pfd.heading.ScaleValue(20);
    const int32_t top = right.y - pfd.heading.ScaleValue(2);
    EXPECT_EQ(lines[0].from.x, left);
    EXPECT_EQ(lines[0].from.y, top);
    EXPECT_EQ(lines[0].to.x, left + pfd.heading.ScaleValue(38));
    EXPECT_EQ(lines[1].to.y, top + pfd.heading.ScaleValue(25));
    // The box is cleared before the digits go in.
    EXPECT_EQ(Of(plat::DcOp::FillRect, EcamBlack).back().box.left, left);
}

TEST_F(HeadingTape, PositionsWrapOnceAcrossNorth)
{
    // HeadingToPosition measures from the heading last drawn, so the draw must come first.
    Set().Heading(10);
    Draw();
    // 350 - 10 = 340 is taken as -20, and a difference of exactly 180 goes to the left. Off the
    // scale x is not held at the tape's end: 40 gives 124 pixels from the centre, though the half
    // width is 104.
    const struct {
        double heading;
        HdgTape::Where where;
        int32_t dx;
    } cases[] = {
        {350.0, HdgTape::Where::OnScale, static_cast<int32_t>(-20.0 / 50.0 * 208)},
        {30.0, HdgTape::Where::OnScale, static_cast<int32_t>(20.0 / 50.0 * 208)},
        {40.0, HdgTape::Where::OffRight, static_cast<int32_t>(30.0 / 50.0 * 208)},
        {190.0, HdgTape::Where::OffLeft, static_cast<int32_t>(-180.0 / 50.0 * 208)},
    };
    for (const auto& c : cases) {
        const HdgTape::Position p = pfd.heading.HeadingToPosition(c.heading);
        EXPECT_EQ(p.where, c.where) << c.heading;
        EXPECT_EQ(p.x, TapeRect().left + 104 + c.dx) << c.heading;
    }
}

} // namespace

namespace {

TEST_F(HeadingTape, LabelValuesAreBroughtIntoOneTurn)
{
    // A value is brought to 0 or more and below 360 before its tens are shown: -10 becomes 350 and
    // 730 becomes 10. -1.0e-14 + 360 rounds to 360 itself in a double, which must still come out
    // as 00 and not 36.
    const struct {
        double value;
        const char* text;
    } cases[] = {{-10.0, "35"}, {360.0, "00"}, {730.0, "01"}, {-1.0e-14, "00"}, {std::nan(""), "00"}};
    for (const auto& c : cases) {
        dc.Clear();
        pfd.heading.DrawLabel(200, 330, c.value);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.value;
    }
}

} // namespace
