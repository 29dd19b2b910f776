// The crew oxygen item: PSI from Pa, the status rules and the font flag.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayOxygen.h"

namespace {

class DisplayOxygenTest : public EcamItemFixture {
protected:
    DisplayOxygenTest()
    {
        oxygen.SetPlacement(PlacementOf(10, 10, 20, 10, 1.0));
        dc.Clear();
    }
    void Draw(uint32_t status, uint8_t small = 0)
    {
        dc.Clear();
        oxygen.Draw(OxygenRecord{1200000.0f, status}, small, 0);
    }
    DisplayOxygen oxygen;
};

TEST_F(DisplayOxygenTest, PascalsBecomePsi)
{
    EXPECT_NEAR(static_cast<float>(1200000.0f * DisplayOxygen::kPsiPerPascal), 174.05f, 0.005f);
    Draw(0);
    EXPECT_EQ(Text("174").textColour, EcamGreen);
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
}

TEST_F(DisplayOxygenTest, StatusRules)
{
    const struct {
        uint32_t status;
        bool value;
        plat::Colour title;
        bool warning;
    } cases[] = {{0, true, EcamWhite, false}, {5, true, EcamWhite, true},  {6, true, EcamAmber, false},
                 {1, false, EcamWhite, false}, {2, false, EcamWhite, false}, {3, true, EcamWhite, false},
                 {4, true, EcamWhite, false}, {7, false, EcamWhite, false}, {0xFFFFFFFFu, false, EcamWhite, false}};
    for (const auto& c : cases) {
        Draw(c.status);
        EXPECT_EQ(HasText("174"), c.value) << c.status;
        EXPECT_EQ(Text("CKPT OXY").textColour, c.title) << c.status;
        EXPECT_EQ(HasText("REGUL LO PR"), c.warning) << c.status;
        if (c.warning) {
            EXPECT_EQ(Text("REGUL LO PR").textColour, EcamAmber);
        }
    }
}

TEST_F(DisplayOxygenTest, OnlyStatusThreeHeedsTheSmallFontFlag)
{
    Draw(3, 1);
    EXPECT_EQ(Text("174").font.height, -kFont160);
    Draw(3, 0);
    EXPECT_EQ(Text("174").font.height, -kFont213);
    Draw(0, 1);
    EXPECT_EQ(Text("174").font.height, -kFont213);
}

TEST_F(DisplayOxygenTest, TheCornerMarkStaysUntilSwitchedOff)
{
    oxygen.Draw(OxygenRecord{1200000.0f, 0}, 0, 1);
    const int32_t withMark = dc.Count();
    Draw(0);
    EXPECT_LT(dc.Count(), withMark);
}

} // namespace
