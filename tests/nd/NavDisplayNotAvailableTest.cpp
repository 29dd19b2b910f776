// The failed or not-available picture of each value the captain ND reads, on every page (ARC,
// ROSE NAV, PLAN, ROSE VOR, ROSE ILS) and over the ranges of the range selector: each field given
// NaN, both infinities, +-1e30 and, for a value that cannot be negative, -50 (an integer field
// its type's limits), painted by the ND unit over the page's scene. The expected picture is one of
// two kinds (the terrain picture's inputs are in EgpwsMapHostileInputTest):
// - the picture of the failed form the record itself has for that item (a status word set, the
//   navaid's valid byte or the deviation's clear, no distance, wind slower than 1 kt, a mode no
//   page has; for a map position that is no position, the range of 0 of a map the ND cannot
//   draw), drawn record for record: the heading gives the red "HDG" and the red rose, a speed its
//   dashes, a wind its dashes and no arrow, a bearing no pointer, a position "MAP NOT AVAIL";
// - for a value the record has no failed form of (a frequency, a course, the glide-slope
//   deviation), the page's picture less that value's figure or pointer:
//   nothing drawn that the page with good values does not draw but a readout's dashes.
// No text may hold "nan", "inf", the digits of a 32-bit limit or more digits than an ND field.
#include "NdUnitBench.h"

#include "base/record/IntruderRecord.h"
#include "scenario/IntruderFeed.h"
#include "support/HostileValues.h"
#include "support/RecordedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The longest run of digits an ND field shows: the TO waypoint's ETA and the clock, four.
constexpr int kLongestDigitRun = 4;
// Paints past the mode-change and range-change notices (20 paints) and the route's publication.
constexpr int kPastTheModeChange = 25;

// The failed form the record has for an item, written over the scene; null: the item is left out.
using FailedForm = void (*)(CockpitBlock&);

struct NdNaCase {
    const char* Field;
    size_t Offset; // within the captain's ND block, or within his ND common record
    bool Common;   // in the ND common record
    RecordFieldKind Kind;
    bool CanBeNegative;
    FailedForm Failed;
    std::vector<NdMapScene> Scenes;
};

NdDataBlock& Nd(CockpitBlock& c)
{
    return c.NdData[0];
}
// A value with its status word: the word set, over a value of 0 (what a failed word's value is
// says nothing).
void Failed(float& value, uint32_t& status)
{
    value = 0.0f;
    status = 1;
}

const std::vector<NdMapScene> kEveryPage = {NdMapScene::ArcSample, NdMapScene::RoseNavSample, NdMapScene::PlanSample,
                                            NdMapScene::RoseVor, NdMapScene::RoseIls};
const std::vector<NdMapScene> kMapPages = {NdMapScene::ArcSample, NdMapScene::RoseNavSample, NdMapScene::PlanSample};
const std::vector<NdMapScene> kBearingMapPages = {NdMapScene::ArcSample, NdMapScene::RoseNavSample};

#define ND_AT(member) offsetof(NdDataBlock, member), false
#define COMMON_AT(member) offsetof(NdCommonBlock, member), true

const NdNaCase kNdCases[] = {
    {"Heading", ND_AT(Heading), RecordFieldKind::F32, true,
     [](CockpitBlock& c) { Failed(Nd(c).Heading, Nd(c).HeadingStatus); }, kEveryPage},
    {"MapOrientation", ND_AT(MapOrientation), RecordFieldKind::F32, true,
     [](CockpitBlock& c) { Failed(Nd(c).MapOrientation, Nd(c).MapOrientationStatus); }, kMapPages},
    {"GroundSpeed", ND_AT(GroundSpeed), RecordFieldKind::F32, false,
     [](CockpitBlock& c) { Failed(Nd(c).GroundSpeed, Nd(c).GroundSpeedStatus); }, kEveryPage},
    {"TrueAirspeed", ND_AT(TrueAirspeed), RecordFieldKind::F32, false,
     [](CockpitBlock& c) { Failed(Nd(c).TrueAirspeed, Nd(c).TrueAirspeedStatus); }, kEveryPage},
    {"SelectedHeading", ND_AT(SelectedHeading), RecordFieldKind::F32, true,
     [](CockpitBlock& c) { Failed(Nd(c).SelectedHeading, Nd(c).SelectedHeadingStatus); }, kEveryPage},
    {"Track", ND_AT(Track), RecordFieldKind::F32, true, [](CockpitBlock& c) { Failed(Nd(c).Track, Nd(c).TrackStatus); },
     kEveryPage},
    {"IlsCourse", ND_AT(IlsCourse), RecordFieldKind::F32, true,
     [](CockpitBlock& c) { Failed(Nd(c).IlsCourse, Nd(c).IlsCourseStatus); }, kEveryPage},
    {"WindSpeed", ND_AT(WindSpeed), RecordFieldKind::F32, false, [](CockpitBlock& c) { Nd(c).WindSpeed = 0.0f; },
     kEveryPage},
    {"WindDirection", ND_AT(WindDirection), RecordFieldKind::F32, true, [](CockpitBlock& c) { Nd(c).WindSpeed = 0.0f; },
     kEveryPage},
    {"NdMode", ND_AT(Mode.NdMode), RecordFieldKind::U32, false, [](CockpitBlock& c) { Nd(c).Mode.NdMode = 0; },
     kEveryPage},
    // The map pages.
    {"Map.PresentLatitude", ND_AT(Modes.Map.PresentLatitude), RecordFieldKind::F64, true,
     [](CockpitBlock& c) { Nd(c).Modes.Map.Range = 0; }, kMapPages},
    {"Map.PresentLongitude", ND_AT(Modes.Map.PresentLongitude), RecordFieldKind::F64, true,
     [](CockpitBlock& c) { Nd(c).Modes.Map.Range = 0; }, kMapPages},
    {"Map.NavaidRecords[0].Bearing", ND_AT(Modes.Map.NavaidRecords[0].Bearing), RecordFieldKind::F32, true,
     [](CockpitBlock& c) { Nd(c).Modes.Map.NavaidRecords[0].Valid = 0; }, kBearingMapPages},
    {"Map.NavaidRecords[0].Distance", ND_AT(Modes.Map.NavaidRecords[0].Distance), RecordFieldKind::U16, false,
     [](CockpitBlock& c) { Nd(c).Modes.Map.NavaidRecords[0].Distance = 0; }, kBearingMapPages},
    // ROSE VOR.
    {"RoseVor.VorDeviation",
     ND_AT(Modes.RoseVor.VorDeviation),
     RecordFieldKind::F32,
     true,
     [](CockpitBlock& c) { Nd(c).Modes.RoseVor.VorDeviationValid = 0; },
     {NdMapScene::RoseVor}},
    {"RoseVor.SelectedVorCourse",
     ND_AT(Modes.RoseVor.SelectedVorCourse),
     RecordFieldKind::F32,
     true,
     nullptr,
     {NdMapScene::RoseVor}},
    {"RoseVor.VorFrequency",
     ND_AT(Modes.RoseVor.VorFrequency),
     RecordFieldKind::F32,
     false,
     nullptr,
     {NdMapScene::RoseVor}},
    {"RoseVor.BearingPointerRecords[0].Bearing",
     ND_AT(Modes.RoseVor.BearingPointerRecords[0].Bearing),
     RecordFieldKind::F32,
     true,
     [](CockpitBlock& c) { Nd(c).Modes.RoseVor.BearingPointerRecords[0].Valid = 0; },
     {NdMapScene::RoseVor}},
    {"RoseVor.BearingPointerRecords[1].Distance",
     ND_AT(Modes.RoseVor.BearingPointerRecords[1].Distance),
     RecordFieldKind::U16,
     false,
     [](CockpitBlock& c) { Nd(c).Modes.RoseVor.BearingPointerRecords[1].Distance = 0; },
     {NdMapScene::RoseVor}},
    // ROSE ILS.
    {"RoseIls.LocaliserDeviation",
     ND_AT(Modes.RoseIls.LocaliserDeviation),
     RecordFieldKind::F64,
     true,
     [](CockpitBlock& c) { Nd(c).Modes.RoseIls.LocDeviationValid = 0; },
     {NdMapScene::RoseIls}},
    {"RoseIls.GlideslopeDeviation",
     ND_AT(Modes.RoseIls.GlideslopeDeviation),
     RecordFieldKind::F64,
     true,
     nullptr,
     {NdMapScene::RoseIls}},
    {"RoseIls.IlsFrequency",
     ND_AT(Modes.RoseIls.IlsFrequency),
     RecordFieldKind::F32,
     false,
     nullptr,
     {NdMapScene::RoseIls}},
    {"RoseIls.IlsCourse", ND_AT(Modes.RoseIls.IlsCourse), RecordFieldKind::F32, true, nullptr, {NdMapScene::RoseIls}},
    {"RoseIls.BearingPointerRecords[0].Bearing",
     ND_AT(Modes.RoseIls.BearingPointerRecords[0].Bearing),
     RecordFieldKind::F32,
     true,
     [](CockpitBlock& c) { Nd(c).Modes.RoseIls.BearingPointerRecords[0].Valid = 0; },
     {NdMapScene::RoseIls}},
};

#undef ND_AT
#undef COMMON_AT

// One case of the table on one page.
struct NdNaParam {
    const NdNaCase* Case;
    NdMapScene Scene;
};

std::vector<NdNaParam> EveryPageOfEveryField()
{
    std::vector<NdNaParam> out;
    for (const NdNaCase& c : kNdCases) {
        for (const NdMapScene scene : c.Scenes) {
            out.push_back({&c, scene});
        }
    }
    return out;
}

// The hostile values of a kind, as the bytes a host would write.
std::vector<hostile::Extreme> HostileValuesOf(const NdNaCase& c)
{
    using hostile::ExtremeOf;
    std::vector<hostile::Extreme> out;
    const auto floats = [&](auto zero) {
        using T = decltype(zero);
        out.push_back(ExtremeOf("NaN", std::numeric_limits<T>::quiet_NaN()));
        out.push_back(ExtremeOf("+inf", std::numeric_limits<T>::infinity()));
        out.push_back(ExtremeOf("-inf", -std::numeric_limits<T>::infinity()));
        out.push_back(ExtremeOf("1e30", static_cast<T>(1e30)));
        out.push_back(ExtremeOf("-1e30", static_cast<T>(-1e30)));
        if (!c.CanBeNegative) {
            out.push_back(ExtremeOf("-50", static_cast<T>(-50)));
        }
    };
    switch (c.Kind) {
    case RecordFieldKind::F32: floats(0.0f); break;
    case RecordFieldKind::F64: floats(0.0); break;
    case RecordFieldKind::U16: out.push_back(ExtremeOf("65535", std::numeric_limits<uint16_t>::max())); break;
    case RecordFieldKind::I16:
        out.push_back(ExtremeOf("32767", std::numeric_limits<int16_t>::max()));
        out.push_back(ExtremeOf("-32768", std::numeric_limits<int16_t>::min()));
        break;
    case RecordFieldKind::U32:
        out.push_back(ExtremeOf("INT_MAX", static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
        out.push_back(ExtremeOf("INT_MIN", static_cast<uint32_t>(std::numeric_limits<int32_t>::min())));
        out.push_back(ExtremeOf("UINT_MAX", std::numeric_limits<uint32_t>::max()));
        break;
    default: ADD_FAILURE() << c.Field << ": no hostile values of its kind";
    }
    return out;
}

// The ranges of the range selector.
const uint16_t kRanges[] = {10, 20, 40, 80, 160, 320};

// One drawing operation as a line of text: what it is, where, and the colours it draws with (the
// pen of a line or shape, the brush of a fill, the colours of a text).
std::string Describe(const plat::DcRecord& r)
{
    using plat::DcOp;
    char line[160];
    std::string out = "op " + std::to_string(static_cast<int>(r.op));
    switch (r.op) {
    case DcOp::TextOut:
        std::snprintf(line, sizeof(line), " at %d,%d in %08x on %08x \"%s\"", r.from.x, r.from.y, r.textColour,
                      r.backgroundColour, r.text);
        break;
    case DcOp::LineTo:
        std::snprintf(line, sizeof(line), " %d,%d to %d,%d pen %d/%d/%08x", r.from.x, r.from.y, r.to.x, r.to.y,
                      static_cast<int>(r.pen.style), r.pen.width, r.pen.colour);
        break;
    case DcOp::FillRect:
        std::snprintf(line, sizeof(line), " %d,%d,%d,%d brush %08x", r.box.left, r.box.top, r.box.right, r.box.bottom,
                      r.brush.colour);
        break;
    case DcOp::SetPixel: std::snprintf(line, sizeof(line), " %d,%d %08x", r.from.x, r.from.y, r.colour); break;
    case DcOp::BitBlt:
    case DcOp::StretchBlt:
        std::snprintf(line, sizeof(line), " %d,%d,%d,%d from %p %d,%d,%d,%d", r.box.left, r.box.top, r.box.right,
                      r.box.bottom, static_cast<const void*>(r.bitmap), r.source.left, r.source.top, r.source.right,
                      r.source.bottom);
        break;
    default:
        std::snprintf(line, sizeof(line), " %d,%d,%d,%d rays %d,%d %d,%d pen %d/%d/%08x brush %08x n %d", r.box.left,
                      r.box.top, r.box.right, r.box.bottom, r.start.x, r.start.y, r.end.x, r.end.y,
                      static_cast<int>(r.pen.style), r.pen.width, r.pen.colour, r.brush.colour, r.pointCount);
        break;
    }
    out += line;
    for (int p = 0; p < std::min(r.pointCount, plat::DcRecord::kMaxPoints); ++p) {
        out += " " + std::to_string(r.points[p].x) + "," + std::to_string(r.points[p].y);
    }
    return out;
}

class NavDisplayNotAvailable : public ::testing::TestWithParam<NdNaParam>, protected NdUnitBench {
protected:
    // The page's scene at a range, the hostile or failed value written over it when given.
    void WriteState(uint16_t range)
    {
        WriteScene(GetParam().Scene);
        NdDataBlock& nd = Nd(record.Get()->cockpit);
        // A wind of 15 kt from 090 (the scenes have none), for its figures and arrow.
        nd.WindSpeed = 15.0f;
        nd.WindDirection = 270.0f;
        (GetParam().Scene == NdMapScene::RoseVor || GetParam().Scene == NdMapScene::RoseIls ? nd.Modes.RoseIls.Range
                                                                                            : nd.Modes.Map.Range) =
            range;
    }
    uint8_t* FieldBytes()
    {
        CockpitBlock& c = record.Get()->cockpit;
        auto* base = GetParam().Case->Common ? reinterpret_cast<uint8_t*>(&c.NdCommonData[0])
                                             : reinterpret_cast<uint8_t*>(&c.NdData[0]);
        return base + GetParam().Case->Offset;
    }

    // The last of a few paints, operation by operation.
    std::vector<std::string> Paint()
    {
        for (int paint = 0; paint < 3; ++paint) {
            PaintOnce();
        }
        std::vector<std::string> picture;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            picture.push_back(Describe(dc.At(i)));
        }
        return picture;
    }
    std::vector<std::string> Texts() const { return RecordedTexts(dc); }
};

// The operations of the picture that the reference does not hold (each counted as often as drawn).
std::vector<std::string> NotIn(std::vector<std::string> picture, std::vector<std::string> reference)
{
    std::sort(picture.begin(), picture.end());
    std::sort(reference.begin(), reference.end());
    std::vector<std::string> out;
    std::set_difference(picture.begin(), picture.end(), reference.begin(), reference.end(), std::back_inserter(out));
    return out;
}

TEST_P(NavDisplayNotAvailable, ShowsTheFailedPictureAndNoArtefact)
{
    const NdNaCase& c = *GetParam().Case;
    const bool changesPage = !c.Common && c.Offset == offsetof(NdDataBlock, Mode.NdMode);
    for (const uint16_t range : kRanges) {
        const std::string where = std::string(c.Field) + " at " + std::to_string(range) + " NM";
        WriteState(range);
        for (int paint = 0; paint < kPastTheModeChange + route->FramesToPublish(); ++paint) {
            PaintOnce();
        }
        const std::vector<std::string> good = Paint();
        const std::vector<std::string> texts = Texts();
        ASSERT_TRUE(std::find(texts.begin(), texts.end(), "TAS") != texts.end()) << where << ": the page";
        std::vector<std::string> failed;
        if (c.Failed != nullptr) {
            WriteState(range);
            c.Failed(record.Get()->cockpit);
            for (int paint = 0; paint < kPastTheModeChange; ++paint) {
                PaintOnce();
            }
            // Where the page does not show the item (PLAN has no track), both pictures are one.
            failed = Paint();
        }
        for (const hostile::Extreme& value : HostileValuesOf(c)) {
            WriteState(range);
            std::memcpy(FieldBytes(), value.bytes.data(), value.bytes.size());
            // A mode word changes the page: past its "MODE CHANGE", as the failed form is.
            for (int paint = 0; changesPage && paint < kPastTheModeChange; ++paint) {
                PaintOnce();
            }
            const std::vector<std::string> shown = Paint();
            const std::string what = where + " = " + value.name;
            if (c.Failed != nullptr) {
                const std::vector<std::string> extra = NotIn(shown, failed);
                const std::vector<std::string> missing = NotIn(failed, shown);
                EXPECT_TRUE(extra.empty() && missing.empty())
                    << what << ": not the failed picture; " << extra.size()
                    << " drawn beyond it, first: " << (extra.empty() ? "" : extra.front()) << "; " << missing.size()
                    << " of it not drawn, first: " << (missing.empty() ? "" : missing.front());
            } else {
                std::vector<std::string> extra = NotIn(shown, good);
                // The readouts' own failed form, their dashes, may stand for the value.
                std::erase_if(extra, [](const std::string& op) {
                    const size_t quote = op.find('"');
                    return op.rfind("op 9 ", 0) == 0 && quote != std::string::npos &&
                           op.find_first_not_of("- \"", quote) == std::string::npos;
                });
                EXPECT_TRUE(extra.empty()) << what << ": " << extra.size()
                                           << " drawn that the good value does not draw, first: " << extra.front();
            }
            for (const std::string& text : Texts()) {
                EXPECT_EQ(hostile::ArtefactIn(text.c_str(), kLongestDigitRun), "") << what << ": \"" << text << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NavDisplayNotAvailable, ::testing::ValuesIn(EveryPageOfEveryField()),
                         [](const ::testing::TestParamInfo<NdNaParam>& info) {
                             return hostile::NameOfPrefix(info.param.Case->Field) + NdMapSceneName(info.param.Scene);
                         });

// A TCAS intruder, sent on its own through the ND common record, with each of its fields given the
// hostile values of its kind over the traffic and map pages at every range. A threat level no
// symbol has shows the picture of level 4 (no symbol, altitude or arrow); a position that is no
// position or a relative altitude the two-digit readout cannot hold leaves the intruder's symbol
// or its figure out.
struct IntruderNaCase {
    const char* Field;
    size_t Offset;
    RecordFieldKind Kind;
    bool CanBeNegative;
    bool LevelFourPicture; // else: left out
};

const IntruderNaCase kIntruderCases[] = {
    {"ThreatLevel", offsetof(IntruderRecord, ThreatLevel), RecordFieldKind::U32, false, true},
    {"RelativeAltitude", offsetof(IntruderRecord, RelativeAltitude), RecordFieldKind::I16, true, false},
    {"Latitude", 24, RecordFieldKind::F32, true, false},
    {"Longitude", 28, RecordFieldKind::F32, true, false},
};

struct IntruderNaParam {
    const IntruderNaCase* Case;
    NdMapScene Scene;
};

std::vector<IntruderNaParam> EveryPageOfEveryIntruderField()
{
    std::vector<IntruderNaParam> out;
    for (const IntruderNaCase& c : kIntruderCases) {
        for (const NdMapScene scene : {NdMapScene::RoseTraffic, NdMapScene::ArcSample}) {
            out.push_back({&c, scene});
        }
    }
    return out;
}

class NavDisplayIntruderNotAvailable : public ::testing::TestWithParam<IntruderNaParam>, protected NdUnitBench {
protected:
    // The page at the range with one intruder 3 NM north-west of the aircraft, 1200 ft above,
    // a traffic advisory, and the bytes given written over its field.
    std::vector<std::string> PaintWith(uint16_t range, const std::vector<uint8_t>* bytes, uint32_t threatLevel = 2)
    {
        WriteScene(GetParam().Scene);
        NdDataBlock& nd = record.Get()->cockpit.NdData[0];
        (GetParam().Scene == NdMapScene::RoseTraffic ? nd.Modes.RoseVor.Range : nd.Modes.Map.Range) = range;
        const NdMapCentre centre = NdMapCentreOf(GetParam().Scene);
        IntruderRecord intruder = IntruderFeed::RecordOf(
            {threatLevel, 12, true, false, "AFR123", centre.Latitude + 0.035, centre.Longitude - 0.05});
        if (bytes != nullptr) {
            std::memcpy(reinterpret_cast<uint8_t*>(&intruder) + GetParam().Case->Offset, bytes->data(), bytes->size());
        }
        NdTcasPart& tcas = record.Get()->cockpit.NdCommonData[0].Tcas;
        // Sent as index 1 (an empty record) and 0 in turn: each index 0 publishes the set.
        const IntruderRecord none{};
        for (int paint = 0; paint < kPastTheModeChange + route->FramesToPublish(); ++paint) {
            tcas.ExtraObjectIndex = paint % 2 == 0 ? 1 : 0;
            std::memcpy(tcas.ExtraObjectRecord, paint % 2 == 0 ? &none : &intruder, sizeof(tcas.ExtraObjectRecord));
            PaintOnce();
        }
        std::vector<std::string> picture;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            picture.push_back(Describe(dc.At(i)));
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::TextOut) {
                EXPECT_EQ(hostile::ArtefactIn(r.text, kLongestDigitRun), "") << "\"" << r.text << "\"";
            }
        }
        return picture;
    }
};

TEST_P(NavDisplayIntruderNotAvailable, ShowsTheFailedPictureAndNoArtefact)
{
    const IntruderNaCase& c = *GetParam().Case;
    NdNaCase asField{c.Field, c.Offset, false, c.Kind, c.CanBeNegative, nullptr, {}};
    for (const uint16_t range : {uint16_t{10}, uint16_t{20}, uint16_t{40}}) {
        const std::string where = std::string(c.Field) + " at " + std::to_string(range) + " NM";
        const std::vector<std::string> good = PaintWith(range, nullptr);
        const std::vector<std::string> levelFour = PaintWith(range, nullptr, 4);
        ASSERT_NE(good, levelFour) << where << ": the intruder is not drawn";
        for (const hostile::Extreme& value : HostileValuesOf(asField)) {
            const std::vector<std::string> shown = PaintWith(range, &value.bytes);
            const std::string what = where + " = " + value.name;
            if (c.LevelFourPicture) {
                EXPECT_TRUE(NotIn(shown, levelFour).empty() && NotIn(levelFour, shown).empty())
                    << what << ": not the picture of level 4";
            } else {
                const std::vector<std::string> extra = NotIn(shown, good);
                EXPECT_TRUE(extra.empty())
                    << what << ": " << extra.size()
                    << " drawn that the good value does not draw, first: " << (extra.empty() ? "" : extra.front());
                EXPECT_NE(shown, good) << what << ": the intruder as with a good value";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NavDisplayIntruderNotAvailable, ::testing::ValuesIn(EveryPageOfEveryIntruderField()),
                         [](const ::testing::TestParamInfo<IntruderNaParam>& info) {
                             return std::string(info.param.Case->Field) + NdMapSceneName(info.param.Scene);
                         });

} // namespace
