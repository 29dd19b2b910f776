// The terrain picture drawn offscreen at the display manager's scale over the generated terrain,
// with the generated pattern bitmaps, compared with the stored pictures: ARC 10 NM, ROSE 40 NM,
// ARC 160 NM, both self-test pictures, a sweep half-way open and a red "AHEAD".
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"
#include "support/TerrainPage.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kSide = 750;
constexpr double kScale = 0.4625;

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
        settings.Latitude = TerrainPage::kLatitude;
        settings.Longitude = TerrainPage::kLongitude;
        settings.SpacingNm = s.spacingNm;
        settings.AltitudeMetres = 1000.0;
        ASSERT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        TerrainPage page(s.arc, kScale);
        page.SetUp(surface, terrain.Get(), record.Get());
        page.Input.GroundSpeed = 120.0f;
        page.Input.Resolution = s.resolution;
        page.Input.SelfTest = s.selfTest ? 1 : 0;
        page.Input.Caution = s.warning ? 1 : 0;
        page.Input.Warning = s.warning ? 1 : 0;
        const plat::Rect all{0, 0, kSide, kSide};
        const auto frames = [&](uint32_t range, int count) {
            page.SetRange(range);
            for (int i = 0; i < count; ++i) {
                surface.FillRectangle(&all, EcamBlack);
                page.Update();
            }
        };
        frames(s.rangeBefore != 0 ? s.rangeBefore : s.range, s.frames);
        if (s.rangeBefore != 0) {
            frames(s.range, s.framesAfterChange);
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
