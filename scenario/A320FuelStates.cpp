// The A320-family FUEL page's scenario data (page 22): the A320 body in cruise and with its
// transfers running, the A321 body with its fuel flow.
#include "scenario/EcamSetters.h"
#include "scenario/EcamStates.h"

namespace {
// Kilograms in cruise: outer, inner, centre, inner, outer.
constexpr float kTanks[A320FuelPageData::kTanks] = {680.0f, 5240.0f, 2150.0f, 5260.0f, 690.0f};
constexpr float kTemperatures[A320FuelPageData::kTanks] = {-12.0f, -8.0f, 0.0f, -7.0f, -11.0f};

// Valve states: 0 the bar along a vertical line (open), 1 across it (closed); crossfeed position
// code 4 closed, 3 open.
constexpr uint32_t kValveOpen = 0;
constexpr uint32_t kCrossfeedClosed = 4;
constexpr uint32_t kCrossfeedOpen = 3;
constexpr uint32_t kPumpOn = 1;
constexpr uint32_t kPumpLow = 11;
constexpr int32_t kTransferClosed = 4;
constexpr int32_t kTransferOpen = 1;

void WriteA320FuelTransfer(GenericSimSharedMemory& record)
{
    WriteA320FuelPageData(record);
    A320FuelPageData& f = record.cockpit.SdPageData.A320Fuel;
    // The inner tanks run down to the transfer level: both transfer valves open, fuel moving in
    // from the outer tanks; the centre tank empty with its pumps low, the crossfeed open, the
    // left inner tank's quantity boxed, the right outer temperature pulsing, the FOB degraded.
    f.TransferValve[0] = f.TransferValve[1] = kTransferOpen;
    f.Quantity[0] = SdStatusValue{520.0f, 0};
    f.Quantity[1] = SdStatusValue{730.0f, 4};
    f.Quantity[2] = SdStatusValue{0.0f, 0};
    f.Quantity[3] = SdStatusValue{760.0f, 0};
    f.Quantity[4] = SdStatusValue{530.0f, 0};
    f.PumpState[2] = f.PumpState[3] = kPumpLow;
    f.CrossfeedValve = kCrossfeedOpen;
    f.Temperature[4] = SdStatusValue{-38.0f, 3};
    f.Fob = SdStatusValue{2540.0f, 1};
}

void WriteA321FuelFlow(GenericSimSharedMemory& record)
{
    WriteA320FuelPageData(record);
    A320FuelPageData& f = record.cockpit.SdPageData.A320Fuel;
    f.A321Layout = 1;
    f.UnitsKg = 0;
    // Pounds.
    const float kA321Tanks[A320FuelPageData::kTanks] = {1520.0f, 12100.0f, 9800.0f, 12150.0f, 1530.0f};
    float fob = 0.0f;
    for (int k = 0; k < A320FuelPageData::kTanks; ++k) {
        f.Quantity[k] = SdStatusValue{kA321Tanks[k], 0};
        fob += kA321Tanks[k];
    }
    f.Fob = SdStatusValue{fob, 0};
    f.FuelUsed1 = SdStatusValue{2750.0f, 0};
    f.FuelUsed2 = SdStatusValue{2800.0f, 0};
    f.TotalFuelFlow = SdStatusValue{95.0f, 0};
    f.ApuValve = 0;
}
} // namespace

// In cruise, kilograms: every pump running, both engines fed, the crossfeed closed, the APU valve
// open and feeding, the transfer valves closed.
void WriteA320FuelPageData(GenericSimSharedMemory& record)
{
    A320FuelPageData& f = record.cockpit.SdPageData.A320Fuel;
    f.UnitsKg = 1;
    f.A321Layout = 0;
    f.Engine1Running = f.Engine2Running = 1;
    f.Engine1Supply = f.Engine2Supply = 1;
    f.ApuValve = kValveOpen;
    f.ApuFeed = 1;
    f.CrossfeedValve = kCrossfeedClosed;
    f.Engine1Valve = f.Engine2Valve = kValveOpen;
    float fob = 0.0f;
    for (int k = 0; k < A320FuelPageData::kTanks; ++k) {
        f.Quantity[k] = SdStatusValue{kTanks[k], 0};
        f.Temperature[k] = SdStatusValue{kTemperatures[k], 0};
        fob += kTanks[k];
    }
    for (uint32_t& pump : f.PumpState) {
        pump = kPumpOn;
    }
    f.FuelUsed1 = SdStatusValue{1250.0f, 0};
    f.FuelUsed2 = SdStatusValue{1270.0f, 0};
    f.Fob = SdStatusValue{fob, 0};
    f.TotalFuelFlow = SdStatusValue{42.0f, 0};
    f.TransferValve[0] = f.TransferValve[1] = kTransferClosed;
}

void WriteA320FuelState(GenericSimSharedMemory& record, EcamState state)
{
    void (*write)(GenericSimSharedMemory&) = nullptr;
    switch (state) {
    case EcamState::A320FuelNormal: write = WriteA320FuelPageData; break;
    case EcamState::A320FuelTransfer: write = WriteA320FuelTransfer; break;
    case EcamState::A321FuelFlow: write = WriteA321FuelFlow; break;
    default: return;
    }
    EcamSetters(record).SdPage(kA320FuelSdPage);
    write(record);
}
