// The data screen against hostile record contents: seeded random bytes in the text block, the page
// and sub-page words, the keys and every field its pages read (NaN, infinities, +-3e38), through
// thousands of draws on the recording surface and on the Qt surface. No line longer than 23
// characters is drawn or written, and nothing outside the text block, the page and the sub-page
// changes.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/units/CDataScreenDisplay.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kWrittenFirst = 104226;
constexpr size_t kWrittenEnd = 104710;

class RandomFmc final : public DataScreenFmc {
public:
    const char* GetTakeOffRunway() const override { return ident.c_str(); }
    double GetTakeOffRunwayLength() const override { return length; }

    std::string ident;
    double length = 0.0;
};

class DataScreenBadInputTest : public EcamContextFixture {
protected:
    double AnyDouble()
    {
        const double kValues[] = {std::nan(""), INFINITY, -INFINITY, 3e38, -3e38, 1e300, -1e300, 0.0, -0.0, 2.5e9};
        if (random() % 3 == 0) {
            return std::uniform_real_distribution<double>(-1000.0, 100000.0)(random);
        }
        return kValues[random() % std::size(kValues)];
    }
    float AnyFloat() { return static_cast<float>(random() % 4 == 0 ? 3e38 : AnyDouble()); }
    uint8_t AnyKey()
    {
        const uint8_t kKeys[] = {0, 0, 1, 1, 255, 2, 128};
        return random() % 5 == 0 ? static_cast<uint8_t>(random()) : kKeys[random() % std::size(kKeys)];
    }

    void Scramble()
    {
        EnvironmentBlock& environment = heap->environment;
        AircraftStateBlock& state = heap->aircraftState;
        if (random() % 4 == 0) {
            uint8_t* text = reinterpret_cast<uint8_t*>(environment.DataScreenText);
            for (size_t i = 0; i < sizeof(environment.DataScreenText); ++i) {
                text[i] = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random());
            }
        }
        const uint16_t kPages[] = {0, 0, 0, 1, 27, 32, 41, 42, 65535, 32768};
        environment.DataScreenPage =
            random() % 6 == 0 ? static_cast<uint16_t>(random()) : kPages[random() % std::size(kPages)];
        const int16_t kSubPages[] = {-32768, -1, 0, 1, 5, 11, 12, 13, 32767};
        environment.DataScreenSubPage =
            random() % 5 == 0 ? static_cast<int16_t>(random()) : kSubPages[random() % std::size(kSubPages)];
        for (uint8_t& key : heap->cockpit.DataScreenKeys.Keys) {
            key = AnyKey();
        }
        for (double* value : {&state.Altitude,
                              &state.TrueAirspeed,
                              &state.Pitch,
                              &state.Roll,
                              &state.Heading,
                              &state.Latitude,
                              &state.Longitude,
                              &state.AltitudeMetres,
                              &state.TerrainElevation,
                              &state.NorthVelocity,
                              &state.EastVelocity,
                              &state.FuelQuantity,
                              &state.StabTrimPosition,
                              &environment.SimSpeedFactor,
                              &environment.SeaLevelPressure,
                              &environment.SeaLevelTemperature,
                              &environment.WindSpeed,
                              &environment.WindDirection,
                              &environment.GroundWindSpeed,
                              &environment.GroundWindDirection,
                              &environment.WindNorth,
                              &environment.WindEast,
                              &environment.WindVertical}) {
            *value = AnyDouble();
        }
        heap->cockpit.SdControl.StandardArea.SdGrossWeight = AnyFloat();
        heap->cockpit.NdData[0].Track = AnyFloat();
        heap->cockpit.EwdData.EwdFlapSlatConfig = static_cast<uint8_t>(random());
        heap->control.UtcTime = static_cast<uint32_t>(random());
        for (char& c : heap->cockpit.ClockPanelInputs.ReadoutC) {
            c = static_cast<char>(random());
        }
        state.EcamFlightPhase = static_cast<int32_t>(random());
        state.FmgsFlightPhase = static_cast<uint32_t>(random() % 12);
        fmc.ident.assign(random() % 30, static_cast<char>('A' + random() % 26));
        fmc.length = AnyDouble();
    }

    // Draws the screen rounds times; every round scrambles the record first.
    void DrawRounds(int rounds)
    {
        screen.Initialise(&context, 9);
        screen.SetParameter(&fmc);
        std::vector<uint8_t> before(sizeof(GenericSimSharedMemory));
        for (int round = 0; round < rounds; ++round) {
            Scramble();
            std::memcpy(before.data(), heap.Bytes(), before.size());
            dc.Clear();
            screen.Draw();
            ASSERT_EQ(std::memcmp(before.data(), heap.Bytes(), kWrittenFirst), 0) << round;
            ASSERT_EQ(std::memcmp(before.data() + kWrittenEnd, heap.Bytes() + kWrittenEnd, before.size() - kWrittenEnd),
                      0)
                << round;
            for (int line = 0; line < CDataScreenDisplay::kLineCount; ++line) {
                const char* text = heap->environment.DataScreenText[line];
                const char* old = reinterpret_cast<const char*>(before.data() + kWrittenFirst) + line * 24;
                if (std::memcmp(text, old, 24) != 0) {
                    ASSERT_LT(strnlen(text, 24), 24u) << "round " << round << " line " << line;
                }
            }
            for (const plat::DcRecord& t : Texts()) {
                ASSERT_LE(t.textLength, 23) << round;
            }
        }
    }

    std::mt19937 random{20261217};
    RandomFmc fmc;
    CDataScreenDisplay screen;
};

TEST_F(DataScreenBadInputTest, RecordingSurface)
{
    DrawRounds(4000);
}

TEST_F(DataScreenBadInputTest, QtSurface)
{
    plat::Bitmap picture;
    picture.Create(804, 804);
    std::unique_ptr<plat::Dc> qt = plat::CreateMemoryDc(picture);
    display.SetDC(qt.get());
    DrawRounds(1500);
}

} // namespace
