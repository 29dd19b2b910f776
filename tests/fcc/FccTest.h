/*
 * Helpers here put raw sensor values into the simulator record and read the computer's answers
 * back from bus 4, so a test touches the same memory as the computer and needs no mock.
 * WriteLevelFlight gives a starting state, NormalInputs the matching cycle inputs, and the fixture
 * ties both to one computer. A test then alters the record between cycles and checks what the next
 * cycle made of it.
 */
#pragma once
// A zeroed heap record with the sensor signals of an A330 flight control computer written
// straight into the bus slots, as a host writes them, and a computer of side 0 over it.
#include "fcc/QXP0001_02_FlightControlComputer.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

namespace fcc_test {

constexpr int kSensorLri = 1;
constexpr int kInputBus = 1;
constexpr int kSurfaceBus = 3;
constexpr int kOutputBus = 4;
constexpr double kTolerance = 1e-12;

inline ArincBusImage& Bus(HeapSimRecord& heap, int bus)
{
    // Bus numbers count from 1 while the array counts from 0, so bus 4 is element 3; 0 is not a
    // valid argument.
    return heap->aircraftState.ArincBus[bus - 1];
}

inline void WriteSignal(HeapSimRecord& heap, int bus, int signal, double value, int lri = kSensorLri, int slot = 0)
{
    ArincSourceSlot& s = Bus(heap, bus).Signal[signal].Source[slot];
    s.Used = 1;
    s.Lri = lri;
    memcpy(s.Value, &value, sizeof value);
    Bus(heap, bus).LriValid[lri] = 1;
}

inline void DropSignal(HeapSimRecord& heap, int bus, int signal)
{
    // The LRI stays valid, so other signals from the same unit are unaffected; sources 1 and 2 are
    // not touched.
    Bus(heap, bus).Signal[signal].Source[0].Used = 0;
}

inline double OutputValue(HeapSimRecord& heap, int signal, int slot = 0)
{
    double value = 0.0;
    memcpy(&value, Bus(heap, kOutputBus).Signal[signal].Source[slot].Value, sizeof value);
    return value;
}

inline uint8_t OutputBit(HeapSimRecord& heap, int bit, int slot = 0)
{
    return Bus(heap, kOutputBus).Signal[38].Source[slot].Value[bit];
}

// Level flight at 130 m/s, clean, 200 t, every sensor valid.
inline void WriteLevelFlight(HeapSimRecord& heap, double airspeed = 130.0)
{
    const struct {
        int signal;
        double value;
    } kInputs[] = {{24, 0.0}, {25, 0.0}, {26, 0.0}, {21, 0.0}, {22, 0.0}, {13, 0.0},
                   {44, airspeed}, {116, 1000.0}, {41, 0.0}, {43, 0.0}};
    for (const auto& input : kInputs) {
        WriteSignal(heap, kInputBus, input.signal, input.value);
    }
    for (int signal : {51, 52, 53, 54}) {
        WriteSignal(heap, kSurfaceBus, signal, 0.0);
    }
    heap->cockpit.PfdData[0].PfdMaxSpeed = 180.0f;
    heap->cockpit.SdControl.StandardArea.SdGrossWeight = 200000.0f;
    heap->aircraftState.Mach = 0.4;
}

inline FccCycleInputs NormalInputs()
{
    FccCycleInputs in;
    in.Powered = 1;
    in.RequestedLaw = 2;
    return in;
}

class FccTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteLevelFlight(heap);
        fcc = std::make_unique<QXP0001_02_FlightControlComputer>(heap.Get(), 0);
    }
    // A new computer spends its first cycle on the mode change, so a count of at least 2 is needed
    // to see a law at work.
    void Step(int count, double dt, const FccCycleInputs& in)
    {
        for (int i = 0; i < count; ++i) {
            fcc->UpdateFcc(dt, in);
        }
    }
    const FccRecord& Block() { return heap->aircraftState.FccRecords[0]; }

    // Declared before the computer so that it is destroyed after it: the computer works on this
    // memory.
    HeapSimRecord heap;
    std::unique_ptr<QXP0001_02_FlightControlComputer> fcc;
};

} // namespace fcc_test
