#pragma once
// A zeroed GenericSimSharedMemory on the heap, read and written by absolute byte offset as the host
// sees it, and the start-up writers' process-wide state reset around each test (no pauses).
#include "base/record/GenericSimSharedMemory.h"
#include "base/startup/ViewInitialise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

class HeapRecord {
public:
    HeapRecord() : record(std::make_unique<GenericSimSharedMemory>()) {}

    GenericSimSharedMemory* Get() { return record.get(); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(record.get()); }

    template <typename T>
    T At(uint32_t offset)
    {
        T value;
        memcpy(&value, Bytes() + offset, sizeof(T));
        return value;
    }
    template <typename T>
    void Poke(uint32_t offset, T value)
    {
        memcpy(Bytes() + offset, &value, sizeof(T));
    }
    // The text at the offset, up to its terminator or the field's size.
    std::string Text(uint32_t offset, size_t size)
    {
        const char* start = reinterpret_cast<const char*>(Bytes() + offset);
        return std::string(start, strnlen(start, size));
    }
    void PokeText(uint32_t offset, const std::string& text) { memcpy(Bytes() + offset, text.c_str(), text.size() + 1); }

private:
    std::unique_ptr<GenericSimSharedMemory> record;
};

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

    HeapRecord heap;
};
