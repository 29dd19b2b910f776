// The terrain picture is continuous where the terrain record is: over a record that is water
// everywhere, every pixel of a box well inside the covered area shows the water pattern as one
// piece laid from the surface's origin, at fine and coarse ranges and at a turned heading (no
// black gutter between the cells, no lattice where one cell's copy starts the pattern again).
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/TerrainPage.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kContinuitySide = 370;
constexpr double kContinuityScale = 0.4625;
constexpr int32_t kWaterPatternId = BitmapResources::kTerrainPatternFirst + 8;

struct ContinuityCase {
    const char* name;
    uint32_t range;
    uint32_t resolution;
    double spacingNm;
    double heading;
};

const ContinuityCase kContinuityCases[] = {
    {"Fine5", 5, 25, 0.5, 0.0},    {"Fine10", 10, 100, 1.0, 0.0},  {"Fine10Turned", 10, 50, 1.0, 37.0},
    {"Coarse160", 160, 25, 2.0, 0.0}, {"Coarse320Turned", 320, 100, 2.5, 225.0},
};

class EgpwsMapContinuityTest : public ::testing::WithParamInterface<ContinuityCase>, public NdFixture {
protected:
    EgpwsMapContinuityTest()
    {
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kContinuitySide, kContinuitySide, EcamBlack);
        pixels = plat::CreateMemoryDc(picture);
        surface.SetDC(pixels.get());
        surface.SetScale(kContinuityScale);
    }
    ~EgpwsMapContinuityTest() override { BitmapResources::Reset(); }

    void DrawWater(const ContinuityCase& c)
    {
        TerrainSettings settings;
        settings.Latitude = TerrainPage::kLatitude;
        settings.Longitude = TerrainPage::kLongitude;
        settings.SpacingNm = c.spacingNm;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        TrnShmSpace& t = *terrain.Get();
        for (auto& row : t.TerrainGrid) {
            for (TerrainGridRecord& point : row) {
                point.Elevation = 0;
            }
        }
        for (auto& row : t.TerrainWindow) {
            for (TerrainWindowCell& cell : row) {
                for (auto& line : cell.SubRecord) {
                    for (TerrainGridRecord& sub : line) {
                        sub.Elevation = 0;
                    }
                }
            }
        }
        ++t.TerrainUpdateCounter;
        TerrainPage page(true, kContinuityScale);
        page.MapRecord.Heading = c.heading;
        page.MapRecord.CullHeading = c.heading;
        page.SetUp(surface, terrain.Get(), record.Get());
        page.Input.Resolution = c.resolution;
        page.SetRange(c.range);
        const plat::Rect all{0, 0, kContinuitySide, kContinuitySide};
        for (int i = 0; i < 120; ++i) {
            surface.FillRectangle(&all, EcamBlack);
            page.Update();
        }
        x0 = page.X0;
        y0 = page.Y0;
    }

    HeapTerrainRecord terrain;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> pixels;
    BaseDisplay surface;
    int32_t x0 = 0;
    int32_t y0 = 0;
};

TEST_P(EgpwsMapContinuityTest, CoveredTerrainShowsItsPatternWithoutAGap)
{
    const ContinuityCase& c = GetParam();
    DrawWater(c);
    char path[1024];
    ASSERT_TRUE(BitmapResources::GetPath(kWaterPatternId, path, sizeof(path)));
    plat::Bitmap water;
    char error[256];
    ASSERT_TRUE(plat::LoadBitmapFile(path, water, error, sizeof(error))) << error;

    // Ahead of the aircraft, inside the fine window's reach at 5 NM and clear of the sweep.
    int wrong = 0;
    std::string first;
    for (int32_t y = y0 - 110; y < y0 - 50; ++y) {
        for (int32_t x = x0 - 60; x < x0 + 60; ++x) {
            const plat::Colour expected = water.GetPixel(x % water.Width(), y % water.Height());
            if (picture.GetPixel(x, y) != expected) {
                if (wrong++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << c.name << ": first wrong pixel at " << first;
}

INSTANTIATE_TEST_SUITE_P(Ranges, EgpwsMapContinuityTest, ::testing::ValuesIn(kContinuityCases),
                         [](const ::testing::TestParamInfo<ContinuityCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
