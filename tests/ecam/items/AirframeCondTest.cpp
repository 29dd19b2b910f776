// The COND-page fuselage: separators after the nose fills, non-square scaling, both forms.
#include "EcamItemFixture.h"

#include "ecam/items/AirframeCond.h"

namespace {

using plat::DcOp;

class AirframeCondTest : public EcamItemFixture {
protected:
    // 400 x 200 pixels at (0, 0).
    AirframeCondTest()
    {
        zones.SetPlacement(PlacementOf(0, 0, 50, 25, 1.0));
        dc.Clear();
    }
    AirframeCond zones;
};

TEST_F(AirframeCondTest, SeparatorsComeAfterTheNoseFillsAndStayWhole)
{
    const float t[] = {21, 22, 23, 24};
    zones.Draw(t);
    int32_t lastFill = -1;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        lastFill = dc.At(i).op == DcOp::FillRect ? i : lastFill;
    }
    const auto& set = zones.GetFourZones();
    int32_t firstSeparator = -1;
    for (int32_t i = 0; i < dc.Count() && firstSeparator < 0; ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == DcOp::LineTo && r.from.x == set.Separators[0][0].x && r.from.y == set.Separators[0][0].y) {
            firstSeparator = i;
        }
    }
    EXPECT_EQ(set.Separators[0][0], (plat::Point{88, 16}));
    EXPECT_EQ(set.Separators[0][1], (plat::Point{88, 180}));
    EXPECT_GT(firstSeparator, lastFill);
    for (const char* text : {"CKPT", "FWD", "MID", "AFT", "21", "22", "23", "24"}) {
        EXPECT_TRUE(HasText(text)) << text;
    }
    EXPECT_EQ(Text("23").textColour, EcamGreen);
}

TEST_F(AirframeCondTest, PercentPointsFollowTheItemAndLengthsTheScale)
{
    const auto& set = zones.GetFourZones();
    EXPECT_EQ(set.Tail.Box, (plat::Rect{330, 14, 410, 182}));
    EXPECT_EQ(set.Tail.Fill, (plat::Rect{380, 44, 415, 152}));
    EXPECT_EQ(set.Nose.Box, (plat::Rect{-14, 80, 56, 180}));
    EXPECT_EQ(set.Ellipse, (plat::Rect{32, 18, 182, 118}));
    EXPECT_EQ(set.EllipseFills[0], (plat::Rect{65, 20, 187, 123}));
    EXPECT_EQ(set.EllipseFills[1], (plat::Rect{0, 67, 187, 123}));
    zones.SetPlacement(PlacementOf(0, 0, 100, 50, 0.5)); // the same pixels at half scale
    EXPECT_EQ(zones.GetFourZones().Tail.Box, (plat::Rect{355, 15, 395, 181}));
}

TEST_F(AirframeCondTest, TheThreeZoneFormHasNoMiddleZone)
{
    zones.DrawThreeZones(18, 19, 20);
    EXPECT_FALSE(HasText("MID"));
    for (const char* text : {"CKPT", "FWD", "AFT", "18", "19", "20"}) {
        EXPECT_TRUE(HasText(text)) << text;
    }
    EXPECT_EQ(Text("FWD").from, (plat::Point{160, 80}));
    EXPECT_EQ(zones.GetThreeZones().SeparatorCount, 2);
}

TEST_F(AirframeCondTest, NoTemperaturesOrNoPlacementDrawsNothing)
{
    zones.Draw(nullptr);
    AirframeCond unplaced;
    const float t[] = {1, 2, 3, 4};
    unplaced.Draw(t);
    unplaced.DrawThreeZones(1, 2, 3);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
