// Frame-period jitter of the real-time loop at 30 Hz on the monotonic clock: every frame's start is
// read in Iterate; the error is the difference between two starts and the nominal period. Reported
// as counters (microseconds): median and 99th percentile of |error|, and the largest. Run it on an
// idle machine: the loop spins on one processor, and anything else scheduled there shows up here.
#include "base/loop/RTLoop.h"
#include "platform/qt/QtEventPump.h"
#include "platform/MonotonicClock.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t kRate = 30;
constexpr int kFrames = 301; // 300 periods, 10 s

class NoEvents final : public plat::EventPump {
public:
    bool DispatchPendingEvents() override { return false; }
};

class StampingLoop final : public RTLoop {
public:
    explicit StampingLoop(plat::EventPump& pump) : RTLoop(plat::MonotonicClock::Instance(), pump, kRate)
    {
        starts.reserve(kFrames);
    }
    int32_t Iterate(int32_t, int32_t) override
    {
        starts.push_back(plat::MonotonicClock::Instance().NowNanoseconds());
        if (static_cast<int>(starts.size()) >= kFrames) {
            Stop();
        }
        return 0;
    }
    std::vector<int64_t> starts;
};

void MeasureJitter(benchmark::State& state, plat::EventPump& pump)
{
    std::vector<double> errors;
    for (auto _ : state) {
        StampingLoop loop(pump);
        loop.Start();
        loop.Run();
        const double period = 1e9 / kRate;
        for (size_t i = 1; i < loop.starts.size(); ++i) {
            errors.push_back(std::fabs(static_cast<double>(loop.starts[i] - loop.starts[i - 1]) - period) / 1000.0);
        }
    }
    std::sort(errors.begin(), errors.end());
    if (errors.empty()) {
        return;
    }
    state.counters["median_error_us"] = errors[errors.size() / 2];
    state.counters["p99_error_us"] = errors[std::min(errors.size() - 1, errors.size() * 99 / 100)];
    state.counters["max_error_us"] = errors.back();
    state.counters["periods"] = static_cast<double>(errors.size());
}

void BM_JitterAt30HzWithoutEvents(benchmark::State& state)
{
    NoEvents pump;
    MeasureJitter(state, pump);
}

void BM_JitterAt30HzWithQtPump(benchmark::State& state)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "bench_rtloop";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    plat::QtEventPump pump;
    MeasureJitter(state, pump);
}

} // namespace

BENCHMARK(BM_JitterAt30HzWithoutEvents)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_JitterAt30HzWithQtPump)->Iterations(1)->Unit(benchmark::kSecond);
