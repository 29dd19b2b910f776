// Quindle: the loading banner that shows Plandor's start-up progress from the shared record.
#include "banner/CQuindleApp.h"

#include <cstdio>
#include <cstring>

namespace {
const char kUsage[] =
    "Usage: Quindle [--help] [--parent PID]\n"
    "\n"
    "Quindle is the loading banner of the cockpit front end Plandor: a small window with a\n"
    "progress bar, the item being loaded and the last message, which closes itself once the\n"
    "start-up is done (after a warning or an error it stays until closed).\n"
    "\n"
    "Plandor starts it from its own folder as \"Quindle --parent PID\" at the beginning of its\n"
    "start-up; the banner then ends with that process, however it ends. Started by hand it\n"
    "shows whatever start-up the record holds.\n"
    "\n"
    "Its data: the banner block of the shared-memory record /GenericSimSharedMemory (the name\n"
    "followed by the value of PLANDOR_SHM_SUFFIX), which it reads every 50 ms.\n";
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    CQuindleApp app(argc, argv);
    app.InitInstance();
    return 0;
}
