// Arbitrary bytes as a cockpit-state file, loaded into the whole cockpit (every panel set up on
// the generated bitmaps over a heap record), followed by every panel's update.
#include "FuzzFolder.h"
#include "panels/CCockpitManager.h"
#include "platform/qt/GuiApplication.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/HeapRecord.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
struct Cockpit {
    Cockpit()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz_cockpit_state";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<plat::GuiApplication>(argc, argv);
        CBasePanel::SetSharedRecord(record.Get());
        manager.SetSharedRecord(record.Get());
        manager.ClearMcduCopyFlag();
        FuzzFolder::Require(manager.Initialise(buildpaths::GeneratedBitmaps()));
        manager.Update(0, 1600, 1586, 2700, &mouse);
    }
    std::unique_ptr<plat::GuiApplication> application;
    HeapSimRecord record;
    CCockpitManager manager;
    CockpitMouseEvent mouse = {0, 0, 0};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Cockpit cockpit;
    const std::string path = FuzzFolder::Instance().Write("Cockpit.state", "", data, size);
    cockpit.manager.LoadCockpitState(path.c_str());
    cockpit.manager.UpdateAllPanels();
    return 0;
}
