// Every glass display draws only inside its own area. The whole deck (both PFDs and NDs, the E/WD,
// the SD, the data screen and the standby instruments, every area in view) is painted, as Plandor
// sets it up, on one copy of the generated cockpit picture in both fits: through the scenes the
// feeder writes, one after another (the PFD states, from the climb into the ILS approach with the
// low-speed strips shown, every ND scene on both sides, every ECAM state), and, over the feeder's
// own state, through every hostile value of every field of one family of blocks. No pixel outside
// the display areas may then differ from the panels' own picture (the VLS line and alpha-prot
// pole of the approach were drawn 300 pixels below the PFDs, over the EFIS panels, after the
// climb).
#include "DefaultIniFonts.h"
#include "HostileRecordFields.h"
#include "NdSampleData.h"
#include "support/HostileValues.h"

#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"

#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "base/record/RecordFields.h"
#include "nd/DisplayMap.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/DataScreenStates.h"
#include "scenario/EcamStates.h"
#include "scenario/NdMapScenes.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/TerrainRecordGenerator.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kAreaClipAllUnits = 0x3F;
constexpr int32_t kAreaClipA330 = 9;
constexpr int32_t kAreaClipA320Family = 13;
// Every display area and the panels round them.
constexpr plat::Rect kWholeDeck{0, 1600, 2730, 2700};
// Past the speed tape's ten seconds of protection-strip delay (0.033 s a draw).
constexpr int kAirborneDraws = 310;

// The block families whose fields are given their extremes, each over the last scene.
const char* const kFamilies[] = {"PfdData[0].", "PfdData[1].", "PfdExtra", "StandbyData.", "NdData[0].",
                                 "NdData[1].",  "NdCommonData", "Fmgs",     "EwdData.",     "EcamMessages",
                                 "SdControl.",  "SdPageData."};

// The generated cockpit picture, read once for every case; each case paints a copy of its own.
const plat::Bitmap& CockpitPicture()
{
    static plat::Bitmap loaded;
    static const bool read = [] {
        char error[512];
        const std::string path = std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps/Cockpit.bmp";
        const bool done = plat::LoadBitmapFile(path.c_str(), loaded, error, sizeof(error));
        EXPECT_TRUE(done) << error;
        return done;
    }();
    static_cast<void>(read);
    return loaded;
}

class DisplayManagerAreaClip : public ::testing::TestWithParam<std::tuple<int32_t, int>> {

protected:
    DisplayManagerAreaClip()
    {
        const std::string build = buildpaths::BuildFolder();
        const plat::Bitmap& cockpit = CockpitPicture();
        for (plat::Bitmap* copy : {&picture, &panels}) {
            copy->Create(cockpit.Width(), cockpit.Height());
            std::memcpy(copy->Pixels(), cockpit.Pixels(), PictureBytes());
        }
        dc = plat::CreateMemoryDc(picture);
        surface.SetDC(dc.get());

        const NdMapCentre centre = NdMapCentreOf(NdMapScene::ArcTerrain);
        TerrainSettings settings;
        settings.Latitude = centre.Latitude;
        settings.Longitude = centre.Longitude;
        settings.SpacingNm = kNdSceneTerrainSpacingNm;
        EXPECT_TRUE(TerrainRecordGenerator(settings).Write(*terrain.Get()));
        WriteDefaultIniFonts(*record.Get());

        manager.SetHeads(heads.Heads());
        manager.SetAircraftType(std::get<0>(GetParam()));
        manager.Initialise(terrain.Get(), record.Get(), &surface);
        BitmapResources::SetFolder((build + "/assets/Bitmaps").c_str());
        manager.LoadAltitudeDigitBitmaps(BitmapResources::kAltitudeDigits, BitmapResources::kAltitudeTwoDigits);
        manager.LoadBackgroundBitmaps(BitmapResources::kNdBackground, BitmapResources::kNdBackground);
        manager.SetTerrainPatterns(&TerrainPatterns::Generated());
        std::vector<plat::Rect> areas;
        for (int32_t area = 0; area < DisplayManager::kAreaCount; ++area) {
            areas.push_back(manager.GetArea(area).rect);
        }
        outside = OutsideSpans(areas, picture.Width());
    }

    // A run of pixels of one row of the deck outside every display area.
    struct Span {
        int32_t Y;
        int32_t Left;
        int32_t Right;
    };
    // The runs of each row of the deck that no area covers, left to right and row by row.
    static std::vector<Span> OutsideSpans(const std::vector<plat::Rect>& areas, int32_t width)
    {
        std::vector<Span> spans;
        for (int32_t y = kWholeDeck.top; y < kWholeDeck.bottom; ++y) {
            std::vector<std::pair<int32_t, int32_t>> covered;
            for (const plat::Rect& r : areas) {
                if (y >= r.top && y < r.bottom && r.left < r.right) {
                    covered.emplace_back(std::max(r.left, 0), std::min(r.right, width));
                }
            }
            std::sort(covered.begin(), covered.end());
            int32_t x = 0;
            for (const auto& [left, right] : covered) {
                if (left > x) {
                    spans.push_back(Span{y, x, left});
                }
                x = std::max(x, right);
            }
            if (x < width) {
                spans.push_back(Span{y, x, width});
            }
        }
        return spans;
    }
    size_t PictureBytes() const
    {
        return sizeof(uint32_t) * static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
    }

    void PowerEveryDisplay()
    {
        CockpitBlock& c = record.Get()->cockpit;
        for (DisplayBlockHeader* h : {&c.PfdData[0].Header, &c.PfdData[1].Header, &c.NdData[0].Header,
                                      &c.NdData[1].Header, &c.EwdData.Header, &c.SdControl.Header}) {
            h->PowerBits = kAreaClipAllUnits;
            h->OnBits = kAreaClipAllUnits;
            h->ValidBits = kAreaClipAllUnits;
        }
        record.Get()->environment.OptFullUpdate = 1;
    }

    void Paint(int draws, const plat::Rect& view = kWholeDeck)
    {
        for (int i = 0; i < draws; ++i) {
            route.StreamFrame();
            manager.Draw(view, dc.get());
        }
    }

    // The pixels outside every display area that differ from the panels' picture, with the first.
    std::string OutsideTheAreas() const
    {
        int64_t count = 0;
        std::string first;
        for (const Span& span : outside) {
            const size_t row = static_cast<size_t>(span.Y) * static_cast<size_t>(picture.Width());
            const uint32_t* now = picture.Pixels() + row;
            const uint32_t* was = panels.Pixels() + row;
            if (std::memcmp(now + span.Left, was + span.Left,
                            sizeof(uint32_t) * static_cast<size_t>(span.Right - span.Left)) == 0) {
                continue;
            }
            for (int32_t x = span.Left; x < span.Right; ++x) {
                if (now[x] != was[x] && count++ == 0) {
                    first = " first at (" + std::to_string(x) + ", " + std::to_string(span.Y) + ")";
                }
            }
        }
        return count == 0 ? std::string() : std::to_string(count) + " pixels" + first;
    }

    // The feeder's scenes one after another: each PFD state (the climb drawn long enough to
    // show the low-speed strips), every ND scene on both sides, every ECAM state, the data
    // screen's states; the ND ends in the ARC scene with terrain.
    void FeedEveryScene()
    {
        for (const PfdState state : {PfdState::TakeOffRoll, PfdState::Climb, PfdState::IlsApproach}) {
            for (int side = 0; side < 2; ++side) {
                WritePfdState(record, side, state);
            }
            WriteStandbyState(record, state);
            PowerEveryDisplay();
            // The PFDs alone while their timers run; then the whole deck.
            record.Get()->environment.OptFullUpdate = 0;
            Paint(state == PfdState::Climb ? kAirborneDraws : 4, manager.GetArea(0).rect);
            record.Get()->environment.OptFullUpdate = 1;
            Paint(2);
            EXPECT_EQ(OutsideTheAreas(), "") << PfdStateName(state);
        }
        for (int k = 0; k <= static_cast<int>(NdMapScene::RoseIls); ++k) {
            const auto scene = static_cast<NdMapScene>(k);
            WriteNdScene(scene);
            Paint(3);
            EXPECT_EQ(OutsideTheAreas(), "") << NdMapSceneName(scene);
        }
        for (int k = 0; std::strcmp(EcamStateName(static_cast<EcamState>(k)), "?") != 0; ++k) {
            WriteEcamState(record, static_cast<EcamState>(k));
            PowerEveryDisplay();
            Paint(3);
            EXPECT_EQ(OutsideTheAreas(), "") << EcamStateName(static_cast<EcamState>(k));
        }
    }

    // What the stand-in host's feeder writes: the PFDs in the climb, both NDs in the ARC scene
    // with terrain, the E/WD and SD in the fit's cruise or climb state.
    void FeedTheStandInState()
    {
        for (int side = 0; side < 2; ++side) {
            WritePfdState(record, side, PfdState::Climb);
        }
        WriteStandbyState(record, PfdState::Climb);
        WriteEcamState(record, std::get<0>(GetParam()) == kAreaClipA330 ? EcamState::Cruise : EcamState::A320EwdClimb);
        WriteNdScene(NdMapScene::ArcTerrain);
        Paint(2);
    }

    void WriteNdScene(NdMapScene scene)
    {
        WriteNdMapScene(record, 0, scene, route);
        ScenarioRecord other;
        RouteFeed ignored(*other.Get());
        WriteNdMapScene(record, 1, scene, ignored);
        PowerEveryDisplay();
    }

    // First: constructed before, and reset after, everything the test makes.
    NdSampleData data;
    plat::Bitmap picture;
    plat::Bitmap panels;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay surface;
    ScenarioRecord record;
    RouteFeed route{*record.Get()};
    HeapTerrainRecord terrain;
    ProgramDisplayHeads heads;
    DisplayManager manager;
    std::vector<Span> outside;
};

// The family index -1: the feeder's scenes.
TEST_P(DisplayManagerAreaClip, NothingIsDrawnOutsideTheDisplayAreas)
{
    ASSERT_EQ(picture.Width(), 2730);
    if (std::get<1>(GetParam()) < 0) {
        FeedEveryScene();
        return;
    }
    FeedTheStandInState();
    const char* family = kFamilies[std::get<1>(GetParam())];
    auto* bytes = reinterpret_cast<uint8_t*>(record.Get());
    int cases = 0;
    // The page views of a block share their bytes: each word is tried once.
    std::set<std::tuple<uint32_t, uint32_t, RecordFieldKind>> tried;
    for (const RecordField& field : HostileRecordFields()) {
        if (std::strncmp(field.name, family, std::strlen(family)) != 0 ||
            !tried.insert({field.offset, field.size, field.kind}).second) {
            continue;
        }
        // The state stays: each value is put back after its paint.
        cases += hostile::TryEveryExtreme(field, bytes, [] {}, [this] {
            Paint(1);
            return std::vector<std::string>{};
        });
        EXPECT_EQ(OutsideTheAreas(), "") << field.name;
    }
    EXPECT_GT(cases, 0) << family;
}

INSTANTIATE_TEST_SUITE_P(FitsAndFamilies, DisplayManagerAreaClip,
                         ::testing::Combine(::testing::Values(kAreaClipA320Family, kAreaClipA330),
                                            ::testing::Range(-1, static_cast<int>(std::size(kFamilies)))),
                         [](const ::testing::TestParamInfo<std::tuple<int32_t, int>>& info) {
                             const int family = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) == kAreaClipA330 ? "A330" : "A320Family") +
                                    (family < 0 ? "FeederScenes" : hostile::NameOfPrefix(kFamilies[family]));
                         });

} // namespace
