#include "scenario/A320TakeOffRollPages.h"

#include "scenario/A320StandAlonePageStates.h"
#include "scenario/EcamSetters.h"
#include "scenario/EcamStates.h"
#include "scenario/SystemPageStates.h"

#include <cstring>

namespace {
// Fuel used since the engine start, taxi included (kg).
constexpr float kRollFuelUsed1 = 60.0f;
constexpr float kRollFuelUsed2 = 62.0f;
// Bleed air at take-off thrust: about 45 PSI and 200 C at the precooler outlet.
constexpr float kRollBleedPa = 310000.0f;
constexpr float kRollBleedTemperature = 200.0f;
// Valve position codes: 1 in line (open), 2 across (closed).
constexpr int32_t kRollValveOpen = 1;
constexpr int32_t kRollValveClosed = 2;

void RollEngines(GenericSimSharedMemory& record)
{
    WriteA320EnginePageData(record);
    SdA320EngView& eng = record.cockpit.SdPageData.A320Eng;
    eng.FuelUsed[0] = SdStatusValue{kRollFuelUsed1, 0};
    eng.FuelUsed[1] = SdStatusValue{kRollFuelUsed2, 0};
    eng.Oil1Pressure = SdStatusValue{70.0f, 0};
    eng.Oil2Pressure = SdStatusValue{68.0f, 0};
    eng.Oil1Temperature = SdStatusValue{95.0f, 0};
    eng.Oil2Temperature = SdStatusValue{97.0f, 0};
}

// Both engine bleeds open, the APU bleed and the crossbleed closed, both packs open, no anti-ice.
void RollBleed(GenericSimSharedMemory& record)
{
    WriteA320BleedPageData(record);
    SdA320BleedView& bleed = record.cockpit.SdPageData.A320Bleed;
    bleed.Eng1SupplyPressure = bleed.Eng2SupplyPressure = bleed.PackSupplyPressure = kRollBleedPa;
    bleed.Eng1UpperValveCode = bleed.Eng2UpperValveCode = kRollValveOpen;
    bleed.Eng1LowerValveCode = bleed.Eng2LowerValveCode = kRollValveOpen;
    bleed.ApuBleedShown = 0;
    bleed.ApuBleedValveCode = kRollValveClosed;
    bleed.CrossBleedValveCode = kRollValveClosed;
    bleed.RamAirValveCode = kRollValveClosed;
    bleed.WingAntiIce1 = bleed.WingAntiIce2 = 0;
    bleed.Eng1Bleed = bleed.Eng2Bleed = SdBleedBoxRecord{kRollBleedTemperature, kRollBleedPa, 1, 1, {}};
}

// On the runway: the cabin at the field, the outflow valve closing for the pre-pressurisation
// (0.1 PSI), the landing elevation Paris-Charles de Gaulle's 392 ft in AUTO.
void RollPress(GenericSimSharedMemory& record)
{
    WriteA320CabPressPageData(record);
    EcamSetters(record).CabPressGauges(690.0f, 0.0f, kTakeOffRollFieldElevationM, 119.5f, false);
    EcamSetters(record).CabPressValves(1, 1.0f, 0.8f, true, true);
}

// GEN 1 and GEN 2 on line with the take-off loads, the IDGs still warming.
void RollElec(GenericSimSharedMemory& record)
{
    WriteA320ElecPageData(record);
    SdA320ElecView& elec = record.cockpit.SdPageData.A320Elec;
    elec.Generators[0] = ScenarioGenerator(35.0f, true);
    elec.Generators[1] = ScenarioGenerator(33.0f, true);
    elec.Idg[0] = ScenarioIdg(55.0f, 8.0f);
    elec.Idg[1] = ScenarioIdg(57.0f, 8.0f);
}

// The E/WD's fuel on board in the tanks, the engines' take-off flow, the APU valve closed.
void RollFuel(GenericSimSharedMemory& record)
{
    WriteA320FuelPageData(record);
    A320FuelPageData& f = record.cockpit.SdPageData.A320Fuel;
    const float kTanks[A320FuelPageData::kTanks] = {690.0f, 5370.0f, 2680.0f, 5370.0f, 690.0f};
    for (int k = 0; k < A320FuelPageData::kTanks; ++k) {
        f.Quantity[k] = SdStatusValue{kTanks[k], 0};
        f.Temperature[k] = SdStatusValue{14.0f, 0};
    }
    f.Fob = SdStatusValue{kTakeOffRollFuelOnBoard, 0};
    f.FuelUsed1 = SdStatusValue{kRollFuelUsed1, 0};
    f.FuelUsed2 = SdStatusValue{kRollFuelUsed2, 0};
    f.TotalFuelFlow = SdStatusValue{(kTakeOffRollFuelFlow1 + kTakeOffRollFuelFlow2) / 60.0f, 0};
    f.ApuValve = 1;
    f.ApuFeed = 0;
}

// Shut down after the engine start: no speed, the EGT at the outside air's 15 C, the air intake
// flap closed, the generator off line with its push-button left on.
void RollApu(GenericSimSharedMemory& record)
{
    SdApuView& apu = record.cockpit.SdPageData.Apu;
    apu.ApuEgtLimit = 1040.0f;
    apu.ApuEgt = 15.0f;
    apu.GenSwitchOn = 1;
}

// Gear down and locked, the autobrake MAX armed, the ground spoilers armed and retracted, the
// brakes warm from the taxi and released.
void RollWheel(GenericSimSharedMemory& record)
{
    WriteA320WheelPageData(record);
    SdA320WheelView& wheel = record.cockpit.SdPageData.A320Wheel;
    const float kTemperatures[SdA320WheelView::kBrakes] = {95.0f, 105.0f, 100.0f, 90.0f};
    for (int r = 0; r < SdA320WheelView::kBrakes; ++r) {
        wheel.Brakes[r].BrakeTemperature = kTemperatures[r];
        wheel.Brakes[r].Release = 0;
        wheel.Brakes[r].UpperArc = 0;
    }
    wheel.Brakes[1].UpperArc = 1; // the record of wheel 3, the hottest
    wheel.AutoBrakeMode = 2;
    wheel.AutoBrakeState = 1;
}

struct RollPageScript {
    uint32_t Page;
    void (*Write)(GenericSimSharedMemory& record);
};
constexpr RollPageScript kRollPages[] = {
    {kA320EngineSdPage, RollEngines},
    {kA320BleedSdPage, RollBleed},
    {kA320CabPressSdPage, RollPress},
    {kA320ElecSdPage, RollElec},
    {kA320HydSdPage, WriteA320HydPageData},
    {kA320FuelSdPage, RollFuel},
    {kApuSdPage, RollApu},
    {kA320CondSdPage, WriteA320CondPageData},
    {kA320DoorsSdPage, WriteA320DoorsClosedPageData},
    {kA320WheelSdPage, RollWheel},
};
} // namespace

bool WriteA320TakeOffRollPage(GenericSimSharedMemory& record, uint32_t page)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    for (const RollPageScript& p : kRollPages) {
        if (p.Page == page) {
            p.Write(record);
            return true;
        }
    }
    return false;
}
