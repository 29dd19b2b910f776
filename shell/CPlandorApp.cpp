#include "shell/CPlandorApp.h"

#include "navdata/NavDataBaseSet.h"
#include "panels/CPlandorCockpitManager.h"
#include "platform/MonotonicClock.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtMainWindow.h"
#include "shell/CA330_OvhdDlg.h"
#include "shell/ProgramDisplayHeads.h"

#include <memory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

CPlandorApp::CPlandorApp(int& argc, char** argv) : application(argc, argv) {}

bool CPlandorApp::InitInstance()
{
    const auto window = plat::CreateQtMainWindow(CA330_OvhdDlg::kTemplate);
    plat::QtEventPump pump;
    // The databases the start-up loads, in load order.
    NavDataBaseSet dataBases;
    // The one cockpit manager of the run; it holds every panel by value.
    const auto cockpitManager = std::make_unique<CPlandorCockpitManager>();
    ShellServices services;
    services.window = window.get();
    services.clock = &plat::MonotonicClock::Instance();
    services.pump = &pump;
    services.cockpitManager = cockpitManager.get();
    // PLANDOR_TRACE_VIEW=1: the view position on standard error, for end-to-end tests.
    const char* trace = std::getenv("PLANDOR_TRACE_VIEW");
    services.viewTrace = trace != nullptr && strcmp(trace, "1") == 0 ? stderr : nullptr;
    // The display heads of the whole run.
    const auto displayHeads = std::make_unique<ProgramDisplayHeads>();
    services.displayHeads = &displayHeads->Heads();
    services.dataBases[0] = &dataBases.runways;
    services.dataBases[1] = &dataBases.airports;
    services.dataBases[2] = &dataBases.fixes;
    services.dataBases[3] = &dataBases.navAids;
    CA330_OvhdDlg dialog(services);
    dialog.DoModal();
    exitStatus = dialog.IsInitFailed() ? kStartUpFailed : 0;
    return false;
}
