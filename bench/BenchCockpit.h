#pragma once
// The cockpit of the panel benchmarks: a Qt application on the offscreen platform and a cockpit
// manager over a shared record of its own, every panel set up on the generated bitmaps.
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CCockpitManager.h"
#include "platform/qt/GuiApplication.h"
#include "support/BuildPaths.h"

#include <benchmark/benchmark.h>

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
