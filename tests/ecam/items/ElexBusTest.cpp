// Bus-bar names of the ELEC pages.
#include "EcamItemFixture.h"

#include "ecam/items/ElexBus.h"

#include <cstring>

namespace {

using plat::DcOp;

class ElexBusTest : public EcamItemFixture {
protected:
    ElexBusPercent Percent(const char* name, bool centred)
    {
        ElexBusPercent p;
        memcpy(p.Name, name, std::min(strlen(name), sizeof(p.Name)));
        p.X = 50;
        p.Y = 10;
        p.Centred = centred ? 1 : 0;
        p.Scale = 1.0;
        p.OriginX = 4;
        p.OriginY = 6;
        p.Surface = &display;
        return p;
    }
    ElexBus bus;
};

TEST_F(ElexBusTest, LongNameIsCutTo29AndCentredByTheWholeName)
{
    const char* name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345"; // 31 characters
    bus.InitialiseByPercent(Percent(name, true));
    EXPECT_STREQ(bus.GetName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ123");
    EXPECT_EQ(bus.GetTextPoint().x, 404 - Width(213, name) / 2);
    EXPECT_EQ(bus.GetTextPoint().y, 86);
}

TEST_F(ElexBusTest, NameFillingItsFieldIsReadNoFurther)
{
    ElexBusPercent p = Percent("", false);
    memset(p.Name, 'A', sizeof(p.Name));
    p.Centred = 1;
    bus.InitialiseByPercent(p);
    EXPECT_EQ(strlen(bus.GetName()), 29u);
    EXPECT_EQ(bus.GetTextPoint().x, 404 - Width(213, std::string(32, 'A').c_str()) / 2);
}

TEST_F(ElexBusTest, PoweredGreenUnpoweredAmberOnDarkGrey)
{
    bus.InitialiseByPercent(Percent("DC ESS", false));
    bus.Draw(true);
    bus.Draw(false);
    bus.DrawInColour(EcamWhite);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].textColour, EcamGreen);
    EXPECT_EQ(texts[1].textColour, EcamAmber);
    EXPECT_EQ(texts[2].textColour, EcamWhite);
    for (const plat::DcRecord& t : texts) {
        EXPECT_STREQ(t.text, "DC ESS");
        EXPECT_EQ(t.backgroundColour, EcamDarkGrey);
        EXPECT_EQ(t.from.x, 404);
        EXPECT_EQ(t.font.height, -kFont213);
    }
}

TEST_F(ElexBusTest, FailureShowsTheAmberXx)
{
    bus.InitialiseByPercent(Percent("DC BAT", false));
    bus.DrawWithFailure(true, true);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_STREQ(dc.Last().text, "      XX       ");
    EXPECT_EQ(dc.Last().textColour, EcamAmber);
    bus.DrawWithFailure(false, false);
    EXPECT_STREQ(dc.Last().text, "DC BAT");
}

TEST_F(ElexBusTest, EdgePointsFollowTheNameWidth)
{
    ElexBusPixels p;
    memcpy(p.Name, "AC 1", 4);
    p.CentreX = 300;
    p.Y = 100;
    p.Surface = &display;
    bus.InitialiseCentred(p);
    const int32_t w = Width(213, "AC 1");
    const int32_t h = display.GetTextHeight(213, "X");
    plat::Point top, bottom, left, right;
    bus.GetTopCentre(top);
    bus.GetBottomCentre(bottom);
    bus.GetLeftCentre(left);
    bus.GetRightCentre(right);
    const int32_t x = 300 - w / 2;
    EXPECT_EQ(bus.GetTextPoint().x, x);
    EXPECT_EQ(top.x, x + w / 2);
    EXPECT_EQ(top.y, 100);
    EXPECT_EQ(bottom.y, 100 + h);
    EXPECT_EQ(left.x, x);
    EXPECT_EQ(left.y, 100 + h / 2);
    EXPECT_EQ(right.x, x + w);

    ElexBus longer;
    ElexBusPixels q = p;
    memcpy(q.Name, "AC 1 LONGER", 11);
    q.CentreX = x + Width(213, "AC 1 LONGER") / 2; // same left edge
    longer.InitialiseCentred(q);
    plat::Point longerTop, longerRight;
    longer.GetTopCentre(longerTop);
    longer.GetRightCentre(longerRight);
    EXPECT_GT(longerTop.x, top.x);
    EXPECT_GT(longerRight.x, right.x);
}

TEST_F(ElexBusTest, TopMarkerIsOneRedLine20PixelsUp)
{
    bus.InitialiseByPercent(Percent("AC ESS", false));
    plat::Point top;
    bus.GetTopCentre(top);
    bus.DrawTopMarker();
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_TRUE(HasLine(top.x, top.y, top.x, top.y - 20));
    EXPECT_EQ(dc.Last().pen, plat::Pen::Solid(1, EcamRed));
}

TEST(ElexBusUnset, StartsAsBlanksAndDrawsNothingWithoutASurface)
{
    ElexBus bus;
    EXPECT_STREQ(bus.GetName(), std::string(28, ' ').c_str());
    bus.Draw(true);
    bus.DrawTopMarker();
    plat::Point p;
    bus.GetRightCentre(p);
    EXPECT_EQ(p.x, 0);
}

} // namespace
