// The EGT dial: both constant sets, the caution mark range, needle colours, the over-limit latch.
#include "EngineItemFixture.h"

#include "ecam/items/EgtDial.h"

#include <cmath>
#include <vector>

namespace {

using plat::DcOp;

class EgtDialTest : public EngineItemFixture {
protected:
    // 160 x 160 pixels at (0, 0): centre (80, 80), radius 80.
    EgtDialTest()
    {
        a330.SetPlacement(PlacementOf(0, 0, 20, 20, 1.0));
        a320.SetA320Scale();
        a320.SetPlacement(PlacementOf(0, 0, 20, 20, 1.0));
        dc.Clear();
    }
    // The lines of a pen colour and item line width (the surface's pens are 1, 3 or 5 wide).
    std::vector<plat::DcRecord> LinesOf(plat::Colour colour, int32_t width) const
    {
        const int32_t pen = width <= 2 ? 1 : width <= 5 ? 3 : 5;
        std::vector<plat::DcRecord> out;
        for (const plat::DcRecord& r : Lines()) {
            if (r.pen.colour == colour && r.pen.width == pen) {
                out.push_back(r);
            }
        }
        return out;
    }
    EgtDial a330;
    EgtDial a320;
};

TEST_F(EgtDialTest, AngleSetsPutTheirEndsWhereTheTablesSay)
{
    EXPECT_DOUBLE_EQ(a330.EgtToAngle(0), -90);
    EXPECT_NEAR(a330.EgtToAngle(1100), 80, 1e-9);
    EXPECT_DOUBLE_EQ(a320.EgtToAngle(0), -120);
    EXPECT_NEAR(a320.EgtToAngle(800), 40, 1e-9);
    EXPECT_NEAR(a320.EgtToAngle(5000), 240, 1e-9);
}

TEST_F(EgtDialTest, A330CautionMarkOnlyFrom500To1000)
{
    const struct {
        float limit;
        bool mark;
    } cases[] = {{450, false}, {500, true}, {1000, true}, {1000.5f, false}};
    for (const auto& c : cases) {
        dc.Clear();
        a330.Draw(EgtRecord{c.limit, 1100, 300, 0});
        // Thick amber: the caution mark only (the needle is green).
        EXPECT_EQ(LinesOf(EcamAmber, a330.GetThickLineWidth()).size(), c.mark ? 1u : 0u) << c.limit;
    }
}

TEST_F(EgtDialTest, NeedleColourAtTheLimits)
{
    const struct {
        float egt;
        plat::Colour colour;
    } cases[] = {{599, EcamGreen}, {600, EcamAmber}, {700, EcamRed}};
    for (const auto& c : cases) {
        dc.Clear();
        a320.Draw(EgtRecord{600, 700, c.egt, 0});
        // The needle from radius 50 to 90.
        const plat::DcRecord needle = LinesFrom(DialPoint({80, 80}, 50, a320.EgtToAngle(c.egt))).at(0);
        EXPECT_EQ(needle.pen.colour, c.colour) << c.egt;
    }
}

TEST_F(EgtDialTest, A320MaximumMarkRisesAndStays)
{
    // Thin red: the band's two edges and the mark.
    const auto maxMarks = [&] {
        std::vector<plat::DcRecord> marks = LinesOf(EcamRed, a320.GetThinLineWidth());
        return std::vector<plat::DcRecord>(marks.begin() + 2, marks.end());
    };
    a320.Draw(EgtRecord{900, 950, 960, 0});
    EXPECT_TRUE(a320.IsOverLimitLatched());
    EXPECT_DOUBLE_EQ(a320.GetHighestEgt(), 960);
    a320.Draw(EgtRecord{900, 950, 980, 0});
    EXPECT_DOUBLE_EQ(a320.GetHighestEgt(), 980);
    a320.Draw(EgtRecord{900, 950, 700, 1});
    a320.Draw(EgtRecord{900, 950, 700, 0});
    EXPECT_DOUBLE_EQ(a320.GetHighestEgt(), 980);
    dc.Clear();
    a320.Draw(EgtRecord{900, 950, 700, 0});
    // The mark is the only thin red line: the needle is green.
    ASSERT_EQ(maxMarks().size(), 1u);
    const plat::Point c{80, 80};
    EXPECT_EQ(maxMarks()[0].to, Polar(c, 80 + 15, 180 - a320.EgtToAngle(980)));
}

TEST_F(EgtDialTest, KeepColourStatusDrawsTheScaleAndBoxButNoNeedleNorValue)
{
    a330.Draw(EgtRecord{600, 700, 650, 6});
    EXPECT_TRUE(Texts().empty());
    // The caution mark alone: the needle would be thick amber too.
    EXPECT_EQ(LinesOf(EcamAmber, a330.GetThickLineWidth()).size(), 1u);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].box, a330.GetValueBox());
    EXPECT_EQ(Frames()[0].pen.colour, EcamWhite);
    dc.Clear();
    a320.Draw(EgtRecord{600, 700, 650, 6});
    EXPECT_TRUE(HasText("4") && HasText("8"));
    EXPECT_EQ(Text("4").textColour, EcamCyan);
}

TEST_F(EgtDialTest, NotAvailableDrawsOnlyTheScale)
{
    a320.Draw(EgtRecord{600, 700, 650, 1});
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).op, DcOp::Arc);
    EXPECT_EQ(dc.At(0).pen.colour, EcamAmber);
    // From the 70-degree point counter-clockwise to the -130-degree point.
    EXPECT_EQ(dc.At(0).start, Polar({80, 80}, 80, 110));
    EXPECT_EQ(dc.At(0).end, Polar({80, 80}, 80, 310));
}

} // namespace
