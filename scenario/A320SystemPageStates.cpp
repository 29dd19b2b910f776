// The A320-family ENGINE, CRUISE and BLEED pages' scenario data.
#include "scenario/EcamSetters.h"
#include "scenario/EcamStates.h"

namespace {
// One pressure for both engine supplies, both bleed boxes and the pack supply, so the figures on
// the page agree with each other. 250000 Pa is about 36 PSI.
constexpr float kBleedPa = 250000.0f;

// Shared by the ENGINE and CRUISE pages, so both show the same engines. The four values all
// differ, which makes a swapped engine or spool visible on the display.
void WriteVibration(EngineVibrationRecord& vibration)
{
    vibration.Engine1N1 = SdStatusValue{0.75f, 0};
    vibration.Engine1N2 = SdStatusValue{1.25f, 0};
    vibration.Engine2N1 = SdStatusValue{0.5f, 0};
    vibration.Engine2N2 = SdStatusValue{1.0f, 0};
}
} // namespace

// Writes values only and clears nothing, so flags such as Starting keep what the block held. The
// engine-start state and the take-off roll call this first and then write over single fields.
void WriteA320EnginePageData(GenericSimSharedMemory& record)
{
    SdA320EngView& eng = record.cockpit.SdPageData.A320Eng;
    eng.FuelUsed[0] = SdStatusValue{1250.0f, 0};
    eng.FuelUsed[1] = SdStatusValue{1270.0f, 0};
    eng.Oil1Quantity = SdStatusValue{13.5f, 0};
    eng.Oil2Quantity = SdStatusValue{13.0f, 0};
    eng.Oil1Pressure = SdStatusValue{62.0f, 0};
    eng.Oil2Pressure = SdStatusValue{60.0f, 0};
    eng.Oil1Temperature = SdStatusValue{85.0f, 0};
    eng.Oil2Temperature = SdStatusValue{87.0f, 0};
    WriteVibration(eng.Vibration);
    eng.NacelleTemperature[0] = SdStatusValue{120.0f, 0};
    eng.NacelleTemperature[1] = SdStatusValue{130.0f, 0};
}

// Metric values: a cabin altitude of 1830 m is about 6000 ft, -1.5 m/s about -295 ft/min and 55160
// Pa about 8.0 PSI.
void WriteA320CruisePageData(GenericSimSharedMemory& record)
{
    SdA320CrzView& crz = record.cockpit.SdPageData.A320Crz;
    crz.FuelUsed1 = SdStatusValue{1250.0f, 0};
    crz.FuelUsed2 = SdStatusValue{1270.0f, 0};
    crz.Oil1 = SdStatusValue{13.5f, 0};
    crz.Oil2 = SdStatusValue{13.0f, 0};
    WriteVibration(crz.Vibration);
    crz.CockpitTemperature = 22.0f;
    crz.ForwardCabinTemperature = 23.0f;
    crz.AftCabinTemperature = 24.0f;
    crz.LandingElevation = 150.0f;
    crz.CabinAltitude = SdStatusValue{1830.0f, 0};
    crz.CabinVs = SdStatusValue{-1.5f, 0};
    crz.CabinDeltaP = SdStatusValue{55160.0f, 0};
}

// Valve code 1 draws the valve in line and 2 across the duct. The take-off roll reuses this data
// and then replaces the valve codes of the engines, APU, crossbleed and ram air.
void WriteA320BleedPageData(GenericSimSharedMemory& record)
{
    SdA320BleedView& bleed = record.cockpit.SdPageData.A320Bleed;
    bleed.Eng1SupplyPressure = bleed.Eng2SupplyPressure = kBleedPa;
    bleed.Eng1BleedAvailable = bleed.Eng2BleedAvailable = 1;
    // Engine valves closed: green bars across the ducts.
    bleed.Eng1UpperValveCode = bleed.Eng2UpperValveCode = 2;
    bleed.Eng1LowerValveCode = bleed.Eng2LowerValveCode = 2;
    bleed.ApuBleedShown = 1;
    bleed.ApuBleedValveCode = 1;
    bleed.CrossBleedValveCode = 3;
    bleed.RamAirValveCode = 2;
    bleed.WingAntiIce1 = bleed.WingAntiIce2 = 1;
    const SdPackWords pack{{0.5f, 0.6f, 120.0f, 15.0f}};
    bleed.Pack1 = bleed.Pack2 = pack;
    const SdBleedBoxRecord box{150.0f, kBleedPa, 1, 1, {}};
    bleed.Eng1Bleed = bleed.Eng2Bleed = box;
    bleed.Pack1ValveCode = bleed.Pack2ValveCode = 1;
    bleed.PackSupplyPressure = kBleedPa;
}

// Selects the page and writes its data, but does not clear the page-data block, so fields left by
// an earlier state stay. A state of another page changes nothing.
void WriteA320SystemPageState(GenericSimSharedMemory& record, EcamState state)
{
    EcamSetters ecam(record);
    switch (state) {
    case EcamState::A320EngineRunning:
    case EcamState::A320EngineStarting: {
        ecam.SdPage(kA320EngineSdPage);
        WriteA320EnginePageData(record);
        // The running state is the plain page data. The starting state goes on and changes engine
        // 2, index 1, on top of it, so this order matters.
        if (state == EcamState::A320EngineRunning) {
            break;
        }
        SdA320EngView& eng = record.cockpit.SdPageData.A320Eng;
        eng.Starting[1] = 1;
        eng.StartValveOpen[1] = 1;
        eng.Igniters[1] = 1;
        // The start pressures are 30 PSI for engine 1 and 40 PSI for engine 2, given in Pa.
        eng.StartPressure[0] = SdStatusValue{206843.0f, 0};
        eng.StartPressure[1] = SdStatusValue{275790.0f, 0};
        eng.Oil2Pressure = SdStatusValue{12.0f, 4};
        eng.Oil2Temperature = SdStatusValue{40.0f, 0};
        eng.Vibration.Engine2N1 = SdStatusValue{0.0f, 0};
        eng.WeightUnitLbs = 1;
        break;
    }
    case EcamState::A320CruiseGauge:
    case EcamState::A320CruiseArrow:
        ecam.SdPage(kA320CruiseSdPage);
        WriteA320CruisePageData(record);
        // The arrow state differs from the gauge state in these fields alone; the cabin now climbs
        // at 2.0 m/s, about 394 ft/min, instead of descending.
        if (state == EcamState::A320CruiseArrow) {
            SdA320CrzView& crz = record.cockpit.SdPageData.A320Crz;
            crz.VsArrowMode = 1;
            crz.CabinVs = SdStatusValue{2.0f, 0};
            crz.LandingElevationManual = 1;
        }
        break;
    case EcamState::A320BleedCrossApu:
        ecam.SdPage(kA320BleedSdPage);
        WriteA320BleedPageData(record);
        break;
    default: break;
    }
}
