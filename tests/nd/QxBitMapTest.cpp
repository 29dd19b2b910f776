// The bitmap items: loading by resource id, the plain, offset, square, masked and stretched copies,
// and the dot grid, coverage layers and tile figures of the pattern item.
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "nd/PatternBitMap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>

namespace {

constexpr uint32_t kPatternId = BitmapResources::kAltitudeDigits;
constexpr plat::Colour kDot = 0x00FF00;

class QxBitMapTest : public NdFixture {
protected:
    QxBitMapTest()
    {
        // A 10 x 8 bitmap under the id's file name: green with a black left column.
        plat::Bitmap image;
        image.Create(10, 8, kDot);
        for (int32_t y = 0; y < 8; ++y) {
            image.SetPixel(0, y, 0x000000);
        }
        const BitmapResources::Entry* entry = BitmapResources::Find(static_cast<int32_t>(kPatternId));
        char error[256];
        EXPECT_TRUE(plat::SaveBitmapFile(image, folder.Path(entry->file).c_str(), error, sizeof(error))) << error;
        BitmapResources::SetFolder(folder.Path("").c_str());
    }
    ~QxBitMapTest() override { BitmapResources::Reset(); }

    void Prepare(PatternBitMap& pattern, double scale = 0.3)
    {
        pattern.SetBitmapId(kPatternId);
        pattern.SetWindow(&dc);
        pattern.InitialiseJitter(scale, 2, 3);
    }
    int Blits() const { return dc.CountOf(plat::DcOp::BitBlt); }

    TempFolder folder;
};

TEST_F(QxBitMapTest, LoadsOnceAndCopiesUnscaled)
{
    QxBitMap item;
    item.SetBitmapId(kPatternId);
    item.LoadBitmap();
    EXPECT_FALSE(item.IsLoaded()); // no target yet
    item.SetWindow(&dc);
    item.LoadBitmap();
    ASSERT_TRUE(item.IsLoaded());
    EXPECT_EQ(item.GetSourceRect().right, 10);
    EXPECT_EQ(item.GetSourceRect().bottom, 8);
    item.DrawBitmap(plat::Rect{5, 6, 25, 16});
    const plat::DcRecord& copy = Nth(plat::DcOp::BitBlt);
    EXPECT_EQ(copy.box.left, 5);
    EXPECT_EQ(copy.box.right, 25);
    EXPECT_EQ(copy.source.left, 0);
    EXPECT_EQ(copy.rop, plat::RasterOp::SrcCopy);
    EXPECT_EQ(copy.bitmap, &item.GetImage());
}

TEST_F(QxBitMapTest, AnIdThatNeverLoadedCopiesNothing)
{
    LogCapture log;
    QxBitMap item;
    item.SetWindow(&dc);
    item.SetBitmapId(131313);
    item.LoadBitmap();
    item.LoadBitmap();
    EXPECT_FALSE(item.IsLoaded());
    const std::string text = log.Text();
    EXPECT_NE(text.find("bitmap resource 131313"), std::string::npos) << text;
    EXPECT_EQ(text.find("131313"), text.rfind("131313")) << "logged once";
    item.DrawBitmap(plat::Rect{0, 0, 10, 10});
    item.DrawMasked(plat::Rect{0, 0, 10, 10});
    item.DrawStretched(plat::Rect{0, 0, 10, 10});
    EXPECT_EQ(item.GetCoverCount(100, 100).cx, 0);
    PatternBitMap pattern;
    pattern.SetWindow(&dc);
    pattern.SetBitmapId(0);
    pattern.InitialiseJitter(1.0, 1, 1);
    pattern.SetArea(plat::Rect{0, 0, 100, 100}, 10);
    pattern.DrawPattern(plat::Rect{0, 0, 100, 100}, 50, 100);
    pattern.DrawCoverage(plat::Rect{0, 0, 100, 100}, 100);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(QxBitMapTest, TheOperationsWithoutACaller)
{
    QxBitMap item;
    item.SetAlternateWindow(&dc);
    item.SetBitmapId(kPatternId);
    item.LoadBitmap();
    ASSERT_TRUE(item.IsLoaded());
    item.DrawBitmapFrom(plat::Rect{0, 0, 4, 4}, 3, 2);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).source.left, 3);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).source.top, 2);
    item.DrawSquareFrom(20, 30, 5, 1, 1);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).box.right, 25);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).box.bottom, 35);
    EXPECT_EQ(item.GetCoverCount(35, 16).cx, 4);
    EXPECT_EQ(item.GetCoverCount(35, 16).cy, 3);
    item.DrawStretched(plat::Rect{0, 0, 40, 40});
    EXPECT_EQ(Nth(plat::DcOp::StretchBlt).source.right, 10);
    EXPECT_EQ(Nth(plat::DcOp::StretchBlt).box.right, 40);
    EXPECT_EQ(item.UpdateColours(), 0);
    EXPECT_EQ(item.GetFrame(), 0);
}

TEST_F(QxBitMapTest, TheMaskedCopyLeavesBlackPixelsTransparent)
{
    plat::Bitmap surface;
    surface.Create(20, 10, 0x3366CC);
    const std::unique_ptr<plat::Dc> target = plat::CreateMemoryDc(surface);
    QxBitMap item;
    item.SetWindow(target.get());
    item.SetBitmapId(kPatternId);
    item.LoadBitmap();
    item.DrawMasked(plat::Rect{2, 1, 12, 9});
    EXPECT_EQ(surface.GetPixel(2, 1), 0x3366CCu); // the black column
    EXPECT_EQ(surface.GetPixel(3, 1), kDot);
    EXPECT_EQ(surface.GetPixel(11, 8), kDot);
    EXPECT_EQ(surface.GetPixel(12, 8), 0x3366CCu);
    // Through the tiles: the mask ANDed, then the image XORed.
    dc.Clear();
    item.SetWindow(&dc);
    item.DrawMasked(plat::Rect{0, 0, 10, 8});
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 0).rop, plat::RasterOp::SrcAnd);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).rop, plat::RasterOp::SrcInvert);
}

struct GridCase {
    const char* name;
    uint32_t range;
    int32_t resolution;
    int copies;
};

class PatternGrid : public QxBitMapTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PatternGrid, CopiesByRangeAndResolution)
{
    PatternBitMap pattern;
    Prepare(pattern);
    const plat::Rect cell{0, 0, 200, 200};
    pattern.SetArea(cell, GetParam().range);
    pattern.DrawPattern(cell, 0, GetParam().resolution);
    EXPECT_EQ(Blits(), GetParam().copies);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PatternGrid,
                         ::testing::Values(GridCase{"FiveNmAt25", 5, 25, 1}, GridCase{"TenNmAt100", 10, 100, 45},
                                           GridCase{"TenNmAt50", 10, 50, 8}, GridCase{"FortyNmAt25", 40, 25, 1},
                                           GridCase{"TwentyNmAt60", 20, 60, 3},
                                           GridCase{"EightyNm", 80, 100, 1}, GridCase{"OddRange", 7, 100, 1}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST_F(QxBitMapTest, FiveNmDrawsOnlyTheSecondDiagonalPositionWidened)
{
    PatternBitMap pattern;
    Prepare(pattern);
    const plat::Rect cell{0, 0, 200, 200};
    pattern.SetArea(cell, 5);
    pattern.DrawPattern(cell, 50, 25);
    ASSERT_EQ(Blits(), 1);
    // Cell 100: position (1, 1) widened by 50 x 100 / 200 = 25 on each side.
    const plat::DcRecord& copy = Nth(plat::DcOp::BitBlt);
    EXPECT_EQ(copy.box.left, 75);
    EXPECT_EQ(copy.box.top, 75);
    EXPECT_EQ(copy.box.right, 225);
    EXPECT_EQ(copy.box.bottom, 225);
    dc.Clear();
    pattern.DrawPattern(cell, 100, 25);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).box.right - Nth(plat::DcOp::BitBlt).box.left, 200);
}

TEST_F(QxBitMapTest, FortyNmCopiesTheWholeRectangle)
{
    PatternBitMap pattern;
    Prepare(pattern);
    const plat::Rect cell{10, 20, 60, 90};
    pattern.SetArea(cell, 40);
    pattern.DrawPattern(cell, 100, 25);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).box.left, 10);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).box.bottom, 90);
}

TEST_F(QxBitMapTest, TheJitterFollowsTheScale)
{
    PatternBitMap fine;
    Prepare(fine, 0.3);
    for (int i = 0; i < PatternBitMap::kJitter; ++i) {
        EXPECT_EQ(fine.GetJitter(i).x, 0);
        EXPECT_EQ(fine.GetJitter(i).y, 0);
    }
    PatternBitMap coarse;
    Prepare(coarse, 1.0);
    EXPECT_EQ(coarse.GetJitter(0).x, -2 * 3);
    EXPECT_EQ(coarse.GetJitter(0).y, -2 * 3 * 3);
    EXPECT_EQ(coarse.GetJitter(6).x, 3 * 2 * 3);
    EXPECT_EQ(coarse.GetJitter(9).y, -3 * 3 * 3);
}

TEST_F(QxBitMapTest, CoverageLayersByLevel)
{
    PatternBitMap pattern;
    Prepare(pattern);
    const plat::Rect cell{0, 0, 100, 60};
    pattern.DrawCoverage(cell, 25);
    EXPECT_EQ(Blits(), 1);
    dc.Clear();
    pattern.DrawCoverage(cell, 50);
    EXPECT_EQ(Blits(), 5);
    // Strips: s = 5, u = 3; the first runs from left - s to left + 18 s.
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).box.left, -5);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).box.right, 90);
    dc.Clear();
    pattern.DrawCoverage(cell, 100);
    EXPECT_EQ(Blits(), 9);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 5).box.left, 10 - 5);
}

TEST_F(QxBitMapTest, RectanglesAtTheIntegerLimitsSaturate)
{
    // A projected terrain cell of a hostile record can reach the int32 limits.
    PatternBitMap pattern;
    Prepare(pattern);
    pattern.SetArea(plat::Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 10);
    const plat::Rect huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    pattern.DrawCoverage(huge, 100);
    EXPECT_EQ(Blits(), 9);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt).box.left, INT32_MIN);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 1).box.left, INT32_MIN) << "left - s saturates";
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 2).box.left, INT32_MAX - 400) << "right - 2 s, s at its 200";
    dc.Clear();
    pattern.DrawPattern(huge, 100, 100);
    EXPECT_EQ(Blits(), 45);
    pattern.DrawBitmap(plat::Rect{INT32_MAX - 1, 0, INT32_MIN, 10});
}

TEST_F(QxBitMapTest, TilesAndFigures)
{
    PatternBitMap pattern;
    Prepare(pattern);
    pattern.DrawTiled(plat::Rect{0, 0, 25, 16});
    EXPECT_EQ(Blits(), 3 * 3);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 4).box.left, 10);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 4).box.top, 8);
    dc.Clear();
    pattern.DrawEightWay(plat::Rect{0, 0, 100, 100});
    EXPECT_EQ(Blits(), 8);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 0).box.left, 45);
    EXPECT_EQ(Nth(plat::DcOp::BitBlt, 0).box.top, 46 - 8);
    dc.Clear();
    for (int figure = 0; figure < PatternBitMap::kScribbles; ++figure) {
        pattern.DrawScribble(plat::Rect{0, 0, 100, 100}, figure);
    }
    pattern.DrawScribble(plat::Rect{0, 0, 100, 100}, 4);
    EXPECT_EQ(Blits(), 4 * 5);
}

} // namespace
