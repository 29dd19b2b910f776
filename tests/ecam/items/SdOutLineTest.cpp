// The tail outline of the F/CTL page.
#include "EcamItemFixture.h"

#include "ecam/items/SdOutLine.h"

namespace {

class SdOutLineTest : public EcamItemFixture {
protected:
    // 80 x 160 pixels at (0, 0).
    SdOutLineTest() { outline.SetPlacement(PlacementOf(0, 0, 10, 20, 1.0)); }
    SdOutLine outline;
};

TEST_F(SdOutLineTest, LinesAndLegendFollowTheRectangle)
{
    const struct {
        int number;
        LineRecord line;
    } cases[] = {{1, {0, 160, 0, 80}},   {2, {0, 80, 20, 0}},    {3, {80, 80, 60, 0}},
                 {4, {80, 160, 80, 80}}, {5, {0, 160, 26, 140}}, {6, {80, 160, 54, 140}}};
    for (const auto& c : cases) {
        const LineRecord& l = outline.GetLine(c.number);
        EXPECT_EQ((plat::Rect{l.X1, l.Y1, l.X2, l.Y2}), (plat::Rect{c.line.X1, c.line.Y1, c.line.X2, c.line.Y2}))
            << c.number;
    }
    dc.Clear();
    outline.Draw();
    ASSERT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Lines()[2].from, (plat::Point{80, 160})); // line 4 before line 3
    for (const auto& l : Lines()) {
        EXPECT_EQ(l.pen.colour, EcamWhite);
        EXPECT_EQ(l.pen.width, 1);
    }
    const plat::DcRecord rud = Text("RUD");
    EXPECT_EQ(rud.from.x, 40 - Width(213, "RUD") / 2);
    EXPECT_EQ(rud.from.y, 120);
    EXPECT_EQ(rud.textColour, EcamWhite);
}

TEST_F(SdOutLineTest, TheColouredFormKeepsTheLegendWhite)
{
    dc.Clear();
    outline.DrawInColour(EcamAmber);
    ASSERT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Lines()[0].pen.width, 3); // the thin width 3 at full scale
    EXPECT_EQ(Lines()[5].pen.width, 1);
    EXPECT_EQ(Lines()[5].pen.colour, EcamAmber);
    EXPECT_EQ(Text("RUD").textColour, EcamWhite);
}

TEST(SdOutLineUnplaced, DrawsNothing)
{
    SdOutLine outline;
    outline.Draw();
    outline.DrawInColour(EcamWhite);
    SUCCEED();
}

} // namespace
