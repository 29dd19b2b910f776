// The tiles a surface's changes mark and the boxes they come back as.
#include "platform/ChangedArea.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using plat::ChangedArea;
using plat::Rect;

constexpr int32_t kTile = ChangedArea::kTileSize;

// Boxes as (left, top, right, bottom), for comparing and printing.
std::vector<std::array<int32_t, 4>> Corners(const std::vector<Rect>& boxes)
{
    std::vector<std::array<int32_t, 4>> corners;
    for (const Rect& box : boxes) {
        corners.push_back({box.left, box.top, box.right, box.bottom});
    }
    return corners;
}

struct MarkCase {
    const char* what;
    std::vector<Rect> marks;
    std::vector<Rect> boxes;
};

class ChangedAreaTest : public ::testing::TestWithParam<MarkCase> {};

// A surface of 100 x 70 pixels: tiles of 32, the last column and row cut to 4 and 6 pixels.
TEST_P(ChangedAreaTest, MarksComeBackAsWholeTilesCutToTheSurface)
{
    ChangedArea area;
    area.Reset(100, 70);
    for (const Rect& mark : GetParam().marks) {
        area.Mark(mark.left, mark.top, mark.right, mark.bottom);
    }
    EXPECT_EQ(area.IsEmpty(), GetParam().boxes.empty());
    EXPECT_EQ(Corners(area.Take()), Corners(GetParam().boxes)) << GetParam().what;
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_TRUE(area.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedAreaTest,
    ::testing::Values(
        MarkCase{"nothing", {}, {}},
        MarkCase{"empty and inverted boxes", {{5, 5, 5, 20}, {5, 5, 20, 5}, {20, 20, 5, 5}}, {}},
        MarkCase{"beyond every edge", {{-50, 0, 0, 70}, {100, 0, 400, 70}, {0, -9, 100, 0}, {0, 70, 100, 99}}, {}},
        MarkCase{"one pixel", {{40, 40, 41, 41}}, {{kTile, kTile, 2 * kTile, 2 * kTile}}},
        MarkCase{"a pixel of the cut corner tile", {{99, 69, 100, 70}}, {{3 * kTile, 2 * kTile, 100, 70}}},
        MarkCase{"the whole surface and more", {{-1000, -1000, 1000, 1000}}, {{0, 0, 100, 70}}},
        MarkCase{"a run across tiles", {{10, 3, 70, 4}}, {{0, 0, 3 * kTile, kTile}}},
        MarkCase{"a column of tiles joins into one box", {{40, 0, 41, 70}}, {{kTile, 0, 2 * kTile, 70}}},
        MarkCase{"two marks apart stay apart", {{0, 0, 1, 1}, {99, 0, 100, 1}}, {{0, 0, kTile, kTile}, {3 * kTile, 0, 100, kTile}}},
        MarkCase{"an L: a row's run joins the box above only with the same columns",
                 {{0, 0, 1, 70}, {0, 69, 100, 70}},
                 {{0, 0, kTile, 2 * kTile}, {0, 2 * kTile, 100, 70}}},
        MarkCase{"a gap row closes a box", {{0, 0, 1, 1}, {0, 69, 1, 70}}, {{0, 0, kTile, kTile}, {0, 2 * kTile, kTile, 70}}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ChangedAreaEmptyTest, AnEmptySurfaceMarksNothing)
{
    ChangedArea area;
    area.Reset(0, 50);
    area.MarkAll();
    area.Mark(0, 0, 10, 10);
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_TRUE(area.Take().empty());
}

TEST(ChangedAreaEmptyTest, ResetForgetsTheMarks)
{
    ChangedArea area;
    area.Reset(64, 64);
    area.MarkAll();
    area.Reset(64, 64);
    EXPECT_TRUE(area.IsEmpty());
}

// Three marked tiles in a row, one of them drawn differently from what the window shows, and one
// marked tile outside the box looked at.
TEST(ChangedAreaShownTest, OnlyTilesThatDifferFromWhatIsShownStayMarkedAndAreCopied)
{
    plat::Bitmap now;
    plat::Bitmap shown;
    ASSERT_TRUE(now.Create(128, 64, 0x202020));
    ASSERT_TRUE(shown.Create(128, 64, 0x202020));
    now.SetPixel(40, 31, 0xFFFFFF);
    now.SetPixel(100, 40, 0xFFFFFF);
    ChangedArea area;
    area.Reset(128, 64);
    area.Mark(0, 0, 96, 32);
    area.Mark(100, 40, 101, 41);
    area.KeepDiffering(now, shown, Rect{0, 0, 96, 64});
    EXPECT_EQ(Corners(area.Take()), (Corners({{kTile, 0, 2 * kTile, kTile}})));
    EXPECT_EQ(shown.GetPixel(40, 31), 0xFFFFFFu);
    // Outside the box: unmarked and not copied (a whole view's copy brings it when it comes in view).
    EXPECT_EQ(shown.GetPixel(100, 40), 0x202020u);
    // Shown now matches: the same marks again leave nothing.
    area.Mark(0, 0, 96, 32);
    area.KeepDiffering(now, shown, Rect{0, 0, 96, 64});
    EXPECT_TRUE(area.IsEmpty());
}

TEST(ChangedAreaShownTest, ACopyOfABoxIsCutToBothBitmaps)
{
    plat::Bitmap now;
    plat::Bitmap shown;
    ASSERT_TRUE(now.Create(40, 40, 0x111111));
    ASSERT_TRUE(shown.Create(30, 50, 0x000000));
    ChangedArea::Copy(now, shown, Rect{-10, 20, 100, 100});
    EXPECT_EQ(shown.GetPixel(0, 19), 0u);
    EXPECT_EQ(shown.GetPixel(29, 20), 0x111111u);
    EXPECT_EQ(shown.GetPixel(29, 39), 0x111111u);
    EXPECT_EQ(shown.GetPixel(29, 40), 0u);
}

} // namespace
