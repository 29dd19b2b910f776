#pragma once
// The high-resolution counter of the platform: monotonic nanoseconds. Loop logic takes a Clock so
// tests can drive it with FakeClock.
#include <cstdint>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowNanoseconds() = 0;
    // Blocks the calling thread for the given time (the fake one advances instead).
    virtual void Sleep(int64_t nanoseconds) = 0;
    static constexpr int64_t kFrequency = 1000000000; // ticks per second
};

class MonotonicClock final : public Clock {
public:
    int64_t NowNanoseconds() override;
    void Sleep(int64_t nanoseconds) override;
    static MonotonicClock& Instance();
};

class FakeClock final : public Clock {
public:
    int64_t NowNanoseconds() override { return now; }
    void Sleep(int64_t nanoseconds) override { now += nanoseconds > 0 ? nanoseconds : 0; }
    void Advance(int64_t nanoseconds) { now += nanoseconds; }
    int64_t now = 0;
};

} // namespace plat
