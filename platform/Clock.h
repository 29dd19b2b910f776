#pragma once
// A source of time in nanoseconds and a way to wait. Loop logic takes a Clock so tests can drive it
// with FakeClock; programs use MonotonicClock.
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

} // namespace plat
