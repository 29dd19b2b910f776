// The half-circle gauge: needle over the top by the Dial, scale arc and band by the arc angles,
// status rules, marks and the four draw forms.
#include "EcamItemFixture.h"

#include "ecam/items/SemiCircle.h"

#include <limits>

namespace {

using plat::DcOp;
using plat::Point;

class SemiCircleTest : public EcamItemFixture {
protected:
    static constexpr Point kCentre{200, 200};

    // 400 x 400 pixels at (0, 0): centre (200, 200), radius 200.
    void Place(const SemiCircleRecord& record = SemiCircleRecord{})
    {
        gauge.Initialise(record);
        gauge.SetPlacement(PlacementOf(0, 0, 50, 50, 1.0));
        dc.Clear();
    }
    // The long needle: the width-3 line from the centre; none when absent.
    std::vector<plat::DcRecord> Needles() const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& r : LinesFrom(kCentre)) {
            if (r.pen.width == 3) {
                found.push_back(r);
            }
        }
        return found;
    }
    SemiCircle gauge;
};

TEST_F(SemiCircleTest, TheNeedleRunsFromTheLeftOverTheTopToTheRight)
{
    Place();
    const struct {
        float value;
        Point tip;
    } cases[] = {{0, {0, 200}},   {50, {200, 0}},  {100, {400, 200}}, {-40, {0, 200}},
                 {250, {400, 200}}};
    for (const auto& c : cases) {
        dc.Clear();
        gauge.Draw(c.value, 0);
        const auto needles = Needles();
        ASSERT_EQ(needles.size(), 1u) << c.value;
        EXPECT_EQ(needles[0].to, c.tip) << c.value;
        EXPECT_EQ(needles[0].pen.colour, EcamGreen);
    }
}

// A value that is no number or beyond any readout has no needle, clamped or not: its readout
// shows "XXX", and a needle pinned at a scale end would show a plausible reading beside it.
TEST_F(SemiCircleTest, AValueThatIsNoNumberHasNoNeedle)
{
    Place();
    const float kHostile[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    for (const float v : kHostile) {
        dc.Clear();
        gauge.Draw(v, 0);
        EXPECT_TRUE(Needles().empty()) << v;
        dc.Clear();
        gauge.DrawClampedOnBlack(v, 0, 0.0, 100.0);
        EXPECT_TRUE(Needles().empty()) << v << " clamped";
    }
}

TEST_F(SemiCircleTest, StatusPicksTheArcColourAndWhetherTheNeedleShows)
{
    const struct {
        int32_t status;
        plat::Colour arc;
        bool needle;
        bool shortNeedle;
    } cases[] = {{0, EcamWhite, true, true},  {1, EcamAmber, false, true}, {4, EcamAmber, true, true},
                 {5, EcamAmber, false, false}, {6, EcamAmber, true, true}};
    for (const auto& c : cases) {
        Place();
        gauge.Draw(30, c.status);
        EXPECT_EQ(Nth(DcOp::Arc).pen.colour, c.arc) << c.status;
        EXPECT_EQ(Needles().size(), c.needle ? 1u : 0u) << c.status;
        SemiCircleRecord shortForm;
        shortForm.ShortNeedle = 1;
        Place(shortForm);
        gauge.Draw(50, c.status);
        EXPECT_TRUE(Needles().empty());
        // Across the rim at the top: from 230 above the centre to 170 above it.
        EXPECT_EQ(HasLine(200, -30, 200, 30), c.shortNeedle) << c.status;
    }
}

TEST_F(SemiCircleTest, TheScaleArcReachesFiveDegreesBelowTheHorizontal)
{
    Place();
    gauge.Draw(0, 0);
    const plat::DcRecord& arc = Nth(DcOp::Arc);
    EXPECT_EQ(arc.box, (plat::Rect{0, 0, 400, 400}));
    EXPECT_EQ(arc.start, Polar(kCentre, 200, 85));
    EXPECT_EQ(arc.end, Polar(kCentre, 200, -85));
}

TEST_F(SemiCircleTest, ABandShowsOnlyWhenItsEndsLieMoreThanOneDegreeApart)
{
    const struct {
        double end;
        bool shown;
    } cases[] = {{121.0, false}, {121.5, true}, {119.0, false}};
    for (const auto& c : cases) {
        SemiCircleRecord r;
        r.BandStart = 120.0;
        r.BandEnd = c.end;
        Place(r);
        gauge.Draw(10, 0);
        EXPECT_EQ(Count(DcOp::Arc), c.shown ? 2 : 1) << c.end;
        if (c.shown) {
            const plat::DcRecord& band = Nth(DcOp::Arc, 1);
            EXPECT_EQ(band.start, Polar(kCentre, 200, 120.0));
            EXPECT_EQ(band.end, Polar(kCentre, 200, c.end));
            EXPECT_EQ(band.pen.colour, EcamRed);
        }
    }
}

TEST_F(SemiCircleTest, ShownMarksAreThickRadialStrokesAfterTheValue)
{
    SemiCircleRecord r;
    r.Marks[1] = SemiCircleMark{90.0, 1, EcamAmber};
    r.Marks[2] = SemiCircleMark{180.0, 0, EcamRed};
    Place(r);
    gauge.Draw(10, 0);
    const plat::DcRecord& last = dc.At(dc.Count() - 1);
    EXPECT_EQ(last.from, (Point{400, 200}));
    EXPECT_EQ(last.to, (Point{380, 200}));
    EXPECT_EQ(last.pen.colour, EcamAmber);
    EXPECT_EQ(last.pen.width, 5); // the thick width 10 selects the 5-pixel pen
    EXPECT_FALSE(HasLine(200, 0, 200, 20));
}

TEST_F(SemiCircleTest, TheValueIsDrawnBoxedOverABlankedBoxUnlessHidden)
{
    SemiCircleRecord r;
    r.Boxed = 1;
    r.Centred = 1;
    r.Tenths = 1;
    Place(r);
    EXPECT_EQ(gauge.GetValueFlags(), TextFont213 | TextBoxed | TextCentred | ValueTenths);
    gauge.DrawClamped(150, 4, 0, 120, EcamBlack);
    EXPECT_EQ(gauge.GetValue(), 120.0f);
    EXPECT_EQ(gauge.GetStatus(), 4);
    EXPECT_TRUE(HasText("120"));
    EXPECT_EQ(Nth(DcOp::FillRect).box, (plat::Rect{170, 182, 230, 218}));
    gauge.HideValue();
    dc.Clear();
    gauge.Draw(50, 0);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SemiCircleTest, TheNeedleColourFormKeepsTheArcWhite)
{
    Place();
    gauge.DrawWithNeedleColour(-5, 4, 0, 100, EcamAmber);
    EXPECT_EQ(Nth(DcOp::Arc).pen.colour, EcamWhite);
    const auto needles = Needles();
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_EQ(needles[0].pen.colour, EcamAmber);
    EXPECT_EQ(needles[0].to, (Point{0, 200}));
}

TEST(SemiCircleUnplaced, DrawsNothing)
{
    SemiCircle gauge;
    gauge.Draw(10, 0);
    gauge.DrawClampedOnBlack(10, 0, 0, 1);
    SUCCEED();
}

} // namespace
