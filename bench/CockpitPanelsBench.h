#pragma once
// The cockpit manager's panels on the generated bitmaps for the panel benchmarks: a list of places
// drawn into the cockpit picture on the Qt device context, and one update of each with a click
// (press and release at its place's centre).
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

namespace cockpitbench {

inline plat::GuiApplication& Gui()
{
    static int argc = 1;
    static char name[] = "bench_panels";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static plat::GuiApplication application(argc, argv);
    return application;
}

// The manager over a record of its own, every panel set up; false (the state skipped) when set-up
// failed.
struct Cockpit {
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CCockpitManager> manager = std::make_unique<CCockpitManager>();
    CockpitMouseEvent mouse = {0, 0, 0};

    bool Start(benchmark::State& state)
    {
        Gui();
        CBasePanel::SetSharedMemory(record.get());
        manager->SetSharedMemory(record.get());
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

template <size_t N>
void DrawPanels(benchmark::State& state, const int32_t (&places)[N])
{
    Cockpit cockpit;
    if (!cockpit.Start(state)) {
        return;
    }
    plat::Bitmap picture;
    picture.Create(2730, 3960);
    plat::QtDc dc(picture);
    for (auto _ : state) {
        for (const int32_t index : places) {
            cockpit.manager->DrawPanel(index, &dc);
        }
        benchmark::DoNotOptimize(picture.Pixels()[1000]);
    }
}

template <size_t N>
void ClickPanels(benchmark::State& state, const int32_t (&places)[N])
{
    Cockpit cockpit;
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

} // namespace cockpitbench
