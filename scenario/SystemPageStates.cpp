#include "scenario/SystemPageStates.h"

#include "scenario/EcamSetters.h"

#include <cstring>

namespace {

SdPageDataBlock& ClearedBlock(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    return record.cockpit.SdPageData;
}

// On the ground with the engines stopped: EXT A feeds both AC buses, EXT B is shown but off line,
// AC ESS is shed and unpowered, the galley partly shed, IDG 1 disconnected.
void WriteElecAcShed(GenericSimSharedMemory& record)
{
    SdElecAcView& ac = ClearedBlock(record).ElecAc;
    ac.Connections = 0x0004 | 0x0008;
    ac.Ac1Powered = ac.Ac2Powered = 1;
    ac.ExtShown[0] = ac.ExtShown[1] = 1;
    ac.ExtOnLine[0] = 1;
    ac.GalleyPartialShed = 1;
    ac.AcEssShed = 1;
    ac.TrAmber = 1;
    ac.EmerGenNormal = 1;
    ac.Generators[0] = ScenarioGenerator(0.0f, false);
    ac.Generators[1] = ScenarioGenerator(0.0f, false);
    ac.Idg[0] = ScenarioIdg(35.0f, 2.0f);
    ac.Idg[0].Disconnected = 1;
    ac.Idg[0].NumberNormal = 0;
    ac.Idg[1] = ScenarioIdg(36.0f, 3.0f);
}

// AC lost: DC ESS on the static inverter, BAT 1 discharging, BAT 2 off, the TRs unsupplied.
void WriteElecDcFault(GenericSimSharedMemory& record)
{
    SdElecDcView& dc = ClearedBlock(record).ElecDc;
    dc.Connections = 0x0004 | 0x0008 | 0x0080;
    dc.DcEssPowered = dc.DcBatPowered = 1;
    dc.StatInvOn = 1;
    dc.DcEssShed = 1;
    dc.Units[SdElecDcView::Bat1] = ElecBatteryRecord{25.8f, 0, -38.0f, 4};
    dc.Units[SdElecDcView::Bat2] = ElecBatteryRecord{0.0f, 4, 0.0f, 0};
    dc.Units[SdElecDcView::ApuBat] = ElecBatteryRecord{27.5f, 0, 0.0f, 0};
}

// Engine 2 starting on the ground: its start valve open, 36 psi of start air, igniter A; engine
// 1's start-air value blank.
void WriteEngineStarting(GenericSimSharedMemory& record)
{
    WriteEnginePageData(record);
    SdEngineView& eng = record.cockpit.SdPageData.Engine;
    eng.StartInProgress[1] = 1;
    eng.StartValveOpen[1] = 1;
    eng.StartAirPressure[0] = SdEngineView::StartAir{0.0f, 1};
    eng.StartAirPressure[1] = SdEngineView::StartAir{248200.0f, 0};
    eng.Igniters[1] = 1;
    eng.N2[1] = SdStatusValue{24.5f, 0};
    eng.Oils[1].Pressure = SdStatusValue{0.6f, 4};
    eng.FuelUsed[1] = SdStatusValue{0.0f, 0};
}

HydSystemRecord HydSystem(bool pressurised, float bar)
{
    HydSystemRecord h{};
    const uint8_t on = pressurised ? 1 : 0;
    h.Pressurised = on;
    h.ElecPumpAvailable = 1;
    h.PumpOn = 1;
    h.PumpLow = pressurised ? 0 : 1;
    h.ValveOpen = 1;
    h.ReservoirNormal = 1;
    h.LowerLineGreen = h.PumpToValveLineGreen = h.UpperLineGreen = on;
    h.Pressure = bar;
    h.GaugeLevel = 70;
    return h;
}

// The blue system lost with its pump's low pressure, the yellow reservoir's air pressure low.
void WriteHydFault(GenericSimSharedMemory& record)
{
    WriteHydPageData(record);
    SdHydView& hyd = record.cockpit.SdPageData.Hyd;
    hyd.Systems[1] = HydSystem(false, 0.3f);
    hyd.Systems[1].ElecPumpRunning = 1;
    hyd.Systems[2].ReservoirNormal = 0;
}

// After a hard landing: brake 3 hot, anti-skid and normal braking lost, nose-wheel steering lost,
// spoiler 3 failed, the right main gear's door open and the auto brake disarmed.
void WriteWheelFault(GenericSimSharedMemory& record)
{
    WriteWheelPageData(record);
    SdWheelView& w = record.cockpit.SdPageData.Wheel;
    w.Wheels[2].BrakeTemperature = 322.0f;
    w.Wheels[2].TemperatureStatus = 4;
    w.Wheels[2].UpperArc = 1;
    w.Spoilers[3].Available = 0;
    w.GearState[4] = 1;
    w.AutoBrakeMode = 3;
    w.AutoBrakeArmed = 0;
    w.NormalBrakeFault = 1;
    w.AntiSkid = 1;
    w.NoseWheelSteering = 1;
}

constexpr int kFuelPumpWords[] = {0, 1, 2, 6, 7, 8, 9, 10};

// In cruise with transfers: the crossfeed closed, every pump running, both outer tanks and the
// centre tank transferring, fuel moving forward from the trim tank, left jettison on.
void WriteFuelTransfer(GenericSimSharedMemory& record)
{
    WriteFuelPageData(record);
    SdFuelView& f = record.cockpit.SdPageData.Fuel;
    f.CrossfeedCode = 4;
    for (int word : kFuelPumpWords) {
        f.PumpWords[word] = 1;
    }
    f.OuterTransfer[0] = f.OuterTransfer[1] = 2;
    f.CentreTransfer = 1;
    f.ForwardTransfer = 1;
    f.Jettisons[0].Active = 1;
}

struct PageState {
    EcamState State;
    uint32_t Page;
    void (*Write)(GenericSimSharedMemory& record);
};
constexpr PageState kStates[] = {
    {EcamState::ElecAcNormal, kElecAcSdPage, WriteElecAcPageData},
    {EcamState::ElecAcExternalShed, kElecAcSdPage, WriteElecAcShed},
    {EcamState::ElecDcNormal, kElecDcSdPage, WriteElecDcPageData},
    {EcamState::ElecDcFault, kElecDcSdPage, WriteElecDcFault},
    {EcamState::EngineRunning, kEngineSdPage, WriteEnginePageData},
    {EcamState::EngineStarting, kEngineSdPage, WriteEngineStarting},
    {EcamState::HydNormal, kHydSdPage, WriteHydPageData},
    {EcamState::HydFault, kHydSdPage, WriteHydFault},
    {EcamState::WheelNormal, kWheelSdPage, WriteWheelPageData},
    {EcamState::WheelFault, kWheelSdPage, WriteWheelFault},
    {EcamState::FuelCrossfeed, kFuelSdPage, WriteFuelPageData},
    {EcamState::FuelTransfer, kFuelSdPage, WriteFuelTransfer},
};

} // namespace

ElecGeneratorRecord ScenarioGenerator(float load, bool normal)
{
    ElecGeneratorRecord g{};
    g.VoltageNormal = g.LoadNormal = g.FrequencyNormal = g.GeneratorNormal = normal ? 1 : 0;
    g.Voltage = normal ? 115.0f : 0.0f;
    g.Load = load;
    g.Frequency = normal ? 400.0f : 0.0f;
    return g;
}

IdgRecord ScenarioIdg(float temperature, float rise)
{
    IdgRecord idg{};
    idg.OilTemperature = temperature;
    idg.TemperatureRise = rise;
    idg.NumberNormal = idg.LabelNormal = 1;
    return idg;
}

// In cruise: both generators on line feeding their AC buses, AC 1 feeding AC ESS, the APU off.
void WriteElecAcPageData(GenericSimSharedMemory& record)
{
    SdElecAcView& ac = ClearedBlock(record).ElecAc;
    ac.Connections = 0x0001 | 0x0002 | 0x0040;
    ac.Ac1Powered = ac.Ac2Powered = ac.AcEssPowered = 1;
    ac.EmerGenNormal = 1;
    ac.Generators[0] = ScenarioGenerator(45.0f, true);
    ac.Generators[1] = ScenarioGenerator(48.0f, true);
    ac.Idg[0] = ScenarioIdg(75.0f, 12.0f);
    ac.Idg[1] = ScenarioIdg(78.0f, 13.0f);
}

// In cruise: every bus powered, both batteries charging, every TR feeding its bus.
void WriteElecDcPageData(GenericSimSharedMemory& record)
{
    SdElecDcView& dc = ClearedBlock(record).ElecDc;
    dc.Connections = 0x0001 | 0x0002 | 0x0004 | 0x0020 | 0x0040 | 0x0200 | 0x0400 | 0x0800;
    dc.BatCharging[0] = dc.BatCharging[1] = 1;
    dc.Ac1Powered = dc.Ac2Powered = 1;
    dc.Dc1Powered = dc.Dc2Powered = dc.DcEssPowered = dc.DcBatPowered = dc.DcApuPowered = 1;
    dc.Units[SdElecDcView::Bat1] = ElecBatteryRecord{28.4f, 0, 3.0f, 0};
    dc.Units[SdElecDcView::Bat2] = ElecBatteryRecord{28.5f, 0, 2.0f, 0};
    dc.Units[SdElecDcView::ApuBat] = ElecBatteryRecord{28.3f, 0, 1.0f, 0};
    dc.Units[SdElecDcView::Tr1] = ElecBatteryRecord{28.0f, 0, 55.0f, 0};
    dc.Units[SdElecDcView::Tr2] = ElecBatteryRecord{28.0f, 0, 52.0f, 0};
    dc.Units[SdElecDcView::EssTr] = ElecBatteryRecord{28.0f, 0, 30.0f, 0};
    dc.Units[SdElecDcView::ApuTr] = ElecBatteryRecord{28.0f, 0, 8.0f, 0};
}

// Both three-spool engines running in cruise.
void WriteEnginePageData(GenericSimSharedMemory& record)
{
    SdEngineView& eng = ClearedBlock(record).Engine;
    const float kN2[2] = {92.1f, 92.3f};
    for (int e = 0; e < 2; ++e) {
        const float d = static_cast<float>(e);
        eng.N2[e] = SdStatusValue{kN2[e], 0};
        eng.FuelUsed[e] = SdStatusValue{1250.0f + 20.0f * d, 0};
        eng.Oils[e].Quantity = SdStatusValue{18.5f - 0.5f * d, 0};
        // About 100 psi: the page marks below 70 psi as the low-pressure band.
        eng.Oils[e].Pressure = SdStatusValue{6.9f - 0.1f * d, 0};
        eng.Oils[e].Temperature = SdStatusValue{95.0f + 2.0f * d, 0};
        eng.Vibrations[e].N1 = SdStatusValue{0.8f + 0.1f * d, 0};
        eng.Vibrations[e].N2 = SdStatusValue{1.2f - 0.1f * d, 0};
        eng.Vibrations[e].N3 = SdStatusValue{1.0f + 0.3f * d, 0};
        eng.NacelleTemperature[e] = SdStatusValue{120.0f + 5.0f * d, 0};
    }
    eng.ThreeSpool = 1;
}

// Every system pressurised at 3000 psi, both engine pumps on.
void WriteHydPageData(GenericSimSharedMemory& record)
{
    SdHydView& hyd = ClearedBlock(record).Hyd;
    hyd.EngineLabelNormal[0] = hyd.EngineLabelNormal[1] = 1;
    for (HydSystemRecord& system : hyd.Systems) {
        system = HydSystem(true, 206.84f);
    }
}

// On the ground after landing: gear down and locked, doors closed, spoilers retracted, warm
// brakes, the auto brake armed in MED, normal braking.
void WriteWheelPageData(GenericSimSharedMemory& record)
{
    SdWheelView& w = ClearedBlock(record).Wheel;
    for (int k = 0; k < SdWheelView::kWheels; ++k) {
        w.Wheels[k].BrakeTemperature = 120.0f + 10.0f * static_cast<float>(k % 4);
        w.Wheels[k].TyrePressure = 1400000.0f;
    }
    for (SdWheelView::Spoiler& spoiler : w.Spoilers) {
        spoiler = SdWheelView::Spoiler{0, 1};
    }
    w.AutoBrakeMode = 1;
    w.AutoBrakeArmed = 1;
    w.NormalBrake = 1;
}

// In cruise with the crossfeed open: the left wing pumps off, the right wing and centre pumps
// running, both feed valves open, the APU fed.
void WriteFuelPageData(GenericSimSharedMemory& record)
{
    SdFuelView& f = ClearedBlock(record).Fuel;
    f.EngineLabelNormal[0] = f.EngineLabelNormal[1] = 1;
    f.FeedValveOpen[0] = f.FeedValveOpen[1] = 1;
    f.ApuFed = 1;
    f.CrossfeedCode = 3;
    const uint32_t kPumpCodes[] = {3, 3, 3, 1, 1, 1, 1, 1};
    for (int k = 0; k < 8; ++k) {
        f.PumpWords[kFuelPumpWords[k]] = kPumpCodes[k];
    }
    f.FuelUsed[0] = SdStatusValue{2350.0f, 0};
    f.FuelUsed[1] = SdStatusValue{2410.0f, 0};
    f.FuelUsed[2] = SdStatusValue{4760.0f, 0};
    f.FuelOnBoard = SdStatusValue{61240.0f, 0};
    const float kTanks[SdFuelView::kTanks] = {3100.0f, 16200.0f, 4200.0f, 3150.0f, 16300.0f, 4250.0f, 12800.0f, 1240.0f};
    for (int k = 0; k < SdFuelView::kTanks; ++k) {
        f.Tanks[k] = SdStatusValue{kTanks[k], 0};
    }
    f.AuxiliaryValues[0].Value = 12.5f;
    f.AuxiliaryValues[1].Value = 8.0f;
    f.AuxiliaryValues[2].Value = 13.5f;
}

bool WriteSystemPageState(GenericSimSharedMemory& record, EcamState state)
{
    for (const PageState& s : kStates) {
        if (s.State == state) {
            s.Write(record);
            EcamSetters(record).SdPage(s.Page);
            return true;
        }
    }
    return false;
}
