// standinhost: starts Plandor with a stand-in host, so that the flight deck works without a real
// host simulation. Once Plandor's start-up has finished it starts the existing tools beside it:
// terrainfeed (the test terrain around London Heathrow), displayfeed (one A320-family aircraft on
// its take-off roll in every display block, the ND scene, the ECAM host mode of the fit's keys and
// the flight-management host inputs) and fmgsrun (the flight-management computer behind both
// MCDUs, the one writer of the ND's route). When Plandor ends (its
// window closed, or a terminate signal forwarded to it) it stops the stand-ins, so the last one
// to detach removes the record. Every program starts through an argument vector, never a shell.
#include "base/record/GenericSimSharedMemory.h"
#include "platform/ChildProcess.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/SharedMemory.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "Usage: standinhost [--help] [--host] [PLANDOR ARGUMENTS...]\n"
    "\n"
    "Starts Plandor (../bin/Plandor beside this program's folder) in the current folder with the\n"
    "arguments given, and, once its start-up has finished, a stand-in host from this folder:\n"
    "  terrainfeed --latitude 51.47 --longitude -0.40 --spacing 2.5 --altitude 25\n"
    "  displayfeed --nd --no-route --ecam --fit a320 --sd-page 25 --ecam-state A320EwdTakeOff\n"
    "              --fmgs FmgsPreflight --acp-power TakeOffRoll\n"
    "  fmgsrun\n"
    "After a start-up that failed it starts none of them. When Plandor ends it stops the stand-ins\n"
    "(terminate signal) and waits for them. A terminate, interrupt or hang-up signal is passed to\n"
    "Plandor, which then closes as if its window were closed. Every name follows\n"
    "PLANDOR_SHM_SUFFIX, which the programs inherit.\n"
    "\n"
    "  --host  runs Plandor alone in place of this program (same process), for a real host\n"
    "  --help  this text\n"
    "\n"
    "Exit status: Plandor's, or 1 when Plandor could not be started.\n";

std::atomic<bool> g_standInStop{false};

void RequestStop(int) { g_standInStop = true; }

enum class StartUp { Running, Finished, Failed };

// Plandor's start-up as its record shows it, read without attaching.
StartUp ReadStartUp(const char* recordName)
{
    plat::SharedMemory memory;
    if (!memory.Open(recordName, GenericSimSharedMemory::kSize) || !memory.Map(GenericSimSharedMemory::kSize)) {
        return StartUp::Running;
    }
    const auto& control = reinterpret_cast<const GenericSimSharedMemory*>(memory.Address())->control;
    const StartUp state = control.BannerError != 0                               ? StartUp::Failed
                          : control.BannerDone != 0 || control.BannerWarning != 0 ? StartUp::Finished
                                                                                  : StartUp::Running;
    memory.Unmap();
    return state;
}

// One stand-in: a tool of this folder and its arguments.
struct StandIn {
    const char* tool;
    std::vector<const char*> arguments;
    plat::ChildProcess process;
    bool reported = false;
};

// The program's path, its arguments and the closing null.
std::vector<const char*> ArgumentVector(const std::string& path, const std::vector<const char*>& arguments)
{
    std::vector<const char*> argv{path.c_str()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(nullptr);
    return argv;
}

bool StartProgram(plat::ChildProcess& process, const std::string& path, const std::vector<const char*>& arguments)
{
    const std::vector<const char*> argv = ArgumentVector(path, arguments);
    if (!process.Start(argv.data())) {
        fprintf(stderr, "standinhost: %s\n", process.ErrorText());
        return false;
    }
    return true;
}

void Pause()
{
    const timespec step{0, 50 * 1000 * 1000};
    nanosleep(&step, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        fputs(kUsage, stdout);
        return 0;
    }
    char folder[4096];
    char recordName[256];
    char error[512];
    if (!plat::GetProgramFolder(folder, sizeof(folder))) {
        fprintf(stderr, "standinhost: cannot find the program's own folder\n");
        return 1;
    }
    if (!plat::MakeSharedMemoryName(kGenericSimRecordName, recordName, sizeof(recordName), error, sizeof(error))) {
        fprintf(stderr, "standinhost: %s\n", error);
        return 1;
    }
    const std::string tools = folder;
    const std::string plandorPath = tools + "/../bin/Plandor";
    const bool alone = argc >= 2 && strcmp(argv[1], "--host") == 0;
    const std::vector<const char*> plandorArguments(argv + (alone ? 2 : 1), argv + argc);
    if (alone) {
        plat::ReplaceProcess(ArgumentVector(plandorPath, plandorArguments).data(), error, sizeof(error));
        fprintf(stderr, "standinhost: %s\n", error);
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }

    plat::ChildProcess plandor;
    if (!StartProgram(plandor, plandorPath, plandorArguments)) {
        return 1;
    }
    StandIn standIns[] = {
        {"terrainfeed", {"--latitude", "51.47", "--longitude", "-0.40", "--spacing", "2.5", "--altitude", "25"}, {}},
        // One aircraft at one moment: the A320-family fit's keys and DOORS/OXY page, the take-off
        // E/WD in the options' engine form, the take-off roll on the PFDs; the ND's route is the
        // flight-management computer's.
        {"displayfeed",
         {"--nd", "--no-route", "--ecam", "--fit", "a320", "--sd-page", "25", "--ecam-state", "A320EwdTakeOff",
          "--fmgs", "FmgsPreflight", "--acp-power", "TakeOffRoll"},
         {}},
        {"fmgsrun", {}, {}},
    };
    bool decided = false;
    bool forwarded = false;
    // A record a crashed run left behind may still say "finished": only a finish seen after
    // Plandor's start-up has cleared the flags counts.
    bool seenRunning = false;
    while (plandor.IsRunning()) {
        if (g_standInStop && !forwarded) {
            plandor.Terminate();
            forwarded = true;
        }
        if (!decided) {
            const StartUp state = ReadStartUp(recordName);
            seenRunning = seenRunning || state == StartUp::Running;
            if (seenRunning && state == StartUp::Failed) {
                fprintf(stderr, "standinhost: Plandor's start-up failed; no stand-in host started\n");
                decided = true;
            } else if (seenRunning && state == StartUp::Finished) {
                for (StandIn& standIn : standIns) {
                    StartProgram(standIn.process, tools + "/" + standIn.tool, standIn.arguments);
                }
                decided = true;
            }
        }
        for (StandIn& standIn : standIns) {
            // terrainfeed writes once and ends; the others run until stopped.
            if (standIn.process.WasStarted() && !standIn.reported && !standIn.process.IsRunning() &&
                standIn.process.ExitStatus() != 0) {
                fprintf(stderr, "standinhost: %s ended with status %d\n", standIn.tool, standIn.process.ExitStatus());
                standIn.reported = true;
            }
        }
        Pause();
    }
    for (StandIn& standIn : standIns) {
        standIn.process.Stop();
    }
    return plandor.ExitStatus() >= 0 ? plandor.ExitStatus() : 1;
}
