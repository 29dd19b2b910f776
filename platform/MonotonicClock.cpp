/*
 * Turns system time into a single nanosecond count and back, split at kFrequency into seconds and
 * remainder.
 */
#include "platform/MonotonicClock.h"

#include <ctime>
#include <cerrno>

namespace plat {

int64_t MonotonicClock::NowNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * kFrequency + ts.tv_nsec;
}

void MonotonicClock::Sleep(int64_t nanoseconds)
{
    if (nanoseconds <= 0) {
        return;
    }
    timespec ts{static_cast<time_t>(nanoseconds / kFrequency), static_cast<long>(nanoseconds % kFrequency)};
    // An interrupted nanosleep writes the time left into ts, so the next round sleeps only the
    // rest.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

MonotonicClock& MonotonicClock::Instance()
{
    static MonotonicClock clock;
    return clock;
}

} // namespace plat
