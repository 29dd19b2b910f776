#pragma once
// The records the engine block builds per engine for its gauges, each frame, on the stack. The
// A320-family engine block fills the same records field by field, so their layouts are fixed: the
// fields in this order with natural alignment.
#include "base/record/DisplayBlocks.h"

#include <cstddef>
#include <cstdint>

// Status codes of the gauges: 0 normal, 1 not available, 4 caution, 5 warning, 6 keep colour.
struct N1Record {
    float N1 = 0.0f;                  // %
    int32_t Status = 0;
    double ThrustCommand = 0.0;       // %; 0.0: none
    double Trend = 0.0;               // % still to come, signed
    uint8_t TransientMarksOff = 0;    // A320 update form
    float FirstTransientTarget = 0.0f;
    float SecondTransientTarget = 0.0f;
    EwdLimitsBlock Limits{}; // a copy of the engine's block, taken whole
    uint8_t AvailShown = 0;
    uint8_t NoBox = 0;                // no box round the value
    uint8_t ReverserUnlocked = 0;     // A320 update form: amber REV
    uint8_t ReverserDeployed = 0;     // A320 update form: green REV
};
static_assert(sizeof(N1Record) == 56);
static_assert(offsetof(N1Record, FirstTransientTarget) == 28);
static_assert(offsetof(N1Record, Limits) == 36);
static_assert(offsetof(N1Record, AvailShown) == 52);

struct EprRecord {
    float Epr = 0.0f;
    int32_t Status = 0;
    double ThrustCommand = 0.0;       // 0.0: none
    double TrendOrTarget = 0.0;       // engine-block form: trend; A320 form: target EPR
    EwdLimitsBlock Limits{}; // a copy of the engine's block, taken whole
    uint8_t AvailShown = 0;
    uint8_t ReverserUnlocked = 0;     // A320 form only
    uint8_t ReverserDeployed = 0;
};
static_assert(sizeof(EprRecord) == 48);
static_assert(offsetof(EprRecord, Limits) == 24);
static_assert(offsetof(EprRecord, AvailShown) == 40);

struct EgtRecord {
    float CautionLimit = 0.0f;        // amber, degrees C
    float WarningLimit = 0.0f;        // red
    float Egt = 0.0f;
    int32_t Status = 0;
};
static_assert(sizeof(EgtRecord) == 16);

// Alert bits of FlapSlatRecord::AlertBits.
constexpr uint8_t FlapAmberBit = 1;
constexpr uint8_t SlatAmberBit = 2;
constexpr uint8_t FlapReliefBit = 4;
constexpr uint8_t SlatLockedBit = 8;
constexpr uint8_t FlapLockedBit = 16;
constexpr uint8_t AlphaLockBit = 32;

struct FlapSlatRecord {
    int32_t ConfigurationCode = 0;
    uint8_t TargetsOff = 0;           // non-zero: no selected-position symbols
    float FlapAngle = 0.0f;           // degrees
    float SlatAngle = 0.0f;
    float SelectedFlapAngle = 0.0f;
    float SelectedSlatAngle = 0.0f;
    uint8_t AlertBits = 0;
    uint8_t FlashPhase = 0;           // non-zero: the flashing legends show this frame
};
static_assert(sizeof(FlapSlatRecord) == 28);
static_assert(offsetof(FlapSlatRecord, FlapAngle) == 8);
static_assert(offsetof(FlapSlatRecord, AlertBits) == 24);
