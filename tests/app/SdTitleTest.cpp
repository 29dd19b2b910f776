// Page titles.
#include "ItemFixture.h"

#include "app/SdTitle.h"

namespace {

using plat::DcOp;

// Draws page titles and reads the recorded text and lines back, checking which titles appear,
// where and in which colour. The placement fixes the first title, and the title font's height
// fixes the step down to the second, so the tests vary the font as well as the placement.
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
    EXPECT_EQ(second.textColour, EcamCyan);
    const int32_t h = title.GetTitleFontHeight();
    EXPECT_EQ(h, 43);
    // The step is one font height plus ten elevenths of it in integers: 430 / 11 is 39, so the
    // second title starts at 40 + 43 + 39 = 122.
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
    // PlacementOf fills in the fixture's display; the title has to measure the fonts of small
    // instead.
    p.Surface = &small;
    title.SetPlacement(p);
    EXPECT_EQ(title.GetTitleFontHeight(), 22);
    EXPECT_EQ(title.GetSubTitlePoint().y - title.GetTitlePoint().y, 42);
    EXPECT_EQ(title.GetSubTitlePoint().x, 20);
}

} // namespace
