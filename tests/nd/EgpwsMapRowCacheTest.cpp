// The row cache changes nothing the terrain picture publishes: a cached and an uncached map over
// the same records, fed the same inputs frame by frame, hold equal published and working cell
// lists after every frame, through a still picture and then a change of each input the cache keys
// on (altitude, reference altitude, gear, ground speed, caution, warning, heading, cull heading,
// the projection's centre, the page, the range across the fine and coarse ranges, the terrain
// counter with a new window, the centre indices, the live grid at a coarse range), on both pages.
#include "EgpwsMapFixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class EgpwsMapRowCacheTest : public EgpwsMapFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Prepare(GetParam(), 2.5);
        uncached = std::make_unique<TerrainPage>(GetParam(), 1.0);
        uncached->SetRange(page->MapRecord.RangeNm);
        uncached->SetUp(display, terrain.Get(), record.Get());
        uncached->Map->SetRowCache(false);
    }

    // Both maps through the frames, compared after each; the change applied to both pages first.
    void Step(const std::string& what, const std::function<void(TerrainPage&)>& change, int frames = 12)
    {
        change(*page);
        change(*uncached);
        for (int frame = 0; frame < frames; ++frame) {
            ++Seconds();
            page->Update();
            uncached->Update();
            for (int k = 0; k < EgpwsMap::kClasses; ++k) {
                ExpectSame(*map->GetPublished(k), *uncached->Map->GetPublished(k), what, frame, k, "published");
                ExpectSame(*map->GetWorking(k), *uncached->Map->GetWorking(k), what, frame, k, "working");
            }
            if (HasFailure()) {
                return;
            }
        }
    }

    static void ExpectSame(const TerrainCellList& cached, const TerrainCellList& plain, const std::string& what,
                           int frame, int cellClass, const char* set)
    {
        ASSERT_EQ(cached.Count, plain.Count) << what << ", frame " << frame << ", class " << cellClass << " " << set;
        EXPECT_EQ(std::memcmp(cached.Entries, plain.Entries, sizeof(TerrainCellList::Entry) * cached.Count), 0)
            << what << ", frame " << frame << ", class " << cellClass << " " << set;
    }

    std::unique_ptr<TerrainPage> uncached;
};

TEST_P(EgpwsMapRowCacheTest, CachedAndUncachedListsAgreeFrameByFrame)
{
    Step("a still picture", [](TerrainPage&) {}, 30);
    ASSERT_GT(PublishedTotal(), 0) << "terrain is drawn";
    Step("altitude", [](TerrainPage& p) { p.Input.Altitude = 700.0f; });
    Step("reference altitude", [](TerrainPage& p) { p.Input.ReferenceAltitude = 400.0f; });
    Step("gear", [](TerrainPage& p) { p.Input.GearFlag = 1; });
    Step("ground speed", [](TerrainPage& p) { p.Input.GroundSpeed = 120.0f; });
    Step("caution", [](TerrainPage& p) { p.Input.Caution = 1; });
    Step("warning", [](TerrainPage& p) { p.Input.Warning = 1; });
    Step("heading", [](TerrainPage& p) { p.MapRecord.Heading = 40.0; });
    Step("cull heading", [](TerrainPage& p) { p.MapRecord.CullHeading = 200.0; });
    Step("projection centre", [](TerrainPage& p) {
        p.Projection.SetMapCentre(GeoPoint{TerrainPage::kLongitude + 0.05, TerrainPage::kLatitude - 0.03});
    });
    Step("page", [](TerrainPage& p) { p.MapRecord.ArcMode = p.MapRecord.ArcMode != 0 ? 0 : 1; });
    for (const uint32_t range : {20u, 5u, 80u, 160u, 40u, 320u}) {
        Step("range " + std::to_string(range), [range](TerrainPage& p) { p.SetRange(range); });
    }
    // At a coarse range the scan reads the live grid: an elevation the host rewrites shows.
    Step("the live grid", [this](TerrainPage&) {
        for (int32_t j = 0; j < TrnShmSpace::kGridSize; ++j) {
            terrain.Get()->TerrainGrid[75][j].Elevation = 2500;
        }
    });
    Step("a fine range again", [](TerrainPage& p) { p.SetRange(10); });
    Step("a new window under the counter", [this](TerrainPage&) {
        TrnShmSpace& t = *terrain.Get();
        for (auto& row : t.TerrainWindow) {
            for (auto& cell : row) {
                cell.SubRecord[1][1].Elevation = 1900;
            }
        }
        ++t.TerrainUpdateCounter;
    });
    Step("centre indices", [this](TerrainPage&) { ++terrain.Get()->CentreRow; });
    Step("a still picture again", [](TerrainPage&) {}, 30);
}

INSTANTIATE_TEST_SUITE_P(Pages, EgpwsMapRowCacheTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Arc" : "RoseNav"; });

} // namespace
