// Numeric readouts with units.
#include "EcamItemFixture.h"

#include "ecam/items/DisplaySdValue.h"

namespace {

using plat::DcOp;

class DisplaySdValueTest : public EcamItemFixture {
protected:
    // (80, 160) to (160, 200): anchor (120, 160), units point (160, 160).
    void Place() { value.SetPlacement(PlacementOf(10, 20, 10, 5, 1.0)); }
    DisplaySdValue value;
};

TEST_F(DisplaySdValueTest, PlacementFixesAnchorsAndResetsTheFormat)
{
    value.SetFormat(SdValueStyle{0, 1, 0, 1});
    Place();
    EXPECT_EQ(value.GetFlags(), TextFont213);
    EXPECT_EQ(value.GetAnchor().x, 120);
    EXPECT_EQ(value.GetAnchor().y, 160);
    EXPECT_EQ(value.GetUnitsPoint().x, 160);
    value.SetFormat(SdValueStyle{0, 1, 0, 1});
    EXPECT_EQ(value.GetFlags(), ValueTenths | TextFont160 | TextCentred);
}

TEST_F(DisplaySdValueTest, StatusOneDrawsNoNumberButTheUnits)
{
    Place();
    value.SetUnits("PSI", SdValueStyle{0, 0, 1, 0});
    value.Draw(3000.0f, 1);
    ASSERT_EQ(Texts().size(), 1u);
    const plat::DcRecord units = Text("PSI");
    EXPECT_EQ(units.from.x, 160);
    EXPECT_EQ(units.from.y, 168);
    EXPECT_EQ(units.textColour, EcamCyan);
    EXPECT_EQ(units.font.height, -kFont160);
}

TEST_F(DisplaySdValueTest, DrawScaledDiffersOnlyInTheUnitsHeight)
{
    Place();
    value.SetUnits("FT", SdValueStyle{0, 0, 1, 0});
    value.Draw(250.0f, 0);
    const auto plain = Texts();
    dc.Clear();
    value.DrawScaled(250.0f, 0, 1.0);
    const auto scaled = Texts();
    ASSERT_EQ(plain.size(), scaled.size());
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_STREQ(plain[0].text, scaled[0].text);
    EXPECT_EQ(plain[0].from.x, scaled[0].from.x);
    EXPECT_EQ(plain[0].from.y, scaled[0].from.y);
    EXPECT_EQ(plain[0].textColour, EcamGreen);
    EXPECT_EQ(plain[1].from.y - scaled[1].from.y, 8);
}

TEST_F(DisplaySdValueTest, DrawScaledMultipliesTheValue)
{
    Place();
    value.DrawScaled(10.0f, 0, 196.848);
    EXPECT_TRUE(HasText("1968"));
}

TEST_F(DisplaySdValueTest, CornerMarkFollowsSmallOnly)
{
    Place();
    value.SetFormat(SdValueStyle{0, 0, 0, 0}); // font 160 stored
    value.DrawWithCornerMark(42.0f, 0, false);
    EXPECT_EQ(Text("42").font.height, -kFont213);
    EXPECT_EQ(Text("42").from.y, 160);
    dc.Clear();
    value.SetFormat(SdValueStyle{0, 0, 1, 0}); // font 213 stored
    value.DrawWithCornerMark(42.0f, 0, true);
    EXPECT_EQ(Text("42").font.height, -kFont160);
    EXPECT_EQ(Text("42").from.y, 165);
}

TEST_F(DisplaySdValueTest, CornerMarkIsAmberWhenSwitchedOn)
{
    Place();
    value.DrawWithCornerMark(42.0f, 0, false);
    EXPECT_EQ(Lines().size(), 0u);
    value.SetCornerMark(true);
    value.DrawWithCornerMark(42.0f, 0, false);
    ASSERT_GT(Lines().size(), 0u);
    for (const plat::DcRecord& line : Lines()) {
        EXPECT_EQ(line.pen.colour, EcamAmber);
    }
}

TEST_F(DisplaySdValueTest, BackgroundReachesNumberAndUnits)
{
    Place();
    value.SetUnits("FT", SdValueStyle{0, 0, 1, 0});
    value.DrawWithBackground(5.0f, 0, EcamDarkGrey);
    EXPECT_EQ(Text("5").backgroundColour, EcamDarkGrey);
    EXPECT_EQ(Text("FT").backgroundColour, EcamDarkGrey);
    EXPECT_EQ(Text("FT").from.y, 160);
}

TEST_F(DisplaySdValueTest, DrawValueNeverShowsUnits)
{
    Place();
    value.SetUnits("FT", SdValueStyle{0, 0, 1, 0});
    value.DrawValue(7.0f, 4);
    value.DrawNormalValue(8.0f);
    EXPECT_FALSE(HasText("FT"));
    EXPECT_EQ(Text("7").textColour, EcamAmber);
    EXPECT_EQ(Text("8").textColour, EcamGreen);
}

} // namespace
