// Tape and digit-drum windows: which block of the bitmap goes where.
#include "DisplayFixture.h"

#include "platform/Bitmap.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

using plat::DcOp;

// Sets up one tape and one drum that share a bitmap, a source context and a window. The tests
// change single fields and read the resulting copy from the last record.
class TapeTest : public DisplayFixture {
protected:
    TapeTest()
    {
        bitmap.Create(40, 1100);
        // Only the context is attached here; the copies work without fonts or a scale.
        display.SetDC(&dc);
        tape.Source = &source;
        tape.Bitmap = &bitmap;
        tape.Window = &window;
        tape.Reference = 10.0;
        tape.Range = 2.0;
        tape.PixelsPerUnit = 10;
        tape.Vertical = true;
        // Copies the shared base fields once. A later change to tape does not reach drum, so the
        // drum tests set drum's own fields.
        static_cast<TapeWindow&>(drum) = tape;
        drum.Step = 100.0;
        drum.RollSpan = 20.0;
    }

    const plat::DcRecord& Blit() const { return dc.Last(); }

    plat::Bitmap bitmap;
    // Takes the address of bitmap, which is declared first and so is constructed before it and
    // destroyed after it.
    plat::RecordingDc source{40, 1100, &bitmap};
    const plat::Rect window{200, 300, 230, 320};
    TapeWindow tape;
    DrumWindow drum;
};

TEST_F(TapeTest, VerticalTapeTakesTheCallersOffset)
{
    // The value 1234 has no influence here: a vertical tape reads from row 77 as told.
    EXPECT_TRUE(display.BlitTape(1234.0, &tape, 77));
    EXPECT_EQ(Blit().op, DcOp::BitBlt);
    EXPECT_EQ(Blit().bitmap, &bitmap);
    EXPECT_EQ(Blit().box.left, 200);
    EXPECT_EQ(Blit().box.top, 300);
    // The bitmap's width and the window's height.
    EXPECT_EQ(Blit().box.right, 240);
    EXPECT_EQ(Blit().box.bottom, 320);
    EXPECT_EQ(Blit().source.left, 0);
    EXPECT_EQ(Blit().source.top, 77);

    // The offset that puts the value in the window's middle: 10 x ((10 - 4) - 1).
    display.BlitTapeAt(4.0, &tape);
    // The 1 taken off is half of Range 2.0. A larger value gives a smaller row, so high values lie
    // towards the top of the bitmap.
    EXPECT_EQ(Blit().source.top, 50);
}

TEST_F(TapeTest, HorizontalTapeTakesItsOffsetFromTheValue)
{
    tape.Vertical = false;
    // The 999 is ignored in this direction. The column also grows with the value and has no half
    // range taken off, unlike the vertical row.
    EXPECT_TRUE(display.BlitTape(13.57, &tape, 999));
    // The window's width and the bitmap's height, from 10 x (13.57 - 10) truncated.
    EXPECT_EQ(Blit().source.left, 35);
    EXPECT_EQ(Blit().source.top, 0);
    EXPECT_EQ(Blit().box.right, 230);
    EXPECT_EQ(Blit().box.bottom, 300 + 1100);
    // Copied by value, because the next blit replaces what Blit() returns.
    const plat::DcRecord direct = Blit();
    display.BlitTapeAt(13.57, &tape);
    EXPECT_EQ(Blit().source.left, direct.source.left);
    EXPECT_EQ(Blit().box.right, direct.box.right);
}

struct DrumCase {
    double value;
    double shown; // the drum position in digits
};

// Reuses the tape fixture's windows and adds the value and expected digit as a parameter.
class DrumTest : public TapeTest, public ::testing::WithParamInterface<DrumCase> {};

TEST_P(DrumTest, DigitStandsThenRolls)
{
    ASSERT_TRUE(display.BlitDigitDrum(GetParam().value, &drum));
    // The vertical tape's formula applied to the digit, cut towards zero: 3.5 gives 10 x 5.5 = 55
    // and 3.95 gives 50.5, so 50. For 9.95 the row is negative, -9, and is passed on as it is.
    const int32_t expected = static_cast<int32_t>(10 * ((10.0 - GetParam().shown) - 1.0));
    EXPECT_EQ(Blit().source.top, expected);
    EXPECT_EQ(Blit().source.left, 0);
    EXPECT_EQ(Blit().box.right, 240);
    EXPECT_EQ(Blit().box.bottom, 320);
}

// Step 100, roll span 20: still from 300 to 380, rolling from 3 to 4 over 380 to 400.
INSTANTIATE_TEST_SUITE_P(Values, DrumTest,
                         ::testing::Values(DrumCase{300, 3.0}, DrumCase{350, 3.0}, DrumCase{380, 3.0},
                                           DrumCase{390, 3.5}, DrumCase{399, 3.95}, DrumCase{1250, 2.0},
                                           DrumCase{1999, 9.95}, DrumCase{-250, -2.0}));

TEST_F(TapeTest, HorizontalDrumMovesAlongItsRow)
{
    drum.Vertical = false;
    drum.Reference = 0.0;
    ASSERT_TRUE(display.BlitDigitDrum(395, &drum));
    // 395 is 15 into the roll span of 20, so the digit is 3.75 and the column 37.5, cut to 37.
    EXPECT_EQ(Blit().source.left, 37);
    EXPECT_EQ(Blit().source.top, 0);
    // The drum copies the bitmap's full width of 40, where the horizontal tape stops at the
    // window's edge, 230.
    EXPECT_EQ(Blit().box.right, 240);
}

TEST_F(TapeTest, UnusableWindowsCopyNothing)
{
    TapeWindow empty;
    EXPECT_FALSE(display.BlitTape(0, &empty, 0));
    EXPECT_FALSE(display.BlitTape(0, nullptr, 0));
    EXPECT_FALSE(display.BlitDigitDrum(0, nullptr));
    display.BlitTapeAt(0, nullptr);
    // A source context without a bitmap has nothing to copy.
    plat::RecordingDc bare;
    tape.Source = &bare;
    EXPECT_FALSE(display.BlitTape(0, &tape, 0));
    // Covers all the calls above, including BlitTapeAt, which has no result to test.
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(TapeTest, AbsurdValuesSaturate)
{
    const double huge = std::numeric_limits<double>::max();
    // Converting a double outside the integer range, or a NaN, is undefined in C++, so these
    // values must be bounded before they become an offset.
    for (const double value : {huge, -huge, std::nan(""), std::numeric_limits<double>::infinity()}) {
        display.BlitTapeAt(value, &tape);
        EXPECT_TRUE(display.BlitDigitDrum(value, &drum));
    }
    // A zero step and roll span would be divisors of zero if used directly; the drum must still
    // copy something.
    drum.Step = 0.0;
    drum.RollSpan = 0.0;
    EXPECT_TRUE(display.BlitDigitDrum(5.0, &drum));
    drum.Step = 10.0;
    drum.PixelsPerUnit = INT_MAX;
    EXPECT_TRUE(display.BlitDigitDrum(-1e30, &drum));
    // A negative value shows a digit of 0 or below, so the row is at least 9 x INT_MAX and has to
    // stop at the largest integer.
    EXPECT_EQ(Blit().source.top, INT_MAX);
}

TEST_F(TapeTest, CopiesWithoutCallers)
{
    display.BlitTapeOrigin(&tape);
    EXPECT_EQ(Blit().source.top, 0);
    EXPECT_EQ(Blit().box.right, 240);
    display.StretchTapeWindow(&tape);
    EXPECT_EQ(Blit().op, DcOp::StretchBlt);
    EXPECT_EQ(Blit().box.right, 240);
    // The source block is the window's 30 by 20, stretched to the bitmap's width of 40.
    EXPECT_EQ(Blit().source.right, 30);
    EXPECT_EQ(Blit().source.bottom, 20);
    const plat::Rect area{5, 6, 25, 16};
    display.CopyRectangleFrom(&area, &source);
    // Without a separate point, the area serves as both source and target position.
    EXPECT_EQ(Blit().source.left, 5);
    EXPECT_EQ(Blit().source.top, 6);
    EXPECT_EQ(Blit().box.right, 25);
    const plat::Point from{1, 2};
    display.CopyRectangleFromPoint(&area, &from, &source);
    EXPECT_EQ(Blit().source.left, 1);
    // The source starts at the point and takes its size from the area: 2 + (16 - 6) = 12.
    EXPECT_EQ(Blit().source.bottom, 12);
}

} // namespace
