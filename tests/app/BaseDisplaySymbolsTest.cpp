// Triangles, chevrons, the diamond, filled triangles and the valve symbol.
#include "DisplayFixture.h"

#include <set>
#include <utility>

namespace {

using plat::DcOp;

// The constructor runs Prepare, and the test framework builds a new fixture for each test, so no
// test here sees the records or selections of another.
class SymbolTest : public DisplayFixture {
protected:
    SymbolTest() { Prepare(); }

    // The line segments recorded, as (from, to) pairs without direction.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> Segments() const
    {
        // A set drops repeats and order, so a line drawn twice counts once and the sequence of
        // drawing is not compared.
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> segments;
        for (int i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == DcOp::LineTo) {
                auto a = std::make_pair(r.from.x, r.from.y);
                auto b = std::make_pair(r.to.x, r.to.y);
                // The smaller end goes first, compared by x and then by y: (42, 45) to (30, 40) is
                // stored as (30, 40) to (42, 45).
                segments.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
            }
        }
        return segments;
    }

    // Expects the recorded lines to run through the points in order.
    void ExpectPath(std::initializer_list<plat::Point> points)
    {
        // A path of n points takes n - 1 lines, so a closed figure must repeat its first point at
        // the end. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(dc.CountOf(DcOp::LineTo), static_cast<int>(points.size()) - 1);
        const plat::Point* p = points.begin();
        for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
            const plat::DcRecord& r = Nth(DcOp::LineTo, i);
            EXPECT_EQ(r.from.x, p[i].x) << "segment " << i;
            EXPECT_EQ(r.from.y, p[i].y) << "segment " << i;
            EXPECT_EQ(r.to.x, p[i + 1].x) << "segment " << i;
            EXPECT_EQ(r.to.y, p[i + 1].y) << "segment " << i;
        }
    }
};

TEST_F(SymbolTest, TriangleUpHasItsBaseCentredOnThePoint)
{
    display.DrawTriangleUp(100, 50, 1, 10, 6, EcamGreen);
    // y grows downwards. The height of 10 puts the apex at 50 - 10 = 40, and the 6 is half the
    // base, giving 94 and 106.
    ExpectPath({{94, 50}, {100, 40}, {106, 50}, {94, 50}});
    EXPECT_EQ(dc.Last().pen.colour, EcamGreen);
    EXPECT_EQ(dc.Last().pen.width, 1);
}

TEST_F(SymbolTest, OutlineFigures)
{
    display.DrawTriangleLeft(10, 20, 4, 8, 3, EcamAmber);
    // Here the given point is the apex, not the middle of the base: the base stands 8 to the right
    // at x = 18 and reaches 3 above and below.
    ExpectPath({{10, 20}, {18, 17}, {18, 23}, {10, 20}});
    EXPECT_EQ(dc.Last().pen.width, 3);
    dc.Clear();
    display.DrawTriangleRight(10, 20, 1, 8, 3, EcamAmber);
    // The apex is again the given point, but the path starts at the upper base corner, so the
    // expected order differs from the left triangle's.
    ExpectPath({{2, 17}, {10, 20}, {2, 23}, {2, 17}});
    dc.Clear();
    display.DrawTriangleDown(10, 20, 1, 8, 3, EcamAmber);
    ExpectPath({{10, 20}, {7, 12}, {13, 12}, {10, 20}});
    dc.Clear();
    display.DrawDiamond(10, 20, 1, 5, 4, EcamWhite);
    // 5 is the half height and 4 the half width. The path starts at the bottom corner, 20 + 5 =
    // 25.
    ExpectPath({{10, 25}, {6, 20}, {10, 15}, {14, 20}, {10, 25}});
    dc.Clear();
    display.DrawHalfTriangleLeft(false, 20, 20, 1, 8, 4, EcamWhite);
    // The half triangle is left open: two lines, with no third one back to the apex. The flag
    // picks the side, 20 + 4 = 24 for false and 20 - 4 = 16 for true.
    ExpectPath({{20, 20}, {28, 24}, {28, 20}});
    dc.Clear();
    display.DrawHalfTriangleLeft(true, 20, 20, 1, 8, 4, EcamWhite);
    ExpectPath({{20, 20}, {28, 16}, {28, 20}});
}

TEST_F(SymbolTest, TriangleLeftFromTheBaseGivesTheSameLines)
{
    display.DrawTriangleLeft(30, 40, 1, 12, 5, EcamGreen);
    const auto fromApex = Segments();
    dc.Clear();
    display.DrawTriangleLeftFromBase(30, 40, 1, 12, 5, EcamGreen);
    EXPECT_EQ(Segments(), fromApex);
    // The figures match as sets, yet this one starts on the base, at 30 + 12 = 42, which is why
    // the test compares Segments and not a path.
    EXPECT_EQ(Nth(DcOp::LineTo).from.x, 42);
}

// Holds one chevron method with the far ends of its two lines. The four methods must keep the same
// signature to fit the one member pointer.
struct ChevronCase {
    void (BaseDisplay::*draw)(int32_t, int32_t, int32_t, int32_t, int32_t, plat::Colour);
    plat::Point first;
    plat::Point second;
};

TEST_F(SymbolTest, ChevronsAreTwoLinesFromTheTip)
{
    // With the tip at (50, 50), a length of 8 and a half width of 3, the right chevron's arms end
    // at x = 50 - 8 = 42 and y = 50 - 3 = 47 and 50 + 3 = 53.
    const ChevronCase cases[] = {
        {&BaseDisplay::DrawChevronRight, {42, 47}, {42, 53}},
        {&BaseDisplay::DrawChevronLeft, {58, 47}, {58, 53}},
        {&BaseDisplay::DrawChevronUp, {53, 58}, {47, 58}},
        {&BaseDisplay::DrawChevronDown, {53, 42}, {47, 42}},
    };
    for (const ChevronCase& c : cases) {
        dc.Clear();
        (display.*c.draw)(50, 50, 1, 8, 3, EcamCyan);
        ASSERT_EQ(dc.CountOf(DcOp::LineTo), 2);
        const plat::DcRecord& a = Nth(DcOp::LineTo, 0);
        const plat::DcRecord& b = Nth(DcOp::LineTo, 1);
        EXPECT_EQ(a.from.x, 50);
        EXPECT_EQ(b.from.y, 50);
        EXPECT_EQ(a.to.x, c.first.x);
        EXPECT_EQ(a.to.y, c.first.y);
        EXPECT_EQ(b.to.x, c.second.x);
        EXPECT_EQ(b.to.y, c.second.y);
        EXPECT_EQ(a.pen.colour, EcamCyan);
    }
}

struct FilledCase {
    int32_t kind;
    plat::Point apex;
    // The order of the points differs between kinds, so each case says where to look for its apex.
    int index; // of the apex among the three points
};

TEST_F(SymbolTest, FilledTrianglesByKind)
{
    // The odd width shows the rounding: the middle is 11 / 2 = 5 in whole pixels.
    const plat::Rect box{0, 0, 11, 10};
    const FilledCase cases[] = {{0, {0, 10}, 0}, {1, {11, 0}, 1}, {4, {5, 0}, 1}, {5, {5, 10}, 2},
                                {6, {-5, 10}, 0}, {7, {-5, 0}, 0}, {8, {11, 5}, 2}, {9, {0, 5}, 2}};
    for (const FilledCase& c : cases) {
        dc.Clear();
        display.DrawFilledTriangle(&box, 1, c.kind, EcamGreen);
        ASSERT_EQ(dc.CountOf(DcOp::Polygon), 1) << c.kind;
        const plat::DcRecord& polygon = Nth(DcOp::Polygon);
        EXPECT_EQ(polygon.pointCount, 3);
        EXPECT_EQ(polygon.points[c.index].x, c.apex.x) << c.kind;
        EXPECT_EQ(polygon.points[c.index].y, c.apex.y) << c.kind;
        EXPECT_EQ(polygon.brush.colour, EcamGreen);
        EXPECT_EQ(polygon.pen.colour, EcamGreen);
        // The record keeps the green brush used for the polygon, while the context itself must be
        // back on its former brush.
        EXPECT_EQ(dc.GetBrush().colour, EcamBlack);
    }
    dc.Clear();
    display.DrawThinFilledTriangle(&box, 10, EcamAmber);
    display.DrawFilledTriangle(&box, 1, -1, EcamAmber);
    // Neither call draws and the brush stays as it was, but the pen is still switched to the given
    // colour.
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(dc.GetBrush().colour, EcamBlack);
    EXPECT_EQ(dc.GetPen().colour, EcamAmber);
}

TEST_F(SymbolTest, ValveSymbolByPosition)
{
    const plat::Point centre{100, 100};
    // A brush unlike the symbol's own black one, so that the check further down can tell that it
    // was put back.
    dc.SelectBrush(plat::Brush::Solid(EcamWhite));
    display.DrawValveSymbol(&centre, 10, 1, 5);
    // Position 5 is the circle alone, in amber. Positions 4 and 2 add one line across it, upright
    // and level.
    ASSERT_EQ(dc.Count(), 1);
    const plat::DcRecord& circle = dc.At(0);
    EXPECT_EQ(circle.op, DcOp::Ellipse);
    EXPECT_EQ(circle.pen.colour, EcamAmber);
    EXPECT_EQ(circle.brush.colour, EcamBlack);
    EXPECT_EQ(circle.box.left, 90);
    EXPECT_EQ(circle.box.bottom, 110);
    EXPECT_EQ(dc.GetBrush().colour, EcamWhite);
    dc.Clear();
    display.DrawValveSymbol(&centre, 10, 1, 4);
    ASSERT_EQ(dc.CountOf(DcOp::LineTo), 1);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamGreen);
    // The line comes after the circle, so it is the last record. It runs the full diameter from
    // bottom to top, 100 + 10 to 100 - 10.
    EXPECT_EQ(dc.Last().from.y, 110);
    EXPECT_EQ(dc.Last().to.y, 90);
    EXPECT_EQ(dc.Last().to.x, 100);
    dc.Clear();
    display.DrawValveSymbol(&centre, 10, 1, 2);
    EXPECT_EQ(dc.Last().from.x, 90);
    EXPECT_EQ(dc.Last().to.x, 110);
}

} // namespace
