// The terrain picture drawn offscreen at the display manager's scale over the generated terrain,
// with the generated pattern bitmaps, compared with the stored pictures: ARC 10 NM, ROSE 40 NM,
// ARC 160 NM, both self-test pictures, a sweep half-way open and a red "AHEAD".
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/numerics/BaseMap.h"
#include "nd/EgpwsMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kSide = 750;
constexpr double kScale = 0.4625;
constexpr double kLatitude = 43.6;
constexpr double kLongitude = 1.45;

struct GoldenState {
    const char* name;
    bool arc;
    uint32_t range;
    uint32_t resolution;
    double spacingNm;
    int frames;
    bool selfTest;
    bool warning;
    uint32_t rangeBefore; // 0: none; else the range of the first frames, changed for the last ones
    int framesAfterChange;
};

const GoldenState kStates[] = {
    {"EgpwsArc10", true, 10, 100, 1.0, 170, false, false, 0, 0},
    {"EgpwsRose40", false, 40, 50, 3.0, 200, false, false, 0, 0},
    {"EgpwsArc160", true, 160, 25, 2.0, 200, false, false, 0, 0},
    {"EgpwsSelfTestArc", true, 10, 100, 1.0, 3, true, false, 0, 0},
    {"EgpwsSelfTestRose", false, 40, 100, 3.0, 3, true, false, 0, 0},
    {"EgpwsSweepHalfway", true, 20, 100, 1.5, 170, false, false, 10, 30},
    {"EgpwsAheadRed", true, 10, 100, 1.0, 170, false, true, 0, 0},
};

class EgpwsMapGoldenTest : public ::testing::WithParamInterface<GoldenState>, public NdFixture {
protected:
    EgpwsMapGoldenTest()
    {
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(kSide, kSide, EcamBlack);
        pixels = plat::CreateMemoryDc(picture);
        surface.SetDC(pixels.get());
        surface.SetScale(kScale);
    }
    ~EgpwsMapGoldenTest() override { BitmapResources::Reset(); }

    void Draw(const GoldenState& s)
    {
        TerrainSettings settings;
        settings.Latitude = kLatitude;
        settings.Longitude = kLongitude;
        settings.SpacingNm = s.spacingNm;
        settings.AltitudeMetres = 1000.0;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        const auto scaled = [](int32_t units) { return static_cast<int32_t>(units * kScale); };
        const int32_t x0 = scaled(400);
        const int32_t y0 = scaled(s.arc ? 720 : 400);
        const int32_t radius = scaled(s.arc ? 600 : 304);
        BaseMap projection;
        projection.SetScreenGeometry(radius, x0, y0);
        projection.SetMapCentre(GeoPoint{kLongitude, kLatitude});
        auto map = std::make_unique<EgpwsMap>();
        map->SetTerrainPatterns(&TerrainPatterns::Generated());
        map->SetLayout(&surface);
        map->Initialise(terrain.Get(), record.Get(), x0, y0, radius, pixels.get());

        EgpwsInputRecord input{};
        input.Altitude = 1000.0f;
        input.ReferenceAltitude = -200.0f;
        input.GroundSpeed = 120.0f;
        input.Resolution = s.resolution;
        input.TerrainSelected = 1;
        input.SelfTest = s.selfTest ? 1 : 0;
        input.Caution = s.warning ? 1 : 0;
        input.Warning = s.warning ? 1 : 0;
        EgpwsMapRecord mapRecord;
        mapRecord.ArcMode = s.arc ? 1 : 0;
        mapRecord.Map = &projection;
        mapRecord.Latitude = kLatitude;
        mapRecord.Longitude = kLongitude;
        const auto setRange = [&](uint32_t nm) {
            mapRecord.RangeNm = nm;
            mapRecord.RangeMetres = nm * EgpwsMap::kMetresPerNm;
        };
        const plat::Rect all{0, 0, kSide, kSide};
        const auto frame = [&]() {
            surface.FillRectangle(&all, EcamBlack);
            map->Update(&mapRecord, &input);
        };
        setRange(s.rangeBefore != 0 ? s.rangeBefore : s.range);
        for (int i = 0; i < s.frames; ++i) {
            frame();
        }
        if (s.rangeBefore != 0) {
            setRange(s.range);
            for (int i = 0; i < s.framesAfterChange; ++i) {
                frame();
            }
        }
    }

    HeapTerrainRecord terrain;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> pixels;
    BaseDisplay surface;
};

TEST_P(EgpwsMapGoldenTest, MatchesTheStoredPicture)
{
    const GoldenState& state = GetParam();
    Draw(state);
    const std::string folder = std::string(buildpaths::SourceFolder()) + "/tests/nd/golden";
    EXPECT_TRUE(golden::MatchesGolden(picture, folder, std::string(state.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(States, EgpwsMapGoldenTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<GoldenState>& info) { return std::string(info.param.name); });

} // namespace
