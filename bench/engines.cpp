// The A330 engine block of the engine/warning display in modes 0 (EPR layout) and 1 (N1 layout),
// drawn offscreen on an 800 x 800 Qt device context from a record with both engines running. The
// figure to watch is the median time per draw.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayHead.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/items/EngineDisplay.h"
#include "platform/qt/QtDc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_engines";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

void Running(EwdDataBlock& b, uint32_t mode)
{
    b.EwdEngineMode = mode;
    for (int e = 0; e < 2; ++e) {
        b.EwdEpr[e] = EwdValue{1.35f, 0};
        b.EwdN1[e] = EwdValue{82.4f, 0};
        b.EwdN2[e] = EwdValue{91.2f, 0};
        b.EwdN3[e] = EwdValue{93.0f, 0};
        b.EwdEgt[e] = EwdValue{640.0f, 0};
        b.EwdFuelFlow[e] = EwdValue{2800.0f, 0};
        b.EwdThrustCommand[e] = EwdCommand{mode == 1 ? 85.0f : 1.4f, 0};
        b.EwdEgtAmberLimit[e] = 850.0f;
        b.EwdEgtRedLimit[e] = 900.0f;
        b.EwdN1Trend[e] = 6.0f;
        b.EwdEprTrend[e] = 0.15f;
    }
    b.EwdFuelOnBoard = EwdValue{42000.0f, 0};
    std::memcpy(b.EwdThrustLimitText, "CLB", 4);
    b.EwdThrustLimitValue = mode == 1 ? 89.5f : 1.412f;
    b.EwdFlapSlatConfig = 13;
    b.EwdFlapAngle = 14.0f;
    b.EwdSlatAngle = 20.0f;
    b.EwdFlapTarget = 22.0f;
    b.EwdSlatTarget = 24.0f;
}

void EngineBlock(benchmark::State& state)
{
    StartGui();
    auto record = std::make_unique<GenericSimSharedMemory>();
    BaseDisplayHead::SetSharedRecord(record.get());
    plat::Bitmap bitmap;
    bitmap.Create(800, 800, EcamBlack);
    plat::QtDc dc(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&dc);
    display.SetScale(1.0);
    DisplayContext context;
    context.Scale = 1.0;
    context.Right = 800;
    context.Bottom = 800;
    context.Surface = &display;
    context.SharedRecord = record.get();
    EngineDisplay engines;
    engines.Initialise(context);
    Running(record->cockpit.EwdData, static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        engines.Draw(&record->cockpit.EwdData);
        benchmark::DoNotOptimize(bitmap.Pixels());
    }
    display.SetDC(nullptr);
    BaseDisplayHead::ResetSharedRecord();
}
BENCHMARK(EngineBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
