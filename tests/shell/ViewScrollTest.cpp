#include "shell/ViewScroll.h"

#include <gtest/gtest.h>

namespace {

using namespace view_scroll;

// The default window (1005 x 743 pixels, no frame, picture area at (14, 3)) over the generated
// picture (2730 x 3960): the view is 991 x 740.
constexpr Geometry kWindow{1005, 743, 14, 3, 0, 2730, 3960};

TEST(ViewScroll, LaterKeysWinInTheOrderUpDownLeftRight)
{
    struct Case {
        bool up, down, left, right;
        Direction expected;
    };
    const Case cases[] = {
        {false, false, false, false, kNone}, {true, false, false, false, kUp},  {false, true, false, false, kDown},
        {true, true, false, false, kDown},   {false, false, true, false, kLeft}, {false, true, true, false, kLeft},
        {false, false, true, true, kRight},  {true, true, true, true, kRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionFromKeys(c.up, c.down, c.left, c.right), c.expected)
            << c.up << c.down << c.left << c.right;
    }
}

TEST(ViewScroll, HomeWinsOverPageUpOverPageDown)
{
    EXPECT_EQ(PageRequestFromKeys(false, false, false), -1);
    EXPECT_EQ(PageRequestFromKeys(true, false, false), 4);
    EXPECT_EQ(PageRequestFromKeys(true, true, false), 3);
    EXPECT_EQ(PageRequestFromKeys(true, true, true), 2);
}

TEST(ViewScroll, VerticalRangeIsTheWholePicture)
{
    struct Case {
        int32_t windowHeight;
        int32_t from;
        int32_t expected;
    };
    const Case cases[] = {
        {743, -20, 0},                    // the top of the picture is reachable
        {743, 1600, 1600},                // the start position is inside the range
        {743, 5000, 3960 - 740},          // so is the bottom: its last row shows at the view's foot
        {743, 3960 - 740, 3960 - 740},
        {4000, 1600, 0},                  // a window taller than the picture pins the view at 0
        {3963, 20, 0},                    // a view exactly as tall as the picture too
        {3962, 20, 1},
        {0, 5000, 3963},                  // before the window is measured its height counts as 0
    };
    for (const Case& c : cases) {
        Geometry geometry = kWindow;
        geometry.windowHeight = c.windowHeight;
        int32_t x = 0;
        int32_t y = c.from;
        Clamp(geometry, x, y);
        EXPECT_EQ(y, c.expected) << c.windowHeight << " " << c.from;
    }
}

TEST(ViewScroll, HorizontalRangeIsTheWholePictureWidth)
{
    struct Case {
        int32_t windowWidth;
        int32_t frame;
        int32_t from;
        int32_t expected;
    };
    const Case cases[] = {
        {1005, 0, -40, 0},
        {1005, 0, 5000, 2730 - 991},      // the picture's right edge shows at the view's right edge
        {1005, 4, 5000, 2730 - 991 + 8},  // the side frames hide part of the window's width
        {2744, 0, 5000, 0},               // a view exactly as wide as the picture stays at 0
        {2743, 0, 5000, 1},
        {3000, 4, 300, 0},                // a wider window pins the view at 0
    };
    for (const Case& c : cases) {
        Geometry geometry = kWindow;
        geometry.windowWidth = c.windowWidth;
        geometry.frameBorderWidth = c.frame;
        int32_t x = c.from;
        int32_t y = 1600;
        Clamp(geometry, x, y);
        EXPECT_EQ(x, c.expected) << c.windowWidth << " " << c.frame;
        EXPECT_EQ(y, 1600);
    }
}

TEST(ViewScroll, KeyStepsAreTwentyPixels)
{
    int32_t x = 100;
    int32_t y = 100;
    EXPECT_TRUE(Step(kRight, x, y));
    EXPECT_TRUE(Step(kDown, x, y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 120);
    EXPECT_TRUE(Step(kLeft, x, y));
    EXPECT_TRUE(Step(kUp, x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_FALSE(Step(kNone, x, y));
    EXPECT_FALSE(Step(17, x, y));
    EXPECT_EQ(x, 100);
}

TEST(ViewScroll, DragEndsNearTheTopLeftEdgesOrBeyondTheFarLimits)
{
    EXPECT_FALSE(DragLeavesArea(10, 10));
    EXPECT_FALSE(DragLeavesArea(1100, 730));
    EXPECT_TRUE(DragLeavesArea(9, 300));
    EXPECT_TRUE(DragLeavesArea(300, 9));
    EXPECT_TRUE(DragLeavesArea(1101, 300));
    EXPECT_TRUE(DragLeavesArea(300, 731));
}

} // namespace
