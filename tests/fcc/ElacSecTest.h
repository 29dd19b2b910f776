#pragma once
// A heap record with every input of an A320 flight control computer valid (level flight at
// 130 m/s, all hydraulics pressurised, the partners good, the ELAC vote and the supplies set),
// and the owner-side cycle of one computer over it.
#include "fcc/ElacSecCycle.h"
#include "FccTest.h"

#include <memory>

namespace elac_test {

using fcc_test::Bus;
using fcc_test::kTolerance;
using fcc_test::WriteSignal;

inline void WriteValidInputs(HeapSimRecord& heap, double airspeed = 130.0)
{
    const struct {
        int signal;
        double value;
    } kInputs[] = {{24, 0.0}, {25, 0.0}, {26, 0.0}, {21, 0.0}, {22, 0.0}, {13, 0.0}, {44, airspeed},
                   {116, 1000.0}, {41, 0.0}, {43, 0.0}, {15, 0.0}};
    for (const auto& input : kInputs) {
        WriteSignal(heap, 1, input.signal, input.value);
    }
    for (int lri : {1, 2, 3, 4, 5, 6, 58, 59}) {
        Bus(heap, 1).LriValid[lri] = 1;
    }
    for (int signal : {51, 52, 53, 54}) {
        WriteSignal(heap, 3, signal, 0.0);
    }
    Block6& block6 = heap->block6;
    block6.HydraulicPressureG = 3000.0;
    block6.HydraulicPressureB = 3000.0;
    block6.HydraulicPressureY = 3000.0;
    block6.NormalLawEnableA[0] = 1;
    block6.NormalLawEnableB[0] = 1;
    for (uint8_t& flag : heap->environment.ElacVoteFlags) {
        flag = 1;
    }
    for (A320ComputerSlot& slot : heap->aircraftState.A320Computers) {
        slot.A320ComputerState = 4;
    }
    heap->aircraftState.FlapLeverPosition = 1;
    heap->aircraftState.AircraftWeight = 60000.0;
}

class ElacSecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteValidInputs(heap);
        Make(1);
    }
    void Make(int identity)
    {
        cycle = std::make_unique<ElacSecCycle>(heap.Get(), identity);
        cycle->OwnerInputs().Powered = 1;
    }
    void Step(int count = 1, double dt = 0.125)
    {
        for (int i = 0; i < count; ++i) {
            cycle->Step(dt);
        }
    }
    CElacSec& Fcc() { return cycle->Computer(); }

    HeapSimRecord heap;
    std::unique_ptr<ElacSecCycle> cycle;
};

} // namespace elac_test
