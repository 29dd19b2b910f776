// The cover the terrain map draws a class's cells through: the picture is the one the cells give
// one by one, pixel for pixel, for cells laid out as the scan lays them and for any others, and the
// overlapping cells of a scanned row are copied in far fewer pixels.
#include "nd/TerrainCellCover.h"
#include "app/BitmapResources.h"
#include "nd/PatternBitMap.h"
#include "platform/RecordingDc.h"
#include "platform/Saturate.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kCoverPatternId = BitmapResources::kAltitudeDigits;
constexpr int32_t kCoverSide = 400;

// The cells of scanned rows as the map gives them at the fine ranges (taken from a 20 NM ARC
// picture): each column's three sub-cells share the row's top and reach down 11, 23 and 35
// pixels, and the columns share edges in pairs and threes.
std::vector<plat::Rect> ScannedRows(int32_t rows, int32_t top)
{
    constexpr int32_t kColumns[][2] = {{284, 307}, {272, 307}, {260, 272}, {249, 272}, {237, 272}, {226, 237}};
    std::vector<plat::Rect> cells;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t y = top + row * 35;
        for (const auto& column : kColumns) {
            for (const int32_t reach : {11, 23, 35}) {
                cells.push_back(plat::Rect{column[0] - 150, y, column[1] - 150, y + reach});
            }
        }
    }
    return cells;
}

// A recording surface that adds up the pixels its copies cover, beyond the records it keeps.
class CountingDc : public plat::RecordingDc {
public:
    bool BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const plat::Bitmap& source, int32_t sourceX,
                int32_t sourceY, plat::RasterOp op) override
    {
        Copied += int64_t{width} * height;
        return RecordingDc::BitBlt(x, y, width, height, source, sourceX, sourceY, op);
    }
    int64_t Copied = 0;
};

class TerrainCellCoverTest : public ::testing::Test {
protected:
    TerrainCellCoverTest()
    {
        // A 13 x 7 pattern whose every pixel differs, so that a copy from the wrong place shows.
        plat::Bitmap image;
        image.Create(13, 7, 0);
        for (int32_t y = 0; y < 7; ++y) {
            for (int32_t x = 0; x < 13; ++x) {
                image.SetPixel(x, y, static_cast<plat::Colour>(0x101010 + x * 0x0B0000 + y * 0x000C00 + (x ^ y) * 9));
            }
        }
        const BitmapResources::Entry* entry = BitmapResources::Find(static_cast<int32_t>(kCoverPatternId));
        char error[256];
        EXPECT_TRUE(plat::SaveBitmapFile(image, folder.Path(entry->file).c_str(), error, sizeof(error))) << error;
        BitmapResources::SetFolder(folder.Path("").c_str());
        one.Create(kCoverSide, kCoverSide, 0);
        covered.Create(kCoverSide, kCoverSide, 0);
        oneDc = plat::CreateMemoryDc(one);
        coveredDc = plat::CreateMemoryDc(covered);
        pattern.SetBitmapId(kCoverPatternId);
        pattern.SetWindow(oneDc.get());
        pattern.LoadBitmap();
        EXPECT_TRUE(pattern.IsLoaded());
    }
    ~TerrainCellCoverTest() override { BitmapResources::Reset(); }

    // Draws the cells one by one and through a cover, each onto a black surface of its own.
    void DrawBoth(const std::vector<plat::Rect>& cells)
    {
        pattern.SetWindow(oneDc.get());
        for (const plat::Rect& cell : cells) {
            pattern.DrawAligned(cell);
        }
        pattern.SetWindow(coveredDc.get());
        TerrainCellCover cover(pattern);
        for (const plat::Rect& cell : cells) {
            cover.Add(cell);
        }
    }
    // The pixels copied for the cells, one by one or through a cover, on the recording surface.
    int64_t CopiedPixels(const std::vector<plat::Rect>& cells, bool throughCover)
    {
        CountingDc counting;
        pattern.SetWindow(&counting);
        if (throughCover) {
            TerrainCellCover cover(pattern);
            for (const plat::Rect& cell : cells) {
                cover.Add(cell);
            }
        } else {
            for (const plat::Rect& cell : cells) {
                pattern.DrawAligned(cell);
            }
        }
        return counting.Copied;
    }
    // The first pixel where the two pictures differ, as text; empty when they are alike.
    std::string FirstDifference() const
    {
        for (int32_t y = 0; y < kCoverSide; ++y) {
            for (int32_t x = 0; x < kCoverSide; ++x) {
                if (one.GetPixel(x, y) != covered.GetPixel(x, y)) {
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y);
                }
            }
        }
        return "";
    }

    TempFolder folder;
    plat::Bitmap one;
    plat::Bitmap covered;
    std::unique_ptr<plat::Dc> oneDc;
    std::unique_ptr<plat::Dc> coveredDc;
    PatternBitMap pattern;
};

TEST_F(TerrainCellCoverTest, ScannedRowsGiveThePictureOfTheirCellsFillingEachPixelOnce)
{
    const std::vector<plat::Rect> cells = ScannedRows(8, 20);
    DrawBoth(cells);
    EXPECT_EQ(FirstDifference(), "");
    // A row spans 81 x 35 pixels, 2,835; its columns, 139 pixels wide in all, each copy
    // 11 + 23 + 35 rows: 9,591 pixels.
    EXPECT_EQ(CopiedPixels(cells, false), 8 * 9591);
    EXPECT_EQ(CopiedPixels(cells, true), 8 * 2835);
}

// Cells anywhere: overlapping, nested, repeated, side by side, empty, inverted, off the surface
// and at the int32 limits, in random order, in lists shorter and longer than the cover's reach.
TEST_F(TerrainCellCoverTest, AnyCellsGiveThePictureOfTheirCells)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    std::mt19937 random(103);
    for (int trial = 0; trial < 60; ++trial) {
        std::uniform_int_distribution<int32_t> place(-40, kCoverSide + 40);
        std::uniform_int_distribution<int32_t> size(-3, 60);
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<int32_t> gap(-2, 2);
        std::vector<plat::Rect> cells;
        const int count = 1 + trial * 3;
        for (int n = 0; n < count; ++n) {
            const int32_t x = place(random);
            const int32_t y = place(random);
            plat::Rect cell{x, y, x + size(random), y + size(random)};
            switch (kind(random)) {
            case 0: cell = plat::Rect{kMin, y, kMax, y + 3}; break; // the whole width
            case 1:
                if (!cells.empty()) { // a repeat or a cell inside the last
                    cell = cells.back();
                    cell.right -= size(random) / 4;
                }
                break;
            case 2:
                if (!cells.empty()) { // beside the last on its rows, overlapping, touching or apart
                    const plat::Rect last = cells.back();
                    // Saturated: the last may reach the int32 limit.
                    const int32_t left = plat::SaturatingAdd(last.right, gap(random));
                    cell = plat::Rect{left, last.top, plat::SaturatingAdd(left, size(random)), last.bottom};
                }
                break;
            case 3:
                if (!cells.empty()) { // below the last on its columns, overlapping, touching or apart
                    const plat::Rect last = cells.back();
                    const int32_t top = plat::SaturatingAdd(last.bottom, gap(random));
                    cell = plat::Rect{last.left, top, last.right, plat::SaturatingAdd(top, size(random))};
                }
                break;
            default: break;
            }
            cells.push_back(cell);
        }
        one.Create(kCoverSide, kCoverSide, 0);
        covered.Create(kCoverSide, kCoverSide, 0);
        DrawBoth(cells);
        ASSERT_EQ(FirstDifference(), "") << "trial " << trial << ", " << count << " cells";
        EXPECT_LE(CopiedPixels(cells, true), CopiedPixels(cells, false)) << "trial " << trial;
    }
}

} // namespace
