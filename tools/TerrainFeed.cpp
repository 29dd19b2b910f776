// terrainfeed: writes a test terrain (scenario/TerrainRecordGenerator.h) into an existing terrain
// record TrnShmSpace, so that a running Plandor shows terrain on its ND. Like recordprobe it never
// creates a record and never changes its attach counter.
#include "base/record/TrnShmSpace.h"
#include "platform/SharedMemory.h"
#include "scenario/TerrainRecordGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kUsage[] =
    "Usage: terrainfeed [--name NAME] [--latitude DEG] [--longitude DEG] [--spacing NM]\n"
    "                   [--altitude M] [--centre ROW COLUMN] [--counter-only]\n"
    "\n"
    "Writes a test terrain into an existing TrnShmSpace record: the 150 x 150 grid (longitude\n"
    "growing with the first index, latitude falling with the second), the 17 x 17 window around\n"
    "the centre cell with its 3 x 3 sub-elevations, the centre indices, and raises the terrain\n"
    "update counter. The elevations show every terrain class for an aircraft at the altitude:\n"
    "rolling hills, a ridge ahead (north), a lake and no-data holes. It never creates a record\n"
    "and never changes its attach counter.\n"
    "\n"
    "Options:\n"
    "  --name NAME        the exact shared-memory name; otherwise TrnShmSpace followed by the\n"
    "                     value of PLANDOR_SHM_SUFFIX\n"
    "  --latitude DEG     aircraft position (default 43.6 N)\n"
    "  --longitude DEG    (default 1.45 E)\n"
    "  --spacing NM       grid step (default 1.0)\n"
    "  --altitude M       aircraft altitude the elevations are chosen for (default 1000)\n"
    "  --centre ROW COL   the aircraft's grid cell (default 75 75; each 0 to 148)\n"
    "  --counter-only     raise the update counter only\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 done, 1 the record could not be used, 2 a usage error.\n";

// Returns the exit status for a usage error, so that main can print the reason and leave in one
// return statement.
int Usage(const char* text)
{
    fprintf(stderr, "terrainfeed: %s (see --help)\n", text);
    return 2;
}

// The whole text must be one number: strtod leaves end at text when it finds none and stops at the
// x in "2.5x". errno is cleared first because strtod sets it on a range error but does not reset
// it on success. out is written even when the result is false, so a caller must not go on with it.
bool ParseNumber(const char* text, double& out)
{
    char* end = nullptr;
    errno = 0;
    out = strtod(text, &end);
    return end != text && *end == '\0' && errno == 0;
}

// Takes a whole decimal number from 0 to kGridSize - 2, the 148 of the usage text. The range is
// checked while the value is still a long, so the cast to int32_t cannot cut it, and out keeps its
// old value on failure.
bool ParseIndex(const char* text, int32_t& out)
{
    char* end = nullptr;
    errno = 0;
    const long value = strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < 0 || value > TrnShmSpace::kGridSize - 2) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* name = nullptr;
    bool counterOnly = false;
    TerrainSettings settings;
    // A value is taken as it stands, so "--longitude -0.40" works although it begins with a dash.
    // An option whose value is missing at the end of the line matches no branch and ends in the
    // last one. When an option is repeated, the later value wins.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
            fputs(kUsage, stdout);
            return 0;
        }
        if (strcmp(arg, "--name") == 0 && hasValue) {
            name = argv[++i];
        } else if (strcmp(arg, "--latitude") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], settings.Latitude)) {
                return Usage("--latitude needs a number");
            }
        } else if (strcmp(arg, "--longitude") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], settings.Longitude)) {
                return Usage("--longitude needs a number");
            }
        } else if (strcmp(arg, "--spacing") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], settings.SpacingNm)) {
                return Usage("--spacing needs a number");
            }
        } else if (strcmp(arg, "--altitude") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], settings.AltitudeMetres)) {
                return Usage("--altitude needs a number");
            }
        } else if (strcmp(arg, "--centre") == 0 && i + 2 < argc) {
            // Both values must exist before they are read: with "terrainfeed --centre 75 75" argc
            // is 4 and i is 1, so i + 2 = 3 is the last valid index.
            if (!ParseIndex(argv[i + 1], settings.CentreRow) || !ParseIndex(argv[i + 2], settings.CentreColumn)) {
                return Usage("--centre needs two indices from 0 to 148");
            }
            i += 2;
        } else if (strcmp(arg, "--counter-only") == 0) {
            counterOnly = true;
        } else {
            return Usage("unknown or incomplete option");
        }
    }
    const TerrainRecordGenerator generator(settings);
    // The settings are not checked with --counter-only, since that path writes no terrain from
    // them.
    if (!counterOnly && !generator.IsValid()) {
        return Usage("the spacing must be above 0 and below 1000 NM, the latitude within 89 degrees, the "
                     "altitude within 100 km");
    }
    char shmName[256];
    char error[512];
    // A name given with --name is composed with an empty suffix, which keeps PLANDOR_SHM_SUFFIX
    // out of it; only the default name goes through MakeSharedMemoryName.
    const bool named = name != nullptr
                           ? plat::ComposeSharedMemoryName(name, "", shmName, sizeof(shmName), error, sizeof(error))
                           : plat::MakeSharedMemoryName(kTrnRecordName, shmName, sizeof(shmName), error, sizeof(error));
    if (!named) {
        fprintf(stderr, "terrainfeed: %s\n", error);
        return 1;
    }
    plat::SharedMemory memory;
    if (!memory.Open(shmName, TrnShmSpace::kSize) || !memory.Map(TrnShmSpace::kSize)) {
        fprintf(stderr, "terrainfeed: %s: %s\n", shmName, memory.ErrorText());
        return 1;
    }
    auto& record = *reinterpret_cast<TrnShmSpace*>(memory.Address());
    // This comes before any write, because another version may lay out its fields differently. The
    // comparison is bounded by the field's size, so a version string that fills it without a
    // closing null is not read past its end.
    if (strncmp(record.VersionString, kTrnVersionText, sizeof(record.VersionString)) != 0) {
        fprintf(stderr, "terrainfeed: %s holds another record version; nothing written\n", shmName);
        memory.Unmap();
        return 1;
    }
    if (counterOnly) {
        TerrainRecordGenerator::RaiseCounter(record);
    } else {
        generator.Write(record);
    }
    // record refers to the mapped memory, so the counter must be read before Unmap.
    printf("terrainfeed: %s written to %s, counter %u\n", counterOnly ? "counter" : "terrain", shmName,
           record.TerrainUpdateCounter);
    memory.Unmap();
    return 0;
}
