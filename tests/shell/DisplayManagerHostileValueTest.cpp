// Every numeric field each display reads, one at a time, given NaN, both infinities and the
// largest and smallest values of its type over a scenario state, painted through the display
// manager with the program's heads in both fits on the recording surface: no text drawn may be
// made of the overflow ("nan", "inf", the digits of a 32-bit limit, a run of digits no field of
// these displays holds, a minus sign for a field that cannot be negative). The fields come from
// the record's own field list; a value and status pair (8 bytes) is given the extremes in its f32
// value (and 1e30, and -50 where it cannot be negative) and the i32 limits in its status word.
#include "HostileRecordFields.h"
#include "RecordingDeck.h"
#include "support/HostileValues.h"

#include "base/record/RecordFields.h"
#include "scenario/DataScreenStates.h"
#include "scenario/EcamStates.h"
#include "scenario/PfdStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using hostile::ArtefactIn;

constexpr int32_t kA330 = 9;
constexpr int32_t kA320Family = 13;
// The longest run of digits any of these displays shows (fuel quantities: six).
constexpr int kLongestDigitRun = 6;

// The state a family's fields are given their extremes over: the PFD state (both sides and the
// standby block), an ECAM state, or the data screen on a sub-page of its page 0.
enum class Scene : uint8_t { Pfd, Ecam, DataScreen };

// A scenario state and the fields read on top of it: those whose names start with one of the
// prefixes ('|' between them).
struct Family {
    const char* prefix;
    int32_t fit;
    Scene scene;
    EcamState ecam;
    plat::Rect view;
    int16_t dataScreenSubPage = 0;
    PfdState pfd = PfdState::Climb;
};

constexpr plat::Rect kPfdView{17, 1807, 387, 2177};
constexpr plat::Rect kOfficerPfdView{2160, 1807, 2530, 2177};
constexpr plat::Rect kStandbyView{836, 1820, 1136, 2100};
constexpr plat::Rect kEwdView{1107, 1807, 1477, 2177};
constexpr plat::Rect kSdView{1107, 2197, 1477, 2567};
constexpr plat::Rect kDataScreenView{838, 2240, 1048, 2490};

// What the data screen's take-off, basic-data and wind pages read besides their page words.
constexpr const char* kDataScreenFields =
    "SeaLevel|GroundWind|Wind|SimSpeedFactor|Altitude|TrueAirspeed|Pitch|Roll|Heading|Latitude|Longitude|"
    "TerrainElevation|NorthVelocity|EastVelocity|UtcTime|NdData[0].Track|SdControl.StandardArea.SdGrossWeight|"
    "FuelQuantity|StabTrimPosition|EcamFlightPhase|FmgsFlightPhase|DataScreenPage|DataScreenSubPage";

const Family kFamilies[] = {
    {"PfdData[1].", kA320Family, Scene::Pfd, EcamState::Cruise, kOfficerPfdView},
    {"PfdExtra0.", kA320Family, Scene::Pfd, EcamState::Cruise, kPfdView},
    {"PfdExtra0.", kA330, Scene::Pfd, EcamState::Cruise, kPfdView},
    {"PfdExtra1.", kA320Family, Scene::Pfd, EcamState::Cruise, kOfficerPfdView},
    {"EcamMessages[", kA320Family, Scene::Ecam, EcamState::A320EwdClimb, kEwdView},
    {"EcamMessages[", kA330, Scene::Ecam, EcamState::Cruise, kEwdView},
    {"SdControl.", kA330, Scene::Ecam, EcamState::ApuRunning, kSdView},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 1},
    {kDataScreenFields, kA330, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 1},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 2},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 4},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 10},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 11},
    {kDataScreenFields, kA320Family, Scene::DataScreen, EcamState::Cruise, kDataScreenView, 12},
    {"PfdData[0].", kA320Family, Scene::Pfd, EcamState::Cruise, kPfdView},
    {"PfdData[0].", kA330, Scene::Pfd, EcamState::Cruise, kPfdView},
    // The approach: a valid ILS station, the deviation scales and the low-speed strips.
    {"PfdData[0].", kA320Family, Scene::Pfd, EcamState::Cruise, kPfdView, 0, PfdState::IlsApproach},
    {"PfdData[0].", kA330, Scene::Pfd, EcamState::Cruise, kPfdView, 0, PfdState::IlsApproach},
    {"StandbyData.", kA320Family, Scene::Pfd, EcamState::Cruise, kStandbyView},
    // Every layout of the A320-family engine block: N1 (type 5), EPR A (type 4, FLEX take-off),
    // EPR B (type 6, approach idle), N1 MODE (alpha floor).
    {"EwdData.", kA320Family, Scene::Ecam, EcamState::A320EwdClimb, kEwdView},
    {"EwdData.", kA320Family, Scene::Ecam, EcamState::A320EwdTakeOff, kEwdView},
    {"EwdData.", kA320Family, Scene::Ecam, EcamState::A320EwdApproachIdle, kEwdView},
    {"EwdData.", kA320Family, Scene::Ecam, EcamState::A320EwdAlphaFloor, kEwdView},
    {"EwdData.", kA330, Scene::Ecam, EcamState::Cruise, kEwdView},
    {"EwdData.", kA330, Scene::Ecam, EcamState::EprCruise, kEwdView},
    {"SdControl.", kA320Family, Scene::Ecam, EcamState::ApuRunning, kSdView},
    {"SdPageData.Apu.", kA320Family, Scene::Ecam, EcamState::ApuRunning, kSdView},
    {"SdPageData.Apu.", kA330, Scene::Ecam, EcamState::ApuRunning, kSdView},
    {"SdPageData.Bleed.", kA330, Scene::Ecam, EcamState::BleedRunning, kSdView},
    {"SdPageData.CabPress.", kA330, Scene::Ecam, EcamState::CabPressAuto, kSdView},
    {"SdPageData.Cond.", kA330, Scene::Ecam, EcamState::CondRunning, kSdView},
    {"SdPageData.Doors.", kA330, Scene::Ecam, EcamState::DoorsOpen, kSdView},
    {"SdPageData.FltCtls.", kA330, Scene::Ecam, EcamState::FltCtlsA330Normal, kSdView},
    {"SdPageData.FltCtls.", kA320Family, Scene::Ecam, EcamState::FltCtlsA320Normal, kSdView},
    {"SdPageData.Status.", kA330, Scene::Ecam, EcamState::StatusOverflow, kSdView},
    {"SdPageData.Cruise.", kA330, Scene::Ecam, EcamState::CruiseNormal, kSdView},
    {"SdPageData.Engine.", kA330, Scene::Ecam, EcamState::EngineRunning, kSdView},
    {"SdPageData.ElecAc.", kA330, Scene::Ecam, EcamState::ElecAcNormal, kSdView},
    {"SdPageData.ElecDc.", kA330, Scene::Ecam, EcamState::ElecDcNormal, kSdView},
    {"SdPageData.Hyd.", kA330, Scene::Ecam, EcamState::HydNormal, kSdView},
    {"SdPageData.Wheel.", kA330, Scene::Ecam, EcamState::WheelNormal, kSdView},
    {"SdPageData.Fuel.", kA330, Scene::Ecam, EcamState::FuelTransfer, kSdView},
    {"SdPageData.A320Elec.", kA320Family, Scene::Ecam, EcamState::A320ElecNormal, kSdView},
    {"SdPageData.A320Fuel.", kA320Family, Scene::Ecam, EcamState::A320FuelNormal, kSdView},
    {"SdPageData.A320Hyd.", kA320Family, Scene::Ecam, EcamState::A320HydNormal, kSdView},
    {"SdPageData.A320Cond.", kA320Family, Scene::Ecam, EcamState::A320CondCargo, kSdView},
    {"SdPageData.A320Doors.", kA320Family, Scene::Ecam, EcamState::A320DoorsA320, kSdView},
    {"SdPageData.A320Wheel.", kA320Family, Scene::Ecam, EcamState::A320WheelBraking, kSdView},
    {"SdPageData.A320Crz.", kA320Family, Scene::Ecam, EcamState::A320CruiseGauge, kSdView},
    {"SdPageData.A320Bleed.", kA320Family, Scene::Ecam, EcamState::A320BleedCrossApu, kSdView},
    {"SdPageData.A320Eng.", kA320Family, Scene::Ecam, EcamState::A320EngineRunning, kSdView},
    {"SdPageData.A320Press.", kA320Family, Scene::Ecam, EcamState::A320CabPressAuto, kSdView},
};

// Fields that cannot be negative, by a part of their names: speeds, spool speeds, fuel flows,
// quantities and fuel used, ranges and distances, absolute pressures (bleed, duct, start air,
// oil, hydraulic, oxygen), frequencies, voltages, loads and vibrations. A negative extreme of one
// may not add a minus sign to the display. (An EGT or any temperature in degrees C reads below
// zero, a differential pressure, a cabin altitude, a vertical speed, a battery current and a trim
// either way: not listed.)
constexpr const char* kNeverNegative[] = {
    "Airspeed", "GroundSpeed", "EwdN1[",   "EwdN2[",    "EwdN3[",        "EwdFuelFlow[", "FuelOnBoard", "Quantity",
    "Range",    "Distance",    "Pressure", "Frequency", "Voltage",       "Volts",        "].Load",      "GenLoad",
    "Vib",      "FuelUsed",    "Fob",      "Tanks[",    "TotalFuelFlow", "ApuN1",        "Engine.N2[",  "Cruise.Oil"};

// A minus sign before a figure (dashes are the failed picture of many readouts).
bool HoldsNegativeFigure(const char* text)
{
    for (const char* minus = std::strchr(text, '-'); minus != nullptr; minus = std::strchr(minus + 1, '-')) {
        if (std::isdigit(static_cast<unsigned char>(minus[1])) != 0 || minus[1] == '.') {
            return true;
        }
    }
    return false;
}

bool NeverNegative(const char* name)
{
    return std::any_of(std::begin(kNeverNegative), std::end(kNeverNegative),
                       [name](const char* part) { return std::strstr(name, part) != nullptr; });
}

bool NamedBy(const char* name, const char* prefixes)
{
    for (const char* p = prefixes;;) {
        const char* end = std::strchr(p, '|');
        const size_t length = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
        if (std::strncmp(name, p, length) == 0) {
            return true;
        }
        if (end == nullptr) {
            return false;
        }
        p = end + 1;
    }
}

class DisplayManagerHostileValue : public ::testing::TestWithParam<Family>, protected RecordingDeck {
protected:
    DisplayManagerHostileValue() { InitialiseManager(GetParam().fit); }

    void WriteState()
    {
        if (GetParam().scene == Scene::Pfd) {
            WritePfdState(record, 0, GetParam().pfd);
            WritePfdState(record, 1, GetParam().pfd);
            WriteStandbyState(record, GetParam().pfd);
        } else {
            WriteEcamState(record, GetParam().ecam);
        }
        if (GetParam().scene == Scene::DataScreen) {
            // The page's lines live in the record: no case sees the lines of the one before.
            std::memset(record.Get()->environment.DataScreenText, ' ',
                        sizeof(record.Get()->environment.DataScreenText));
            WriteDataScreenState(*record.Get(), DataScreenState::BasicData1);
            record.Get()->environment.DataScreenPage = 0;
            record.Get()->environment.DataScreenSubPage = GetParam().dataScreenSubPage;
        }
        PowerEveryDisplay();
    }

    // The artefacts of a few paints, as "text (artefact)"; with minusesAllowed at 0 or more, also
    // a text with a negative figure beyond that many.
    std::vector<std::string> PaintAndLook(int minusesAllowed = -1)
    {
        std::vector<std::string> found;
        int minuses = 0;
        for (int paint = 0; paint < 3; ++paint) {
            dc.Clear();
            manager.Draw(GetParam().view, &dc);
            EXPECT_EQ(dc.Dropped(), 0);
            for (int32_t i = 0; i < dc.Count(); ++i) {
                const plat::DcRecord& r = dc.At(i);
                if (r.op != plat::DcOp::TextOut) {
                    continue;
                }
                if (const std::string artefact = ArtefactIn(r.text, kLongestDigitRun); !artefact.empty()) {
                    found.push_back(std::string("\"") + r.text + "\" (" + artefact + ")");
                }
                if (paint == 2 && HoldsNegativeFigure(r.text) && minusesAllowed >= 0 &&
                    ++minuses > minusesAllowed) {
                    found.push_back(std::string("\"") + r.text + "\" (a minus sign)");
                }
            }
        }
        return found;
    }

    // The texts with a negative figure in the last of a few paints of the state.
    int MinusesOfState()
    {
        int minuses = 0;
        for (int paint = 0; paint < 3; ++paint) {
            dc.Clear();
            manager.Draw(GetParam().view, &dc);
        }
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && HoldsNegativeFigure(dc.At(i).text)) {
                ++minuses;
            }
        }
        return minuses;
    }
};

TEST_P(DisplayManagerHostileValue, NoOverflowTextOnAnyDisplay)
{
    WriteState();
    // Past the SD's "PLEASE WAIT" and through both message blocks.
    for (int paint = 0; paint < 4; ++paint) {
        manager.Draw(GetParam().view, &dc);
    }
    ASSERT_TRUE(PaintAndLook().empty()) << "the state itself";
    auto* bytes = reinterpret_cast<uint8_t*>(record.Get());
    int cases = 0;
    for (const RecordField& field : HostileRecordFields()) {
        if (!NamedBy(field.name, GetParam().prefix)) {
            continue;
        }
        const bool never = NeverNegative(field.name);
        const int allowed = never ? MinusesOfState() : -1;
        // A float value also gets 1e30 and, where it cannot be negative, -50.
        std::vector<hostile::Extreme> more;
        if (field.kind == RecordFieldKind::F32 || (field.kind == RecordFieldKind::Bytes && field.size == 8)) {
            more.push_back(hostile::ExtremeOf("1e30", 1e30f));
            if (never) {
                more.push_back(hostile::ExtremeOf("-50", -50.0f));
            }
        }
        cases += hostile::TryEveryExtreme(field, bytes, [this] { WriteState(); },
                                          [this, allowed] { return PaintAndLook(allowed); }, more);
    }
    EXPECT_GT(cases, 0) << GetParam().prefix;
}

// The PFD's and the standby instruments' failed states: a roll, altitude or heading that is no
// number fails its item (ATT, ALT, HDG flags; the standby flags), a Mach number of 1e9 draws no
// readout, where today's pictures were a brown sphere, "009" with "NEG" and "00 00 00 00 00".
class DisplayManagerHostilePfd : public DisplayManagerHostileValue {};

TEST_P(DisplayManagerHostilePfd, NoNumberFailsTheItem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        void (*poke)(GenericSimSharedMemory&, float);
        const char* flag;
    } cases[] = {
        {"roll", [](GenericSimSharedMemory& r, float v) { r.cockpit.PfdData[0].Roll = v; }, "ATT"},
        {"altitude", [](GenericSimSharedMemory& r, float v) { r.cockpit.PfdData[0].Altitude = v; }, "ALT"},
        {"heading", [](GenericSimSharedMemory& r, float v) { r.cockpit.PfdData[0].Heading = v; }, "HDG"},
    };
    const auto texts = [&] {
        std::vector<std::string> out;
        for (int paint = 0; paint < 2; ++paint) {
            dc.Clear();
            manager.Draw(kPfdView, &dc);
        }
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut) {
                out.emplace_back(dc.At(i).text);
            }
        }
        return out;
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    for (const auto& c : cases) {
        WriteState();
        EXPECT_FALSE(has(texts(), c.flag)) << c.what << " in the state";
        c.poke(*record.Get(), nan);
        const std::vector<std::string> shown = texts();
        EXPECT_TRUE(has(shown, c.flag)) << c.what;
        EXPECT_FALSE(has(shown, "NEG")) << c.what;
    }
    WriteState();
    record.Get()->cockpit.PfdData[0].Mach = 1.0e9f;
    for (const std::string& text : texts()) {
        EXPECT_NE(text.front(), '.') << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Fits, DisplayManagerHostilePfd,
                         ::testing::Values(Family{"PfdData[0].", kA320Family, Scene::Pfd, EcamState::Cruise, kPfdView}),
                         [](const ::testing::TestParamInfo<Family>&) { return std::string("Pfd"); });

INSTANTIATE_TEST_SUITE_P(Fields, DisplayManagerHostileValue, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             const std::string fit = info.param.fit == kA330 ? "A330" : "A320";
                             if (info.param.scene == Scene::DataScreen) {
                                 return "DataScreenSubPage" + std::to_string(info.param.dataScreenSubPage) + fit;
                             }
                             return hostile::NameOfPrefix(info.param.prefix) + fit +
                                    (info.param.scene == Scene::Pfd ? PfdStateName(info.param.pfd)
                                                                    : EcamStateName(info.param.ecam));
                         });

} // namespace
