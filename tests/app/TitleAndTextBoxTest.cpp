// Page titles and text boxes.
#include "ItemFixture.h"

#include "app/SdTitle.h"
#include "app/TextBox.h"

#include <cstring>

namespace {

using plat::DcOp;

// Runs titles and text boxes on one kind of recording surface and compares the recorded positions
// and colours with worked numbers. A title puts its second line below the first by a step taken
// from its font height, while a text box centres its string on the left edge of its placement and
// can box the measured extent. Nth picks a record by kind and order, so those checks depend on the
// order of drawing.
TEST_F(ItemFixture, TitlesOfFewerThanTwoCharactersAreSkipped)
{
    SdTitle title;
    title.SetPlacement(PlacementOf(10, 5, 30, 10, 1.0));
    title.DrawTitle("A", true);
    title.DrawTitle("", false);
    title.DrawTitle(nullptr, false);
    title.DrawTitles("B", nullptr);
    EXPECT_EQ(dc.Count(), 0);
    title.DrawTitle("AB", false);
    // Two characters are enough to draw, and with the underline flag false the text is the one
    // record, at 10 and 5 percent of 800.
    ASSERT_EQ(dc.Count(), 1);
    const plat::DcRecord& text = dc.Last();
    EXPECT_STREQ(text.text, "AB");
    EXPECT_EQ(text.from.x, 80);
    EXPECT_EQ(text.from.y, 40);
    EXPECT_EQ(text.textColour, EcamWhite);
    EXPECT_EQ(text.backgroundColour, EcamBlack);
    EXPECT_EQ(text.font.height, -36);
}

TEST_F(ItemFixture, TitlesAreUnderlinedInTheTitleColour)
{
    SdTitle title;
    title.SetPlacement(PlacementOf(10, 5, 30, 10, 1.0));
    title.SetColour(EcamCyan);
    title.SetSecondColour(EcamGreen);
    title.DrawTitles("HYD", "PRESS");
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 2);
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 2);
    const plat::DcRecord& second = Nth(DcOp::TextOut, 1);
    // The second title takes the colour given to SetColour, not the one given to SetSecondColour.
    EXPECT_EQ(second.textColour, EcamCyan);
    const int32_t h = title.GetTitleFontHeight();
    EXPECT_EQ(h, 43);
    // In integers 430 / 11 is 39, which puts the second title at 40 + 43 + 39 = 122.
    EXPECT_EQ(second.from.y, 40 + h + 10 * h / 11);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen.colour, EcamCyan);
}

TEST_F(ItemFixture, SubTitleOfA22PixelTitleFontLies42Below)
{
    // A title size of 14.5 points: 19 pixels, a 22-pixel cell on the recording context.
    BaseDisplay small;
    small.SetDC(&dc);
    const FontSizeList sizes = {213, 160, 200, 145, 193, 140, 240};
    small.CreateFonts(sizes);
    SdTitle title;
    ItemPlacement p = PlacementOf(0, 0, 10, 10, 1.0, 20, 30);
    p.Surface = &small;
    title.SetPlacement(p);
    EXPECT_EQ(title.GetTitleFontHeight(), 22);
    EXPECT_EQ(title.GetSubTitlePoint().y - title.GetTitlePoint().y, 42);
    EXPECT_EQ(title.GetSubTitlePoint().x, 20);
}

class TextBoxTest : public ItemFixture {
protected:
    TextBoxTest()
    {
        // Top-left at (500, 300).
        box.SetPlacement(PlacementOf(62.5, 37.5, 5, 5, 1.0));
        // Leaves the recording empty, so Nth counts from the test's first draw call.
        dc.Clear();
    }
    TextBox box;
};

TEST_F(TextBoxTest, TextIsCentredOnTheAnchorAndBoxedByItsExtent)
{
    EXPECT_EQ(box.GetTextFont(), 160);
    EXPECT_EQ(box.GetFont(), 213);
    box.SetText("AB", 213);
    EXPECT_EQ(box.GetTextLeft(), 486);
    EXPECT_EQ(box.GetTextTop(), 300);
    box.DrawBoxed(EcamGreen, 1, EcamWhite);
    const plat::DcRecord& text = Nth(DcOp::TextOut);
    EXPECT_EQ(text.from.x, 486);
    EXPECT_EQ(text.from.y, 300);
    EXPECT_EQ(text.textColour, EcamGreen);
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 4);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).from.x, 486);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).to.x, 514);
    // The second side ends at the bottom of the text, 33 below its top at 300.
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.y, 333);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen.colour, EcamWhite);
}

TEST_F(TextBoxTest, DrawTextKeepsTheOldExtent)
{
    box.SetText("AB", 213);
    box.DrawText("ABCDEF", EcamAmber);
    EXPECT_STREQ(box.GetText(), "ABCDEF");
    EXPECT_EQ(box.GetTextRect().right, 514);
    // Six characters of 14 make 84, so the text starts 42 left of 500, while the rectangle keeps
    // the right edge of AB, 500 + 14.
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 500 - 42);
}

TEST_F(TextBoxTest, LongTextsAreCut)
{
    const char* longText = "0123456789012345678901234567890123456789012345678901234567890";
    box.SetText(longText, 160);
    // Of the 61 characters passed in, 49 stay.
    EXPECT_EQ(std::strlen(box.GetText()), 49u);
}

TEST_F(TextBoxTest, TextInTheItemBoxAndTheDegreeSign)
{
    box.DrawTextInItemBox("T", EcamWhite, 1, EcamAmber);
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 506);
    EXPECT_EQ(Nth(DcOp::TextOut).from.y, 302);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).from.x, 500);
    // The item box is 5 percent of 800 wide, which is 40, and does not follow the width of the
    // text.
    EXPECT_EQ(Nth(DcOp::LineTo, 0).to.x, 540);
    dc.Clear();
    box.DrawDegreesC(EcamGreen);
    const plat::DcRecord& ring = Nth(DcOp::Ellipse);
    // One "C" of font 160 (10 x 25 pixels) left of the anchor, half of it wide and high.
    EXPECT_EQ(ring.box.left, 490);
    EXPECT_EQ(ring.box.top, 300);
    EXPECT_EQ(ring.box.right, 495);
    EXPECT_EQ(ring.box.bottom, 312);
    EXPECT_EQ(ring.pen.colour, EcamGreen);
    EXPECT_STREQ(Nth(DcOp::TextOut).text, "C");
    // The C is 10 wide and centred on 500, so its left edge meets the right edge of the ring.
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 495);
}

} // namespace
