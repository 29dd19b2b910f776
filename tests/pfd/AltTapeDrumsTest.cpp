// The rolling drums of the altitude readout, as blits on the recording context.
#include "PfdTapes.h"
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

namespace {

// Draws the altitude tape into the fixture's recording context and reads back which rows of a
// drum's strip were copied.
class AltitudeDrums : public TapeFixture {
protected:
    AltitudeDrums() : pfd(display, true) {}

    // The source row of the drum's blit at the altitude; -1 without one.
    int32_t SourceRow(int drum, double feet)
    {
        PfdSetters(record.Pfd(0)).Altitude(feet);
        // Cleared after the altitude is set and before the draw, so the records searched below
        // come from this one draw.
        dc.Clear();
        pfd.altitude.Draw(&record.Pfd(0));
        const plat::Rect& window = pfd.altitude.GetDrum(drum).GetWindow();
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            // A drum's blit is known by the top left corner of its window; the first match gives
            // the result.
            if (r.op == plat::DcOp::BitBlt && r.box.left == window.left && r.box.top == window.top) {
                return r.source.top;
            }
        }
        return -1;
    }

    PfdTapes pfd;
    ScenarioRecord record;
};

TEST_F(AltitudeDrums, DrumRecordOfThePfdScale)
{
    const DrumParameters& d = pfd.altitude.GetDrumParameters();
    EXPECT_EQ(d.Pitch, 12.65);
    EXPECT_EQ(d.RollFraction, 0.2);
    EXPECT_EQ(d.DigitHeight, 16);
    EXPECT_EQ(d.Vertical, 1);
    EXPECT_EQ(d.RollBand, 20.0);
    for (int drum = 0; drum < 3; ++drum) {
        ASSERT_TRUE(pfd.altitude.GetDrum(drum).IsLoaded());
        const plat::Rect& w = pfd.altitude.GetDrum(drum).GetWindow();
        EXPECT_EQ(w.bottom - w.top, 18);
    }
}

TEST_F(AltitudeDrums, SourceRowsOfTheHundredsDrum)
{
    // A higher digit lies 16 rows further up the strip: row = 200 - 16 * digit. So 3 is at 152 and
    // 4 at 136; 12390 is half-way through the 20 ft roll and gives 144, and the 0 after 9 stands
    // at 200 - 160 = 40.
    const struct {
        double feet;
        int32_t row;
    } cases[] = {
        {0, 200},     // 0
        {900, 56},    // 9
        {999.99, 40}, // the 0 after 9
        {12380, 152}, // 3 at rest
        {12390, 144}, // half-way from 3 to 4
        {12400, 136}, // 4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SourceRow(AltTape::kHundreds, c.feet), c.row) << c.feet;
    }
}

TEST_F(AltitudeDrums, TheThousandsDrumRollsOverTheLastTwentyFeet)
{
    // The same 16 row step: 2 at 168, 3 at 152. At 12980 the roll has not moved yet, and 12990 is
    // half-way at 160.
    EXPECT_EQ(SourceRow(AltTape::kThousands, 12500), 168);
    EXPECT_EQ(SourceRow(AltTape::kThousands, 12980), 168);
    EXPECT_EQ(SourceRow(AltTape::kThousands, 12990), 160);
    EXPECT_EQ(SourceRow(AltTape::kThousands, 13000), 152);
    EXPECT_EQ(SourceRow(AltTape::kTenThousands, 12390), 184);
}

TEST_F(AltitudeDrums, NegativeAltitudesMoveTheRowsBelowTheMainRun)
{
    // -150 ft reads one digit row below the 0: 200 + 16 = 216.
    EXPECT_EQ(SourceRow(AltTape::kHundreds, -150), 216);
    // Within the first hundred below 0 the hundreds drum still shows 0.
    EXPECT_EQ(SourceRow(AltTape::kHundreds, -50), 200);
}

TEST_F(AltitudeDrums, TwoDigitWindowAtRestZero)
{
    const plat::Rect& w = pfd.altitude.GetTwoDigitWindow();
    ASSERT_EQ(w.bottom - w.top, 33);
    EXPECT_EQ(pfd.altitude.GetTwoDigitOffset(12300), 84);
    EXPECT_EQ(pfd.altitude.GetTwoDigitOffset(0), 84);
    // Rows 97 to 104 hold the 00: the window's middle row.
    EXPECT_EQ(84 + 33 / 2, 100);
    // 20 ft moves the window 20 * 151 / 300 = 10.07 rows, cut to 10: up to 74 above a round
    // hundred, down to 94 below zero.
    EXPECT_EQ(pfd.altitude.GetTwoDigitOffset(12320), 84 + static_cast<int32_t>(-20 * 151 / 300.0));
    EXPECT_EQ(pfd.altitude.GetTwoDigitOffset(-20), 84 + 10);
    PfdSetters(record.Pfd(0)).Altitude(12300);
    dc.Clear();
    pfd.altitude.Draw(&record.Pfd(0));
    // Without this flag a draw with no blit at the window's left edge would pass, as the checks in
    // the loop would not run.
    bool found = false;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == plat::DcOp::BitBlt && r.box.left == w.left) {
            found = true;
            EXPECT_EQ(r.source.top, 84);
            EXPECT_EQ(r.source.bottom - r.source.top, 33);
            EXPECT_EQ(r.source.right - r.source.left, 13);
        }
    }
    EXPECT_TRUE(found);
}

} // namespace

namespace {

TEST_F(AltitudeDrums, ScrollTapeKeepsTheLabelsOfItsWindowAndDrawsNothing)
{
    PfdSetters(record.Pfd(0)).Altitude(12390);
    pfd.altitude.Draw(&record.Pfd(0));
    const ScrollTape& scroll = pfd.altitude.GetScrollTape();
    // Five labels from 12340 in steps of 20 ft, each the last two digits: 12400 gives 00, 12420
    // gives 20. Index 5 is one past the last label and gives an empty text.
    EXPECT_NEAR(scroll.GetFirstValue(), 12340.0, 1e-6);
    ASSERT_EQ(scroll.GetLabelCount(), 5);
    const char* const expected[] = {"40", "60", "80", "00", "20"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(scroll.GetLabel(i), expected[i]) << i;
    }
    EXPECT_STREQ(scroll.GetLabel(5), "");
    EXPECT_EQ(scroll.GetRect().left, pfd.altitude.GetTwoDigitWindow().left);
    // Nothing of it on the surface: the two-digit window is the drum's blit alone.
    dc.Clear();
    ScrollTape lone;
    lone.SetPlacement(PfdTapes::Placement(display, 4.0, 9.0, 89.0, 46.125, false));
    lone.SetRange(ScrollRange{80.0, 20.0});
    lone.Draw(100.0);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
