// The test terrain: the grid's layout, a window consistent with the grid, the counter, the
// features around the aircraft and the settings it refuses.
#include "scenario/TerrainRecordGenerator.h"

#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <algorithm>

namespace {

TEST(TerrainRecordGeneratorTest, LongitudeGrowsWithTheFirstIndexAndLatitudeFallsWithTheSecond)
{
    HeapTerrainRecord terrain;
    TerrainSettings settings;
    settings.SpacingNm = 2.0;
    ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
    const TrnShmSpace& t = *terrain.Get();
    EXPECT_GT(t.TerrainGrid[76][75].Longitude, t.TerrainGrid[75][75].Longitude);
    EXPECT_DOUBLE_EQ(t.TerrainGrid[76][75].Latitude, t.TerrainGrid[75][75].Latitude);
    EXPECT_LT(t.TerrainGrid[75][76].Latitude, t.TerrainGrid[75][75].Latitude);
    EXPECT_NEAR(t.TerrainGrid[75][75].Latitude - t.TerrainGrid[75][76].Latitude, 2.0 / 60.0, 1e-12);
    // The aircraft sits inside its cell.
    EXPECT_LT(t.TerrainGrid[75][75].Longitude, settings.Longitude);
    EXPECT_GT(t.TerrainGrid[76][75].Longitude, settings.Longitude);
    EXPECT_GT(t.TerrainGrid[75][75].Latitude, settings.Latitude);
    EXPECT_LT(t.TerrainGrid[75][76].Latitude, settings.Latitude);
    EXPECT_EQ(t.CentreRow, 75);
    EXPECT_EQ(t.CentreColumn, 75);
}

TEST(TerrainRecordGeneratorTest, TheWindowMatchesTheGridAroundTheCentreAndEveryRewriteRaisesTheCounter)
{
    HeapTerrainRecord terrain;
    TerrainSettings settings;
    settings.CentreRow = 30;
    settings.CentreColumn = 100;
    const TerrainRecordGenerator generator(settings);
    ASSERT_TRUE(generator.Write(*terrain.Get()));
    const TrnShmSpace& t = *terrain.Get();
    for (int r = 0; r < TrnShmSpace::kWindowSize; ++r) {
        for (int c = 0; c < TrnShmSpace::kWindowSize; ++c) {
            const TerrainGridRecord& grid = t.TerrainGrid[30 - 8 + r][100 - 8 + c];
            EXPECT_EQ(t.TerrainWindow[r][c].SubRecord[0][0].Elevation, grid.Elevation) << r << " " << c;
            EXPECT_DOUBLE_EQ(t.TerrainWindow[r][c].SubRecord[0][0].Latitude, grid.Latitude);
        }
    }
    EXPECT_EQ(t.TerrainUpdateCounter, 1u);
    ASSERT_TRUE(generator.Write(*terrain.Get()));
    EXPECT_EQ(t.TerrainUpdateCounter, 2u);
    terrain.Get()->TerrainUpdateCounter = 0xFFFFFFFF;
    TerrainRecordGenerator::RaiseCounter(*terrain.Get());
    EXPECT_EQ(t.TerrainUpdateCounter, 1u) << "never back to 0";
}

TEST(TerrainRecordGeneratorTest, TheTerrainHoldsHillsARidgeAheadWaterAndHoles)
{
    TerrainSettings settings;
    settings.AltitudeMetres = 1000.0;
    const TerrainRecordGenerator generator(settings);
    EXPECT_GT(generator.ElevationAt(75.0, 75.0 - 4.5), 1000); // the ridge, north of the aircraft
    EXPECT_EQ(generator.ElevationAt(75.0 - 5.5, 75.0 - 2.0), 0);
    EXPECT_EQ(generator.ElevationAt(75.0 + 5.5, 75.0 - 2.0), -1);
    EXPECT_EQ(generator.ElevationAt(10.0, 75.0), 0);
    EXPECT_EQ(generator.ElevationAt(140.0, 75.0), -1);
    int lowest = 100000;
    int highest = -100000;
    for (int i = 60; i < 90; ++i) {
        for (int j = 60; j < 90; ++j) {
            const int e = generator.ElevationAt(i, j);
            if (e > 0) {
                lowest = std::min(lowest, e);
                highest = std::max(highest, e);
            }
        }
    }
    EXPECT_LT(lowest, 240) << "below the lowest band";
    EXPECT_GT(highest, 1459) << "above the highest band";
}

TEST(TerrainRecordGeneratorTest, SettingsOutsideTheirRangesWriteNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TerrainSettings bad[6];
    bad[0].SpacingNm = 0.0;
    bad[1].SpacingNm = nan;
    bad[2].Latitude = 90.0;
    bad[3].Longitude = nan;
    bad[4].CentreRow = 149;
    bad[5].AltitudeMetres = std::numeric_limits<double>::infinity();
    for (const TerrainSettings& settings : bad) {
        HeapTerrainRecord terrain;
        EXPECT_FALSE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        EXPECT_EQ(terrain.Get()->TerrainUpdateCounter, 0u);
        EXPECT_EQ(terrain.Get()->TerrainGrid[75][75].Latitude, 0.0);
    }
}

} // namespace
