// Text boxes.
#include "ItemFixture.h"

#include "app/TextBox.h"

#include <cstring>

namespace {

using plat::DcOp;

// Places a text box at (500, 300) and checks the coordinates and colours it records. SetText
// stores a string and its extent, and drawing centres the text on x = 500, while the item box
// takes its size from the placement. The recording is cleared once the placement is set, so the
// first record of a kind comes from the test's own draw call.
class TextBoxTest : public ItemFixture {
protected:
    TextBoxTest()
    {
        // Top-left at (500, 300).
        box.SetPlacement(PlacementOf(62.5, 37.5, 5, 5, 1.0));
        dc.Clear();
    }
    TextBox box;
};

TEST_F(TextBoxTest, TextIsCentredOnTheAnchorAndBoxedByItsExtent)
{
    EXPECT_EQ(box.GetTextFont(), 160);
    EXPECT_EQ(box.GetFont(), 213);
    box.SetText("AB", 213);
    // AB measures 28 by 33 in font 213, so it runs from 500 - 14 = 486 to 514 and from 300 down to
    // 333.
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
    EXPECT_EQ(Nth(DcOp::LineTo, 1).to.y, 333);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen.colour, EcamWhite);
}

TEST_F(TextBoxTest, DrawTextKeepsTheOldExtent)
{
    box.SetText("AB", 213);
    box.DrawText("ABCDEF", EcamAmber);
    EXPECT_STREQ(box.GetText(), "ABCDEF");
    // Drawing centres the new string by its own width of 84, but the stored rectangle still has
    // the width of AB.
    EXPECT_EQ(box.GetTextRect().right, 514);
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 500 - 42);
}

TEST_F(TextBoxTest, LongTextsAreCut)
{
    const char* longText = "0123456789012345678901234567890123456789012345678901234567890";
    box.SetText(longText, 160);
    EXPECT_EQ(std::strlen(box.GetText()), 49u);
}

TEST_F(TextBoxTest, TextInTheItemBoxAndTheDegreeSign)
{
    box.DrawTextInItemBox("T", EcamWhite, 1, EcamAmber);
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 506);
    EXPECT_EQ(Nth(DcOp::TextOut).from.y, 302);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).from.x, 500);
    EXPECT_EQ(Nth(DcOp::LineTo, 0).to.x, 540);
    // Without this clear, Nth would return the T drawn above instead of the C.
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
    EXPECT_EQ(Nth(DcOp::TextOut).from.x, 495);
}

} // namespace
