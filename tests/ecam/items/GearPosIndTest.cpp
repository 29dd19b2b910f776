// The gear position symbol: hatch geometry, states, the invalid form and the blanking of the
// hatched form.
#include "EcamItemFixture.h"

#include "ecam/items/GearPosInd.h"

namespace {

using plat::DcOp;

class GearPosIndTest : public EcamItemFixture {
protected:
    // 80 x 60 pixels at (100, 100).
    GearPosIndTest()
    {
        gear.SetPlacement(PlacementOf(12.5, 12.5, 10, 7.5, 1.0));
        dc.Clear();
    }
    GearPosInd gear;
};

TEST_F(GearPosIndTest, HatchLinesEndOnTheSides)
{
    const int32_t xs[] = {110, 120, 130, 170, 160, 150};
    const int32_t depths[] = {15, 30, 45, 15, 30, 45};
    for (int i = 0; i < 6; ++i) {
        const LineRecord& h = gear.GetHatch(i);
        EXPECT_EQ(h.X1, xs[i]) << i;
        EXPECT_EQ(h.X2, xs[i]) << i;
        EXPECT_EQ(h.Y1, 100) << i;
        EXPECT_EQ(h.Y2, 100 + depths[i]) << i;
    }
    const LineRecord& c = gear.GetCentreHatch();
    EXPECT_EQ(c.X1, 140);
    EXPECT_EQ(c.Y1, 100);
    EXPECT_EQ(c.Y2, 160);
}

TEST_F(GearPosIndTest, StatesAndValidity)
{
    const struct {
        int32_t state;
        bool valid;
        size_t lines;
        bool xx;
        plat::Colour colour;
    } cases[] = {{0, true, 3, false, EcamGreen}, {1, true, 3, false, EcamRed}, {3, true, 3, false, EcamRed},
                 {2, true, 0, false, 0},         {5, true, 0, false, 0},       {2, false, 3, true, EcamAmber},
                 {0, false, 3, true, EcamAmber}};
    for (const auto& c : cases) {
        dc.Clear();
        gear.Draw(c.state, c.valid);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.lines) << c.state << c.valid;
        EXPECT_EQ(HasText("XX"), c.xx) << c.state << c.valid;
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].pen.colour, c.colour) << c.state << c.valid;
        }
    }
    dc.Clear();
    gear.Draw(0, true);
    EXPECT_TRUE(HasLine(100, 100, 140, 160));
    EXPECT_TRUE(HasLine(180, 100, 140, 160));
}

TEST_F(GearPosIndTest, TheHatchedFormBlanksTheInsideFirst)
{
    gear.DrawHatched(0, true);
    ASSERT_GT(dc.Count(), 0);
    EXPECT_EQ(dc.At(0).op, DcOp::Polygon);
    EXPECT_EQ(dc.At(0).brush.colour, EcamBlack);
    EXPECT_EQ(Lines().size(), 10u);
    dc.Clear();
    gear.DrawHatched(2, true);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
