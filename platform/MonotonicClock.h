#pragma once
// The high-resolution counter of the platform: monotonic nanoseconds, sleeping through interrupts.
#include "platform/Clock.h"

namespace plat {

class MonotonicClock final : public Clock {
public:
    int64_t NowNanoseconds() override;
    void Sleep(int64_t nanoseconds) override;
    static MonotonicClock& Instance();
};

} // namespace plat
