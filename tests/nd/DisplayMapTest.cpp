// The map's symbols, their sizes and its clip box.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayMap.h"

namespace {

class DisplayMapTest : public NdFixture {
protected:
    void SetUp(double scale)
    {
        SideDisplayContext context;
        context.Scale = scale;
        context.Left = 10;
        context.Top = 20;
        context.Surface = &display;
        map.SetUpSymbols(context);
        map.SetClipBox(0, 0, 800, 800);
    }

    DisplayMap map;
};

struct SizeCase {
    double scale;
    int32_t airport;
    int32_t triangle;
    int32_t cross;
    int32_t circle;
};

class MapSymbolSizes : public DisplayMapTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MapSymbolSizes, FollowTheLimitedScale)
{
    SetUp(GetParam().scale);
    EXPECT_EQ(map.GetAirportHalfLength(), GetParam().airport);
    EXPECT_EQ(map.GetTriangleHalf(), GetParam().triangle);
    EXPECT_EQ(map.GetVorCross(), GetParam().cross);
    EXPECT_EQ(map.GetVorCircle(), GetParam().circle);
    EXPECT_EQ(map.GetSymbolPenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, MapSymbolSizes,
                         ::testing::Values(SizeCase{1.5, 10, 5, 8, 6}, SizeCase{1.0, 10, 5, 8, 6},
                                           SizeCase{0.5, 5, 2, 4, 3}));

TEST_F(DisplayMapTest, PlacesTheApproachTextAndTheInterceptSymbol)
{
    SetUp(0.5);
    EXPECT_EQ(map.GetLabelDiamond(), 4);
    EXPECT_EQ(map.GetLabelStep(), 7);
    EXPECT_EQ(map.GetAltitudeArcHalfWidth(), 62);
    EXPECT_EQ(map.GetApproachText().GetRect().left, 10 + 200);
    EXPECT_EQ(map.GetApproachText().GetRect().top, 20);
    EXPECT_EQ(map.GetInterceptSymbol().GetPixelWidth(), 40);
    EXPECT_EQ(map.GetInterceptSymbol().GetPixelHeight(), 20);
}

TEST_F(DisplayMapTest, DrawsTheAirportNdbAndVorSymbols)
{
    SetUp(1.0);
    map.DrawAirportSymbol(100, 100, EcamWhite);
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 4);
    EXPECT_EQ(Nth(plat::DcOp::LineTo, 0).from.x, 90);
    EXPECT_EQ(Nth(plat::DcOp::LineTo, 2).from.x, 95);
    dc.Clear();
    map.DrawNdbSymbol(100, 100, EcamMagenta);
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 3);
    EXPECT_EQ(Nth(plat::DcOp::LineTo, 0).from.y, 95);
    dc.Clear();
    map.DrawVorSymbol(100, 100, EcamCyan);
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 2);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 1);
    EXPECT_EQ(Nth(plat::DcOp::Ellipse).box.left, 94);
}

struct LabelCase {
    plat::Colour diamond;
    plat::Colour text;
};

class MapLabelColours : public DisplayMapTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MapLabelColours, TheTextFollowsTheDiamond)
{
    SetUp(1.0);
    map.DrawDiamondLabel("WPT", GetParam().diamond, 200, 200);
    EXPECT_EQ(ColourOfText("WPT"), GetParam().text);
    EXPECT_EQ(FirstText("WPT")->from.x, 208);
    EXPECT_EQ(FirstText("WPT")->from.y, 208);
    EXPECT_EQ(Nth(plat::DcOp::LineTo).pen.colour, PenColourOf(GetParam().diamond));
}

INSTANTIATE_TEST_SUITE_P(Colours, MapLabelColours,
                         ::testing::Values(LabelCase{EcamMagenta, EcamGreen}, LabelCase{EcamBlue, EcamCyan},
                                           LabelCase{EcamAmber, EcamAmber}, LabelCase{EcamWhite, EcamWhite},
                                           LabelCase{EcamYellow, EcamGreen}));

TEST_F(DisplayMapTest, TheClipBoxKeepsFivePercentOfTheWidth)
{
    SetUp(1.0);
    map.SetClipBox(0, 0, 800, 600);
    EXPECT_EQ(map.GetClipBox().left, 40);
    EXPECT_EQ(map.GetClipBox().top, 40);
    EXPECT_EQ(map.GetClipBox().right, 760);
    EXPECT_EQ(map.GetClipBox().bottom, 560);
    EXPECT_TRUE(map.IsPointInClipBox(40, 560));
    EXPECT_FALSE(map.IsPointInClipBox(39, 100));
    EXPECT_FALSE(map.IsPointInClipBox(-1000, 5000));
    map.DrawDiamondLabel("OUT", EcamWhite, 10, 10);
    EXPECT_EQ(dc.Count(), 0);
}

// A line leaving the map's area is cut at its edge, not dropped; one wholly outside is dropped.
TEST_F(DisplayMapTest, ALineIsCutAtTheEdgeOfTheBox)
{
    SetUp(1.0);
    map.SetClipBox(0, 0, 800, 600);
    LineRecord across{100, 100, 900, 100};
    ASSERT_TRUE(map.CutLineToClipBox(across));
    EXPECT_EQ(across.X1, 100);
    EXPECT_EQ(across.X2, 760);
    EXPECT_EQ(across.Y2, 100);
    LineRecord inside{100, 100, 700, 500};
    ASSERT_TRUE(map.CutLineToClipBox(inside));
    EXPECT_EQ(inside.X2, 700);
    EXPECT_EQ(inside.Y2, 500);
    LineRecord outside{0, 0, 800, 10};
    EXPECT_FALSE(map.CutLineToClipBox(outside));
}

TEST_F(DisplayMapTest, DrawsNothingBeforeItsSymbolsAreSetUp)
{
    map.DrawAirportSymbol(1, 1, EcamWhite);
    map.DrawDiamondLabel("X", EcamWhite, 1, 1);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
