// fmgsrun: runs the dual flight-management computer over the shared record of a running Plandor,
// as its owner: it attaches to the existing record (never creating one), loads the navigation
// databases from the record's data-file paths as Plandor's start-up does, builds one computer for
// the A320-family MCDU panels (keys from McduKeysA320, screens into McduScreenCopy) and steps it
// once per frame at the record's iteration rate until SIGTERM, SIGINT or SIGHUP, then detaches.
// An options block the host left empty is read from the run folder's Options.ini first; a snapshot
// of both flight plans can be restored at the start and saved at the end.
#include "FmgsRunStart.h"
#include "base/files/SettingsFileClass.h"
#include "base/loop/RTLoop.h"
#include "base/shm/QX_P_0001_02_Shm.h"
#include "base/startup/CIniRead.h"
#include "fmgs/computer/CDualFmc.h"
#include "navdata/NavDataBaseSet.h"
#include "platform/MonotonicClock.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"
#include "platform/SharedMemory.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

const char kUsage[] =
    "Usage: fmgsrun [--help] [--run-folder DIR] [--restore FILE] [--save FILE]\n"
    "\n"
    "Runs the flight-management computer (both MCDUs, both flight plans) over the existing\n"
    "GenericSimSharedMemory record of a running Plandor (the name followed by the value of\n"
    "PLANDOR_SHM_SUFFIX). It attaches to the record, never creates one, loads the navigation\n"
    "databases from the record's data-file paths, reads the MCDU keys of the A320-family panels\n"
    "and writes their screens, one frame at the record's IterationRate (a rate outside 1 to 1000\n"
    "runs at 1 frame a second). SIGTERM, SIGINT or SIGHUP end it; it then detaches.\n"
    "\n"
    "The record's data paths (navdata/Runways.dat ...) are relative to the run folder: DIR with\n"
    "--run-folder, else the folder the Plandor on that record runs in, else the current folder.\n"
    "One fmgsrun runs per record: a second one on a record a live one holds is refused.\n"
    "The computer is the A320-family fit of Plandor's MCDU panels (type 13). When the host has left\n"
    "the record's options block empty (all zero), the runner first reads Options.ini of the run\n"
    "folder into it, as a host would; an Options.ini that names an A330 or A340 is run as\n"
    "the A320-family fit all the same.\n"
    "\n"
    "  --run-folder DIR  the folder the record's relative data paths are taken from\n"
    "  --restore FILE    start from the flight plans of a snapshot file (a file that cannot be read,\n"
    "                    holds no [FMGS_ACT] section or holds a value out of its range, such as a\n"
    "                    position off the globe, is reported, and the computer starts clean)\n"
    "  --save FILE       write both flight plans into a snapshot file when the runner ends\n"
    "\n"
    "Exit status: 0 ended by a signal, 1 the record, its lock, the run folder or the databases could\n"
    "not be used or the snapshot could not be written, 2 a usage error.\n";

constexpr int32_t kA320FamilyPanels = 13;  // the aircraft type of Plandor's MCDU panels
constexpr int32_t kLastWideBodyType = 9;    // types 5 to 9 are the A340 and the A330
constexpr int32_t kFirstWideBodyType = 5;

struct RunOptions {
    const char* RunFolder = nullptr;  // none: the Plandor's run folder, else the current folder
    std::string Restore;  // empty: none
    std::string Save;
};

std::atomic<bool> g_stop{false};

void Stop(int) { g_stop = true; }

// Nothing to dispatch: the runner has no window. A short sleep between the loop's looks at the
// clock keeps it from taking a whole processor; a frame starts at most 1 ms late.
class IdlePump final : public plat::EventPump {
public:
    bool DispatchPendingEvents() override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }
};

class FmgsLoop final : public RTLoop {
public:
    FmgsLoop(CDualFmc& fmc, plat::EventPump& pump, int32_t rate)
        : RTLoop(plat::MonotonicClock::Instance(), pump, rate), fmc(fmc)
    {
        RTLoopTimerInfo info{};
        GetTimerInfo(info);
        dt = info.framePeriod;
    }
    int32_t Iterate(int32_t, int32_t) override
    {
        if (g_stop) {
            RTLoop::Stop();
            return 0;
        }
        fmc.DoModel(dt);
        return 0;
    }

private:
    CDualFmc& fmc;
    double dt = 0.0;  // s, the frame's period
};

int Fail(const char* what, const char* why)
{
    fprintf(stderr, "fmgsrun: %s: %s\n", what, why);
    return 1;
}

// The record must exist already: Plandor creates it.
bool RecordExists(char* name, size_t nameSize, char* error, size_t errorSize)
{
    if (!plat::MakeSharedMemoryName("GenericSimSharedMemory", name, nameSize, error, errorSize)) {
        return false;
    }
    plat::SharedMemory probe;
    if (!probe.Open(name, sizeof(GenericSimSharedMemory))) {
        snprintf(error, errorSize, "no shared record %s (start Plandor first): %s", name, probe.ErrorText());
        return false;
    }
    probe.Unmap();
    return true;
}

// An options block the host left all zero is filled from Options.ini of the current folder. A
// wide-body model there is run as the A320-family fit of Plandor's panels.
void FillEmptyOptions(GenericSimSharedMemory& record)
{
    EnvironmentBlock& environment = record.environment;
    const auto* first = reinterpret_cast<const uint8_t*>(&environment.OptAircraft);
    const auto* end = reinterpret_cast<const uint8_t*>(&environment.PanelLockCounter);
    if (std::any_of(first, end, [](uint8_t byte) { return byte != 0; })) {
        return;
    }
    CIniRead options(&record, "Options.ini");
    if (!options.ReadOptionFile()) {
        fprintf(stderr, "fmgsrun: the options block is empty and Options.ini could not be read: %s\n",
                options.GetLastError());
        return;
    }
    printf("fmgsrun: the options block was empty: read Options.ini (aircraft %d, %s)\n", environment.OptAircraft,
           environment.OptUnitsKg != 0 ? "kg" : "lbs");
    if (environment.OptAircraft >= kFirstWideBodyType && environment.OptAircraft <= kLastWideBodyType) {
        printf("fmgsrun: Options.ini names an A330 or A340 (aircraft %d), but Plandor's panels are the "
               "A320-family fit: running as type %d\n",
               environment.OptAircraft, kA320FamilyPanels);
        environment.OptAircraft = kA320FamilyPanels;
    }
    fflush(stdout);
}

// A snapshot file that cannot be opened, holds no ACT plan or holds a value no plan may hold (a
// position off the globe, a number that is not finite) leaves the computer as it started.
void RestoreSnapshot(CDualFmc& fmc, const std::string& path)
{
    SettingsFileClass file(path, SettingsFileClass::kRead);
    std::string line;
    bool found = false;
    while (file.IsOpen() && !found && file.ReadFromSettingsFile(line)) {
        found = line.find("[FMGS_ACT]") != std::string::npos;
    }
    if (!found) {
        fprintf(stderr, "fmgsrun: --restore %s: %s: starting with empty flight plans\n", path.c_str(),
                file.IsOpen() ? "not a snapshot file (no [FMGS_ACT] section)" : "cannot open the file");
        return;
    }
    file.Rewind();
    if (!fmc.RestoreFlightPlans(&file)) {
        fprintf(stderr, "fmgsrun: --restore %s: not restored, %s: starting with empty flight plans\n", path.c_str(),
                fmc.GetErrorText());
        return;
    }
    printf("fmgsrun: restored the flight plans of %s\n", path.c_str());
    fflush(stdout);
}

// The snapshot is written beside its name and then takes it, so a save that fails (a full disk)
// leaves the snapshot before it as it was.
bool SaveSnapshot(CDualFmc& fmc, const std::string& path)
{
    char target[4096];
    if (!plat::ResolvePath(path.c_str(), target, sizeof(target))) {
        fprintf(stderr, "fmgsrun: --save %s: the flight plans were not written whole (the path is too long)\n",
                path.c_str());
        return false;
    }
    std::string reason;
    int error = 0;
    const bool saved = plat::ReplaceFile(
        target,
        [&fmc, &reason](const char* newFile) {
            SettingsFileClass file(newFile, SettingsFileClass::kWrite);
            if (!file.IsOpen()) {
                reason = std::strerror(errno);
                return false;
            }
            fmc.SaveFlightPlans(&file);
            if (file.CloseSettingsFile()) {
                return true;
            }
            // The error text holds the operation, the system's reason and the file, a line each.
            reason = file.GetErrorText();
            std::replace(reason.begin(), reason.end(), '\n', ' ');
            return false;
        },
        error);
    if (!saved) {
        fprintf(stderr, "fmgsrun: --save %s: the flight plans were not written whole (%s)\n", path.c_str(),
                error != 0 ? std::strerror(error) : reason.c_str());
        return false;
    }
    printf("fmgsrun: saved the flight plans into %s\n", path.c_str());
    return true;
}

// false, with the message, for an unknown option or an option without its file.
bool ParseArguments(int argc, char** argv, RunOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool restore = strcmp(argv[i], "--restore") == 0;
        if (!restore && strcmp(argv[i], "--save") != 0) {
            fprintf(stderr, "fmgsrun: unknown option %s\n\n%s", argv[i], kUsage);
            return false;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            fprintf(stderr, "fmgsrun: %s needs a file name\n\n%s", argv[i], kUsage);
            return false;
        }
        (restore ? options.Restore : options.Save) = argv[++i];
    }
    return true;
}

int Run(const RunOptions& options)
{
    char name[256];
    char error[512];
    if (!RecordExists(name, sizeof(name), error, sizeof(error))) {
        return Fail("record", error);
    }
    plat::RecordLock lock;
    if (!fmgsrun_start::LockComputer(name, lock) || !fmgsrun_start::EnterRunFolder(name, options.RunFolder)) {
        return 1;
    }
    auto shm = std::make_unique<QX_P_0001_02_Shm>();
    GenericSimSharedMemory* record = shm->GetSharedRecord();
    if (!shm->IsConnected() || record == nullptr) {
        return Fail(name, shm->GetErrorString());
    }
    char countText[1024];
    if (shm->DescribeCount(countText, sizeof(countText))) {
        printf("fmgsrun: %s\n", countText);
    }
    NavDataBaseSet dataBases;
    NavDataBase* const bases[4] = {&dataBases.runways, &dataBases.airports, &dataBases.fixes, &dataBases.navAids};
    const bool loaded = LoadNavDataBases(record->control, bases, [](NavDataBase& base, const NavDataBaseStep& step, bool ok) {
        if (!ok) {
            char folder[4096];
            fmgsrun_start::CurrentFolder(folder, sizeof(folder));
            fprintf(stderr, "fmgsrun: %s: %s from %s: %s (relative paths are taken from %s)\n", step.Caption,
                    step.Name, step.Path, base.GetErrorText(), folder);
        }
    });
    if (!loaded) {
        return 1;
    }
    // A damaged procedure or airway file is told now, once; the pages keep their own messages.
    CheckSearchedFiles(record->control, [](const NavDataBaseStep& step, FileCheck result, const char* reason) {
        if (result == FileCheck::NotOpened) {
            char folder[4096];
            fmgsrun_start::CurrentFolder(folder, sizeof(folder));
            fprintf(stderr, "fmgsrun: the %s file %s cannot be read: %s (relative paths are taken from %s)\n",
                    step.Name, step.Path, reason, folder);
        }
    });
    FillEmptyOptions(*record);
    auto fmc = std::make_unique<CDualFmc>(record, 0);
    if (!fmc->IsInitialised()) {
        // The parts that did set up still run; say what did not.
        fprintf(stderr, "fmgsrun: set-up incomplete: %s\n", fmc->GetErrorText());
    }
    fmc->SetAircraftType(kA320FamilyPanels);
    if (!options.Restore.empty()) {
        RestoreSnapshot(*fmc, options.Restore);
    }
    IdlePump pump;
    const int32_t rate = static_cast<int32_t>(record->control.IterationRate <= RTLoop::kMaximumRate
                                                  ? record->control.IterationRate
                                                  : 0);  // RTLoop runs any rate outside 1..1000 at 1
    {
        FmgsLoop loop(*fmc, pump, rate);
        printf("fmgsrun: running on %s at %d frames a second\n", name, rate >= 1 ? rate : 1);
        fflush(stdout);
        loop.Start();
        loop.Run();
    }
    const bool saved = options.Save.empty() || SaveSnapshot(*fmc, options.Save);
    fmc->SwitchOffScreens();
    fmc.reset();
    shm.reset();  // detaches: the last program to detach removes the record
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        fputs(kUsage, stdout);
        return 0;
    }
    RunOptions options;
    if (!fmgsrun_start::TakeRunFolderOption(argc, argv, options.RunFolder)) {
        fprintf(stderr, "fmgsrun: %s needs a folder\n\n%s", fmgsrun_start::kRunFolderOption, kUsage);
        return 2;
    }
    if (!ParseArguments(argc, argv, options)) {
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = Stop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    return Run(options);
}
