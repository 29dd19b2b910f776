#include "scenario/A320StandAlonePageStates.h"

#include "scenario/EcamSetters.h"
#include "scenario/SystemPageStates.h"

#include <cstring>

namespace {

constexpr float kHydBar = 206.9f;        // 3000 PSI
constexpr float kOxygenPa = 12755000.0f; // about 1850 PSI

SdPageDataBlock& ClearedBlock(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    return record.cockpit.SdPageData;
}

// A system pressurised by its running pump, every line green, the reservoir normal.
HydSystemRecord PressurisedSystem(float bar, bool pumpOn)
{
    HydSystemRecord s{};
    s.Pressurised = 1;
    s.PumpOn = pumpOn ? 1 : 0;
    s.ValveOpen = 1;
    s.ReservoirNormal = 1;
    s.LowerLineGreen = s.PumpToValveLineGreen = s.UpperLineGreen = s.TopLineGreen = 1;
    s.Pressure = bar;
    s.GaugeLevel = 70;
    return s;
}

// Engine 1 lost: the green pump off, the PTU driving green from yellow at 2800 PSI; the RAT out
// for blue, the yellow electric pump running.
void WriteA320HydPtuRat(GenericSimSharedMemory& record)
{
    WriteA320HydPageData(record);
    SdA320HydView& hyd = record.cockpit.SdPageData.A320Hyd;
    hyd.EngineLabelNormal[0] = 0;
    hyd.PtuAvailable = 0;
    hyd.PtuToGreen = 1;
    hyd.RatSupplying = 1;
    hyd.Systems[0] = PressurisedSystem(193.0f, false);
    hyd.Systems[0].PumpToValveLineGreen = 0;
    hyd.Systems[1] = PressurisedSystem(172.0f, false);
    hyd.Systems[2].ElecPumpRunning = 1;
}

// The A321 at the gate: its second pair of cabin doors (ids 2 and 3) exists; door 2 open, the
// others armed, the forward indication shown.
void WriteA320DoorsA321(GenericSimSharedMemory& record)
{
    WriteA320DoorsPageData(record);
    SdA320DoorsView& doors = record.cockpit.SdPageData.A320Doors;
    doors.AircraftType = 11;
    std::memset(doors.DoorOpen, 0, sizeof(doors.DoorOpen));
    std::memset(doors.SlideArmed, 1, sizeof(doors.SlideArmed));
    doors.DoorOpen[1] = 1;
    doors.ForwardIndication = 1;
}

// The A319: the aft cargo door open, every cabin door armed, the crew oxygen low (amber).
void WriteA320DoorsA319(GenericSimSharedMemory& record)
{
    WriteA320DoorsPageData(record);
    SdA320DoorsView& doors = record.cockpit.SdPageData.A320Doors;
    doors.AircraftType = 12;
    std::memset(doors.DoorOpen, 0, sizeof(doors.DoorOpen));
    std::memset(doors.SlideArmed, 1, sizeof(doors.SlideArmed));
    doors.DoorOpen[9] = 1;
    doors.OxygenPressure = 6900000.0f;
    doors.OxygenStatus = 4;
    doors.OxygenCornerMark = 1;
}

// The landing roll: MAX decelerating, the ground spoilers out, wheel 2's brake hottest at 320 C,
// the alternate brakes shown on the yellow supply.
void WriteA320WheelBraking(GenericSimSharedMemory& record)
{
    WriteA320WheelPageData(record);
    SdA320WheelView& wheel = record.cockpit.SdPageData.A320Wheel;
    wheel.AutoBrakeMode = 2;
    wheel.AutoBrakeState = 3;
    for (SdA320WheelView::Spoiler& s : wheel.Spoilers) {
        s.Extended = 1;
    }
    const float kTemperatures[SdA320WheelView::kBrakes] = {185.0f, 210.0f, 320.0f, 175.0f};
    for (int r = 0; r < SdA320WheelView::kBrakes; ++r) {
        wheel.Brakes[r].BrakeTemperature = kTemperatures[r];
        wheel.Brakes[r].UpperArc = 0;
        wheel.Brakes[r].Release = 0;
    }
    wheel.Brakes[2].UpperArc = 1; // the record of wheel 2
    wheel.AltnBrakeShown = 1;
}

// On the ground: external power on both AC sides through the tie, AC 1 feeding AC ESS, the
// generators off with their IDGs normal, the APU generator's title shown.
void WriteA320ElecExternal(GenericSimSharedMemory& record)
{
    WriteA320ElecPageData(record);
    SdA320ElecView& elec = record.cockpit.SdPageData.A320Elec;
    elec.AcConnections = 0x0004 | 0x0010 | 0x8000 | 0x0040;
    elec.ExtAvailable[0] = 1;
    for (int g = 0; g < 2; ++g) {
        elec.Generators[g] = ScenarioGenerator(0.0f, false);
        elec.Generators[g].GeneratorOff = 1;
        elec.Idg[g] = ScenarioIdg(30.0f, 0.0f);
    }
}

// The emergency configuration: the emergency generator on AC ESS, ESS TR feeding DC ESS, the
// batteries discharging 2 A onto DC BAT, AC 1 and 2 and DC 1 and 2 unpowered, the galley shed.
void WriteA320ElecEmerGen(GenericSimSharedMemory& record)
{
    WriteA320ElecPageData(record);
    SdA320ElecView& elec = record.cockpit.SdPageData.A320Elec;
    elec.AcConnections = 0;
    elec.DcConnections = 0x0008 | 0x0010;
    elec.Ac1Powered = elec.Ac2Powered = elec.Dc1Powered = elec.Dc2Powered = 0;
    elec.EmerGenRunning = elec.EmerGenOnLine = 1;
    elec.GalleyShed = 1;
    elec.AcEssShed = 1;
    elec.Batteries[0] = ElecBatteryRecord{25.5f, 0, 2.0f, 0};
    elec.Batteries[1] = ElecBatteryRecord{25.4f, 0, 2.0f, 0};
    elec.Trs[0] = elec.Trs[1] = ElecBatteryRecord{0.0f, 0, 0.0f, 0};
    elec.EssTr = ElecBatteryRecord{28.0f, 0, 45.0f, 0};
    for (int g = 0; g < 2; ++g) {
        elec.Generators[g] = ScenarioGenerator(0.0f, false);
        elec.Generators[g].GeneratorOff = 1;
        elec.Idg[g] = ScenarioIdg(110.0f, 5.0f);
        elec.Idg[g].NumberNormal = 0;
    }
}

struct PageState {
    EcamState State;
    uint32_t Page;
    void (*Write)(GenericSimSharedMemory& record);
};
constexpr PageState kStates[] = {
    {EcamState::A320HydNormal, kA320HydSdPage, WriteA320HydPageData},
    {EcamState::A320HydPtuRat, kA320HydSdPage, WriteA320HydPtuRat},
    {EcamState::A320DoorsA320, kA320DoorsSdPage, WriteA320DoorsPageData},
    {EcamState::A320DoorsA321, kA320DoorsSdPage, WriteA320DoorsA321},
    {EcamState::A320DoorsA319, kA320DoorsSdPage, WriteA320DoorsA319},
    {EcamState::A320WheelArmed, kA320WheelSdPage, WriteA320WheelPageData},
    {EcamState::A320WheelBraking, kA320WheelSdPage, WriteA320WheelBraking},
    {EcamState::A320ElecNormal, kA320ElecSdPage, WriteA320ElecPageData},
    {EcamState::A320ElecExternal, kA320ElecSdPage, WriteA320ElecExternal},
    {EcamState::A320ElecEmerGen, kA320ElecSdPage, WriteA320ElecEmerGen},
};

} // namespace

// In cruise: every system pressurised by its engine pump (blue by its electric pump), 3000 PSI,
// the PTU available and idle, the RAT stowed, both electric pumps normal and off.
void WriteA320HydPageData(GenericSimSharedMemory& record)
{
    SdA320HydView& hyd = ClearedBlock(record).A320Hyd;
    hyd.PtuAvailable = 1;
    hyd.RatAvailable = 1;
    hyd.EngineLabelNormal[0] = hyd.EngineLabelNormal[1] = 1;
    hyd.BlueElecNormal = hyd.YellowElecNormal = 1;
    for (HydSystemRecord& s : hyd.Systems) {
        s = PressurisedSystem(kHydBar, true);
    }
}

// The A320 (type 13) at the gate: the forward left cabin door and the forward cargo door open,
// the other cabin doors armed, the cabin level, the crew oxygen normal.
void WriteA320DoorsPageData(GenericSimSharedMemory& record)
{
    SdA320DoorsView& doors = ClearedBlock(record).A320Doors;
    doors.AircraftType = 13;
    doors.CabinVs = SdStatusValue{0.0f, 0};
    doors.OxygenPressure = kOxygenPa;
    doors.OxygenStatus = 0;
    std::memset(doors.SlideArmed, 1, sizeof(doors.SlideArmed));
    doors.DoorOpen[0] = 1;
    doors.DoorOpen[8] = 1;
}

void WriteA320DoorsClosedPageData(GenericSimSharedMemory& record)
{
    WriteA320DoorsPageData(record);
    SdA320DoorsView& doors = record.cockpit.SdPageData.A320Doors;
    std::memset(doors.DoorOpen, 0, sizeof(doors.DoorOpen));
}

// On the approach: gear down and locked on both channels, doors closed, autobrake MED armed,
// normal brakes on green, anti-skid and steering available, the brakes cool and released.
void WriteA320WheelPageData(GenericSimSharedMemory& record)
{
    SdA320WheelView& wheel = ClearedBlock(record).A320Wheel;
    const float kTemperatures[SdA320WheelView::kBrakes] = {60.0f, 70.0f, 65.0f, 55.0f};
    for (int r = 0; r < SdA320WheelView::kBrakes; ++r) {
        wheel.Brakes[r].BrakeTemperature = kTemperatures[r];
        wheel.Brakes[r].Release = 1;
    }
    wheel.Brakes[1].UpperArc = 1; // the record of wheel 3
    for (SdA320WheelView::Spoiler& s : wheel.Spoilers) {
        s.Valid = 1;
    }
    wheel.AutoBrakeMode = 1;
    wheel.AutoBrakeState = 1;
    wheel.GearChannel1Valid = wheel.GearChannel2Valid = 1;
    wheel.BrakeFlagA = wheel.BrakeFlagB = 1;
    wheel.NormBrakeGreen = 1;
    wheel.AntiSkidOn = 1;
    wheel.AltnBrakeAvailable = wheel.AltnBrakeYellow = 1;
    wheel.SteeringAvailable = wheel.SteeringYellow = 1;
    wheel.Bscu1 = '1';
}

// In cruise: GEN 1 on AC 1, GEN 2 on AC 2, AC 1 feeding AC ESS, TR 1 and TR 2 on DC 1 and DC 2,
// DC 1 feeding DC ESS and DC BAT, both batteries on DC BAT, the ESS TR not in use.
void WriteA320ElecPageData(GenericSimSharedMemory& record)
{
    SdA320ElecView& elec = ClearedBlock(record).A320Elec;
    elec.AcConnections = 0x0001 | 0x0002 | 0x0040;
    elec.DcConnections = 0x0001 | 0x0008 | 0x0010 | 0x0020 | 0x0200 | 0x1000;
    elec.Ac1Powered = elec.Ac2Powered = elec.Dc1Powered = elec.Dc2Powered = 1;
    elec.AcEssPowered = elec.DcEssPowered = elec.DcBatPowered = 1;
    elec.ApuGenTitleShown = 1;
    elec.Generators[0] = ScenarioGenerator(28.0f, true);
    elec.Generators[1] = ScenarioGenerator(30.0f, true);
    elec.Idg[0] = ScenarioIdg(75.0f, 12.0f);
    elec.Idg[1] = ScenarioIdg(78.0f, 13.0f);
    elec.Batteries[0] = ElecBatteryRecord{28.4f, 0, -0.5f, 0};
    elec.Batteries[1] = ElecBatteryRecord{28.5f, 0, 0.0f, 0};
    elec.Trs[0] = ElecBatteryRecord{28.0f, 0, 150.0f, 0};
    elec.Trs[1] = ElecBatteryRecord{28.0f, 0, 140.0f, 0};
    elec.EssTr = ElecBatteryRecord{0.0f, 1, 0.0f, 0};
}

bool WriteA320StandAlonePageState(GenericSimSharedMemory& record, EcamState state)
{
    for (const PageState& s : kStates) {
        if (s.State == state) {
            EcamSetters(record).SdPage(s.Page);
            s.Write(record);
            return true;
        }
    }
    return false;
}
