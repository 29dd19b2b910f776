// The failed picture of every value each system-display page reads, in both fits, painted through
// the display manager with the program's heads on the recording surface: each word of a page's
// data, one element at a time, over a scenario state showing that page, given NaN, both
// infinities, +-1e30 and, where it cannot be negative (absolute pressures, quantities, speeds,
// voltages, vibrations), -50, which must be not available or read as zero (-50 Pa is less than a
// psi); an integer word (a code, a status word) gets the i32 limits.
//
// A value no readout can show is not available: where the word has a readout (a small change of
// the value changes a text of the page) an amber "XX" or "XXX" stands for it, and where it moves
// a needle or pointer (a small change moves lines of the page) that needle is gone and no line
// takes its place. No text of the page may hold "nan", "inf", a run of more digits than its
// fields, or, for a word that cannot be negative, a minus sign before a figure. Positions,
// openings and needle words are pointers only: they may be held to their scale (-50 is not
// tried on them), but one that is no number at all or beyond any scale draws no pointer.
#include "RecordingDeck.h"
#include "support/HostileValues.h"

#include "app/EcamColours.h"
#include "base/record/SdPageData.h"
#include "scenario/EcamStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kSdA330 = 9;
constexpr int32_t kSdA320Family = 13;
constexpr plat::Rect kSdArea{1107, 2197, 1477, 2567};
// The longest run of digits of a system page (the fuel quantities: six).
constexpr int kSdLongestRun = 6;

enum class SdKind : uint8_t {
    F32,  // a float
    F64,  // a double
    Pair, // a float value and its i32 status (the value spoiled over a normal status, then the
          // status word given the i32 limits)
    I32,  // a code or status word: the i32 limits, artefacts only
};

enum class SdSign : uint8_t { MayBeNegative, NeverNegative };

struct SdWord {
    std::string Name;
    uint32_t Offset; // in the page data block
    SdKind Kind;
    SdSign Sign = SdSign::MayBeNegative;
    int Count = 1;       // elements
    uint32_t Stride = 0; // bytes between them
};

struct SdPage {
    const char* Name;
    int32_t Fit;
    EcamState State;
    std::vector<SdWord> Words;
};

constexpr SdSign kSdNever = SdSign::NeverNegative;
constexpr SdSign kSdMay = SdSign::MayBeNegative;

// A word of the page data block by its member, and an array of them by its first element.
#define SD_AT(member) static_cast<uint32_t>(offsetof(SdPageDataBlock, member))
#define SD_WORD(kind, sign, member)                                                                                    \
    SdWord                                                                                                             \
    {                                                                                                                  \
#member, static_cast < uint32_t>(offsetof(SdPageDataBlock, member)), kind, sign                                \
    }
#define SD_WORDS(kind, sign, member, count, stride)                                                                    \
    SdWord                                                                                                             \
    {                                                                                                                  \
#member, static_cast < uint32_t>(offsetof(SdPageDataBlock, member)), kind, sign, count, stride                 \
    }

// The words of the records several pages share, each element one record of the array whose first
// record stands at `at` (SD_PART reads name, at and count from the function it is used in).
#define SD_PART(record, member, kind, sign)                                                                            \
    SdWord                                                                                                             \
    {                                                                                                                  \
        name + "." #member, at + static_cast<uint32_t>(offsetof(record, member)), kind, sign, count,                   \
            static_cast<uint32_t>(sizeof(record))                                                                      \
    }

std::vector<SdWord> SdGeneratorWords(const std::string& name, uint32_t at, int count)
{
    return {SD_PART(ElecGeneratorRecord, Voltage, SdKind::F32, kSdNever),
            SD_PART(ElecGeneratorRecord, Load, SdKind::F32, kSdNever),
            SD_PART(ElecGeneratorRecord, Frequency, SdKind::F32, kSdNever)};
}

std::vector<SdWord> SdIdgWords(const std::string& name, uint32_t at)
{
    const int count = 2;
    return {SD_PART(IdgRecord, OilTemperature, SdKind::F32, kSdMay),
            SD_PART(IdgRecord, TemperatureRise, SdKind::F32, kSdMay)};
}

// A battery's current reads negative while it discharges.
std::vector<SdWord> SdBatteryWords(const std::string& name, uint32_t at, int count)
{
    return {SD_PART(ElecBatteryRecord, Volts, SdKind::F32, kSdNever),
            SD_PART(ElecBatteryRecord, VoltsStatus, SdKind::I32, kSdMay),
            SD_PART(ElecBatteryRecord, Amps, SdKind::F32, kSdMay),
            SD_PART(ElecBatteryRecord, AmpsStatus, SdKind::I32, kSdMay)};
}

std::vector<SdWord> SdWheelWords(const std::string& name, uint32_t at, int count)
{
    return {SD_PART(WheelRecord, BrakeTemperature, SdKind::F32, kSdMay),
            SD_PART(WheelRecord, TemperatureStatus, SdKind::I32, kSdMay),
            SD_PART(WheelRecord, TyrePressure, SdKind::F32, kSdNever),
            SD_PART(WheelRecord, PressureStatus, SdKind::I32, kSdMay)};
}

std::vector<SdWord> SdHydWords(const std::string& name, uint32_t at, int count)
{
    return {SD_PART(HydSystemRecord, Pressure, SdKind::F32, kSdNever),
            SD_PART(HydSystemRecord, PressureStatus, SdKind::I32, kSdMay),
            SD_PART(HydSystemRecord, GaugeLevel, SdKind::I32, kSdMay),
            SD_PART(HydSystemRecord, GaugeStatus, SdKind::I32, kSdMay)};
}

std::vector<SdWord> SdJoined(std::vector<SdWord> words, const std::vector<std::vector<SdWord>>& more)
{
    for (const std::vector<SdWord>& part : more) {
        words.insert(words.end(), part.begin(), part.end());
    }
    return words;
}

constexpr SdKind kSdF = SdKind::F32;
constexpr SdKind kSdP = SdKind::Pair;
constexpr SdKind kSdI = SdKind::I32;
constexpr uint32_t kSdPairSize = sizeof(SdStatusValue);
constexpr uint32_t kSdFloatSize = sizeof(float);

std::vector<SdWord> SdApuWords()
{
    return {SD_WORD(kSdF, kSdMay, Apu.ApuEgtLimit),
            SD_WORD(kSdI, kSdMay, Apu.ApuEgtWord4),
            SD_WORD(kSdF, kSdNever, Apu.ApuN1),
            SD_WORD(kSdI, kSdMay, Apu.ApuN1Status),
            SD_WORD(kSdF, kSdMay, Apu.ApuEgt),
            SD_WORD(kSdI, kSdMay, Apu.ApuEgtStatus),
            SD_WORD(kSdF, kSdNever, Apu.ApuBleedPressure),
            SD_WORD(kSdI, kSdMay, Apu.ApuBleedStatus),
            SD_WORD(kSdF, kSdNever, Apu.GenVoltage),
            SD_WORD(kSdF, kSdNever, Apu.GenLoad),
            SD_WORD(kSdF, kSdNever, Apu.GenFrequency)};
}

std::vector<SdWord> SdCabPressWords()
{
    // Cabin altitude and landing elevation may stand below sea level; the differential pressure
    // and the vertical speed go either way.
    return {SD_WORD(kSdF, kSdMay, CabPress.LandingElevation), SD_WORD(kSdP, kSdMay, CabPress.CabinAltitude),
            SD_WORD(kSdP, kSdMay, CabPress.CabinVs),          SD_WORD(kSdP, kSdMay, CabPress.CabinDeltaP),
            SD_WORD(kSdI, kSdMay, CabPress.CabPressMode),     SD_WORD(kSdF, kSdMay, CabPress.ForwardOutflowOpening),
            SD_WORD(kSdF, kSdMay, CabPress.AftOutflowOpening)};
}

std::vector<SdWord> SdFltCtlsWords()
{
    const uint32_t surface = sizeof(SdFltCtlsSurface);
    return {SD_WORDS(kSdF, kSdMay, FltCtls.LeftElevator.Position, 3, surface),
            SD_WORDS(kSdI, kSdMay, FltCtls.LeftElevator.State, 3, surface),
            SD_WORD(kSdF, kSdMay, FltCtls.LeftAileron2.Position),
            SD_WORD(kSdF, kSdMay, FltCtls.RightAileron.Position),
            SD_WORD(kSdI, kSdMay, FltCtls.RightAileron.State),
            SD_WORD(kSdF, kSdMay, FltCtls.RightAileron2.Position),
            SD_WORD(kSdF, kSdMay, FltCtls.PitchTrim),
            SD_WORD(kSdI, kSdMay, FltCtls.PitchTrimState),
            SD_WORD(kSdF, kSdMay, FltCtls.RudderPosition),
            SD_WORD(kSdF, kSdMay, FltCtls.RudderTravelLimit),
            SD_WORD(kSdF, kSdMay, FltCtls.RudderTrim)};
}

const std::vector<SdPage>& SdPages()
{
    static const std::vector<SdPage> pages = {
        {"Apu", kSdA330, EcamState::ApuRunning, SdApuWords()},
        {"Apu", kSdA320Family, EcamState::ApuRunning, SdApuWords()},
        {"Bleed",
         kSdA330,
         EcamState::BleedRunning,
         {SD_WORD(kSdF, kSdNever, Bleed.LeftManifoldPressure), SD_WORD(kSdF, kSdNever, Bleed.RightManifoldPressure),
          SD_WORD(kSdF, kSdNever, Bleed.PackOutletPressure),
          SD_WORDS(kSdF, kSdMay, Bleed.Pack1.Words[0], 4, kSdFloatSize),
          SD_WORDS(kSdF, kSdMay, Bleed.Pack2.Words[0], 4, kSdFloatSize),
          SD_WORD(kSdF, kSdMay, Bleed.Eng1Bleed.Temperature), SD_WORD(kSdF, kSdNever, Bleed.Eng1Bleed.Pressure),
          SD_WORD(kSdF, kSdMay, Bleed.Eng2Bleed.Temperature), SD_WORD(kSdF, kSdNever, Bleed.Eng2Bleed.Pressure),
          SD_WORDS(kSdI, kSdMay, Bleed.Eng1BleedValveCode, 9, kSdFloatSize)}},
        {"CabPress", kSdA330, EcamState::CabPressAuto, SdCabPressWords()},
        {"Cond",
         kSdA330,
         EcamState::CondRunning,
         {SD_WORDS(kSdF, kSdMay, Cond.CabinTemps[0], SdCondView::kCabinTemperatures, kSdFloatSize),
          SD_WORD(kSdF, kSdMay, Cond.FwdCargoTemp), SD_WORD(kSdF, kSdMay, Cond.BulkCargoTemp),
          SD_WORDS(kSdF, kSdMay, Cond.Zones[0].Temperature, SdCondView::kZones, sizeof(SdZoneTemperature)),
          SD_WORDS(kSdF, kSdMay, Cond.Zones[0].Needle, SdCondView::kZones, sizeof(SdZoneTemperature)),
          SD_WORD(kSdF, kSdMay, Cond.FwdCargoValue), SD_WORD(kSdF, kSdMay, Cond.FwdCargoNeedle),
          SD_WORD(kSdF, kSdMay, Cond.BulkCargoValue), SD_WORD(kSdF, kSdMay, Cond.BulkCargoNeedle),
          SD_WORDS(kSdI, kSdMay, Cond.HotAirValve1Code, 3, kSdFloatSize)}},
        {"Doors",
         kSdA330,
         EcamState::DoorsClosed,
         {SD_WORD(SdKind::F64, kSdMay, Doors.CabinVs), SD_WORD(kSdF, kSdNever, Doors.CrewOxyPressure),
          SD_WORD(kSdI, kSdMay, Doors.CrewOxyStatus)}},
        {"FltCtls", kSdA330, EcamState::FltCtlsA330Normal, SdFltCtlsWords()},
        {"FltCtls", kSdA320Family, EcamState::FltCtlsA320Normal, SdFltCtlsWords()},
        {"Cruise",
         kSdA330,
         EcamState::CruiseNormal,
         {SD_WORDS(kSdP, kSdNever, Cruise.FuelUsed1, 3, kSdPairSize), SD_WORD(kSdP, kSdNever, Cruise.Oil2),
          SD_WORDS(kSdP, kSdNever, Cruise.Vib1N1, 6, kSdPairSize),
          SD_WORDS(kSdF, kSdMay, Cruise.CabinTemperature[0], SdCruiseView::kCabinTemperatures, kSdFloatSize),
          SD_WORD(kSdF, kSdMay, Cruise.LandingElevation),
          SD_WORDS(kSdP, kSdMay, Cruise.CabinAltitude, 3, kSdPairSize)}},
        {"Engine",
         kSdA330,
         EcamState::EngineRunning,
         {SD_WORDS(kSdF, kSdNever, Engine.StartAirPressure[0].Pressure, 2, sizeof(SdEngineView::StartAir)),
          SD_WORDS(kSdP, kSdNever, Engine.N2[0], 4, kSdPairSize),
          SD_WORDS(kSdP, kSdNever, Engine.Oils[0].Quantity, 2, sizeof(SdEngineView::Oil)),
          SD_WORDS(kSdP, kSdNever, Engine.Oils[0].Pressure, 2, sizeof(SdEngineView::Oil)),
          SD_WORDS(kSdP, kSdMay, Engine.Oils[0].Temperature, 2, sizeof(SdEngineView::Oil)),
          SD_WORDS(kSdP, kSdNever, Engine.Vibrations[0].N1, 6, kSdPairSize),
          SD_WORDS(kSdP, kSdMay, Engine.NacelleTemperature[0], 2, kSdPairSize)}},
        {"EngineStarting",
         kSdA330,
         EcamState::EngineStarting,
         {SD_WORDS(kSdF, kSdNever, Engine.StartAirPressure[0].Pressure, 2, sizeof(SdEngineView::StartAir))}},
        {"ElecAc", kSdA330, EcamState::ElecAcNormal,
         SdJoined(SdGeneratorWords("ElecAc.Generators[]", SD_AT(ElecAc.Generators[0]), SdElecAcView::kGenerators),
                  {SdIdgWords("ElecAc.Idg[]", SD_AT(ElecAc.Idg[0]))})},
        {"ElecDc", kSdA330, EcamState::ElecDcNormal,
         SdBatteryWords("ElecDc.Units[]", SD_AT(ElecDc.Units[0]), SdElecDcView::kUnits)},
        {"Hyd", kSdA330, EcamState::HydNormal, SdHydWords("Hyd.Systems[]", SD_AT(Hyd.Systems[0]), SdHydView::kSystems)},
        {"Wheel", kSdA330, EcamState::WheelNormal,
         SdJoined(SdWheelWords("Wheel.Wheels[]", SD_AT(Wheel.Wheels[0]), SdWheelView::kWheels),
                  {{SD_WORDS(kSdI, kSdMay, Wheel.GearState[0], SdWheelView::kGearWords, kSdFloatSize),
                    SD_WORD(kSdI, kSdMay, Wheel.AutoBrakeMode)}})},
        {"Fuel",
         kSdA330,
         EcamState::FuelTransfer,
         {SD_WORDS(kSdP, kSdNever, Fuel.FuelUsed[0], 3, kSdPairSize), SD_WORD(kSdP, kSdNever, Fuel.FuelOnBoard),
          SD_WORDS(kSdP, kSdNever, Fuel.Tanks[0], SdFuelView::kTanks, kSdPairSize),
          SD_WORDS(kSdF, kSdMay, Fuel.AuxiliaryValues[0].Value, 3, sizeof(SdFuelView::Auxiliary)),
          SD_WORD(kSdI, kSdMay, Fuel.CrossfeedCode),
          SD_WORDS(kSdI, kSdMay, Fuel.PumpWords[0], SdFuelView::kPumpWords, kSdFloatSize)}},
        // The STATUS page reads codes only (the C/B page only texts: not here).
        {"Status",
         kSdA330,
         EcamState::StatusHydGreen,
         {SD_WORD(kSdI, kSdMay, Status.Kind), SD_WORDS(kSdI, kSdMay, Status.Status.LimitationCode, 3, kSdFloatSize),
          SD_WORD(kSdI, kSdMay, Status.Status.ApproachCapability), SD_WORD(kSdI, kSdMay, Status.Status.MaskCode)}},
        {"A320Press", kSdA320Family, EcamState::A320CabPressAuto,
         SdJoined({SD_WORD(kSdF, kSdMay, A320Press.OutflowNormal), SD_WORD(kSdF, kSdMay, A320Press.OutflowOpening)},
                  {SdCabPressWords()})},
        {"A320Cond",
         kSdA320Family,
         EcamState::A320CondCargo,
         {SD_WORD(kSdI, kSdMay, A320Cond.HotAirValveCode),
          SD_WORDS(kSdF, kSdMay, A320Cond.ZoneTemperature[0], SdA320CondView::kZones, kSdFloatSize),
          SD_WORDS(kSdF, kSdMay, A320Cond.DuctTemperature[0].Temperature, SdA320CondView::kZones,
                   sizeof(SdZoneTemperature)),
          SD_WORDS(kSdF, kSdMay, A320Cond.Needle[0], SdA320CondView::kZones, kSdFloatSize),
          SD_WORD(kSdI, kSdMay, A320Cond.AftExtraValveCode),
          SD_WORDS(kSdF, kSdMay, A320Cond.FwdCargo.DuctTemperature, 2, sizeof(SdA320CargoZone)),
          SD_WORDS(kSdF, kSdMay, A320Cond.FwdCargo.Needle, 2, sizeof(SdA320CargoZone)),
          SD_WORDS(kSdF, kSdMay, A320Cond.FwdCargo.CompartmentTemperature, 2, sizeof(SdA320CargoZone)),
          SD_WORDS(kSdI, kSdMay, A320Cond.FwdCargo.Valve1Code, 2, sizeof(SdA320CargoZone)),
          SD_WORDS(kSdI, kSdMay, A320Cond.FwdCargo.Valve2Code, 2, sizeof(SdA320CargoZone))}},
        {"A320Eng",
         kSdA320Family,
         EcamState::A320EngineRunning,
         {SD_WORDS(kSdP, kSdNever, A320Eng.FuelUsed[0], 2, kSdPairSize), SD_WORD(kSdP, kSdNever, A320Eng.Oil1Quantity),
          SD_WORD(kSdP, kSdNever, A320Eng.Oil1Pressure), SD_WORD(kSdP, kSdMay, A320Eng.Oil1Temperature),
          SD_WORD(kSdP, kSdNever, A320Eng.Oil2Quantity), SD_WORD(kSdP, kSdNever, A320Eng.Oil2Pressure),
          SD_WORD(kSdP, kSdMay, A320Eng.Oil2Temperature),
          SD_WORDS(kSdP, kSdNever, A320Eng.Vibration.Engine1N1, 2, kSdPairSize),
          SD_WORDS(kSdP, kSdNever, A320Eng.Vibration.Engine2N1, 2, kSdPairSize),
          SD_WORDS(kSdP, kSdMay, A320Eng.NacelleTemperature[0], 2, kSdPairSize)}},
        {"A320EngStarting",
         kSdA320Family,
         EcamState::A320EngineStarting,
         {SD_WORDS(kSdP, kSdNever, A320Eng.StartPressure[0], 2, kSdPairSize)}},
        {"A320Crz",
         kSdA320Family,
         EcamState::A320CruiseGauge,
         {SD_WORDS(kSdP, kSdNever, A320Crz.FuelUsed1, 3, kSdPairSize), SD_WORD(kSdP, kSdNever, A320Crz.Oil2),
          SD_WORDS(kSdP, kSdNever, A320Crz.Vibration.Engine1N1, 2, kSdPairSize),
          SD_WORDS(kSdP, kSdNever, A320Crz.Vibration.Engine2N1, 2, kSdPairSize),
          SD_WORDS(kSdF, kSdMay, A320Crz.CockpitTemperature, 2, kSdFloatSize),
          SD_WORD(kSdF, kSdMay, A320Crz.AftCabinTemperature), SD_WORD(kSdF, kSdMay, A320Crz.LandingElevation),
          SD_WORDS(kSdP, kSdMay, A320Crz.CabinAltitude, 3, kSdPairSize), SD_WORD(kSdI, kSdMay, A320Crz.VsArrowMode)}},
        {"A320Bleed",
         kSdA320Family,
         EcamState::A320BleedCrossApu,
         {SD_WORD(kSdF, kSdNever, A320Bleed.Eng1SupplyPressure), SD_WORD(kSdF, kSdNever, A320Bleed.Eng2SupplyPressure),
          SD_WORDS(kSdI, kSdMay, A320Bleed.Eng1LowerValveCode, 2, kSdFloatSize),
          SD_WORDS(kSdI, kSdMay, A320Bleed.Eng2LowerValveCode, 2, kSdFloatSize),
          SD_WORDS(kSdI, kSdMay, A320Bleed.ApuBleedValveCode, 3, kSdFloatSize),
          SD_WORDS(kSdF, kSdMay, A320Bleed.Pack1.Words[0], 4, kSdFloatSize),
          SD_WORDS(kSdF, kSdMay, A320Bleed.Pack2.Words[0], 4, kSdFloatSize),
          SD_WORDS(kSdF, kSdMay, A320Bleed.Eng1Bleed.Temperature, 2, sizeof(SdBleedBoxRecord)),
          SD_WORDS(kSdF, kSdNever, A320Bleed.Eng1Bleed.Pressure, 2, sizeof(SdBleedBoxRecord)),
          SD_WORDS(kSdI, kSdMay, A320Bleed.Pack1ValveCode, 2, kSdFloatSize),
          SD_WORD(kSdF, kSdNever, A320Bleed.PackSupplyPressure)}},
        {"A320Fuel",
         kSdA320Family,
         EcamState::A320FuelNormal,
         {SD_WORDS(kSdP, kSdNever, A320Fuel.FuelUsed1, 2, kSdPairSize), SD_WORD(kSdP, kSdNever, A320Fuel.Fob),
          SD_WORDS(kSdP, kSdNever, A320Fuel.Quantity[0], A320FuelPageData::kTanks, kSdPairSize),
          SD_WORDS(kSdP, kSdMay, A320Fuel.Temperature[0], A320FuelPageData::kTanks, kSdPairSize),
          SD_WORD(kSdP, kSdNever, A320Fuel.TotalFuelFlow), SD_WORDS(kSdI, kSdMay, A320Fuel.ApuValve, 4, kSdFloatSize),
          SD_WORDS(kSdI, kSdMay, A320Fuel.PumpState[0], A320FuelPageData::kPumps, kSdFloatSize),
          SD_WORDS(kSdI, kSdMay, A320Fuel.TransferValve[0], 2, kSdFloatSize)}},
        {"A321Fuel",
         kSdA320Family,
         EcamState::A321FuelFlow,
         {SD_WORD(kSdP, kSdNever, A320Fuel.Fob),
          SD_WORDS(kSdP, kSdNever, A320Fuel.Quantity[0], A320FuelPageData::kTanks, kSdPairSize),
          SD_WORD(kSdP, kSdNever, A320Fuel.TotalFuelFlow)}},
        {"A320Hyd", kSdA320Family, EcamState::A320HydNormal,
         SdHydWords("A320Hyd.Systems[]", SD_AT(A320Hyd.Systems[0]), SdA320HydView::kSystems)},
        {"A320Doors",
         kSdA320Family,
         EcamState::A320DoorsA320,
         {SD_WORD(kSdP, kSdMay, A320Doors.CabinVs), SD_WORD(kSdF, kSdNever, A320Doors.OxygenPressure),
          SD_WORD(kSdI, kSdMay, A320Doors.OxygenStatus), SD_WORD(kSdI, kSdMay, A320Doors.AircraftType)}},
        {"A320Wheel", kSdA320Family, EcamState::A320WheelBraking,
         SdJoined(SdWheelWords("A320Wheel.Brakes[]", SD_AT(A320Wheel.Brakes[0]), SdA320WheelView::kBrakes),
                  {{SD_WORDS(kSdI, kSdMay, A320Wheel.NoseLeftDoor, 6, kSdFloatSize),
                    SD_WORD(kSdI, kSdMay, A320Wheel.AutoBrakeMode), SD_WORD(kSdI, kSdMay, A320Wheel.AutoBrakeState)}})},
        {"A320Elec", kSdA320Family, EcamState::A320ElecNormal,
         SdJoined(SdGeneratorWords("A320Elec.Generators[]", SD_AT(A320Elec.Generators[0]), SdA320ElecView::kGenerators),
                  {SdIdgWords("A320Elec.Idg[]", SD_AT(A320Elec.Idg[0])),
                   SdBatteryWords("A320Elec.Batteries[]", SD_AT(A320Elec.Batteries[0]), 5)})},
    };
    return pages;
}

// What a page draws inside the SD area.
struct SdLine {
    plat::Point From;
    plat::Point To;
    plat::Colour Colour;
    bool operator<(const SdLine& o) const
    {
        return std::tie(From.x, From.y, To.x, To.y, Colour) < std::tie(o.From.x, o.From.y, o.To.x, o.To.y, o.Colour);
    }
    bool operator==(const SdLine& o) const { return !(*this < o) && !(o < *this); }
};

struct SdPicture {
    std::vector<std::string> Texts; // sorted
    std::vector<SdLine> Lines;      // sorted
    int NotAvailable = 0;           // amber texts of "X" alone (and spaces)
};

bool SdNotAvailableText(const plat::DcRecord& r)
{
    int xs = 0;
    for (const char* c = r.text; *c != '\0'; ++c) {
        if (*c == 'X') {
            ++xs;
        } else if (*c != ' ') {
            return false;
        }
    }
    return xs >= 2 && r.textColour == EcamAmber;
}

// A minus sign before a figure (dashes are the failed picture of many readouts).
bool SdNegativeFigure(const std::string& text)
{
    for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1)) {
        if (at + 1 < text.size() &&
            (std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0 || text[at + 1] == '.')) {
            return true;
        }
    }
    return false;
}

int SdNegativeFigures(const SdPicture& p)
{
    return static_cast<int>(std::count_if(p.Texts.begin(), p.Texts.end(), SdNegativeFigure));
}

// The lines of a that b does not hold (multisets).
std::vector<SdLine> SdLinesNotIn(const std::vector<SdLine>& a, const std::vector<SdLine>& b)
{
    std::vector<SdLine> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Whether one of the lines has the colour of one of the others (a line the value drew anew in
// the needle's colour: the needle moved; a line of another colour, such as an outlet line turning
// amber for a flow that is no number, is no needle).
bool SdHoldsColourOf(const std::vector<SdLine>& lines, const std::vector<SdLine>& needle)
{
    return std::any_of(lines.begin(), lines.end(), [&needle](const SdLine& l) {
        return std::any_of(needle.begin(), needle.end(), [&l](const SdLine& n) { return n.Colour == l.Colour; });
    });
}

std::string SdTextList(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& t : texts) {
        out += "\"" + t + "\" ";
    }
    return out;
}

class DisplayManagerSdFailedPicture : public ::testing::TestWithParam<SdPage>, protected RecordingDeck {
protected:
    DisplayManagerSdFailedPicture() { InitialiseManager(GetParam().Fit); }

    uint8_t* PageBytes() { return reinterpret_cast<uint8_t*>(&record.Get()->cockpit.SdPageData); }

    void WriteState()
    {
        WriteEcamState(record, GetParam().State);
        PowerEveryDisplay();
    }

    SdPicture Paint()
    {
        dc.Clear();
        manager.Draw(kSdArea, &dc);
        SdPicture p;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.from.x < kSdArea.left || r.from.x >= kSdArea.right || r.from.y < kSdArea.top ||
                r.from.y >= kSdArea.bottom) {
                continue;
            }
            if (r.op == plat::DcOp::TextOut) {
                p.Texts.emplace_back(r.text);
                p.NotAvailable += SdNotAvailableText(r) ? 1 : 0;
            } else if (r.op == plat::DcOp::LineTo) {
                p.Lines.push_back(SdLine{r.from, r.to, r.pen.colour});
            }
        }
        std::sort(p.Texts.begin(), p.Texts.end());
        std::sort(p.Lines.begin(), p.Lines.end());
        return p;
    }

    template <typename T>
    void Put(uint32_t at, T value)
    {
        std::memcpy(PageBytes() + at, &value, sizeof(T));
    }
    void PutValue(const SdWord& word, uint32_t at, double value)
    {
        if (word.Kind == SdKind::F64) {
            Put(at, value);
        } else {
            Put(at, static_cast<float>(value));
        }
    }
    double StateValue(const SdWord& word, uint32_t at)
    {
        if (word.Kind == SdKind::F64) {
            double v = 0.0;
            std::memcpy(&v, PageBytes() + at, sizeof(v));
            return v;
        }
        float v = 0.0f;
        std::memcpy(&v, PageBytes() + at, sizeof(v));
        return static_cast<double>(v);
    }
};

TEST_P(DisplayManagerSdFailedPicture, AValueNoReadoutCanShowIsNotAvailable)
{
    const SdPage& page = GetParam();
    WriteState();
    // Past the page's "PLEASE WAIT".
    for (int paint = 0; paint < 4; ++paint) {
        Paint();
    }
    const SdPicture state = Paint();
    for (const std::string& text : state.Texts) {
        ASSERT_EQ(hostile::ArtefactIn(text.c_str(), kSdLongestRun), "") << page.Name << " itself: \"" << text << "\"";
    }
    const double inf = std::numeric_limits<double>::infinity();
    int readouts = 0;
    int pointers = 0;
    for (const SdWord& word : page.Words) {
        for (int element = 0; element < word.Count; ++element) {
            const uint32_t at = word.Offset + static_cast<uint32_t>(element) * word.Stride;
            const std::string where = std::string(page.Name) + " " + word.Name + "[" + std::to_string(element) + "]";
            const auto tryIntegerLimits = [&](uint32_t wordAt, const std::string& name) {
                for (const int32_t value : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
                    WriteState();
                    Put(wordAt, value);
                    for (const std::string& text : Paint().Texts) {
                        EXPECT_EQ(hostile::ArtefactIn(text.c_str(), kSdLongestRun), "")
                            << name << " = " << value << ": \"" << text << "\"";
                    }
                }
            };
            if (word.Kind == SdKind::I32) {
                tryIntegerLimits(at, where);
                continue;
            }
            if (word.Kind == SdKind::Pair) {
                tryIntegerLimits(at + static_cast<uint32_t>(offsetof(SdStatusValue, Status)), where + ".Status");
            }
            // What the word draws: the texts and lines a small change of its value changes.
            const double given = StateValue(word, at);
            WriteState();
            PutValue(word, at, given + std::max(std::fabs(given) * 0.2, 1.0));
            const SdPicture moved = Paint();
            const bool readout = moved.Texts != state.Texts && moved.NotAvailable == state.NotAvailable;
            const std::vector<SdLine> pointer = SdLinesNotIn(state.Lines, moved.Lines);
            readouts += readout ? 1 : 0;
            pointers += pointer.empty() ? 0 : 1;
            std::vector<double> values = {std::nan(""), inf, -inf, 1e30, -1e30};
            // A value that cannot be negative: -50 (in the record's unit) is not available, or,
            // where that is a small fraction of the readout's unit (-50 Pa) or the page's rule
            // shows any negative value as zero, reads as zero.
            SdPicture zero;
            if (word.Sign == SdSign::NeverNegative) {
                values.push_back(-50.0);
                WriteState();
                PutValue(word, at, 0.0);
                zero = Paint();
            }
            for (const double value : values) {
                WriteState();
                PutValue(word, at, value);
                const SdPicture shown = Paint();
                const std::string what = where + " = " + std::to_string(value);
                if (value < 0.0 && word.Sign == SdSign::NeverNegative && shown.Texts == zero.Texts &&
                    shown.Lines == zero.Lines) {
                    continue;
                }
                if (readout) {
                    EXPECT_GT(shown.NotAvailable, state.NotAvailable)
                        << what << ": no amber XX in " << SdTextList(shown.Texts);
                }
                if (!pointer.empty()) {
                    EXPECT_TRUE(SdLinesNotIn(pointer, shown.Lines).size() == pointer.size() &&
                                !SdHoldsColourOf(SdLinesNotIn(shown.Lines, state.Lines), pointer))
                        << what << ": its needle stays or moves";
                }
                if (word.Sign == SdSign::NeverNegative) {
                    EXPECT_LE(SdNegativeFigures(shown), SdNegativeFigures(state)) << what << ": a minus sign";
                }
                for (const std::string& text : shown.Texts) {
                    EXPECT_EQ(hostile::ArtefactIn(text.c_str(), kSdLongestRun), "") << what << ": \"" << text << "\"";
                }
            }
        }
    }
    // Each page with values draws some of them: the probe found them.
    const bool values =
        std::any_of(page.Words.begin(), page.Words.end(), [](const SdWord& w) { return w.Kind != SdKind::I32; });
    EXPECT_TRUE(!values || readouts + pointers > 0) << page.Name;
}

INSTANTIATE_TEST_SUITE_P(Pages, DisplayManagerSdFailedPicture, ::testing::ValuesIn(SdPages()),
                         [](const ::testing::TestParamInfo<SdPage>& info) {
                             return std::string(info.param.Name) + (info.param.Fit == kSdA330 ? "A330" : "A320");
                         });

} // namespace
