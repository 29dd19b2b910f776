/*
 * Draws tapes onto a recording surface and checks the labels, ticks, fills and colours in the
 * records. Most tests use a plain tape with the altitude tape's scale, while two draw the PFD's
 * own tapes from a scenario record. Drawing a value also sets what the tape's getters and ValueToY
 * answer for, so tests draw first and then compare the records with the tape's own reference
 * points. Tests that draw more than once clear the surface in between where old records would be
 * counted again.
 */
#include "TapeFixture.h"
#include "PfdTapes.h"

#include "app/EcamColours.h"
#include "pfd/Tape.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The altitude tape's scale on a plain tape at the altitude tape's place.
TapeScale AltitudeScale()
{
    // The window of 1100 reaches 550 to each side of the value, and a major step of 500 holds five
    // minor steps of 100. Labels at or below the floor of -550 are left out.
    TapeScale s;
    s.Range = 1100.0;
    s.MajorStep = 500.0;
    s.MinorStep = 100.0;
    s.LabelFloor = -550.0;
    s.FirstTickFloor = 50000.0;
    s.MajorTickPercent = 40.0;
    s.MinorTickPercent = 10.0;
    s.LabelDigits = 3;
    return s;
}

class TapeBase : public TapeFixture {
protected:
    TapeBase() : tape("tape.cpp", "tape.h")
    {
        // The display scale is set before the placement is worked out from the display. The final
        // Clear drops anything recorded during the setup.
        display.SetScale(PfdTapes::kScale);
        tape.SetPlacement(PfdTapes::Placement(display, 9.0, 56.25, 80.0, 22.5, true));
        tape.SetScale(AltitudeScale());
        tape.SetReferenceRight();
        tape.SetMinorTickColour(EcamGreen);
        dc.Clear();
    }

    // Heights of the lines in one colour, in the order they were drawn. Only the start point is
    // read, which is enough for level ticks; callers rely on the order for front() and for the
    // n-th tick.
    std::vector<int32_t> LineYs(plat::Colour colour) const
    {
        std::vector<int32_t> ys;
        for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, colour)) {
            ys.push_back(r.from.y);
        }
        return ys;
    }

    Tape tape;
};

TEST_F(TapeBase, FirstLabelledValueIsZeroWhileTheWindowLowLiesWithinOneMajorStepBelowZero)
{
    // The window's low end is the value less 550, and the first label is that low end cut to whole
    // steps of 500 toward zero. So 50 gives -500 and stays there, 51 gives -499 and becomes 0, and
    // -190 gives -740 and becomes -500. At 549 the top end is 1099, which just lets 1000 in.
    const struct {
        double value;
        double first;
        std::vector<std::string> labels;
    } cases[] = {
        {50.0, -500.0, {"-500", " 0", " 500"}},
        {51.0, 0.0, {" 0", " 500"}},
        {300.0, 0.0, {" 0", " 500"}},
        {549.0, 0.0, {" 0", " 500", " 1000"}},
        {-190.0, -500.0, {"-500", " 0"}},
    };
    for (const auto& c : cases) {
        dc.Clear();
        tape.DrawScale(c.value);
        EXPECT_EQ(tape.GetFirstLabelledValue(), c.first) << c.value;
        EXPECT_EQ(Texts(), c.labels) << c.value;
        // The background comes first, whatever is drawn on it.
        ASSERT_GT(dc.Count(), 0);
        EXPECT_EQ(dc.At(0).op, plat::DcOp::FillRect);
        EXPECT_EQ(dc.At(0).brush.colour, EcamLightGrey);
    }
}

TEST_F(TapeBase, NothingIsDrawnBelowTheFirstLabelledValueZero)
{
    // At 300 the window reaches down to -250, yet the ticks stop at zero. Y grows downward, so a
    // line above zero has a smaller y: a red line may sit on zero, a green one may not.
    tape.DrawScale(300.0);
    const int32_t zeroY = tape.ValueToY(0.0);
    for (int32_t y : LineYs(EcamRed)) {
        EXPECT_LE(y, zeroY);
    }
    for (int32_t y : LineYs(EcamGreen)) {
        EXPECT_LT(y, zeroY);
    }
    // Without this the green loop would also pass on an empty list.
    EXPECT_FALSE(LineYs(EcamGreen).empty());
}

TEST_F(TapeBase, LabelDigitsChooseTheFormat)
{
    // Digits 3 to 6 put one to four blanks before the 7, and 1 puts none. A digit count of 2 has
    // no format and gives dashes, just as 0 and 7 do.
    const struct {
        int32_t digits;
        const char* text;
    } cases[] = {{1, "7"}, {2, "----"}, {3, " 7"}, {4, "  7"}, {5, "   7"}, {6, "    7"}, {0, "----"}, {7, "----"}};
    for (const auto& c : cases) {
        TapeScale s = AltitudeScale();
        s.LabelDigits = c.digits;
        tape.SetScale(s);
        dc.Clear();
        tape.DrawLabel(0, tape.GetReferencePoint().y, 7.0);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.digits;
    }
}

TEST_F(TapeBase, LabelsOutsideTheMaskSpansOrAtTheFloorAreLeftOut)
{
    // DrawLabel takes the height of the label's middle, so half the text height is added to the
    // wanted top edge. Both limits are exclusive, and the lower one lies a tenth of the tape's
    // height above the lower mask's bottom.
    const int32_t half = tape.GetTickLabelHeight() / 2;
    const int32_t upper = tape.GetUpperMask().top;
    const int32_t lower = tape.GetLowerMask().bottom - tape.GetHeight() / 10;
    const struct {
        int32_t textTop;
        double value;
        bool drawn;
    } cases[] = {
        {upper, 100.0, false}, {upper + 1, 100.0, true}, {lower, 100.0, false}, {lower - 1, 100.0, true},
        {200, -550.0, false},  {200, -549.0, true},
    };
    for (const auto& c : cases) {
        dc.Clear();
        tape.DrawLabel(0, c.textTop + half, c.value);
        EXPECT_EQ(dc.CountOf(plat::DcOp::TextOut), c.drawn ? 1 : 0) << c.textTop << " " << c.value;
    }
}

TEST_F(TapeBase, TheLoneFirstTickNeedsTheFirstTickFloor)
{
    TapeScale s = AltitudeScale();
    // The first labelled value at 300 is 0, which passes a floor of -1e9 and fails one of 1e9. The
    // other red lines are the same in both draws, so the counts differ by exactly one.
    s.FirstTickFloor = -1.0e9;
    tape.SetScale(s);
    tape.DrawScale(300.0);
    const std::vector<int32_t> withLone = LineYs(EcamRed);
    dc.Clear();
    s.FirstTickFloor = 1.0e9;
    tape.SetScale(s);
    tape.DrawScale(300.0);
    const std::vector<int32_t> without = LineYs(EcamRed);
    ASSERT_EQ(withLone.size(), without.size() + 1);
    EXPECT_EQ(withLone.front(), tape.GetFirstLabelledPoint().y);
}

TEST_F(TapeBase, TheLoneFirstTickNeverAppearsOnThePfdTapes)
{
    PfdTapes pfd(display);
    ScenarioRecord record;
    PfdSetters(record.Pfd(0)).Airspeed(500).Altitude(50000);
    pfd.speed.Draw(&record.Pfd(0));
    pfd.altitude.Draw(&record.Pfd(0));
    EXPECT_EQ(pfd.speed.GetTapeScale().FirstTickFloor, 500.0);
    EXPECT_EQ(pfd.altitude.GetTapeScale().FirstTickFloor, 50000.0);
    // At the top of each scale the first labelled value still lies below the floor.
    EXPECT_LT(pfd.speed.GetFirstLabelledValue(), 500.0);
    EXPECT_LT(pfd.altitude.GetFirstLabelledValue(), 50000.0);
}

TEST_F(TapeBase, EachMinorTickSitsAtItsOwnValue)
{
    tape.DrawScale(1234.0);
    const std::vector<int32_t> ys = LineYs(EcamGreen);
    ASSERT_GE(ys.size(), 3u);
    // Whole major steps as the major ticks stand, then the tick's share of a step, rounded.
    const int32_t per = static_cast<int32_t>(
        std::lround(tape.GetTapeScale().MajorStep / tape.GetTapeScale().MinorStep));
    const int32_t major = tape.GetPixelsPerMajorStep();
    for (size_t i = 0; i < ys.size(); ++i) {
        const int32_t m = static_cast<int32_t>(i) + 1;
        // With five minor steps to a major one, the seventh tick stands one whole major step plus
        // two fifths of one above the first labelled point. Rounding only the share keeps the
        // error from adding up along the tape.
        const int32_t share = static_cast<int32_t>(std::lround(static_cast<double>(m % per) * major / per));
        EXPECT_EQ(ys[i], tape.GetFirstLabelledPoint().y - (m / per) * major - share) << i;
    }
}

TEST_F(TapeBase, TheDrawRangeIsClampedByTheLimits)
{
    // At 300 the window would run from -250 to 850. The limits cut it to 0 to 400, so the 500
    // label goes.
    tape.SetLimits(0.0, 400.0);
    tape.DrawScale(300.0);
    EXPECT_EQ(tape.GetDrawnTop(), 400.0);
    EXPECT_EQ(tape.GetDrawnBottom(), 0.0);
    EXPECT_EQ(Texts(), std::vector<std::string>{" 0"});
}

TEST_F(TapeBase, EndMasksAreFilledOnlyWhenEnabled)
{
    // Counts black fills that match a mask's top and bottom, so other black fills do not count.
    // The masks are read at each call.
    const auto maskFills = [&] {
        int n = 0;
        for (const plat::DcRecord& r : Of(plat::DcOp::FillRect, EcamBlack)) {
            const plat::Rect& m0 = tape.GetUpperMask();
            const plat::Rect& m1 = tape.GetLowerMask();
            const bool upper = r.box.top == m0.top && r.box.bottom == m0.bottom;
            n += upper || (r.box.top == m1.top && r.box.bottom == m1.bottom);
        }
        return n;
    };
    tape.DrawScale(300.0);
    EXPECT_EQ(maskFills(), 0);
    dc.Clear();
    tape.EnableEndMasks();
    tape.DrawScale(300.0);
    EXPECT_EQ(maskFills(), 2);
}

TEST_F(TapeBase, ValueToYCountsFromTheReferenceAtTheCurrentValue)
{
    tape.DrawScale(1000.0);
    const int32_t ref = tape.GetReferencePoint().y;
    EXPECT_EQ(tape.ValueToY(1000.0), ref);
    // The range over the height gives the units in one pixel, and the cast drops the fraction. A
    // tape 220 pixels high has 5 units to a pixel, so 500 above the reference is 100 pixels up.
    EXPECT_EQ(tape.ValueToY(1500.0), ref - static_cast<int32_t>(500.0 / (1100.0 / tape.GetHeight())));
    // NaN has no place on the scale and falls back to the reference.
    EXPECT_EQ(tape.ValueToY(std::nan("")), ref);
}

TEST_F(TapeBase, LabelColoursOutsideTheEightNamedOnesBecomeRed)
{
    // Being a display colour is not enough: dark grey and light blue turn red just as the
    // arbitrary 0x123456 does.
    const struct {
        plat::Colour given;
        plat::Colour used;
    } cases[] = {{EcamCyan, EcamCyan},   {EcamWhite, EcamWhite}, {EcamMagenta, EcamMagenta}, {EcamBlue, EcamBlue},
                 {EcamDarkGrey, EcamRed}, {0x123456, EcamRed},    {EcamLightBlue, EcamRed}};
    for (const auto& c : cases) {
        tape.SetLabelColour(c.given);
        EXPECT_EQ(tape.GetUsedLabelColour(), c.used) << std::hex << c.given;
    }
}

TEST_F(TapeBase, TheFailedPictureUsesTheBaseBackgroundWhereTheTapeReplacesIt)
{
    PfdTapes pfd(display);
    ScenarioRecord record;
    // The ground is set above the aircraft, but the non-zero status marks the altitude as failed.
    // The picture must then show no brown, only the dark grey fill with a red label and red lines.
    PfdSetters(record.Pfd(0)).Altitude(100).GroundElevation(2000);
    record.Pfd(0).AltitudeStatus = 1;
    dc.Clear();
    pfd.altitude.Draw(&record.Pfd(0));
    EXPECT_TRUE(Of(plat::DcOp::FillRect, EcamBrown).empty());
    ASSERT_FALSE(Of(plat::DcOp::FillRect, EcamDarkGrey).empty());
    const plat::DcRecord* label = FindText("ALT");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColour, EcamRed);
    EXPECT_FALSE(Of(plat::DcOp::LineTo, EcamRed).empty());
}

} // namespace
