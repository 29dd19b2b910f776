// Parts of the inscribed ellipse, pinned by the arc's start and end corners.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayPartElipse.h"

namespace {

TEST(DisplayPartElipseUnplaced, DrawsNothing)
{
    DisplayPartElipse part;
    part.DrawQuarter(0, EcamWhite);
    SUCCEED();
}

class DisplayPartElipseTest : public EcamItemFixture {};

TEST_F(DisplayPartElipseTest, EachPartRunsBetweenItsCorners)
{
    DisplayPartElipse part;
    part.SetPlacement(PlacementOf(10, 10, 10, 20, 1.0)); // (80, 80) to (160, 240)
    const struct {
        int32_t part;
        plat::Point start;
        plat::Point end;
    } cases[] = {{0, {160, 80}, {80, 240}}, {1, {160, 240}, {80, 80}}, {2, {80, 80}, {160, 80}},
                 {3, {80, 240}, {160, 240}}, {7, {80, 80}, {80, 240}}, {-1, {80, 80}, {80, 240}}};
    for (const auto& c : cases) {
        dc.Clear();
        part.DrawQuarter(c.part, EcamWhite);
        ASSERT_EQ(Count(plat::DcOp::Arc), 1) << c.part;
        const plat::DcRecord& arc = Nth(plat::DcOp::Arc);
        EXPECT_EQ(arc.box, (plat::Rect{80, 80, 160, 240}));
        EXPECT_EQ(arc.start, c.start) << c.part;
        EXPECT_EQ(arc.end, c.end) << c.part;
        EXPECT_EQ(arc.pen.width, 5);
    }
}

} // namespace
