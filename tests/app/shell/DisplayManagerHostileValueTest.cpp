// Every numeric field each display reads, one at a time, given NaN, both infinities and the
// largest and smallest values of its type over a scenario state, painted through the display
// manager with the program's heads in both fits on the recording surface: no text drawn may be
// made of the overflow ("nan", "inf", the digits of a 32-bit limit, a run of digits no field of
// these displays holds). The fields come from the record's own field list; a value and status
// pair (8 bytes) is given the extremes in its f32 value.
#include "app/BaseDisplay.h"
#include "app/shell/DisplayManager.h"
#include "app/shell/ProgramDisplayHeads.h"
#include "support/HostileValues.h"

#include "base/record/RecordFields.h"
#include "platform/RecordingDc.h"
#include "scenario/EcamStates.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using hostile::ArtefactIn;

constexpr uint8_t kAllUnits = 0x3F;
constexpr int32_t kA330 = 9;
constexpr int32_t kA320Family = 13;
// The longest run of digits any of these displays shows (fuel quantities: six).
constexpr int kLongestDigitRun = 6;

// A scenario state and the fields read on top of it: those whose names start with the prefix.
struct Family {
    const char* prefix;
    int32_t fit;
    bool pfd; // the PFD state (both sides and the standby block); otherwise the ECAM state
    EcamState ecam;
    plat::Rect view;
};

constexpr plat::Rect kPfdView{17, 1807, 387, 2177};
constexpr plat::Rect kStandbyView{836, 1820, 1136, 2100};
constexpr plat::Rect kEwdView{1107, 1807, 1477, 2177};
constexpr plat::Rect kSdView{1107, 2197, 1477, 2567};

const Family kFamilies[] = {
    {"PfdData[0].", kA320Family, true, EcamState::Cruise, kPfdView},
    {"PfdData[0].", kA330, true, EcamState::Cruise, kPfdView},
    {"StandbyData.", kA320Family, true, EcamState::Cruise, kStandbyView},
    {"EwdData.", kA320Family, false, EcamState::A320EwdClimb, kEwdView},
    {"EwdData.", kA330, false, EcamState::Cruise, kEwdView},
    {"SdControl.", kA320Family, false, EcamState::ApuRunning, kSdView},
    {"SdPageData.Apu.", kA320Family, false, EcamState::ApuRunning, kSdView},
    {"SdPageData.Apu.", kA330, false, EcamState::ApuRunning, kSdView},
    {"SdPageData.Bleed.", kA330, false, EcamState::BleedRunning, kSdView},
    {"SdPageData.CabPress.", kA330, false, EcamState::CabPressAuto, kSdView},
    {"SdPageData.Cond.", kA330, false, EcamState::CondRunning, kSdView},
    {"SdPageData.Doors.", kA330, false, EcamState::DoorsOpen, kSdView},
    {"SdPageData.FltCtls.", kA330, false, EcamState::FltCtlsA330Normal, kSdView},
    {"SdPageData.FltCtls.", kA320Family, false, EcamState::FltCtlsA320Normal, kSdView},
    {"SdPageData.Status.", kA330, false, EcamState::StatusOverflow, kSdView},
    {"SdPageData.Cruise.", kA330, false, EcamState::CruiseNormal, kSdView},
    {"SdPageData.Engine.", kA330, false, EcamState::EngineRunning, kSdView},
    {"SdPageData.ElecAc.", kA330, false, EcamState::ElecAcNormal, kSdView},
    {"SdPageData.ElecDc.", kA330, false, EcamState::ElecDcNormal, kSdView},
    {"SdPageData.Hyd.", kA330, false, EcamState::HydNormal, kSdView},
    {"SdPageData.Wheel.", kA330, false, EcamState::WheelNormal, kSdView},
    {"SdPageData.Fuel.", kA330, false, EcamState::FuelTransfer, kSdView},
    {"SdPageData.A320Elec.", kA320Family, false, EcamState::A320ElecNormal, kSdView},
    {"SdPageData.A320Fuel.", kA320Family, false, EcamState::A320FuelNormal, kSdView},
    {"SdPageData.A320Hyd.", kA320Family, false, EcamState::A320HydNormal, kSdView},
    {"SdPageData.A320Cond.", kA320Family, false, EcamState::A320CondCargo, kSdView},
    {"SdPageData.A320Doors.", kA320Family, false, EcamState::A320DoorsA320, kSdView},
    {"SdPageData.A320Wheel.", kA320Family, false, EcamState::A320WheelBraking, kSdView},
    {"SdPageData.A320Crz.", kA320Family, false, EcamState::A320CruiseGauge, kSdView},
    {"SdPageData.A320Bleed.", kA320Family, false, EcamState::A320BleedCrossApu, kSdView},
    {"SdPageData.A320Eng.", kA320Family, false, EcamState::A320EngineRunning, kSdView},
    {"SdPageData.A320Press.", kA320Family, false, EcamState::A320CabPressAuto, kSdView},
};

class DisplayManagerHostileValue : public ::testing::TestWithParam<Family> {
protected:
    DisplayManagerHostileValue() : dc(2730, 3960)
    {
        BaseDisplay::ResetRotatedFonts();
        display.SetDC(&dc);
        manager.SetHeads(heads.Heads());
        manager.SetAircraftType(GetParam().fit);
        manager.Initialise(terrain.Get(), record.Get(), &display);
    }
    ~DisplayManagerHostileValue() override
    {
        BaseDisplayHead::ResetSharedMemory();
        BaseDisplay::ResetRotatedFonts();
    }

    void WriteState()
    {
        if (GetParam().pfd) {
            WritePfdState(record, 0, PfdState::Climb);
            WritePfdState(record, 1, PfdState::Climb);
            WriteStandbyState(record, PfdState::Climb);
        } else {
            WriteEcamState(record, GetParam().ecam);
        }
        CockpitBlock& c = record.Get()->cockpit;
        for (DisplayBlockHeader* h : {&c.PfdData[0].Header, &c.PfdData[1].Header, &c.NdData[0].Header,
                                      &c.NdData[1].Header, &c.EwdData.Header, &c.SdControl.Header}) {
            h->PowerBits = kAllUnits;
            h->OnBits = kAllUnits;
            h->ValidBits = kAllUnits;
        }
    }

    // The artefacts of a few paints, as "text (artefact)".
    std::vector<std::string> PaintAndLook()
    {
        std::vector<std::string> found;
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
            }
        }
        return found;
    }

    plat::RecordingDc dc;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    BaseDisplay display;
    ProgramDisplayHeads heads;
    DisplayManager manager;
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
    for (const RecordField& field : kGenericSimFields) {
        if (std::strncmp(field.name, GetParam().prefix, std::strlen(GetParam().prefix)) != 0) {
            continue;
        }
        cases += hostile::TryEveryExtreme(field, bytes, [this] { WriteState(); }, [this] { return PaintAndLook(); });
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
                         ::testing::Values(Family{"PfdData[0].", kA320Family, true, EcamState::Cruise, kPfdView}),
                         [](const ::testing::TestParamInfo<Family>&) { return std::string("Pfd"); });

INSTANTIATE_TEST_SUITE_P(Fields, DisplayManagerHostileValue, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             return hostile::NameOfPrefix(info.param.prefix) + (info.param.fit == kA330 ? "A330" : "A320");
                         });

} // namespace
