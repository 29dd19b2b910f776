#pragma once
// The cockpit of the panel benchmarks: a Qt application on the offscreen platform and a cockpit
// manager over a shared record of its own, every panel set up on the generated bitmaps; and the two
// measurements they share over a list of places: all drawn into the cockpit picture on the Qt
// device context, and one update of each with a click (press and release at its place's centre).
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CCockpitManager.h"
#include "panels/CScreenPosition.h"
#include "platform/Bitmap.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

inline plat::GuiApplication& BenchGui()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static plat::GuiApplication application(argc, argv);
    return application;
}

struct BenchCockpit {
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CCockpitManager> manager = std::make_unique<CCockpitManager>();
    CockpitMouseEvent mouse = {0, 0, 0};

    // False (the benchmark skipped with the manager's text) when set-up failed.
    bool Start(benchmark::State& state)
    {
        BenchGui();
        CBasePanel::SetSharedRecord(record.get());
        manager->SetSharedRecord(record.get());
        manager->ClearMcduCopyFlag();
        if (!manager->Initialise(buildpaths::GeneratedBitmaps())) {
            state.SkipWithError(manager->GetErrorText());
            return false;
        }
        // One frame stores the mouse record and runs the first all-panel update.
        manager->Update(0, 0, 100, 100, &mouse);
        return true;
    }
};

// Before each round of drawing: nothing changes.
struct BenchSteadyRecord {
    void operator()(BenchCockpit&, int32_t) const {}
};

// The places drawn into the cockpit picture every round; beforeRound(cockpit, round) may change the
// record first.
template <size_t N, typename BeforeRound = BenchSteadyRecord>
void BenchDrawPanels(benchmark::State& state, const int32_t (&places)[N], BeforeRound beforeRound = {})
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    plat::Bitmap picture;
    picture.Create(2730, 3960);
    plat::QtDc dc(picture);
    int32_t round = 0;
    for (auto _ : state) {
        beforeRound(cockpit, round++);
        for (const int32_t index : places) {
            cockpit.manager->DrawPanel(index, &dc);
        }
        benchmark::DoNotOptimize(picture.Pixels()[1000]);
    }
}

// One click on each of the places every round.
template <size_t N>
void BenchClickPanels(benchmark::State& state, const int32_t (&places)[N])
{
    BenchCockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    for (auto _ : state) {
        for (const int32_t index : places) {
            const PanelLayoutEntry& place = cockpit.manager->GetLayoutEntry(index);
            CScreenPosition::SetViewOffset(0, 0, place.x + place.width / 2, place.y + place.height / 2);
            cockpit.mouse.type = kMouseLeftDown;
            cockpit.manager->UpdatePanel(index);
            cockpit.mouse.type = kMouseReleased;
            cockpit.manager->UpdatePanel(index);
        }
        benchmark::DoNotOptimize(cockpit.record->a320Cockpit);
    }
}
