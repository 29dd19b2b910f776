// The aircraft symbol of the PLAN page and the map's intercept symbol.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "app/ItemPlacement.h"
#include "nd/AcSymbol.h"
#include "nd/InterceptSymbol.h"

#include <cmath>
#include <limits>

namespace {

class AcSymbolTest : public NdFixture {
protected:
    ItemPlacement Placement(double width, double height)
    {
        ItemPlacement p;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.Scale = 1.0;
        p.Surface = &display;
        return p;
    }
};

TEST_F(AcSymbolTest, HeadingNinetyGivesAHorizontalFuselage)
{
    AcSymbol symbol;
    symbol.SetPlacement(Placement(3, 3));
    const int32_t w = symbol.GetUnit();
    ASSERT_EQ(w, 24);
    symbol.Draw(400, 400, 90.0);
    ASSERT_EQ(dc.CountOf(plat::DcOp::LineTo), 3);
    const plat::DcRecord& fuselage = Nth(plat::DcOp::LineTo, 0);
    EXPECT_EQ(fuselage.from.y, 400);
    EXPECT_EQ(fuselage.to.y, 400);
    EXPECT_EQ(fuselage.from.x, 400 + w + w / 2);
    EXPECT_EQ(fuselage.pen.colour, EcamYellow);
    const plat::DcRecord& wings = Nth(plat::DcOp::LineTo, 1);
    EXPECT_EQ(wings.from.x, 400);
    const plat::DcRecord& tail = Nth(plat::DcOp::LineTo, 2);
    EXPECT_EQ(tail.from.x, 400 - static_cast<int32_t>(w * 0.906));
    EXPECT_EQ(tail.to.x, tail.from.x);
}

TEST_F(AcSymbolTest, AHostHeadingThatIsNoAngleDrawsNoseUp)
{
    AcSymbol symbol;
    symbol.SetPlacement(Placement(3, 3));
    symbol.Draw(400, 400, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Nth(plat::DcOp::LineTo, 0).from.x, 400);
    AcSymbol unplaced;
    unplaced.Draw(1, 1, 0.0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::LineTo), 3);
}

TEST_F(AcSymbolTest, TheInterceptArrowSitsBelowAndLeftOfItsPoint)
{
    InterceptSymbol symbol;
    symbol.SetPlacement(Placement(10, 5));
    symbol.Draw(300, 200, EcamBlue);
    ASSERT_EQ(dc.CountOf(plat::DcOp::LineTo), InterceptSymbol::kLines);
    // 80 x 40 pixels at (300 - 80, 200 + 20): the left midpoint is (220, 240).
    const plat::DcRecord& first = Nth(plat::DcOp::LineTo, 0);
    EXPECT_EQ(first.from.x, 220);
    EXPECT_EQ(first.from.y, 240);
    EXPECT_EQ(first.to.x, 220 + 80 / 3);
    const plat::DcRecord& head = Nth(plat::DcOp::LineTo, 5);
    EXPECT_EQ(head.from.x, 300);
    EXPECT_EQ(head.to.x, 300 - 80 / 9);
    EXPECT_EQ(head.to.y, 240 - 40 / 4);
    EXPECT_EQ(head.pen.colour, PenColourOf(EcamBlue));
}

} // namespace
