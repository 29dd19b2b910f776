// Fixed labels of the system pages.
#include "EcamItemFixture.h"

#include "ecam/items/SdText.h"

namespace {

using plat::DcOp;

class SdTextTest : public EcamItemFixture {
protected:
    SdTextTest() { text.SetPlacement(PlacementOf(10, 20, 10, 5, 1.0)); } // (80, 160) to (160, 200)
    SdText text;
};

TEST_F(SdTextTest, BeforeSetTextShowsNotSetLeftAlignedInFont213)
{
    text.Draw(EcamWhite);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_STREQ(dc.Last().text, "NOT SET");
    EXPECT_EQ(dc.Last().from.x, 80);
    EXPECT_EQ(dc.Last().from.y, 160);
    EXPECT_EQ(dc.Last().font.height, -kFont213);
}

TEST_F(SdTextTest, StyleBytesBuildTheFlagsFromZero)
{
    struct Case {
        SdTextStyle style;
        uint16_t flags;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, TextFont213},
        {{0, 0, 0, 0}, TextFont160},
        {{2, 7, 0, 0}, TextFont213 | TextCentred},
        {{0, 0, 0, 1}, TextFont160 | TextBoxed},
    };
    for (const Case& c : cases) {
        text.SetText("HYD", c.style);
        EXPECT_EQ(text.GetFlags(), c.flags);
    }
}

TEST_F(SdTextTest, UnderlineOnceSetIsKeptAndDrawnThickWhiteAlongTheBottom)
{
    text.SetText("PRESS", SdTextStyle{1, 0, 1, 0});
    text.SetText("PRESS", SdTextStyle{1, 0, 0, 0});
    EXPECT_TRUE(text.IsUnderlined());
    text.Draw(EcamGreen);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(HasLine(80, 200, 160, 200));
    EXPECT_EQ(Lines()[0].pen.colour, EcamWhite);
    EXPECT_EQ(Lines()[0].pen.width, 5); // thick width 10: the 5-pixel pen
    EXPECT_EQ(Text("PRESS").textColour, EcamGreen);
}

TEST_F(SdTextTest, LongTextKeepsItsFirst23Characters)
{
    text.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", SdTextStyle{});
    EXPECT_STREQ(text.GetText(), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(SdTextTest, CentredTextIsCentredOnTheLeftEdge)
{
    text.SetText("MAN", SdTextStyle{1, 1, 0, 0});
    text.Draw(EcamWhite);
    EXPECT_EQ(dc.Last().from.x, 80 - Width(213, "MAN") / 2);
}

TEST_F(SdTextTest, DrawTextUsesTheCallersFlagsWithoutUnderline)
{
    text.SetText("X", SdTextStyle{1, 0, 1, 0});
    text.DrawText("OVHT", 0x11, EcamAmber);
    EXPECT_EQ(Lines().size(), 0u);
    EXPECT_EQ(Text("OVHT").from.x, 80 - Width(213, "OVHT") / 2);
    EXPECT_EQ(Text("OVHT").textColour, EcamAmber);
}

TEST(SdTextUnplaced, DrawsNothingWithoutASurface)
{
    SdText text;
    text.Draw(EcamWhite);
    text.DrawText("A", 0, EcamWhite);
    text.Draw();
    SUCCEED();
}

} // namespace
