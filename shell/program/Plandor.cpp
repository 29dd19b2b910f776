// Plandor: the cockpit front end, the whole flight deck in one scrolled window.
#include "shell/CPlandorApp.h"

#include <cstdio>
#include <cstring>

namespace {
const char kUsage[] =
    "Usage: Plandor [--help]\n"
    "\n"
    "Plandor is the cockpit front end of a flight-deck trainer: the A320-family flight deck as one\n"
    "scrollable picture in a window, its panels worked with the mouse, its glass displays (PFDs,\n"
    "NDs, E/WD, SD, standby instruments, MCDUs, data screen) drawn from the shared record. Nothing\n"
    "moves until the first left click into the window.\n"
    "\n"
    "Start it in the folder that holds Plandor.ini: bash scripts/run.sh does so from the build's\n"
    "assets with a stand-in host, bash scripts/run.sh --host starts it alone for a real host.\n"
    "It starts the banner Quindle from its own folder.\n"
    "\n"
    "Its data: Plandor.ini of the current folder names the cockpit picture, the bitmap folders and\n"
    "the navigation data files; every display value comes from the host through the shared-memory\n"
    "records /GenericSimSharedMemory and /TrnShmSpace (both names followed by the value of\n"
    "PLANDOR_SHM_SUFFIX), into which the panels write the crew's inputs.\n"
    "\n"
    "Exit status: 0 after a start-up that worked, 1 after one that failed.\n";
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    CPlandorApp app(argc, argv);
    app.InitInstance();
    return app.GetExitStatus();
}
