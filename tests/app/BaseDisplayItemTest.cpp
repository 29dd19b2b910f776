// The display-item base: placement on the 800-unit page, line widths, geometry helpers, status
// colours, outlines and the arc band.
#include "ItemFixture.h"

#include "app/BaseDisplay.h"

#include <cmath>
#include <limits>

namespace {

using plat::DcOp;

TEST_F(ItemFixture, PlacementOnA370PixelDisplay)
{
    BaseDisplayItem item;
    // 370 / 800 = 0.4625.
    item.SetPlacement(PlacementOf(10, 20, 25, 50, 0.4625, 1000, 500));
    EXPECT_EQ(item.GetOffsetX(), 37);
    EXPECT_EQ(item.GetOffsetY(), 74);
    EXPECT_EQ(item.GetPixelWidth(), 92);
    EXPECT_EQ(item.GetPixelHeight(), 185);
    EXPECT_EQ(item.GetRect().left, 1037);
    EXPECT_EQ(item.GetRect().right, 1129);
    EXPECT_EQ(item.GetRect().top, 574);
    EXPECT_EQ(item.GetRect().bottom, 759);
    EXPECT_EQ(item.GetCentre().x, 1083);
    EXPECT_EQ(item.GetPlacedRect().left, 1037);
    EXPECT_EQ(item.GetFont(), 213);
    EXPECT_EQ(item.GetThinLineWidth(), 1);
    EXPECT_EQ(item.GetThickLineWidth(), 3);
    EXPECT_EQ(item.ScaleValue(213), 99);
    EXPECT_EQ(item.GetItemId(), -1);
}

struct WidthCase {
    double scale;
    int32_t thin;
    int32_t thick;
};

TEST_F(ItemFixture, LineWidthsByScale)
{
    const WidthCase cases[] = {{1.5, 3, 10}, {1.0, 3, 10}, {0.81, 3, 10}, {0.8, 2, 5}, {0.51, 2, 5},
                               {0.5, 1, 3},  {0.4625, 1, 3}, {0.0, 1, 3}, {-1.0, 1, 3}};
    for (const WidthCase& c : cases) {
        BaseDisplayItem item;
        item.SetPlacement(PlacementOf(0, 0, 10, 10, c.scale));
        EXPECT_EQ(item.GetThinLineWidth(), c.thin) << c.scale;
        EXPECT_EQ(item.GetThickLineWidth(), c.thick) << c.scale;
        EXPECT_EQ(item.GetScale(), c.scale > 1 ? 1.0 : c.scale < 0 ? 0.0 : c.scale) << c.scale;
    }
}

TEST(ItemGeometry, RoundToStepTruncatesTowardZero)
{
    EXPECT_EQ(BaseDisplayItem::RoundToStep(5, 12.9f), 10);
    EXPECT_EQ(BaseDisplayItem::RoundToStep(5, -12.9f), -10);
    EXPECT_EQ(BaseDisplayItem::RoundToStep(0, 12.9f), 0);
    // A value no readout can show stays what it is (its readout fails), not a limit or a zero.
    EXPECT_EQ(BaseDisplayItem::RoundToStep(10, 1e30), 1e30);
    EXPECT_TRUE(std::isnan(BaseDisplayItem::RoundToStep(10, std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(BaseDisplayItem::PercentOfLength(200, 12.5, 7), 32);
}

TEST_F(ItemFixture, PercentPointsAndLengths)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(10, 10, 50, 25, 0.5, 100, 200));
    plat::Point p;
    item.ItemPercentToPoint(50, 50, p);
    // The item is 200 x 100 pixels at (140, 240).
    EXPECT_EQ(p.x, 240);
    EXPECT_EQ(p.y, 290);
    EXPECT_EQ(item.PercentToPixels(10), 40);
    EXPECT_EQ(item.GetYAt90Percent(), 240 + 90);
    EXPECT_EQ(item.Get75PercentHeight(), 75);
}

TEST_F(ItemFixture, AreaPlacementCentresAndScalesByTheArea)
{
    BaseDisplayItem item;
    ItemAreaPlacement a;
    a.CentreX = 1;
    a.Area = plat::Rect{0, 0, 400, 200};
    a.WidthPercent = 50;
    a.HeightPercent = 50;
    a.XPercent = 90;
    a.YPercent = 12.5;
    a.Scale = 0.5;
    a.OriginX = 1000;
    a.OriginY = 2000;
    a.Surface = &display;
    item.SetPlacementInArea(a);
    // Left a quarter of the area width right of the origin whatever XPercent says; sizes and
    // positions in percent of the area.
    EXPECT_EQ(item.GetRect().left, 1100);
    EXPECT_EQ(item.GetRect().right, 1100 + 200);
    EXPECT_EQ(item.GetRect().top, 2025);
    EXPECT_EQ(item.GetRect().bottom, 2025 + 100);
    EXPECT_DOUBLE_EQ(item.GetWidthPercent(), 50);
    EXPECT_DOUBLE_EQ(item.GetHeightPercent(), 25);
    EXPECT_EQ(item.GetAreaPlacement().XPercent, 90);
    // Width 40 %: the left lies 30 % of the area width right of the origin.
    a.WidthPercent = 40;
    a.Area = plat::Rect{0, 0, 800, 200};
    item.SetPlacementInArea(a);
    EXPECT_EQ(item.GetRect().left, 1000 + 240);
    EXPECT_EQ(item.GetPixelWidth(), 320);
}

TEST_F(ItemFixture, AreaPlacementWithScaleZeroGivesAnItemOfNoSize)
{
    BaseDisplayItem item;
    ItemAreaPlacement a;
    a.CentreY = 1;
    a.Area = plat::Rect{0, 0, 300, 200};
    a.WidthPercent = 40;
    a.HeightPercent = 50;
    a.XPercent = 10;
    a.OriginX = 50;
    a.OriginY = 60;
    a.Scale = 0.0;
    a.Surface = &display;
    item.SetPlacementInArea(a);
    EXPECT_EQ(item.GetWidthPercent(), 0.0);
    EXPECT_EQ(item.GetHeightPercent(), 0.0);
    EXPECT_EQ(item.GetRect().left, 50);
    EXPECT_EQ(item.GetRect().right, 50);
    EXPECT_EQ(item.GetRect().top, 60);
    EXPECT_EQ(item.GetRect().bottom, 60);
    // The same as SetPlacement gives for scale 0.
    BaseDisplayItem page;
    page.SetPlacement(PlacementOf(10, 0, 40, 50, 0.0, 50, 60));
    EXPECT_EQ(page.GetRect().right, item.GetRect().right);
    EXPECT_EQ(page.GetRect().bottom, item.GetRect().bottom);
}

TEST_F(ItemFixture, AbsurdPercentagesSaturate)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(1e300, std::numeric_limits<double>::quiet_NaN(), 1e300, 10, 1.0, 1000, 0));
    EXPECT_EQ(item.GetRect().left, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(item.GetRect().right, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(item.GetRect().top, 0);
}

TEST_F(ItemFixture, CornerPlacementLeavesTheRectangle)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(0, 0, 10, 10, 1.0));
    ItemCornerPlacement c;
    c.LeftPercent = 10;
    c.TopPercent = 20;
    c.RightPercent = 30;
    c.BottomPercent = 40;
    c.Scale = 0.5;
    c.OriginX = 5;
    c.OriginY = 6;
    item.SetPlacementByCorners(c);
    EXPECT_EQ(item.GetCornerRect().left, 45);
    EXPECT_EQ(item.GetCornerRect().top, 86);
    EXPECT_EQ(item.GetCornerRect().right, 125);
    EXPECT_EQ(item.GetCornerRect().bottom, 166);
    EXPECT_EQ(item.GetRect().right, 80);
}

TEST_F(ItemFixture, MovedRectangleIsRestoredByTheCentreGetters)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(10, 10, 10, 10, 1.0));
    item.SetPosition(500, 600);
    plat::Point top;
    item.GetTopCentre(top);
    EXPECT_EQ(top.x, 540);
    EXPECT_EQ(top.y, 600);
    EXPECT_EQ(item.GetCentre().x, 540);
    EXPECT_EQ(item.GetCentreX(), 120);
    EXPECT_EQ(item.GetRect().left, 80);
    EXPECT_EQ(item.GetCentreY(), 120);
}

TEST_F(ItemFixture, EdgeMidpoints)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(0, 0, 1.25, 2.5, 1.0, 10, 20));
    plat::Point p;
    item.GetBottomCentre(p);
    EXPECT_EQ(p.x, 15);
    EXPECT_EQ(p.y, 40);
    item.GetLeftCentre(p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 30);
    item.GetRightCentre(p);
    EXPECT_EQ(p.x, 20);
}

struct ColourCase {
    int32_t status;
    plat::Colour status_colour;
    plat::Colour text;
};

TEST(ItemColours, StatusAndTextColours)
{
    const ColourCase cases[] = {{0, EcamGreen, EcamWhite}, {1, EcamAmber, EcamWhite}, {2, EcamBlack, EcamBlack},
                                {3, EcamBlack, EcamBlack}, {4, EcamAmber, EcamAmber}, {5, EcamRed, EcamRed},
                                {6, EcamBlack, EcamBlack}, {-1, EcamBlack, EcamBlack}, {99, EcamBlack, EcamBlack}};
    BaseDisplayItem item;
    for (const ColourCase& c : cases) {
        EXPECT_EQ(item.GetStatusColour(c.status), c.status_colour) << c.status;
        EXPECT_EQ(item.GetDrawColour(c.status), c.status_colour) << c.status;
        EXPECT_EQ(BaseDisplayItem::GetTextColour(c.status), c.text) << c.status;
    }
}

TEST_F(ItemFixture, AnItemWithoutAPictureShowsItsPlacementInRed)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(10, 10, 10, 5, 1.0));
    item.SetPosition(0, 0);
    item.Draw();
    ASSERT_EQ(Count(DcOp::LineTo), 4);
    // The placement's rectangle, not the moved one.
    EXPECT_EQ(dc.At(0).from.x, 80);
    EXPECT_EQ(dc.At(0).from.y, 80);
    EXPECT_EQ(dc.At(1).from.x, 160);
    EXPECT_EQ(dc.At(2).from.y, 120);
    EXPECT_EQ(dc.At(0).pen.colour, EcamRed);
}

TEST_F(ItemFixture, ColouredTextsAndTheCentreCross)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(10, 10, 10, 10, 1.0));
    item.DrawCyanText(plat::Point{3, 4}, "AB");
    const plat::DcRecord& text = dc.Last();
    EXPECT_EQ(text.op, DcOp::TextOut);
    EXPECT_EQ(text.textColour, EcamCyan);
    EXPECT_EQ(text.backgroundColour, EcamBlack);
    EXPECT_EQ(text.font.height, -28);
    EXPECT_EQ(text.from.x, 3);
    dc.Clear();
    item.DrawCentreCross();
    ASSERT_EQ(Count(DcOp::LineTo), 4);
    EXPECT_EQ(dc.At(0).from.x, 120);
    EXPECT_EQ(dc.At(0).to.y, 60);
    EXPECT_EQ(dc.At(3).to.x, 180);
}

// Arc-band convention: 0 degrees straight below the centre, 90 to the right, 180 above; the end
// point goes to the arc first.
TEST_F(ItemFixture, ArcBandMeasuresFromBelowAndPassesTheEndFirst)
{
    BaseDisplayItem item;
    // A 200-pixel square box at (100, 100), centre (200, 200).
    item.SetPlacement(PlacementOf(12.5, 12.5, 25, 25, 1.0));
    item.SetUpArcBand(10, 100, 200, 200);
    EXPECT_EQ(item.GetBandWidth(), 10);
    EXPECT_EQ(item.GetInnerRect().left, 110);
    EXPECT_EQ(item.GetInnerRect().bottom, 290);
    item.DrawArcBand(0, 90, EcamRed);
    ASSERT_EQ(Count(DcOp::Arc), 3);
    const plat::DcRecord& erase = Nth(DcOp::Arc, 0);
    const plat::DcRecord& outer = Nth(DcOp::Arc, 1);
    const plat::DcRecord& inner = Nth(DcOp::Arc, 2);
    // End (90, to the right) first, start (0, below) second.
    EXPECT_EQ(outer.start.x, 300);
    EXPECT_EQ(outer.start.y, 200);
    EXPECT_EQ(outer.end.x, 200);
    EXPECT_EQ(outer.end.y, 300);
    EXPECT_EQ(erase.pen.colour, EcamBlack);
    EXPECT_EQ(erase.pen.width, 5);
    EXPECT_EQ(outer.pen.colour, EcamRed);
    EXPECT_EQ(outer.pen.width, 3);
    EXPECT_EQ(inner.box.left, 110);
    EXPECT_EQ(inner.start.x, 290);
    EXPECT_EQ(inner.end.y, 290);
    ASSERT_EQ(Count(DcOp::LineTo), 2);
    const plat::DcRecord& startEdge = Nth(DcOp::LineTo, 0);
    EXPECT_EQ(startEdge.from.y, 300);
    EXPECT_EQ(startEdge.to.y, 290);
}

TEST_F(ItemFixture, ArcOfARecordUsesTheBandConvention)
{
    BaseDisplayItem item;
    item.SetPlacement(PlacementOf(0, 0, 10, 10, 0.6));
    const plat::Rect box{0, 0, 100, 100};
    ItemArcRecord arc;
    arc.Rect = &box;
    arc.Radius = 50;
    arc.CentreX = 50;
    arc.CentreY = 50;
    arc.StartAngle = 180;
    arc.EndAngle = 270;
    arc.Colour = EcamGreen;
    item.DrawArc(arc);
    const plat::DcRecord& r = Nth(DcOp::Arc);
    // End (270: left) first, start (180: above) second.
    EXPECT_EQ(r.start.x, 0);
    EXPECT_EQ(r.start.y, 50);
    EXPECT_EQ(r.end.x, 50);
    EXPECT_EQ(r.end.y, 0);
    EXPECT_EQ(r.pen.width, 1);
}

} // namespace
