// displayfeed: feeds a running Plandor with one named state of the scenario: it writes the state
// into both sides' PFD blocks and the standby block of an existing shared record, switches on the
// power, on and valid bits of both PFD units, then toggles the flash phase twice a second until it
// is stopped. Like recordprobe it never creates a record and never changes its attach counter.
#include "base/record/GenericSimSharedMemory.h"
#include "platform/SharedMemory.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const char kUsage[] =
    "Usage: displayfeed [--name NAME] [--once] STATE\n"
    "\n"
    "Writes the scenario state STATE (TakeOffRoll, Climb or IlsApproach) into both PFD blocks and\n"
    "the standby block of an existing GenericSimSharedMemory record, with the power, on and valid\n"
    "bits of both PFD units, then toggles FlashPhase twice a second until interrupted or\n"
    "terminated. It never creates a record and never changes its attach counter.\n"
    "\n"
    "Options:\n"
    "  --name NAME  the exact shared-memory name; otherwise GenericSimSharedMemory followed by the\n"
    "               value of PLANDOR_SHM_SUFFIX\n"
    "  --once       write the state and stop (no flashing)\n"
    "  --help       this text\n"
    "\n"
    "Exit status: 0 done, 1 the record could not be used, 2 a usage error.\n";

std::atomic<bool> g_stop{false};

void Stop(int) { g_stop = true; }

int Usage(const char* text)
{
    fprintf(stderr, "displayfeed: %s (see --help)\n", text);
    return 2;
}

void Feed(GenericSimSharedMemory& shared, PfdState state)
{
    ScenarioRecord scenario;
    for (int side = 0; side < 2; ++side) {
        WritePfdState(scenario, side, state);
        PfdDataBlock& block = scenario.Pfd(side);
        const uint8_t bit = static_cast<uint8_t>(1u << side);
        block.Header.PowerBits = bit;
        block.Header.OnBits = bit;
        block.Header.ValidBits = bit;
        // The display manager owns the unit-source byte.
        block.Header.UnitSource = shared.cockpit.PfdData[side].Header.UnitSource;
        memcpy(static_cast<void*>(&shared.cockpit.PfdData[side]), &block, sizeof(block));
    }
    memcpy(static_cast<void*>(&shared.cockpit.PfdExtra0), &scenario.PfdExtra(0), sizeof(PfdExtraBlock));
    memcpy(static_cast<void*>(&shared.cockpit.PfdExtra1), &scenario.PfdExtra(1), sizeof(PfdExtraBlock));
    WriteStandbyState(scenario, state);
    memcpy(static_cast<void*>(&shared.cockpit.StandbyData), &scenario.Get()->cockpit.StandbyData,
           sizeof(StandbyDataBlock));
}

} // namespace

int main(int argc, char** argv)
{
    const char* name = nullptr;
    const char* stateName = nullptr;
    bool once = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kUsage, stdout);
            return 0;
        }
        if (strcmp(argv[i], "--name") == 0) {
            if (i + 1 >= argc) {
                return Usage("--name needs a name");
            }
            name = argv[++i];
        } else if (strcmp(argv[i], "--once") == 0) {
            once = true;
        } else if (argv[i][0] == '-') {
            return Usage("unknown option");
        } else if (stateName != nullptr) {
            return Usage("one state only");
        } else {
            stateName = argv[i];
        }
    }
    PfdState state = PfdState::Climb;
    if (stateName == nullptr || !PfdStateFromName(stateName, state)) {
        return Usage("a state is needed: TakeOffRoll, Climb or IlsApproach");
    }
    char shmName[256];
    char error[512];
    const bool named = name != nullptr
                           ? plat::ComposeSharedMemoryName(name, "", shmName, sizeof(shmName), error, sizeof(error))
                           : plat::MakeSharedMemoryName(kGenericSimRecordName, shmName, sizeof(shmName), error,
                                                        sizeof(error));
    if (!named) {
        fprintf(stderr, "displayfeed: %s\n", error);
        return 1;
    }
    plat::SharedMemory memory;
    if (!memory.Open(shmName, GenericSimSharedMemory::kSize) || !memory.Map(GenericSimSharedMemory::kSize)) {
        fprintf(stderr, "displayfeed: %s: %s\n", shmName, memory.ErrorText());
        return 1;
    }
    auto& shared = *reinterpret_cast<GenericSimSharedMemory*>(memory.Address());
    Feed(shared, state);
    printf("displayfeed: %s written to %s\n", stateName, shmName);
    fflush(stdout);
    if (!once) {
        std::signal(SIGINT, Stop);
        std::signal(SIGTERM, Stop);
        uint8_t phase = 0;
        while (!g_stop) {
            shared.control.FlashPhase = phase;
            phase = phase == 0 ? 1 : 0;
            const timespec half{0, 500000000};
            nanosleep(&half, nullptr);
        }
        shared.control.FlashPhase = 0;
    }
    memory.Unmap();
    return 0;
}
