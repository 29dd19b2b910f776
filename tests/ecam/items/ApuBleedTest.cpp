// The APU bleed group: placement of its parts, the PSI conversion in double and the status form.
#include "EcamItemFixture.h"

#include "ecam/items/ApuBleed.h"

namespace {

using plat::Rect;

class ApuBleedTest : public EcamItemFixture {
protected:
    // W 10 %, H 6 %, X 40 %, Y 50 % at a scale of 1/8, so that one percent is one pixel.
    ApuBleedTest()
    {
        bleed.SetPlacement(PlacementOf(40, 50, 10, 6, 0.125));
        dc.Clear();
    }
    ApuBleed bleed;
};

TEST_F(ApuBleedTest, ThePartsArePlacedAroundTheItem)
{
    EXPECT_EQ(bleed.GetBox().GetRect(), (Rect{40, 55, 50, 65}));
    EXPECT_EQ(bleed.GetValve().GetRect(), (Rect{42, 53, 48, 59}));
    EXPECT_EQ(bleed.GetTriangle().GetRect(), (Rect{43, 45, 47, 48}));
}

TEST_F(ApuBleedTest, ThePressureIsTruncatedPsi)
{
    const struct {
        float pascal;
        const char* psi;
    } cases[] = {{241300.0f, "34"}, {241316.0f, "35"}};
    for (const auto& c : cases) {
        dc.Clear();
        bleed.Draw(true, c.pascal, 1);
        EXPECT_TRUE(HasText(c.psi)) << c.pascal;
        EXPECT_TRUE(HasText("BLEED"));
        EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    }
}

TEST_F(ApuBleedTest, StatusOneShowsAmberCrossesInAGreenFrame)
{
    bleed.DrawWithStatus(true, 241316.0f, 1);
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    EXPECT_FALSE(HasText("BLEED"));
    EXPECT_FALSE(HasText("35"));
    const auto frames = Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().pen.colour, EcamGreen);
    dc.Clear();
    bleed.DrawWithStatus(true, 241316.0f, 0);
    EXPECT_TRUE(HasText("35"));
    EXPECT_TRUE(HasText("BLEED"));
}

TEST_F(ApuBleedTest, OnlyTheA330FormDrawsTheUpperDuct)
{
    plat::Point valveTop;
    plat::Point triangleBottom;
    bleed.GetValve().GetTopCentre(valveTop);
    bleed.GetTriangle().GetBottomCentre(triangleBottom);
    bleed.Draw(false, 0.0f, 0);
    EXPECT_TRUE(HasLine(valveTop.x, valveTop.y, triangleBottom.x, triangleBottom.y));
    dc.Clear();
    bleed.DrawWithStatus(false, 0.0f, 0);
    EXPECT_FALSE(HasLine(valveTop.x, valveTop.y, triangleBottom.x, triangleBottom.y));
}

} // namespace
