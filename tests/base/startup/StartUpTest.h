#pragma once
// The start-up writers' fixture: a zeroed heap record and the writers' process-wide state reset
// around each test (no pauses between progress writes).
#include "base/startup/ViewInitialise.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstdint>

// Absolute offsets of the start-up record's fields.
namespace startup_offsets {
constexpr uint32_t kRecord = 104792;
constexpr uint32_t kBoxCounter = kRecord + 0;
constexpr uint32_t kMessageCounter = kRecord + 4;
constexpr uint32_t kStepText = kRecord + 8;
constexpr uint32_t kMessageText = kRecord + 58;
constexpr uint32_t kState = kRecord + 572;
constexpr uint32_t kBoxTitle = kRecord + 2624;
constexpr uint32_t kBoxRemedy = kRecord + 3136;
constexpr uint32_t kBoxDetail = kRecord + 3648;
} // namespace startup_offsets

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest()
    {
        ViewInitialise::Reset();
        ViewInitialise::SetPause(0);
    }
    ~StartUpTest() override { ViewInitialise::Reset(); }

    HeapSimRecord heap;
};
