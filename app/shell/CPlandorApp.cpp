#include "app/shell/CPlandorApp.h"

#include "app/shell/CA330_OvhdDlg.h"
#include "app/shell/NavDataBaseOf.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "nd/BaseHsi.h"
#include "panels/CPlandorCockpitManager.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/MonotonicClock.h"

#include <memory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The databases the start-up loads, in load order.
struct NavDataBases {
    NavDataBaseOf<CRunwayManager, &CRunwayManager::ReadDataBase, &CRunwayManager::GetNumberOfRunways> runways;
    NavDataBaseOf<CAirportManager, &CAirportManager::ReadDataBase, &CAirportManager::GetNumberOfAirports> airports;
    NavDataBaseOf<CFixManager, &CFixManager::ReadFixDataBase, &CFixManager::GetNumberOfFixes> fixes;
    NavDataBaseOf<CNavAidManager, &CNavAidManager::ReadDataBase, &CNavAidManager::GetNumberOfNavAids> navAids;
};

// The ECAM heads of the run: an E/WD and a system display for each unit that can show them
// (units 2 to 5, slot 0 for unit 2).
struct EcamHeads {
    Ewd ewd[4];
    SystemDisplay systemDisplay[4];

    void AddTo(DisplayHeads& heads)
    {
        for (int slot = 0; slot < 4; ++slot) {
            heads.ewd[slot] = &ewd[slot];
            heads.systemDisplay[slot] = &systemDisplay[slot];
        }
    }
};

} // namespace

CPlandorApp::CPlandorApp(int& argc, char** argv) : application(argc, argv) {}

bool CPlandorApp::InitInstance()
{
    const auto window = plat::CreateQtMainWindow(CA330_OvhdDlg::kTemplate);
    plat::QtEventPump pump;
    NavDataBases dataBases;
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
    // The display heads the display manager places and draws, and its own map base, which
    // receives the TCAS intruders every paint.
    DisplayHeads displayHeads;
    const auto ecamHeads = std::make_unique<EcamHeads>();
    ecamHeads->AddTo(displayHeads);
    BaseHsi mapExtras;
    displayHeads.mapExtras = &mapExtras;
    services.displayHeads = &displayHeads;
    services.dataBases[0] = &dataBases.runways;
    services.dataBases[1] = &dataBases.airports;
    services.dataBases[2] = &dataBases.fixes;
    services.dataBases[3] = &dataBases.navAids;
    CA330_OvhdDlg dialog(services);
    dialog.DoModal();
    return false;
}
