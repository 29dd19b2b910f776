#pragma once
// The owner side of one A320 flight control computer: it holds the computer, its system record,
// its owner input record and its roll-law input record, and runs the computer's cycle in order,
// then the roll law in force. Used by fccstep, the whole-cycle tests and the benchmark.
#include "fcc/CElacSec.h"
#include "fcc/FlightControlSystemRecord.h"

#include <cstdint>

class ElacSecCycle {
public:
    // identity 1 ELAC 1, 2 ELAC 2, 3 to 5 SEC 1 to 3.
    ElacSecCycle(GenericSimSharedMemory* shared, int32_t identity);

    // One cycle of dt seconds; the failed flag is handed to the law selection.
    void Step(double dt);

    CElacSec& Computer() { return computer; }
    FlightControlSystemRecord& System() { return system; }
    ElacSecOwnerInputs& OwnerInputs() { return ownerInputs; }
    RollLawInput& RollInputs() { return rollInputs; }
    void SetFailed(bool value) { failed = value; }
    bool IsFailed() const { return failed; }
    double GetElevatorCommand() const { return elevatorCommand; }
    double GetAileronCommand() const { return aileronCommand; }

private:
    GenericSimSharedMemory* sharedRecord;
    CElacSec computer;
    FlightControlSystemRecord system;
    ElacSecOwnerInputs ownerInputs;
    RollLawInput rollInputs;
    bool failed = false;
    bool resetDone = false;
    double elevatorCommand = 0.0;
    double aileronCommand = 0.0;
};
