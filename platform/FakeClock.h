#pragma once
// A clock that moves only when told to (Sleep and Advance): loop tests run without waiting.
#include "platform/Clock.h"

namespace plat {

class FakeClock final : public Clock {
public:
    int64_t NowNanoseconds() override { return now; }
    void Sleep(int64_t nanoseconds) override { now += nanoseconds > 0 ? nanoseconds : 0; }
    void Advance(int64_t nanoseconds) { now += nanoseconds; }
    int64_t now = 0;
};

} // namespace plat
