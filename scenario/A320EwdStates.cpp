#include "scenario/A320EwdStates.h"

#include "scenario/A320TakeOffRollPages.h"
#include "scenario/EcamSetters.h"

#include <cstring>

namespace {

// Engine types of the A320-family layouts.
constexpr uint32_t kEprWithFuelFlow = 4;
constexpr uint32_t kN1Engines = 5;
constexpr uint32_t kEprWithLabelledN2 = 6;
// Flap/slat configuration codes: 1+F, 3 selected.
constexpr uint8_t kConfig1F = 16;
constexpr uint8_t kConfig3Selected = 14;
constexpr uint8_t kAlphaLock = 0x20;

struct EngineValues {
    float Epr;
    float N1;
    float Egt;
    float N2;
    float FuelFlow; // kg/h
};

void Engines(GenericSimSharedMemory& r, uint32_t type, const EngineValues (&engines)[2])
{
    EwdDataBlock& b = r.cockpit.EwdData;
    EcamSetters ecam(r);
    ecam.EngineMode(type);
    for (int e = 0; e < 2; ++e) {
        const EngineValues& v = engines[e];
        ecam.Engine(e, v.N1, v.Egt, v.N2, v.FuelFlow).EngineLimits(e, 92.0f, 950.0f, 1060.0f);
        b.EwdEpr[e] = EwdValue{v.Epr, 0};
        EwdLimitsBlock& epr = e == 0 ? b.EwdEprLimits0 : b.EwdEprLimits1;
        epr.MarkShown = 1;
        epr.Limit = 1.52f;
    }
}

// The EPR form's limit: the mode text and its own value word; n1 is the N1 form's value of the
// same limit, which an N1 engine shows (a host that follows the engine type switches the form).
void EprLimit(GenericSimSharedMemory& r, const char* text, float value, float n1 = 0.0f)
{
    EcamSetters(r).ThrustLimit(text, n1);
    r.cockpit.EwdData.EwdThrustLimitValueEpr = value;
}

void TakeOffMemo(GenericSimSharedMemory& r)
{
    std::memset(static_cast<void*>(r.cockpit.EcamMessages), 0, sizeof(r.cockpit.EcamMessages));
    const char* const kLeft[] = {"T.O AUTO BRK MAX", "SIGNS ON", "CABIN READY", "SPLRS ARM", "FLAPS T.O",
                                 "T.O CONFIG NORMAL"};
    EcamSetters ecam(r);
    for (int slot = 0; slot < 6; ++slot) {
        ecam.MemoLine(0, slot, kLeft[slot], 0, 4);
    }
    ecam.MemoLine(1, 0, "T.O INHIBIT", 0, 6).MemoLine(1, 1, "LDG LT", 0, 4);
}

} // namespace

void WriteA320EwdState(GenericSimSharedMemory& r, EcamState state)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    EcamSetters ecam(r);
    switch (state) {
    case EcamState::A320EwdTakeOff:
        Engines(r, kEprWithFuelFlow,
                {{1.42f, 88.6f, 742.0f, 96.1f, kTakeOffRollFuelFlow1}, {1.42f, 88.7f, 748.0f, 96.3f, kTakeOffRollFuelFlow2}});
        // The engines stand at the FLEX limit: EPR 1.42, N1 88.7 %.
        EprLimit(r, "FLX", 1.420f, 88.7f);
        b.EwdFlexShown = 1;
        b.EwdFlexTemperature = 58.0f;
        ecam.FuelOnBoard(kTakeOffRollFuelOnBoard).FlapSlat(kConfig1F, 10.0f, 18.0f);
        // Sea level in standard air: 15 degrees, the total temperature 2 degrees up at 120 kt.
        ecam.LowerArea(15.0f, 17.0f, 61500.0f, 28.4f, 10, 42);
        TakeOffMemo(r);
        return;
    case EcamState::A320EwdClimb:
        Engines(r, kN1Engines, {{1.30f, 89.1f, 690.0f, 93.4f, 1020.0f}, {1.30f, 89.2f, 695.0f, 93.6f, 1030.0f}});
        ecam.ThrustLimit("CLB", 89.3f).FuelOnBoard(13900.0f).FlapSlat(0, 0.0f, 0.0f);
        return;
    case EcamState::A320EwdApproachIdle:
        Engines(r, kEprWithLabelledN2, {{1.01f, 19.8f, 410.0f, 58.5f, 310.0f}, {1.01f, 19.9f, 415.0f, 58.6f, 305.0f}});
        EprLimit(r, "MCT", 1.360f);
        ecam.FuelOnBoard(4200.0f).FlapSlat(kConfig3Selected, 12.0f, 20.0f);
        b.EwdFlapTarget = 20.0f;
        b.EwdSlatTarget = 22.0f;
        return;
    case EcamState::A320EwdAlphaFloor:
        Engines(r, kEprWithFuelFlow, {{1.50f, 95.4f, 860.0f, 99.0f, 2950.0f}, {1.50f, 95.5f, 866.0f, 99.1f, 2960.0f}});
        EprLimit(r, "TOGA", 95.5f);
        b.EwdN1Mode = 1;
        b.EwdFlexShown = 1;
        b.EwdFlexTemperature = 45.0f;
        b.EwdAlphaFloor = 1;
        ecam.FuelOnBoard(6100.0f).FlapSlat(kConfig1F, 0.0f, 18.0f);
        b.EwdFlapSlatFlags = kAlphaLock;
        r.control.IdleFlashPhase = 1;
        return;
    default:
        return;
    }
}
