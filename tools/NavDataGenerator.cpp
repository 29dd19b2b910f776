// navdatagen: writes a synthetic navigation data set of capacity size for benchmarks and load
// tests (see --help).
#include "tools/SyntheticNavData.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The default figures quoted here are typed by hand, while the real ones come from NavDataSizes,
// so a change to one calls for a change to the other.
const char kHelp[] =
    "Usage: navdatagen --out <folder> [--airports N] [--fixes N] [--vors N] [--ndbs N]\n"
    "                  [--airway-lines N] [--intercept-lines N]\n"
    "\n"
    "Writes a synthetic navigation data set into <folder> (created when missing):\n"
    "  Airports.dat  N airports (default 20000), airport file format 1\n"
    "  Runways.dat   two runways per airport (default 40000)\n"
    "  Fixes.dat     N fixes sorted north to south (default 290000)\n"
    "  qztvor.dat    N VOR stations (default 9000)\n"
    "  qztndb.dat    N NDB stations (default 6000)\n"
    "  Airways.dat   about N airway lines (default 150000), 30 points per airway\n"
    "  AirwaysIntercept.dat  N version 2 intercept lines (default 50000)\n"
    "The defaults fill every database to its capacity and give airway files of the size the\n"
    "airway benchmark scans. The contents are made up but valid, and\n"
    "the same on every run.\n";

// The whole text must be a number: "12x" stops at the x, so ptr falls short of end and it is
// refused. "-5" parses but fails the sign test, having already been stored in count, which is
// harmless because main then exits. Zero is accepted.
bool ReadCount(const char* text, int32_t* count)
{
    const char* end = text + strlen(text);
    const auto result = std::from_chars(text, end, *count);
    return result.ec == std::errc() && result.ptr == end && *count >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    synthetic::NavDataSizes sizes;
    std::string folder;
    // Options come in pairs, so each pass takes the option and then steps i onto its value.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Help is tested before a value is demanded, so it works as the last argument.
        if (option == "--help" || option == "-h") {
            fputs(kHelp, stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            fprintf(stderr, "navdatagen: %s needs a value\n%s", option.c_str(), kHelp);
            return 2;
        }
        const char* value = argv[++i];
        // The pointer aims straight into sizes, so options not given keep their defaults. It stays
        // null for --out and for unknown options, which is why --out is tested first below.
        int32_t* count = option == "--airports" ? &sizes.Airports
                         : option == "--fixes"  ? &sizes.Fixes
                         : option == "--vors"   ? &sizes.Vors
                         : option == "--ndbs"   ? &sizes.Ndbs
                         : option == "--airway-lines"    ? &sizes.AirwayLines
                         : option == "--intercept-lines" ? &sizes.InterceptLines
                                                : nullptr;
        if (option == "--out") {
            folder = value;
        } else if (count == nullptr || !ReadCount(value, count)) {
            fprintf(stderr, "navdatagen: bad option %s %s\n%s", option.c_str(), value, kHelp);
            return 2;
        }
    }
    if (folder.empty()) {
        fprintf(stderr, "navdatagen: --out <folder> is required\n%s", kHelp);
        return 2;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing; whether the run succeeds is
    // decided by WriteNavDataSet.
    std::filesystem::create_directories(folder, error);
    if (!synthetic::WriteNavDataSet(folder, sizes)) {
        fprintf(stderr, "navdatagen: cannot write into %s\n", folder.c_str());
        return 1;
    }
    // These figures are worked out from the requested sizes, not counted from the files.
    printf("navdatagen: wrote %d airports, %d runways, %d fixes, %d VORs, %d NDBs, %d airways and %d airway "
           "intercepts into %s\n",
           sizes.Airports, 2 * sizes.Airports, sizes.Fixes, sizes.Vors, sizes.Ndbs,
           synthetic::AirwayCount(sizes.AirwayLines), sizes.InterceptLines, folder.c_str());
    return 0;
}
