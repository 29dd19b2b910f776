#pragma once
// Writes a synthetic navigation data set of capacity size in the formats the navigation databases
// read: Airports.dat (format 1), Runways.dat, Fixes.dat (north to south), qztvor.dat and
// qztndb.dat, all into one folder. The contents are made up but valid and repeatable (a fixed
// pseudo-random sequence); they exist to measure loading and searching. Used by the generator
// tool and by the navigation-data benchmark.
#include <cstdint>
#include <cstdio>
#include <string>

namespace synthetic {

struct NavDataSizes {
    int32_t Airports = 20000; // two runways each
    int32_t Fixes = 290000;
    int32_t Vors = 9000;
    int32_t Ndbs = 6000;
};

// A repeatable pseudo-random sequence (64-bit linear congruential).
class Sequence {
public:
    explicit Sequence(uint64_t seed) : state(seed) {}
    // Uniform in [lo, hi).
    double Next(double lo, double hi)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state;
};

// The n-th name of upper-case letters of the given length (n below 26^length).
inline std::string Letters(int64_t n, int length)
{
    std::string name(static_cast<size_t>(length), 'A');
    for (int i = length - 1; i >= 0; --i) {
        name[static_cast<size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return name;
}

class FileWriter {
public:
    FileWriter(const std::string& path, const char* header) : file(fopen(path.c_str(), "w"))
    {
        if (file != nullptr) {
            fprintf(file, "%s\n", header);
        }
    }
    ~FileWriter()
    {
        if (file != nullptr) {
            fclose(file);
        }
    }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    FILE* Get() const { return file; }

private:
    FILE* file;
};

// Airports spread over the populated latitudes, each with a runway pair 09/27 with an ILS.
inline bool WriteAirportsAndRunways(const std::string& folder, int32_t count)
{
    FileWriter airports(folder + "/Airports.dat", "Synthetic airports");
    FileWriter runways(folder + "/Runways.dat", "Synthetic runways");
    if (airports.Get() == nullptr || runways.Get() == nullptr) {
        return false;
    }
    fprintf(airports.Get(), "; $Version$ = 1\n");
    Sequence random(12);
    for (int32_t i = 0; i < count; ++i) {
        const std::string ident = Letters(i + 26 * 26 * 26, 4);
        const double latitude = random.Next(-60.0, 70.0);
        const double longitude = random.Next(-170.0, 170.0);
        const int elevation = static_cast<int>(random.Next(0.0, 8000.0));
        fprintf(airports.Get(), "%s|%.5f|%.5f|%d|%.1f|SYNTHETIC AIRPORT %d\n", ident.c_str(), latitude, longitude,
                elevation, random.Next(-20.0, 20.0), i);
        const double megahertz = 108.1 + 0.05 * (i % 80);
        const std::string ils = "I" + Letters(i % (26 * 26 * 26), 3);
        const double metres = elevation * 0.3048;
        fprintf(runways.Get(), "%s,09,%s,3000,%.2f,90.0,%.5f,%.5f,%.0f,3.0\n", ident.c_str(), ils.c_str(), megahertz,
                latitude, longitude - 0.02, metres);
        fprintf(runways.Get(), "%s,27, ,3000,0,270.0,%.5f,%.5f,%.0f,0\n", ident.c_str(), latitude, longitude + 0.02,
                metres);
    }
    return true;
}

// Fixes evenly from 80 degrees north to 80 degrees south, as the file must be sorted.
inline bool WriteFixes(const std::string& folder, int32_t count)
{
    FileWriter fixes(folder + "/Fixes.dat", "Synthetic fixes, north to south");
    if (fixes.Get() == nullptr) {
        return false;
    }
    Sequence random(34);
    for (int32_t i = 0; i < count; ++i) {
        const double latitude = 80.0 - 160.0 * i / (count > 1 ? count - 1 : 1);
        fprintf(fixes.Get(), "%s|%.5f|%.5f\n", Letters(i * 37LL, 5).c_str(), latitude, random.Next(-180.0, 180.0));
    }
    return true;
}

// Stations with three-letter identifiers, unique over both files.
inline bool WriteStations(const std::string& folder, int32_t vors, int32_t ndbs)
{
    FileWriter vor(folder + "/qztvor.dat", "Synthetic VOR stations");
    FileWriter ndb(folder + "/qztndb.dat", "Synthetic NDB stations");
    if (vor.Get() == nullptr || ndb.Get() == nullptr) {
        return false;
    }
    fprintf(vor.Get(), ";AIRAC cycle: 9999 (synthetic)\n");
    Sequence random(56);
    for (int32_t i = 0; i < vors + ndbs; ++i) {
        const bool isVor = i < vors;
        const double frequency = isVor ? 108.0 + 0.05 * (i % 200) : 200.0 + (i % 800);
        fprintf(isVor ? vor.Get() : ndb.Get(), "%s %.5f %.5f %.2f ;SYNTHETIC STATION %d\n",
                Letters(i, 3).c_str(), random.Next(-70.0, 75.0), random.Next(-180.0, 180.0), frequency, i);
    }
    return true;
}

inline bool WriteNavDataSet(const std::string& folder, const NavDataSizes& sizes)
{
    return WriteAirportsAndRunways(folder, sizes.Airports) && WriteFixes(folder, sizes.Fixes) &&
           WriteStations(folder, sizes.Vors, sizes.Ndbs);
}

} // namespace synthetic
