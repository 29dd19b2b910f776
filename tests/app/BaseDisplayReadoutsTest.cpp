// Numeric readouts: masks and value texts, status colours, tenths digits, boxes and the simpler
// readout forms. The recording context gives font 213 14-pixel characters in a 33-pixel cell and
// font 160 10-pixel characters in a 25-pixel cell; 213 is 7 pixels taller than 160.
#include "DisplayFixture.h"

#include "app/ValueRecord.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using plat::DcOp;

class ReadoutTest : public DisplayFixture {
protected:
    ReadoutTest() { Prepare(); }

    // Places the record at (200, 100), so the expected coordinates in the tests read as offsets
    // from that point. White lines on black let a box be told apart from the status colour of its
    // text.
    static ValueRecord Record(float value, int32_t status, uint16_t flags)
    {
        ValueRecord r;
        r.X = 200;
        r.Y = 100;
        r.Value = value;
        r.Status = status;
        r.Background = EcamBlack;
        r.Flags = flags;
        r.LineColour = EcamWhite;
        return r;
    }
};

// The mask is the pattern that stands for the field's width, with a small x for the tenths place,
// or the number itself when the flags give no field. The last member is the value FormatValueText
// returns.
struct FormatCase {
    float value;
    uint16_t flags;
    const char* mask;
    const char* text;
    bool boxed;
};

TEST_F(ReadoutTest, MaskAndValueTexts)
{
    // Bits 0x0100, 0x0200, 0x0400 and 0x0800 give fields of one to four digits, and 0x0040 adds
    // the tenths place. Without tenths the value is cut towards zero, so 7.9 gives "7"; with
    // tenths it is rounded first, so 123.96 becomes 124.0 and gives " 124". Two digit bits
    // together (0x0300) give no field, and 0x0004 returns true without one. A value that can't be
    // shown gives "XXX" in both texts.
    const FormatCase cases[] = {
        {7.0f, 0x0411, "XXX", "  7", true},
        {7.9f, 0x0100, "X", "7", true},
        {-7.9f, 0x0200, "XX", "-7", true},
        {123.96f, 0x0440, "XXXx", " 124", true},
        {5.0f, 0x0800, "XXXX", "   5", true},
        {1234.5f, 0x0300, "1234", "1234", false},
        {1234.5f, 0x0340, "1234x", "1234", false},
        {42.0f, 0x0004, "42", "42", true},
        {-0.5f, 0x0000, "0", "0", false},
        {1e30f, 0x0000, "XXX", "XXX", false},
        {std::numeric_limits<float>::quiet_NaN(), 0x0400, "XXX", "XXX", true},
    };
    for (const FormatCase& c : cases) {
        const ValueRecord r = Record(c.value, 0, c.flags);
        char mask[kValueMaskSize];
        char text[kValueTextSize];
        EXPECT_EQ(display.FormatValueText(&r, mask, sizeof(mask), text, sizeof(text)), c.boxed) << c.value;
        EXPECT_STREQ(mask, c.mask) << c.value;
        EXPECT_STREQ(text, c.text) << c.value;
    }
    // Buffers too small for the texts are cut, never overrun.
    const ValueRecord r = Record(-123456.0f, 0, 0);
    // The sizes include the terminator: four bytes hold "-12" and three hold "-1".
    char mask[4];
    char text[3];
    display.FormatValueText(&r, mask, sizeof(mask), text, sizeof(text));
    EXPECT_STREQ(mask, "-12");
    EXPECT_STREQ(text, "-1");
}

TEST_F(ReadoutTest, CentredThreeDigitFieldWithItsBox)
{
    const ValueRecord r = Record(7.0f, 0, 0x0411);
    display.DrawValueRecord(&r);
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 1);
    const plat::DcRecord& text = Nth(DcOp::TextOut);
    EXPECT_STREQ(text.text, "  7");
    EXPECT_EQ(text.textColour, EcamGreen);
    EXPECT_EQ(text.backgroundColour, EcamBlack);
    // Centred by the width of "XXX": 42 pixels.
    EXPECT_EQ(text.from.x, 200 - 21);
    EXPECT_EQ(text.from.y, 100);
    // The box: a margin of 2 on every side of the 42 x 33 field.
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 4);
    const plat::DcRecord& top = Nth(DcOp::LineTo, 0);
    EXPECT_EQ(top.from.x, 179 - 2);
    EXPECT_EQ(top.from.y, 98);
    EXPECT_EQ(top.to.x, 179 + 42 + 2);
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.y, 100 + 33 + 2);
    // The fourth side ends at (177, 98), where the first began, so the outline is closed.
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.x, 177);
    EXPECT_EQ(Nth(DcOp::LineTo, 3).to.y, 98);
    EXPECT_EQ(top.pen.colour, EcamWhite);
    EXPECT_EQ(top.pen.width, 1);
}

struct TenthsCase {
    float value;
    const char* integer;
    const char* tenths;
};

// The value is rounded to tenths: a single-precision 92.1 (92.0999985) shows "92" ".1".
TEST_F(ReadoutTest, TenthsDigitIsTheValueRoundedToTenths)
{
    // Rounding can carry into the integer: 123.96 gives 124 and ".0". The sign stays with the
    // integer part, so -3.7 gives -3 and ".7", while -0.5 shows no sign at all because its integer
    // part is 0.
    const TenthsCase cases[] = {{123.96f, " 124", ".0"}, {-0.5f, "  0", ".5"}, {-3.7f, " -3", ".7"},
                                {92.1f, " 92", ".1"},    {60.3f, " 60", ".3"}, {0.9f, "  0", ".9"}};
    for (const TenthsCase& c : cases) {
        dc.Clear();
        const ValueRecord r = Record(c.value, 0, 0x0440);
        display.DrawValueRecord(&r);
        ASSERT_EQ(dc.CountOf(DcOp::TextOut), 2) << c.value;
        const plat::DcRecord& integer = Nth(DcOp::TextOut, 0);
        const plat::DcRecord& tenths = Nth(DcOp::TextOut, 1);
        EXPECT_STREQ(integer.text, c.integer);
        EXPECT_STREQ(tenths.text, c.tenths);
        // Right after the digits, bottom-aligned with the 33-pixel field in font 160.
        EXPECT_EQ(tenths.from.x, 200 + 14 * static_cast<int32_t>(std::strlen(c.integer)) + 1);
        EXPECT_EQ(tenths.from.y, 100 + 33 - 25 - 1);
        EXPECT_EQ(tenths.font.height, -21);
    }
}

TEST_F(ReadoutTest, StatusDecidesColourAndWhetherAnythingIsDrawn)
{
    ValueRecord r = Record(12.0f, 1, 0x0411);
    display.DrawValueRecord(&r);
    EXPECT_EQ(dc.Count(), 0);
    // Status 1 draws nothing but still leaves amber as the context's text colour, which later text
    // drawn without its own colour would pick up.
    EXPECT_EQ(dc.GetTextColour(), EcamAmber);
    for (int32_t status : {2, 3, 7, -1}) {
        r.Status = status;
        display.DrawValueRecord(&r);
    }
    EXPECT_EQ(dc.Count(), 0);
    // The recording isn't cleared from here on, so the text index counts the drawn statuses: 0, 6,
    // 5 and 4 are texts 0 to 3.
    r.Status = 0;
    display.DrawValueRecord(&r);
    r.Status = 6;
    display.DrawValueRecord(&r);
    // Status 6 follows a green text, so this check alone doesn't tell a colour that was set from
    // one that was left over.
    EXPECT_EQ(Nth(DcOp::TextOut, 1).textColour, EcamGreen);
    r.Status = 5;
    display.DrawValueRecord(&r);
    // The last operation belongs to the box, which is drawn after the text and keeps the record's
    // LineColour although the text is red.
    EXPECT_EQ(dc.Last().pen.colour, EcamWhite);
    EXPECT_EQ(Nth(DcOp::TextOut, 2).textColour, EcamRed);
    r.Status = 4;
    display.DrawValueRecord(&r);
    EXPECT_EQ(Nth(DcOp::TextOut, 3).textColour, EcamAmber);
}

TEST_F(ReadoutTest, TwoDigitBitsMakeNoFieldAndNoBox)
{
    // 0x0300 sets the one-digit and two-digit bits together. Neither width applies, so the number
    // is written without padding and the box that goes with a field is left out.
    const ValueRecord r = Record(56.0f, 0, 0x0300);
    display.DrawValueRecord(&r);
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 0);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "56");
}

TEST_F(ReadoutTest, RuleAndCornerMarkInFont160)
{
    const ValueRecord r = Record(5.0f, 0, TextRule | TextFont160 | ValueCornerMark | ValueDigits2);
    display.DrawValueRecord(&r);
    // Rule, four box sides, two corner-mark lines; w = 1 in font 160.
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 7);
    const plat::DcRecord& rule = Nth(DcOp::LineTo, 0);
    EXPECT_EQ(rule.from.y, 102);
    EXPECT_EQ(rule.to.x, 220);
    const plat::DcRecord& bottom = Nth(DcOp::LineTo, 5);
    EXPECT_EQ(bottom.from.x, 200);
    EXPECT_EQ(bottom.from.y, 125);
    EXPECT_EQ(bottom.to.x, 222);
    const plat::DcRecord& side = Nth(DcOp::LineTo, 6);
    EXPECT_EQ(side.from.y, 102);
    EXPECT_EQ(side.to.y, 125);
}

TEST_F(ReadoutTest, CentredStatusValueShowsInvalidAmberAndStatusSixRed)
{
    display.DrawCentredStatusValue(300, 50, 12.0f, 1, false, EcamBlack);
    const plat::DcRecord& invalid = Nth(DcOp::TextOut);
    EXPECT_STREQ(invalid.text, "XXX");
    // The invalid text starts 24 pixels left of the centre, not at half its 42-pixel width,
    // whereas the value 12 below starts at half of its own 28 pixels.
    EXPECT_EQ(invalid.from.x, 276);
    EXPECT_EQ(invalid.textColour, EcamAmber);
    dc.Clear();
    // A green text goes first so that the red expected for status 6 has to be set by the call and
    // can't be a leftover. That makes the text under test number 1.
    const ValueRecord green = Record(1.0f, 0, 0);
    display.DrawValueRecord(&green);
    display.DrawCentredStatusValue(300, 50, 12.0f, 6, false, EcamBlack);
    const plat::DcRecord& kept = Nth(DcOp::TextOut, 1);
    EXPECT_EQ(kept.textColour, EcamRed);
    EXPECT_EQ(kept.from.x, 300 - 14);
}

TEST_F(ReadoutTest, StatusByCodeUsesYellowForCaution)
{
    // The arguments here begin with the status, followed by x, y and the value. Status 4 is yellow
    // in this form but amber in DrawValueRecord, and status 6 draws nothing here although
    // DrawValueRecord draws it.
    display.DrawStatusValueByCode(4, 10, 20, 42, false);
    EXPECT_EQ(Nth(DcOp::TextOut).textColour, EcamYellow);
    dc.Clear();
    display.DrawStatusValueByCode(1, 10, 20, 42, false);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "XXX");
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 10);
    EXPECT_EQ(Nth(DcOp::TextOut).textColour, EcamAmber);
    dc.Clear();
    display.DrawStatusValueByCode(6, 10, 20, 42, false);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(ReadoutTest, DecimalValuesWithTenthsInTheSmallFont)
{
    // The value is cut to -45 for the integer text and its tenths are rounded, .67 to ".7". Light
    // blue is asked for and EcamBlue is drawn.
    display.DrawColouredDecimalValue(10, 20, -45.67, true, EcamBlack, EcamLightBlue);
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 2);
    EXPECT_STREQ(Nth(DcOp::TextOut, 0).text, "-45");
    EXPECT_EQ(Nth(DcOp::TextOut, 0).textColour, EcamBlue);
    EXPECT_STREQ(Nth(DcOp::TextOut, 1).text, ".7");
    EXPECT_EQ(Nth(DcOp::TextOut, 1).from.x, 10 + 3 * 14);
    EXPECT_EQ(Nth(DcOp::TextOut, 1).from.y, 20 + 7);
    dc.Clear();
    display.DrawCentredDecimalValue(100, 20, 1000.24, true);
    EXPECT_EQ(Nth(DcOp::TextOut, 0).from.x, 100 - 28);
    // The integer is centred alone: four characters are 56 pixels wide, so it starts at 72. The
    // tenths follow at 129, one pixel of gap after the digits, a gap that DrawColouredDecimalValue
    // above doesn't leave.
    EXPECT_EQ(Nth(DcOp::TextOut, 1).from.x, 100 - 28 + 4 * 14 + 1);
    EXPECT_STREQ(Nth(DcOp::TextOut, 1).text, ".2");
}

TEST_F(ReadoutTest, ColouredStatusValueWritesXxxInTheGivenColour)
{
    // Here the failed text keeps the caller's colour instead of turning amber, so the colour alone
    // doesn't mark the failure.
    display.DrawColouredStatusValue(5, 6, 3.0f, 2, false, EcamBlack, EcamMagenta);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "XXX");
    EXPECT_EQ(Nth(DcOp::TextOut).textColour, EcamMagenta);
    dc.Clear();
    display.DrawColouredStatusValue(5, 6, 3.0f, 6, false, EcamBlack, EcamMagenta);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "3");
    EXPECT_EQ(Nth(DcOp::TextOut).textColour, EcamMagenta);
    dc.Clear();
    display.DrawStatusValue(5, 6, 3.0f, 1, false);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "XXX");
}

TEST(ReadoutColours, PaletteColours)
{
    // These colours come back unchanged. The three blues below fall together into one value, and
    // light grey comes back as 0x0000FF, so a caller can't rely on getting the colour it passed
    // in.
    const plat::Colour same[] = {EcamBlack, EcamRed, EcamGreen, EcamAmber, EcamYellow, EcamMagenta, EcamWhite};
    for (plat::Colour c : same) {
        EXPECT_EQ(BaseDisplay::GetPaletteColour(c), c);
    }
    EXPECT_EQ(BaseDisplay::GetPaletteColour(EcamLightBlue), 0xFF0000u);
    EXPECT_EQ(BaseDisplay::GetPaletteColour(EcamCyan), 0xFF0000u);
    EXPECT_EQ(BaseDisplay::GetPaletteColour(EcamBlue), 0xFF0000u);
    EXPECT_EQ(BaseDisplay::GetPaletteColour(EcamLightGrey), 0x0000FFu);
}

TEST_F(ReadoutTest, IntegerWidthsAndTenthsDigits)
{
    // The minus sign counts as a character, so -45 takes three.
    EXPECT_EQ(display.GetIntegerTextWidth(-45), 3 * 14);
    EXPECT_EQ(display.GetIntegerTextWidth(1000), 4 * 14);
    EXPECT_EQ(display.GetIntegerTextWidth(9), 14);
    // The smallest integer has eleven characters in full, yet the width stops at five.
    EXPECT_EQ(display.GetIntegerTextWidth(std::numeric_limits<int32_t>::min()), 5 * 14);
    // 12.5 percent of 99 is 12.375, which comes back as 12.
    EXPECT_EQ(BaseDisplay::PercentOf(12.5, 99), 12);
}

// A one-decimal readout shows the digits its single-precision value has: every value 0.0 to
// 119.9 as a host writes it (a float) comes back as its own tenths.
TEST_F(ReadoutTest, TenthsAreTheValuesOwnDigits)
{
    // Dividing in single precision gives values just beside the decimal one: 921 becomes
    // 92.0999985, which must give 92 and 1 again. Cutting instead of rounding would give 920 here.
    for (int tenths = 0; tenths < 1200; ++tenths) {
        const float value = static_cast<float>(tenths) / 10.0f;
        const std::optional<BaseDisplay::ReadoutNumber> n = BaseDisplay::ReadoutNumberOf(value, true);
        ASSERT_TRUE(n.has_value()) << value;
        EXPECT_EQ(n->integer * 10 + n->tenths, tenths) << value;
    }
    // The tenths digit carries no sign, so integer * 10 + tenths rebuilds a value for non-negative
    // numbers alone.
    const auto minus = BaseDisplay::ReadoutNumberOf(-3.7, true);
    ASSERT_TRUE(minus.has_value());
    EXPECT_EQ(minus->integer, -3);
    EXPECT_EQ(minus->tenths, 7);
    // The second argument changes the integer part too: without tenths 92.96 is cut to 92, with
    // tenths it is rounded to 93.0. Callers must pass the same choice they draw with.
    EXPECT_EQ(BaseDisplay::ReadoutNumberOf(92.96, false)->integer, 92);
    EXPECT_EQ(BaseDisplay::ReadoutNumberOf(92.96, true)->integer, 93);
}

// NaN, the infinities and values of seven digits or more are no readout's: the failed state.
TEST_F(ReadoutTest, HostileValuesDrawTheFailedState)
{
    // -1.0e6 is the smallest magnitude in the list, the first with seven digits.
    for (const double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1.0e9, -1.0e6, 1.0e300}) {
        EXPECT_FALSE(BaseDisplay::ReadoutNumberOf(v, true).has_value()) << v;
        EXPECT_FALSE(BaseDisplay::ReadoutNumberOf(v, false).has_value()) << v;
        dc.Clear();
        display.DrawStatusValue(10, 10, static_cast<float>(v), 0, true);
        display.DrawCentredDecimalValue(10, 10, v, false);
        ValueRecord r;
        r.Value = static_cast<float>(v);
        r.Flags = ValueDigits3 | ValueTenths;
        display.DrawValueRecord(&r);
        // Exactly one text for each of the three calls: a failed value gets no tenths text, even
        // where tenths were asked for. The status is no failure code either; the value alone
        // brings on the amber "XXX".
        ASSERT_EQ(dc.CountOf(DcOp::TextOut), 3) << v;
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(Nth(DcOp::TextOut, i).text, "XXX") << v;
            EXPECT_EQ(Nth(DcOp::TextOut, i).textColour, EcamAmber) << v;
        }
    }
    // In-range extremes are their values.
    dc.Clear();
    display.DrawStatusValue(10, 10, 255.0f, 0, false);
    // With tenths on, zero takes two texts, "0" and ".0", hence indices 1 and 2.
    display.DrawStatusValue(10, 10, 0.0f, 0, true);
    EXPECT_STREQ(Nth(DcOp::TextOut, 0).text, "255");
    EXPECT_STREQ(Nth(DcOp::TextOut, 1).text, "0");
    EXPECT_STREQ(Nth(DcOp::TextOut, 2).text, ".0");
}

TEST_F(ReadoutTest, LoweredTextRecordMovesTheCallersRecord)
{
    TextRecord r;
    r.X = 10;
    r.Y = 100;
    r.Text = "AB";
    r.Flags = TextFont213;
    display.DrawTextRecordLowered(&r, true);
    // The call writes the lowered position back into the record, by the 7 pixels between the two
    // font heights. Drawing the same record again moves it another 7, to 114, so a caller that
    // reuses a record must reset Y.
    EXPECT_EQ(r.Y, 107);
    EXPECT_EQ(Nth(DcOp::TextOut).font.height, -21);
    display.DrawTextRecordLowered(&r, true);
    EXPECT_EQ(r.Y, 114);
    display.DrawTextRecordLowered(&r, false);
    EXPECT_EQ(r.Y, 114);
}

TEST_F(ReadoutTest, CentredIntegersAndFloats)
{
    const plat::Point at{100, 10};
    // The fraction is cut towards zero, and the 42 pixels of "-12" are centred on x = 100.
    display.DrawCentredInteger(&at, -12.9, EcamBlack, EcamGreen, 213);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "-12");
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 100 - 21);
    display.DrawCentredFloat(&at, 1e300, EcamBlack, EcamGreen, 160);
    EXPECT_STREQ(Nth(DcOp::TextOut, 1).text, "XXX");
    display.DrawVerticalPercentScale(200);
    // The two earlier texts are still in the recording, so the scale itself accounts for 20.
    EXPECT_EQ(dc.CountOf(DcOp::TextOut), 2 + 20);
    EXPECT_STREQ(dc.Last().text, "95");
    EXPECT_EQ(dc.Last().from.y, 190);
    EXPECT_EQ(dc.Last().textColour, EcamBlue);
}

TEST(ReadoutWithoutSurface, NothingIsDrawnWithoutADeviceContext)
{
    // No device context is set, so there is no recording to look at: the calls must simply return,
    // including the one with a null record, and a text width can't be measured and is 0.
    BaseDisplay display;
    const ValueRecord r;
    display.DrawValueRecord(&r);
    display.DrawCentredStatusValue(0, 0, 1.0f, 1, true, EcamBlack);
    display.DrawStatusValueByCode(0, 0, 0, 1, true);
    display.DrawValueRecord(nullptr);
    EXPECT_EQ(display.GetIntegerTextWidth(5), 0);
}

} // namespace
