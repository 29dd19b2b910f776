// The MCDU symbols.
#include "DisplayFixture.h"

#include "app/EcamColours.h"

#include <cstdlib>
#include <vector>

namespace {

using plat::DcOp;

// The constructor picks scale 0.4 for each test, which selects the small arrow sizes, so the pixel
// positions in these tests hold for that set. ScaleSets is the one test that changes it.
class McduGlyphTest : public DisplayFixture {
protected:
    McduGlyphTest()
    {
        Prepare();
        display.SetMcduGlyphScale(0.4);
    }

    struct Segment {
        int x1, y1, x2, y2;
        bool operator==(const Segment&) const = default;
    };
    // Collects the LineTo records in drawing order and ignores other operations. Comparing the
    // result therefore pins the order and direction of the strokes as well as the shape. It reads
    // the whole recording, so a test must call dc.Clear() before the next glyph or the earlier
    // strokes come back too.
    std::vector<Segment> Lines() const
    {
        std::vector<Segment> lines;
        for (int i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == DcOp::LineTo) {
                lines.push_back({r.from.x, r.from.y, r.to.x, r.to.y});
            }
        }
        return lines;
    }
};

TEST_F(McduGlyphTest, ScaleSets)
{
    struct Case {
        double scale;
        int a, b, c, d;
    } const cases[] = {{0.5, 16, 6, 16, 2}, {0.49, 6, 3, 6, 1}, {1.0, 16, 6, 16, 2}, {0.4, 6, 3, 6, 1}};
    // The larger sizes start at 0.5: 0.49 still gives 6, 3, 6, 1. The last case goes from 1.0 back
    // to 0.4, so the small sizes must return after the large ones were in use.
    for (const Case& c : cases) {
        display.SetMcduGlyphScale(c.scale);
        EXPECT_EQ(display.GetMcduArrowOffset(), c.a) << c.scale;
        EXPECT_EQ(display.GetMcduArrowHead(), c.b) << c.scale;
        EXPECT_EQ(display.GetMcduArrowLength(), c.c) << c.scale;
        EXPECT_EQ(display.GetMcduArrowIndent(), c.d) << c.scale;
    }
}

TEST_F(McduGlyphTest, ClosingBracketMovesOnlyItsVerticalStroke)
{
    // In the box from 100 to 110 the horizontals run from left + 1 = 101 to right - 2 = 108. The
    // vertical joins them at 101 when opening and at 108 when closing.
    const plat::Rect box = {100, 50, 110, 60};
    display.DrawMcduBracket(&box, EcamLightBlue, false);
    EXPECT_EQ(Lines(), (std::vector<Segment>{{101, 50, 108, 50}, {101, 50, 101, 60}, {101, 60, 108, 60}}));
    dc.Clear();
    display.DrawMcduBracket(&box, EcamLightBlue, true);
    EXPECT_EQ(Lines(), (std::vector<Segment>{{101, 50, 108, 50}, {108, 50, 108, 60}, {101, 60, 108, 60}}));
}

TEST_F(McduGlyphTest, UpDownPairIsSixPixelsTall)
{
    display.DrawMcduUpDownArrows(10, 20, EcamWhite);
    const std::vector<Segment> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (Segment{12, 26, 12, 20}));
    EXPECT_EQ(lines[3], (Segment{15, 26, 15, 20}));
    int left = 1000;
    int right = -1000;
    // Strokes 1 and 2 are the barbs of the arrow whose shaft is at x = 12. Taking the extremes
    // over both ends keeps the check free of stroke direction: they reach 10 and 14, two pixels
    // either side of the shaft.
    for (int i : {1, 2}) {
        left = std::min({left, lines[i].x1, lines[i].x2});
        right = std::max({right, lines[i].x1, lines[i].x2});
    }
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 14);
}

TEST_F(McduGlyphTest, ArrowsAtTheSmallScale)
{
    display.DrawMcduLeftArrow(10, 20, EcamGreen);
    // These agree with the small sizes in ScaleSets: offset 6 gives y = 26, indent 1 starts the
    // shaft at 11, length 6 ends it at 17, and head 3 puts the barb ends at (14, 23) and (14, 29).
    EXPECT_EQ(Lines(), (std::vector<Segment>{{11, 26, 17, 26}, {11, 26, 14, 23}, {11, 26, 14, 29}}));
    dc.Clear();
    display.DrawMcduRightArrow(10, 20, EcamGreen);
    EXPECT_EQ(Lines(), (std::vector<Segment>{{11, 26, 17, 26}, {17, 26, 14, 23}, {17, 26, 14, 29}}));
}

TEST_F(McduGlyphTest, SquareAndTallBracket)
{
    display.DrawMcduSquare(10, 20, EcamWhite);
    ASSERT_EQ(dc.CountOf(DcOp::Rectangle), 1);
    const plat::Rect box = Nth(DcOp::Rectangle).box;
    EXPECT_EQ(box.left, 12);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 25);
    EXPECT_EQ(box.bottom, 35);
    dc.Clear();
    display.DrawMcduTallBracket(10, 20, EcamWhite, false);
    // The three strokes form one path, each starting where the previous one ended; the closing
    // form mirrors it between x = 10 and x = 20.
    EXPECT_EQ(Lines(), (std::vector<Segment>{{20, 26, 10, 26}, {10, 26, 10, 42}, {10, 42, 20, 42}}));
    dc.Clear();
    display.DrawMcduTallBracket(10, 20, EcamWhite, true);
    EXPECT_EQ(Lines(), (std::vector<Segment>{{10, 26, 20, 26}, {20, 26, 20, 42}, {20, 42, 10, 42}}));
}

TEST_F(McduGlyphTest, DegreeCelsiusOpensItsRightSide)
{
    display.DrawMcduDegreeC(10, 20, EcamWhite);
    ASSERT_EQ(dc.CountOf(DcOp::Ellipse), 2);
    // Just the top left corner is pinned, 7 right of and 8 below the given point.
    const plat::DcRecord& fill = Nth(DcOp::FillRect);
    EXPECT_EQ(fill.box.left, 17);
    EXPECT_EQ(fill.box.top, 28);
}

// The slashed zero's slash stays inside the digit (a slash to the cell's corners reads as Q); the
// ditto mark is two strokes and the star three, not the font's dot and caret; the degree ring is
// wide enough to be round.
TEST_F(McduGlyphTest, ZeroDittoStarAndDegreeReadAsThemselves)
{
    for (const bool large : {true, false}) {
        const int32_t font = large ? 193 : 140;
        // The limits come from the measured size of the font's own "0", so they follow the font.
        // With w = 10 the slash would have to stay between x = 12 and x = 18.
        const int32_t h = display.GetTextHeight(font, "0");
        const int32_t w = display.GetCharWidth(font, '0');
        dc.Clear();
        display.DrawMcduZero(10, 20, EcamWhite, large);
        ASSERT_EQ(Lines().size(), 1u);
        const Segment slash = Lines()[0];
        for (const int px : {slash.x1, slash.x2}) {
            EXPECT_GE(px, 10 + w / 5) << large;
            EXPECT_LE(px, 10 + (w * 4) / 5) << large;
        }
        for (const int py : {slash.y1, slash.y2}) {
            EXPECT_GT(py, 20 + h / 5) << large;
            EXPECT_LT(py, 20 + (h * 4) / 5) << large;
        }
        dc.Clear();
        display.DrawMcduDitto(10, 20, EcamWhite, large);
        ASSERT_EQ(Lines().size(), 2u);
        for (const Segment& stroke : Lines()) {
            EXPECT_EQ(stroke.x1, stroke.x2);
            // The absolute value lets a stroke run up or down.
            EXPECT_GE(std::abs(stroke.y2 - stroke.y1), 2);
        }
        dc.Clear();
        display.DrawMcduStar(10, 20, EcamWhite, large);
        EXPECT_EQ(Lines().size(), 3u);
    }
    dc.Clear();
    display.DrawMcduDegree(10, 20, EcamWhite);
    const plat::DcRecord& ring = Nth(DcOp::Ellipse);
    EXPECT_EQ(ring.box.right - ring.box.left, 5);
    EXPECT_EQ(ring.box.bottom - ring.box.top, 5);
}

} // namespace
