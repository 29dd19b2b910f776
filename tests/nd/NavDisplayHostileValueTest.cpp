// Every numeric field the captain ND reads, one at a time, given NaN, both infinities and the
// largest and smallest values of its type over each page's scene, painted by the ND unit as the
// display manager sets it up (its scale, the default ini file's fonts) straight onto the recording
// surface, so that its texts can be read: the ND block (every mode's layout,
// the navaid records field by field), the ND common record, the two flight-management blocks, and
// the ND's own buffers, the route points of the route stream and the TCAS intruders. No text drawn
// may be made of the overflow ("nan", "inf", the digits of a 32-bit limit, a run of more digits
// than any ND field holds, such as the "49149" a range of 65535 made of the range labels).
#include "NdUnitBench.h"

#include "base/record/IntruderRecord.h"
#include "base/record/RecordFields.h"
#include "scenario/IntruderFeed.h"
#include "support/HostileValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using hostile::ArtefactIn;
using hostile::Extreme;
using hostile::ExtremesOf;

// The longest run of digits an ND field shows: the TO waypoint's ETA and the clock, four.
constexpr int kNdLongestDigitRun = 4;

struct NdFamily {
    const char* prefix; // the record fields read on top of the scene: those whose names start so
    NdMapScene scene;
};

const NdFamily kNdFamilies[] = {
    {"NdData[0].", NdMapScene::ArcTerrain},
    {"NdData[0].", NdMapScene::RoseIls},
    {"NdData[0].", NdMapScene::RoseVor},
    {"NdData[0].", NdMapScene::RoseNavSample},
    {"NdData[0].", NdMapScene::PlanSample},
    {"NdCommonData[0].", NdMapScene::ArcTerrain},
    {"NdCommonData[0].", NdMapScene::RoseVor},
    {"FmgsRouteForNd.", NdMapScene::ArcTerrain},
    {"FmgsRouteForNd.", NdMapScene::PlanSample},
    {"FmgsToWaypointForNd.", NdMapScene::ArcTerrain},
};

// A numeric field inside one of the ND's records that the record's field list gives as bytes.
struct InnerField {
    const char* name;
    uint32_t offset;
    RecordFieldKind kind;
};

const InnerField kNavaidFields[] = {
    {"Distance", 10, RecordFieldKind::U16},  {"Kind", 12, RecordFieldKind::U32},
    {"Bearing", 16, RecordFieldKind::F32},   {"Frequency", 20, RecordFieldKind::F32},
    {"DatabaseIndex", 24, RecordFieldKind::I32},
};

const InnerField kRoutePointFields[] = {
    {"UniqueId", 0, RecordFieldKind::U16},          {"Index", 2, RecordFieldKind::U16},
    {"Latitude", 16, RecordFieldKind::F32},         {"Longitude", 20, RecordFieldKind::F32},
    {"LabelLatitude", 24, RecordFieldKind::F32},    {"LabelLongitude", 28, RecordFieldKind::F32},
    {"Course", 36, RecordFieldKind::U16},           {"Distance", 38, RecordFieldKind::U16},
    {"TurnRadius", 64, RecordFieldKind::F32},       {"TurnStartLongitude", 68, RecordFieldKind::F32},
    {"TurnStartLatitude", 72, RecordFieldKind::F32}, {"TurnCentreLongitude", 76, RecordFieldKind::F32},
    {"TurnCentreLatitude", 80, RecordFieldKind::F32}, {"TurnEndLongitude", 84, RecordFieldKind::F32},
    {"TurnEndLatitude", 88, RecordFieldKind::F32},  {"Kind", 96, RecordFieldKind::U32},
    {"LegData f64", 104, RecordFieldKind::F64},     {"LegData f32 +4", 108, RecordFieldKind::F32},
    {"LegData f32 +52", 156, RecordFieldKind::F32},
};

const InnerField kIntruderFields[] = {
    {"RelativeAltitude", 22, RecordFieldKind::I16}, {"Latitude", 24, RecordFieldKind::F32},
    {"Longitude", 28, RecordFieldKind::F32},        {"ThreatLevel", 40, RecordFieldKind::U32},
};

std::vector<Extreme> ExtremesOfKind(RecordFieldKind kind)
{
    return ExtremesOf(RecordField{"", 0, kind, 0, 1});
}

class NavDisplayHostileValue : public ::testing::TestWithParam<NdFamily>, protected NdUnitBench {
protected:
    void WriteState() { WriteScene(GetParam().scene); }

    // The artefacts of some paints, as "text (artefact)"; each paint streams a route frame.
    std::vector<std::string> PaintAndLook(int paints = 3)
    {
        std::vector<std::string> found;
        shown.clear();
        for (int paint = 0; paint < paints; ++paint) {
            PaintOnce();
            for (int32_t i = 0; i < dc.Count(); ++i) {
                const plat::DcRecord& r = dc.At(i);
                if (r.op != plat::DcOp::TextOut) {
                    continue;
                }
                shown.emplace_back(r.text);
                if (const std::string artefact = ArtefactIn(r.text, kNdLongestDigitRun); !artefact.empty()) {
                    found.push_back(std::string("\"") + r.text + "\" (" + artefact + ")");
                }
            }
        }
        return found;
    }

    // Writes each extreme of each inner field into the record at base, paints and reports.
    int TryInnerFields(const char* what, uint8_t* base, const InnerField* fields, size_t count, int paints)
    {
        int cases = 0;
        for (size_t f = 0; f < count; ++f) {
            for (const Extreme& extreme : ExtremesOfKind(fields[f].kind)) {
                std::memcpy(base + fields[f].offset, extreme.bytes.data(), extreme.bytes.size());
                ++cases;
                for (const std::string& artefact : PaintAndLook(paints)) {
                    ADD_FAILURE() << what << "." << fields[f].name << " = " << extreme.name << ": " << artefact;
                }
            }
        }
        return cases;
    }

    std::vector<std::string> shown; // the texts of the last PaintAndLook
};

// Whether the texts hold one.
bool Holds(const std::vector<std::string>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_P(NavDisplayHostileValue, NoOverflowTextOnTheNd)
{
    WriteState();
    ASSERT_TRUE(PaintAndLook(kPastTheSelfTest + route->FramesToPublish()).empty()) << "the state itself";
    ASSERT_TRUE(Holds(shown, "TAS")) << "the ND is drawn";
    auto* bytes = reinterpret_cast<uint8_t*>(record.Get());
    const size_t prefixLength = std::strlen(GetParam().prefix);
    int cases = 0;
    for (const RecordField& field : kGenericSimFields) {
        if (std::strncmp(field.name, GetParam().prefix, prefixLength) != 0) {
            continue;
        }
        const bool navaid = field.kind == RecordFieldKind::Bytes && field.size == sizeof(NavaidDisplayRecord) &&
                            (std::strstr(field.name, "NavaidRecords") != nullptr ||
                             std::strstr(field.name, "BearingPointerRecords") != nullptr);
        if (navaid) {
            for (size_t f = 0; f < std::size(kNavaidFields); ++f) {
                WriteState();
                cases += TryInnerFields(field.name, bytes + field.offset, &kNavaidFields[f], 1, 3);
            }
            continue;
        }
        cases += hostile::TryEveryExtreme(field, bytes, [this] { WriteState(); }, [this] { return PaintAndLook(); });
    }
    EXPECT_GT(cases, 0) << GetParam().prefix;
}

// A range the ND cannot draw, on every page: no range label, where a range of 65535 piled every
// label on the aircraft symbol, and on the map pages no map ("MAP NOT AVAIL"; the ROSE ILS and
// ROSE VOR pages draw none).
TEST_P(NavDisplayHostileValue, ARangeTheNdCannotDrawShowsNoMap)
{
    const NdMapScene scene = GetParam().scene;
    const bool rose = scene == NdMapScene::RoseIls || scene == NdMapScene::RoseVor;
    for (const uint16_t range : {uint16_t{0}, uint16_t{641}, uint16_t{65535}}) {
        WriteState();
        NdDataBlock& block = record.Get()->cockpit.NdData[0];
        (rose ? block.Modes.RoseIls.Range : block.Modes.Map.Range) = range;
        ASSERT_TRUE(PaintAndLook(kPastTheSelfTest + route->FramesToPublish()).empty()) << range;
        EXPECT_EQ(Holds(shown, "MAP NOT AVAIL"), !rose) << NdMapSceneName(scene) << " " << range;
        for (const char* label : {"320", "480", "160", "32767", "49151", "16383"}) {
            EXPECT_FALSE(Holds(shown, label)) << NdMapSceneName(scene) << " " << range << " " << label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NavDisplayHostileValue, ::testing::ValuesIn(kNdFamilies),
                         [](const ::testing::TestParamInfo<NdFamily>& info) {
                             return hostile::NameOfPrefix(info.param.prefix) + NdMapSceneName(info.param.scene);
                         });

// The ND's own buffers: a route point of the stream (the TO waypoint, with a non-finite latitude
// or longitude among the rest) and a TCAS intruder, each field given every extreme.
class NavDisplayHostileBuffers : public NavDisplayHostileValue {};

TEST_P(NavDisplayHostileBuffers, NoOverflowTextFromARoutePointOrAnIntruder)
{
    WriteState();
    ASSERT_TRUE(PaintAndLook(kPastTheSelfTest + route->FramesToPublish()).empty()) << "the state itself";
    ASSERT_TRUE(Holds(shown, "TAS")) << "the ND is drawn";
    int cases = 0;
    for (size_t f = 0; f < std::size(kRoutePointFields); ++f) {
        for (const Extreme& extreme : ExtremesOfKind(kRoutePointFields[f].kind)) {
            WriteState();
            route = std::make_unique<RouteFeed>(*record.Get());
            RoutePointRecord points[] = {NdRoutePoint(0, "FROM", 51.47, -0.40), NdRoutePoint(0, "WOD", 51.4531, -0.8786),
                                         NdRoutePoint(6, "CPT", 51.4903, -1.2197)};
            for (size_t p = 0; p < std::size(points); ++p) {
                points[p].UniqueId = static_cast<uint16_t>(800 + p);
                std::strcpy(points[p].Speed, "!220");
                std::strcpy(points[p].Altitude, "FL120");
            }
            std::memcpy(reinterpret_cast<uint8_t*>(&points[1]) + kRoutePointFields[f].offset, extreme.bytes.data(),
                        extreme.bytes.size());
            for (const RoutePointRecord& p : points) {
                route->AddRecord(p);
            }
            ++cases;
            for (const std::string& artefact : PaintAndLook(route->FramesToPublish() + 2)) {
                ADD_FAILURE() << "route point " << kRoutePointFields[f].name << " = " << extreme.name << ": "
                              << artefact;
            }
        }
    }
    for (size_t f = 0; f < std::size(kIntruderFields); ++f) {
        for (const Extreme& extreme : ExtremesOfKind(kIntruderFields[f].kind)) {
            WriteState();
            IntruderRecord intruder = IntruderFeed::RecordOf({2, 5, true, false, "AFR123", 51.50, -0.45});
            std::memcpy(reinterpret_cast<uint8_t*>(&intruder) + kIntruderFields[f].offset, extreme.bytes.data(),
                        extreme.bytes.size());
            NdTcasPart& tcas = record.Get()->cockpit.NdCommonData[0].Tcas;
            ++cases;
            // Sent as index 0, then an empty index 1, then index 0 again: the set is published
            // at the second index 0 and drawn from then on.
            const IntruderRecord none{};
            for (int send = 0; send < 3; ++send) {
                tcas.ExtraObjectIndex = send == 1 ? 1 : 0;
                std::memcpy(tcas.ExtraObjectRecord, send == 1 ? &none : &intruder, sizeof(tcas.ExtraObjectRecord));
                for (const std::string& artefact : PaintAndLook(2)) {
                    ADD_FAILURE() << "intruder " << kIntruderFields[f].name << " = " << extreme.name << ": "
                                  << artefact;
                }
            }
        }
    }
    EXPECT_GT(cases, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, NavDisplayHostileBuffers,
                         ::testing::Values(NdFamily{"", NdMapScene::ArcTerrain},
                                           NdFamily{"", NdMapScene::PlanSample},
                                           NdFamily{"", NdMapScene::RoseTraffic}),
                         [](const ::testing::TestParamInfo<NdFamily>& info) {
                             return std::string(NdMapSceneName(info.param.scene));
                         });

} // namespace
