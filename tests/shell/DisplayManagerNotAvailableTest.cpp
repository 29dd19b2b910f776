// The failed or not-available picture of each display value a host can spoil, painted through the
// display manager with the program's heads on the recording surface: NaN, both infinities, 1e30
// and, for a value that cannot be negative, -50, written into one field over a scenario state (a
// finite value the item holds to its scale, such as a speed of 1e30, is pinned, not failed).
// Each case names the text the item's failed picture shows (the PFD's red flags, the engine
// gauges' " XX " forms, the readouts' "XXX"), whether the value's needle goes (fewer lines in the
// needle's colour than the state itself draws), and no text of the display may hold "nan", "inf",
// a run of more digits than its fields or a minus sign the state did not show; an integer word
// gets its type's limits (INT_MAX, INT_MIN) instead. Every E/WD layout
// is covered: EPR layouts A (type 4) and B (type 6) and the N1 layout (type 5) of the A320
// family, N1 MODE, and the A330 block.
#include "HostileRecordFields.h"
#include "RecordingDeck.h"
#include "support/HostileValues.h"

#include "app/EcamColours.h"
#include "base/record/RecordFields.h"
#include "scenario/EcamStates.h"
#include "scenario/PfdStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int32_t kNaA330 = 9;
constexpr int32_t kNaA320Family = 13;

constexpr plat::Rect kNaPfdView{17, 1807, 387, 2177};
constexpr plat::Rect kNaEwdView{1107, 1807, 1477, 2177};
constexpr plat::Rect kNaSdView{1107, 2197, 1477, 2567};

enum class Needle : uint8_t { Kept, Gone };

struct NotAvailableCase {
    const char* field; // the record field's name; an 8-byte value and status pair gets its value
    int32_t fit;
    bool pfd;          // over a PFD state, else over an ECAM state
    PfdState pfdState;
    EcamState ecamState;
    bool canBeNegative;
    bool finiteFails;       // a finite value beyond the item's reach (1e30, -50) fails it too
    const char* failedText; // the text of the failed picture; null: only the value's own readout goes
    Needle needle;
    plat::Colour needleColour;
};

// The longest run of digits of the PFD (the altitude, five) and of the ECAM displays (six).
int LongestRun(bool pfd) { return pfd ? 5 : 6; }

const NotAvailableCase kCases[] = {
    // PFD: a speed or vertical speed that is no number fails its scale as the status word does.
    {"PfdData[0].Airspeed", kNaA320Family, true, PfdState::Climb, EcamState::Cruise, false, false, "SPD", Needle::Kept, 0},
    {"PfdData[0].Airspeed", kNaA330, true, PfdState::IlsApproach, EcamState::Cruise, false, false, "SPD", Needle::Kept, 0},
    {"PfdData[0].VerticalSpeed", kNaA320Family, true, PfdState::Climb, EcamState::Cruise, true, false, "V/S", Needle::Gone,
     EcamGreen},
    {"PfdData[0].VerticalSpeed", kNaA330, true, PfdState::IlsApproach, EcamState::Cruise, true, false, "V/S", Needle::Gone,
     EcamGreen},
    {"PfdData[0].Heading", kNaA320Family, true, PfdState::IlsApproach, EcamState::Cruise, true, false, "HDG", Needle::Kept,
     0},
    // The ILS block with a valid station: a frequency or distance beyond its field is left out.
    {"PfdData[0].IlsStation.Frequency", kNaA320Family, true, PfdState::IlsApproach, EcamState::Cruise, false, true, nullptr,
     Needle::Kept, 0},
    {"PfdData[0].IlsStation.DmeDistance", kNaA320Family, true, PfdState::IlsApproach, EcamState::Cruise, false,
     true, nullptr, Needle::Kept, 0},
    // E/WD, EPR layout A (take-off, FLEX), B (approach idle), N1 MODE (alpha floor), N1 layout.
    {"EwdData.EwdEpr[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdTakeOff, false, true, " XX  ",
     Needle::Gone, EcamGreen},
    {"EwdData.EwdEpr[1]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdApproachIdle, false, true, " XX  ",
     Needle::Gone, EcamGreen},
    {"EwdData.EwdEpr[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdAlphaFloor, false, true, " XX  ",
     Needle::Gone, EcamGreen},
    {"EwdData.EwdThrustLimitValueEpr", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdTakeOff, false, true, " XX ",
     Needle::Kept, 0},
    {"EwdData.EwdThrustLimitValueEpr", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdAlphaFloor, false, true,
     " XX ", Needle::Kept, 0},
    {"EwdData.EwdN1[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, false, true, nullptr, Needle::Gone,
     EcamGreen},
    {"EwdData.EwdN1[1]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdTakeOff, false, true, nullptr,
     Needle::Gone, EcamGreen},
    {"EwdData.EwdThrustLimitValue", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, false, true, nullptr,
     Needle::Kept, 0},
    // N2, EGT and fuel flow of the A320-family engine display: "XX" for N2, " XX " for the separate
    // fuel-flow readout of EPR layout A, nothing for the N1 layout's fuel flow, no EGT needle (a
    // cold engine's EGT reads below zero).
    {"EwdData.EwdN2[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, false, true, "XX", Needle::Kept,
     0},
    {"EwdData.EwdFuelFlow[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdTakeOff, false, true, " XX ",
     Needle::Kept, 0},
    {"EwdData.EwdFuelFlow[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, false, true, nullptr,
     Needle::Kept, 0},
    {"EwdData.EwdEgt[0]", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, true, true, nullptr,
     Needle::Gone, EcamGreen},
    // The fuel on board: its amber "XX" in place of the figure.
    {"EwdData.EwdFuelOnBoard", kNaA320Family, false, PfdState::Climb, EcamState::A320EwdClimb, false, true, " XX ",
     Needle::Kept, 0},
    // The A330 block.
    {"EwdData.EwdN1[0]", kNaA330, false, PfdState::Climb, EcamState::Cruise, false, true, "  XX ", Needle::Kept, 0},
    {"EwdData.EwdEpr[0]", kNaA330, false, PfdState::Climb, EcamState::EprCruise, false, true, " XX  ", Needle::Gone,
     EcamGreen},
    {"EwdData.EwdThrustLimitValue", kNaA330, false, PfdState::Climb, EcamState::EprCruise, false, true, nullptr,
     Needle::Kept, 0},
    {"EwdData.EwdN2[0]", kNaA330, false, PfdState::Climb, EcamState::Cruise, false, true, nullptr, Needle::Kept, 0},
    {"EwdData.EwdFuelFlow[0]", kNaA330, false, PfdState::Climb, EcamState::Cruise, false, true, nullptr, Needle::Kept, 0},
    {"EwdData.EwdEgt[0]", kNaA330, false, PfdState::Climb, EcamState::Cruise, true, true, nullptr, Needle::Gone,
     EcamGreen},
    {"EwdData.EwdThrustLimitValue", kNaA330, false, PfdState::Climb, EcamState::Cruise, false, true, nullptr, Needle::Kept,
     0},
    // Integer words, given their type's limits: a course or selected heading beyond 360 degrees
    // has no symbol on the heading tape.
    {"PfdData[0].IlsStation.IlsCourse", kNaA320Family, true, PfdState::IlsApproach, EcamState::Cruise, false, true,
     nullptr, Needle::Gone, EcamMagenta},
    {"PfdData[0].SelectedHeading", kNaA320Family, true, PfdState::IlsApproach, EcamState::Cruise, false, true,
     nullptr, Needle::Gone, EcamCyan},
    // SD ENGINE pages: the oil quantity and pressure show "XXX" without a needle.
    {"SdPageData.Engine.Oils[0].Quantity", kNaA330, false, PfdState::Climb, EcamState::EngineRunning, false, true, "XXX",
     Needle::Gone, EcamGreen},
    {"SdPageData.Engine.Oils[0].Pressure", kNaA330, false, PfdState::Climb, EcamState::EngineRunning, false, true, "XXX",
     Needle::Gone, EcamGreen},
    {"SdPageData.A320Eng.Oil1Quantity.Value", kNaA320Family, false, PfdState::Climb, EcamState::A320EngineRunning,
     false, true, "XXX", Needle::Gone, EcamGreen},
    {"SdPageData.A320Eng.Oil1Pressure.Value", kNaA320Family, false, PfdState::Climb, EcamState::A320EngineRunning,
     false, true, "XXX", Needle::Gone, EcamGreen},
};

const RecordField* FieldNamed(const char* name)
{
    for (const RecordField& field : HostileRecordFields()) {
        if (std::strcmp(field.name, name) == 0) {
            return &field;
        }
    }
    return nullptr;
}

struct Picture {
    std::vector<std::string> texts;
    int needleLines = 0;
};

class DisplayManagerNotAvailable : public ::testing::TestWithParam<NotAvailableCase>, protected RecordingDeck {
protected:
    DisplayManagerNotAvailable() { InitialiseManager(GetParam().fit); }

    void WriteState()
    {
        const NotAvailableCase& c = GetParam();
        if (c.pfd) {
            WritePfdState(record, 0, c.pfdState);
            WritePfdState(record, 1, c.pfdState);
            WriteStandbyState(record, c.pfdState);
        } else {
            WriteEcamState(record, c.ecamState);
        }
        PowerEveryDisplay();
    }

    const plat::Rect& View() const
    {
        const NotAvailableCase& c = GetParam();
        return c.pfd ? kNaPfdView : std::strncmp(c.field, "SdPageData", 10) == 0 ? kNaSdView : kNaEwdView;
    }

    // The last of a few paints (past the SD's "PLEASE WAIT").
    Picture Paint()
    {
        for (int paint = 0; paint < 4; ++paint) {
            dc.Clear();
            manager.Draw(View(), &dc);
        }
        Picture picture;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            const bool inView = r.from.x >= View().left && r.from.x < View().right && r.from.y >= View().top &&
                                r.from.y < View().bottom;
            if (r.op == plat::DcOp::TextOut && inView) {
                picture.texts.emplace_back(r.text);
            } else if (r.op == plat::DcOp::LineTo && inView && GetParam().needle == Needle::Gone &&
                       r.pen.colour == GetParam().needleColour) {
                ++picture.needleLines;
            }
        }
        return picture;
    }

    static bool Holds(const std::vector<std::string>& texts, const char* text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int Minuses(const std::vector<std::string>& texts)
    {
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [](const std::string& t) { return t.find('-') != std::string::npos; }));
    }
};

TEST_P(DisplayManagerNotAvailable, ShowsTheFailedPictureAndNoArtefact)
{
    const NotAvailableCase& c = GetParam();
    const RecordField* field = FieldNamed(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    WriteState();
    const Picture state = Paint();
    if (c.failedText != nullptr) {
        ASSERT_FALSE(Holds(state.texts, c.failedText)) << "the state itself shows \"" << c.failedText << "\"";
    }
    if (c.needle == Needle::Gone) {
        ASSERT_GT(state.needleLines, 0) << "the state's needle";
    }
    // The values that fail the item, then the finite ones that may only be held to its scale.
    std::vector<float> values = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), 1e30f};
    if (!c.canBeNegative) {
        values.push_back(-50.0f);
    }
    const size_t failing = c.finiteFails ? values.size() : 3;
    // An integer field gets its type's limits: the all-ones word (a DME distance of 655.35 NM, a
    // course of 65535 degrees) and, for 32 bits, INT_MAX and INT_MIN.
    std::vector<hostile::Extreme> extremes;
    const bool integer = field->kind != RecordFieldKind::F32 && field->size != 8;
    if (integer) {
        ASSERT_TRUE(field->kind == RecordFieldKind::U16 || field->kind == RecordFieldKind::U32) << c.field;
        extremes = field->kind == RecordFieldKind::U16
                       ? std::vector<hostile::Extreme>{hostile::ExtremeOf("65535", uint16_t{0xFFFF})}
                       : std::vector<hostile::Extreme>{hostile::ExtremeOf("INT_MAX", uint32_t{0x7FFFFFFF}),
                                                       hostile::ExtremeOf("INT_MIN", uint32_t{0x80000000}),
                                                       hostile::ExtremeOf("UINT_MAX", uint32_t{0xFFFFFFFF})};
    } else {
        for (const float value : values) {
            extremes.push_back(hostile::ExtremeOf("", value));
        }
    }
    auto* bytes = reinterpret_cast<uint8_t*>(record.Get());
    for (size_t k = 0; k < extremes.size(); ++k) {
        const bool fails = integer || k < failing;
        WriteState();
        std::memcpy(bytes + field->offset, extremes[k].bytes.data(), extremes[k].bytes.size());
        const Picture shown = Paint();
        const std::string what =
            std::string(c.field) + " = " + (integer ? std::string(extremes[k].name) : std::to_string(values[k]));
        if (c.failedText != nullptr && fails) {
            EXPECT_TRUE(Holds(shown.texts, c.failedText)) << what << ": no \"" << c.failedText << "\"";
        }
        if (c.needle == Needle::Gone && fails) {
            EXPECT_LT(shown.needleLines, state.needleLines) << what << ": the needle stays";
        }
        EXPECT_LE(Minuses(shown.texts), Minuses(state.texts)) << what << ": a minus sign";
        for (const std::string& text : shown.texts) {
            EXPECT_EQ(hostile::ArtefactIn(text.c_str(), LongestRun(c.pfd)), "") << what << ": \"" << text << "\"";
            EXPECT_EQ(text.find(" 655"), std::string::npos) << what << ": \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayManagerNotAvailable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NotAvailableCase>& info) {
                             return hostile::NameOfPrefix(info.param.field) +
                                    (info.param.fit == kNaA330 ? "A330" : "A320") +
                                    (info.param.pfd ? PfdStateName(info.param.pfdState)
                                                    : EcamStateName(info.param.ecamState));
                         });

} // namespace
