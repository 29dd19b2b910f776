// The generated resource bitmaps in the build's run folder, as the altitude drums load them.
#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a row holds: 0 all black, else the one colour of its other pixels (kInvalidColour mixed).
plat::Colour RowColour(const plat::Bitmap& b, int32_t y)
{
    plat::Colour found = 0;
    for (int32_t x = 0; x < b.Width(); ++x) {
        const plat::Colour c = b.GetPixel(x, y);
        if (c != EcamBlack) {
            if (found != 0 && found != c) {
                return plat::kInvalidColour;
            }
            found = c;
        }
    }
    return found;
}

// The colour of every row from the expected spans of lit rows, black elsewhere.
std::vector<plat::Colour> Rows(int32_t height, const std::vector<std::pair<int32_t, int32_t>>& green,
                               std::pair<int32_t, int32_t> red = {-1, -1})
{
    std::vector<plat::Colour> rows(height, EcamBlack);
    for (const auto& [from, to] : green) {
        for (int32_t y = from; y <= to; ++y) {
            rows[y] = EcamGreen;
        }
    }
    for (int32_t y = red.first; y >= 0 && y <= red.second; ++y) {
        rows[y] = EcamRed;
    }
    return rows;
}

class ResourceBitmap : public ::testing::Test {
protected:
    void Load(int32_t id)
    {
        BitmapResources::SetFolder((std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps").c_str());
        char path[1024];
        ASSERT_TRUE(BitmapResources::GetPath(id, path, sizeof(path)));
        char error[256];
        ASSERT_TRUE(plat::LoadBitmapFile(path, bitmap, error, sizeof(error))) << error;
        BitmapResources::Reset();
    }
    std::vector<plat::Colour> Actual() const
    {
        std::vector<plat::Colour> rows;
        for (int32_t y = 0; y < bitmap.Height(); ++y) {
            rows.push_back(RowColour(bitmap, y));
        }
        return rows;
    }
    plat::Bitmap bitmap;
};

TEST_F(ResourceBitmap, DigitStrip129)
{
    Load(BitmapResources::kAltitudeDigits);
    ASSERT_EQ(bitmap.Width(), 9);
    ASSERT_EQ(bitmap.Height(), 272);
    std::vector<std::pair<int32_t, int32_t>> digits = {{0, 4}};
    for (int32_t top = 11; top <= 235; top += 16) {
        digits.push_back({top, top + 9});
    }
    EXPECT_EQ(Actual(), Rows(272, digits, {254, 257}));
    // The red marks sit in columns the digits leave empty, so the digits' colour is found first.
    for (int32_t y = 0; y < 254; ++y) {
        EXPECT_EQ(bitmap.GetPixel(0, y), EcamBlack) << y;
    }
}

TEST_F(ResourceBitmap, TwoDigitStrip130)
{
    Load(BitmapResources::kAltitudeTwoDigits);
    ASSERT_EQ(bitmap.Width(), 13);
    ASSERT_EQ(bitmap.Height(), 151);
    std::vector<std::pair<int32_t, int32_t>> numbers = {{0, 4}};
    for (int32_t top : {7, 17, 27, 37, 47, 57, 67, 77, 87, 97, 107, 117, 127, 136}) {
        numbers.push_back({top, top + 7});
    }
    numbers.push_back({146, 150});
    EXPECT_EQ(Actual(), Rows(151, numbers));
}

TEST(NdBackgroundBitmap, IsBlackAndTheNdBuffersSize)
{
    BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
    char path[1024];
    ASSERT_TRUE(BitmapResources::GetPath(BitmapResources::kNdBackground, path, sizeof(path)));
    BitmapResources::Reset();
    plat::Bitmap bitmap;
    char error[512];
    ASSERT_TRUE(plat::LoadBitmapFile(path, bitmap, error, sizeof(error))) << error;
    ASSERT_EQ(bitmap.Width(), BitmapResources::kNdBackgroundSide);
    ASSERT_EQ(bitmap.Height(), BitmapResources::kNdBackgroundSide);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        ASSERT_EQ(RowColour(bitmap, y), EcamBlack) << "row " << y;
    }
}

TEST_F(ResourceBitmap, TableNamesEveryResourceOnce)
{
    int32_t count = 0;
    const BitmapResources::Entry* entries = BitmapResources::Entries(count);
    ASSERT_EQ(count, 3 + BitmapResources::kTerrainPatternCount);
    EXPECT_EQ(BitmapResources::Find(129), &entries[0]);
    EXPECT_EQ(BitmapResources::Find(130), &entries[1]);
    EXPECT_EQ(BitmapResources::Find(131), &entries[2]);
    EXPECT_EQ(BitmapResources::Find(128), nullptr);
    char path[16];
    EXPECT_FALSE(BitmapResources::GetPath(77, path, sizeof(path)));
    BitmapResources::SetFolder("/a/folder/that/is/long");
    EXPECT_FALSE(BitmapResources::GetPath(129, path, sizeof(path)));
    EXPECT_STREQ(path, "");
    BitmapResources::Reset();
}

} // namespace
